// The front end's scene changes: from a control's press to the next scene's
// first frame. The wait is the button sound (logic frames, fixed); the cost
// is the frame that builds the next scene (wall clock). Reported per arrow.
#include <benchmark/benchmark.h>

#include <string>

#include "bots/session.h"
#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "state/globalScript.h"
#include "tools/sim/sim.h"

using namespace gridiron::sim;
using namespace gridiron::bots;

namespace {

void call(platform::Engine& engine, const std::string& cls, const std::string& op) {
    for (platform::SceneObject* o : engine.scene()->objects())
        if (platform::Component* c = o->getByClass(cls)) {
            platform::invoke(*c->classInfo().findOp(op), c, {});
            return;
        }
}

void BM_PressToNextScene(benchmark::State& state, std::string from, std::string cls, std::string op) {
    auto engine = makeEngine(1, assetRootBeside(nullptr));
    engine->log().echo = false;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        globalScript::restoreStartValues();
        engine->loadSceneNow(from);
        if (from == frontend::sceneNames::kStadium) {  // the final whistle has put the game-over window up
            globalScript::time = 0.0f;
            engine->scene()->findAny("windowGameOver")->setActive(true);
            engine->stepFrame();
        }
        call(*engine, cls, op);
        frames = 0;
        // The button sound: frames that only wait.
        while (engine->sceneName() == from) {
            if (++frames > 600) break;
            state.ResumeTiming();
            engine->stepFrame();  // the last of these builds and starts the next scene
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["wait_ms"] = frames * 1000.0 / 60.0;
}

BENCHMARK_CAPTURE(BM_PressToNextScene, mainToTeams, frontend::sceneNames::kMenuMain, "menuMain", "nextScene")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PressToNextScene, teamsToTime, frontend::sceneNames::kMenuTeams, "menuTeams",
                  "nextScene")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PressToNextScene, difficultyToStadium, frontend::sceneNames::kMenuDifficulty,
                  "menuDifficulty", "setDifficulty1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PressToNextScene, bracketToStadium, frontend::sceneNames::kMenuPlayoffBracket,
                  "menuPlayoffBracket", "playGame")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PressToNextScene, gameOverToMain, frontend::sceneNames::kStadium, "windowGameOver",
                  "nextScene")
    ->Unit(benchmark::kMillisecond);

}  // namespace
