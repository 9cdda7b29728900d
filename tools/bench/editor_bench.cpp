// The team editor and the stored settings: one editor operation that writes
// the store (a typed number: 46 keys, one atomic file write with fsync), a
// skin-tone press (44 keys), and the 44 reads each user-team model makes at
// start, alone and for the whole match roster.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frontend/menuMyTeam.h"
#include "frontend/playerPrefs.h"
#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

namespace {

using G = globalScript;
namespace fs = std::filesystem;

std::string assetRoot() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("assets") : (exe.parent_path().parent_path() / "assets").string();
}

// A settings file of its own in the temp folder, removed afterwards.
struct TempStore {
    fs::path dir = fs::temp_directory_path() / ("gridiron-bench-editor-" + std::to_string(::getpid()));
    TempStore() { fs::create_directories(dir); }
    ~TempStore() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string path() const { return (dir / "settings.json").string(); }
};

// The real editor scene on a file store; each iteration types a new number
// for slot 7 and presses its control (so every write changes the file).
void BM_EditorSetNumberWritesTheStore(benchmark::State& state) {
    TempStore tmp;
    G::restoreStartValues();
    platform::EngineDesc d;
    d.assetRoot = assetRoot();
    d.settingsPath = tmp.path();
    platform::Engine engine(std::move(d));
    engine.log().echo = false;
    scenes::registerAll(engine);
    engine.loadSceneNow(frontend::sceneNames::kMenuMyTeam);
    engine.stepFrame();
    menuMyTeam* editor = nullptr;
    for (platform::SceneObject* o : engine.scene()->objects())
        if (auto* m = o->get<menuMyTeam>()) editor = m;
    auto* field = engine.scene()->findAny("numberText")->get<platform::InputField>();
    int n = 0;
    const std::size_t before = engine.settings().writes();
    for (auto _ : state) {
        field->text = std::to_string(n++ % 100);
        editor->setNumber(7);
    }
    state.counters["file writes per op"] =
        double(engine.settings().writes() - before) / double(state.iterations());
    G::restoreStartValues();
}
BENCHMARK(BM_EditorSetNumberWritesTheStore)->Unit(benchmark::kMicrosecond);

// The same 44-key write as a skin-tone press, straight to the store.
void BM_SkinTonePressWritesTheStore(benchmark::State& state) {
    TempStore tmp;
    G::restoreStartValues();
    platform::Log log;
    log.echo = false;
    platform::Settings store(tmp.path(), &log);
    int n = 0;
    for (auto _ : state) {
        G::skinTone[3] = n++ % 3 + 1;
        frontend::writeNumbersAndTones(store);
    }
    G::restoreStartValues();
}
BENCHMARK(BM_SkinTonePressWritesTheStore)->Unit(benchmark::kMicrosecond);

// The 44 reads of one user-team model at start, from a store holding all 47 keys.
void BM_UserModelStartReads(benchmark::State& state) {
    G::restoreStartValues();
    platform::Settings store;
    frontend::writePlayerPrefs(store);
    store.setInt("savedPlayoffRound", 2);
    G::numbers.emplace().fill(0);
    G::skins.emplace().fill(0);
    for (auto _ : state) {
        frontend::readNumbersAndTones(store);
        benchmark::DoNotOptimize(G::numPlayer.data());
    }
    state.SetItemsProcessed(state.iterations() * 44);
    G::restoreStartValues();
}
BENCHMARK(BM_UserModelStartReads)->Unit(benchmark::kMicrosecond);

// All 44 models of a scene that holds them (the match's 22 and the editor's
// 22 previews): 44 x 44 reads.
void BM_AllUserModelsStartReads(benchmark::State& state) {
    G::restoreStartValues();
    platform::Settings store;
    frontend::writePlayerPrefs(store);
    G::numbers.emplace().fill(0);
    G::skins.emplace().fill(0);
    for (auto _ : state)
        for (int model = 0; model < 44; ++model) frontend::readNumbersAndTones(store);
    G::restoreStartValues();
}
BENCHMARK(BM_AllUserModelsStartReads)->Unit(benchmark::kMicrosecond);

}  // namespace
