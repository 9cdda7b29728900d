// The match scene as a whole: building "Stadium", one logic frame between
// plays (the controller, 22 players standing, the scoreboard), and one frame
// of a live pass play in the full scene with the ball in the air.
#include <benchmark/benchmark.h>

#include "frontend/sceneNames.h"
#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

using namespace platform;
using G = globalScript;

namespace {

void BM_MatchStadiumBuild(benchmark::State& state) {
    Engine engine;
    engine.log().echo = false;
    scenes::registerAll(engine);
    for (auto _ : state) {
        G::restoreStartValues();
        Scene& s = engine.loadSceneNow(frontend::sceneNames::kStadium);
        benchmark::DoNotOptimize(&s);
    }
    state.counters["objects"] = static_cast<double>(engine.scene()->objects().size());
}
BENCHMARK(BM_MatchStadiumBuild)->Unit(benchmark::kMillisecond);

void BM_MatchFrameBetweenPlays(benchmark::State& state) {
    G::restoreStartValues();
    Engine engine;
    engine.log().echo = false;
    scenes::registerAll(engine);
    engine.loadSceneNow(frontend::sceneNames::kStadium);
    for (auto _ : state) engine.stepFrame();
}
BENCHMARK(BM_MatchFrameBetweenPlays)->Unit(benchmark::kMicrosecond);

// A pass play: snapped, thrown to a target far downfield, so every frame is a
// live frame with the ball in flight, the pass controls riding their circles
// and both units running their assignments.
void BM_MatchPassInAirFrame(benchmark::State& state) {
    G::restoreStartValues();
    Engine engine;
    engine.log().echo = false;
    scenes::registerAll(engine);
    Scene& s = engine.loadSceneNow(frontend::sceneNames::kStadium);
    auto* game = s.findAny("GAME_SCRIPT")->get<gameScript>();
    auto call = [&](const char* object, const char* cls, const char* op) {
        Component* c = s.findAny(object)->getByClass(cls);
        invoke(*c->classInfo().findOp(op), c, {});
    };
    auto setUp = [&] {
        G::kickReturn = false;
        G::lineOfScrimmage = 35.0f;
        G::lineToGain = 45.0f;
        G::down = 1;
        game->huddlePlayerOffense(35.0f);
        call("playCalls", "playCalls", "formationEmpty");
        call("playCalls", "playCalls", "pass99Go");
        game->snapBall();
        G::ballPassed = false;
        game->ballCarrier = game->playerQB;
        game->passedToX();
        // Far enough that the flight lasts the whole measurement window.
        game->circleTargetX->position = {0.0f, 0.1f, 400.0f};
    };
    setUp();
    if (!G::ballPassed || !G::passPlay) state.SkipWithError("the pass play did not start");
    int frames = 0;
    int resets = 0;
    for (auto _ : state) {
        engine.stepFrame();
        if (++frames == 600 || !G::ballPassed || !G::ballSnapped) {
            state.PauseTiming();
            setUp();
            frames = 0;
            ++resets;
            state.ResumeTiming();
        }
    }
    state.counters["plays"] = resets + 1;
}
BENCHMARK(BM_MatchPassInAirFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
