// Making art and sounds on first use, as the browser build does instead of
// downloading them: what one lookup of the field, an end zone, a team's
// uniform, the main menu's controls and title and the match's clips costs (native code;
// the browser's WebAssembly is slower by a small factor).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "assets/asset_paths.h"
#include "assets/first_use_art.h"

namespace {

std::string fontFile(const char* name) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ((ec ? std::filesystem::path("assets") : exe.parent_path().parent_path() / "assets") / "Fonts" /
            name)
        .string();
}

gen::FirstUseArt& art() {
    static gen::FirstUseArt a(gen::Font::load(fontFile("DejaVuSans.ttf")),
                              gen::Font::load(fontFile("DejaVuSans-Bold.ttf")));
    return a;
}

void drawPaths(benchmark::State& state, std::initializer_list<std::string> paths) {
    for (auto _ : state)
        for (const std::string& p : paths) benchmark::DoNotOptimize(art().draw(p));
    if (art().draw(*paths.begin()).width == 0) state.SkipWithError("nothing drawn (no fonts?)");
}

void BM_FirstUseField(benchmark::State& state) { drawPaths(state, {std::string(assets::kFieldTexture)}); }
BENCHMARK(BM_FirstUseField)->Unit(benchmark::kMillisecond);

void BM_FirstUseEndzone(benchmark::State& state) {
    drawPaths(state, {assets::teamPath(assets::kEndzoneHome, "Chiefs")});
}
BENCHMARK(BM_FirstUseEndzone)->Unit(benchmark::kMillisecond);

void BM_FirstUseUniform(benchmark::State& state) {
    drawPaths(state, {assets::teamPath(assets::kHelmetTexture, "Chiefs"),
                      assets::teamPath(assets::kJerseyTexture, "Chiefs"),
                      assets::teamPath(assets::kLegsTexture, "Chiefs"),
                      assets::teamPath(assets::kPantsTexture, "Chiefs")});
}
BENCHMARK(BM_FirstUseUniform)->Unit(benchmark::kMillisecond);

void BM_FirstUseHelmetPicture(benchmark::State& state) {
    drawPaths(state, {assets::teamPath(assets::kHelmetSprite, "Chiefs")});
}
BENCHMARK(BM_FirstUseHelmetPicture)->Unit(benchmark::kMillisecond);

void BM_FirstUseMenuControls(benchmark::State& state) {
    drawPaths(state,
              {std::string(assets::kButton), std::string(assets::kButtonRound), std::string(assets::kPanel)});
}
BENCHMARK(BM_FirstUseMenuControls)->Unit(benchmark::kMillisecond);

// The main menu's title, drawn again at each visit (it is not kept).
void BM_FirstUseTitle(benchmark::State& state) { drawPaths(state, {std::string(assets::kTitle)}); }
BENCHMARK(BM_FirstUseTitle)->Unit(benchmark::kMillisecond);

// Every clip, as the match scene asks for them when it loads.
void BM_FirstUseClips(benchmark::State& state) {
    std::size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (std::string_view p : assets::kSounds) samples += gen::makeClip(p).size();
    }
    state.counters["samples"] = double(samples);
}
BENCHMARK(BM_FirstUseClips)->Unit(benchmark::kMillisecond);

}  // namespace
