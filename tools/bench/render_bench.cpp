// What the window backend does with the match scene's widgets on every
// display frame, without a GPU: the draw order and every widget's screen
// rect, and the hit test of one touch (phone screen, 1688 x 780 pixels).
#include <benchmark/benchmark.h>

#include "bots/session.h"
#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/ui_system.h"

namespace {

platform::Engine& stadium() {
    static auto engine = gridiron::bots::makeEngine(1, "");
    if (!engine->scene() || engine->sceneName() != frontend::sceneNames::kStadium)
        engine->loadSceneNow(frontend::sceneNames::kStadium);
    return *engine;
}

void BM_RenderUiLayoutStadium(benchmark::State& state) {
    platform::Engine& engine = stadium();
    platform::UiSystem ui(1688, 780);
    std::size_t widgets = 0;
    for (auto _ : state) {
        auto order = ui.drawOrder(*engine.scene());
        float sum = 0.0f;
        for (platform::SceneObject* o : order) sum += ui.screenRect(*o).min.x;
        benchmark::DoNotOptimize(sum);
        widgets = order.size();
    }
    state.counters["widgets"] = double(widgets);
}
BENCHMARK(BM_RenderUiLayoutStadium)->Unit(benchmark::kMicrosecond);

void BM_RenderUiHitTestStadium(benchmark::State& state) {
    platform::Engine& engine = stadium();
    platform::UiSystem ui(1688, 780);
    for (auto _ : state) benchmark::DoNotOptimize(ui.buttonAt(*engine.scene(), {1500.0f, 120.0f}));
}
BENCHMARK(BM_RenderUiHitTestStadium)->Unit(benchmark::kMicrosecond);

}  // namespace
