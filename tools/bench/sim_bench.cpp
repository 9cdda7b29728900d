// The simulator's throughput in the real "Stadium" scene: one logic frame of a
// live run, whole running downs and whole series as the bots play them.
#include <benchmark/benchmark.h>

#include "bots/bots.h"
#include "bots/match_view.h"
#include "bots/session.h"
#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "state/globalScript.h"
#include "tools/sim/downs.h"
#include "tools/sim/sim.h"

using namespace gridiron::sim;
using namespace gridiron::bots;
using G = globalScript;

namespace {

std::unique_ptr<platform::Engine> benchEngine(std::uint64_t seed) {
    auto engine = makeEngine(seed, assetRootBeside(nullptr));
    engine->log().echo = false;
    return engine;
}

// Lines up a power run, snaps it and plays into it until the hand-off is done.
bool startLiveRun(MatchSession& session, platform::Engine& engine) {
    if (!session.begin(true, 35.0f)) return false;
    DownRecord r;
    if (!session.call(r)) return false;
    platform::Button* snap = session.view().visibleButton("buttonSnap");
    if (!snap || !session.view().press(*snap)) return false;
    engine.input().stick = {0.0f, 1.0f};
    for (int i = 0; i < 45 && G::ballSnapped; ++i) engine.stepFrame();
    return G::ballSnapped;
}

// One frame of the whole match scene while a run is live: 22 players on the
// field, 22 hidden, contacts beginning and ending, the carrier steered.
void BM_StadiumLiveRunFrame(benchmark::State& state) {
    auto engine = benchEngine(1);
    Options options;
    options.runs = 1;
    MatchSession session(*engine, options);
    session.caller().setPlays({"IRtPowerRt"});
    if (!startLiveRun(session, *engine)) {
        state.SkipWithError("no live run in the Stadium scene");
        return;
    }
    std::size_t contacts = 0, frames = 0;
    for (auto _ : state) {
        engine->stepFrame();
        contacts += engine->scene()->physics().contactCount();
        ++frames;
        if (!G::ballSnapped) {
            state.PauseTiming();
            startLiveRun(session, *engine);
            state.ResumeTiming();
        }
    }
    state.counters["contacts"] = double(contacts) / double(frames);
    G::restoreStartValues();
}
BENCHMARK(BM_StadiumLiveRunFrame)->Unit(benchmark::kMicrosecond);

// Lines up a pass, snaps it and throws to X as soon as the quarterback may.
bool startLivePass(MatchSession& session, platform::Engine& engine) {
    if (!session.begin(true, 35.0f)) return false;
    DownRecord r;
    if (!session.call(r)) return false;
    platform::Button* snap = session.view().visibleButton("buttonSnap");
    if (!snap || !session.view().press(*snap)) return false;
    engine.input().stick = {0.0f, 0.0f};
    for (int i = 0; i < 240 && G::ballSnapped && !G::ballPassed; ++i) {
        engine.stepFrame();
        if (platform::Button* x = session.view().visibleButton("buttonX"); x && i > 60)
            session.view().press(*x);
    }
    return G::ballSnapped && G::ballPassed;
}

// One frame of the match scene while a pass is in the air and then run after
// the catch: receivers on their routes, coverage, the ball's flight.
void BM_StadiumLivePassFrame(benchmark::State& state) {
    auto engine = benchEngine(4);
    Options options;
    options.runs = 1;
    MatchSession session(*engine, options);
    session.caller().setPlays({"pass54"});
    if (!startLivePass(session, *engine)) {
        state.SkipWithError("no pass in the air in the Stadium scene");
        return;
    }
    for (auto _ : state) {
        engine->stepFrame();
        if (!G::ballSnapped) {
            state.PauseTiming();
            startLivePass(session, *engine);
            state.ResumeTiming();
        }
    }
    G::restoreStartValues();
}
BENCHMARK(BM_StadiumLivePassFrame)->Unit(benchmark::kMicrosecond);

// Building the match scene afresh, as every simulated down or series starts.
void BM_StadiumLoad(benchmark::State& state) {
    auto engine = benchEngine(5);
    for (auto _ : state) engine->loadSceneNow(frontend::sceneNames::kStadium);
    state.counters["objects"] = double(engine->scene()->objects().size());
    G::restoreStartValues();
}
BENCHMARK(BM_StadiumLoad)->Unit(benchmark::kMillisecond);

// A running down from the call to the result, as --runs plays it.
void BM_SimulatedRunningDown(benchmark::State& state) {
    auto engine = benchEngine(2);
    Options options;
    options.runs = 1;
    MatchSession session(*engine, options);
    session.caller().setPlays({"IRtPowerRt", "zoneLt", "counterRt", "trapLt"});
    long frames = 0, downs = 0;
    for (auto _ : state) {
        DownRecord r;
        if (!session.begin(true, 35.0f) || !session.call(r)) {
            state.SkipWithError("the Stadium scene cannot call a down");
            return;
        }
        session.play(r);
        frames += r.frames;
        ++downs;
    }
    state.counters["downs/s"] = benchmark::Counter(double(downs), benchmark::Counter::kIsRate);
    state.counters["framesPerDown"] = double(frames) / double(downs);
    G::restoreStartValues();
}
BENCHMARK(BM_SimulatedRunningDown)->Unit(benchmark::kMillisecond);

// A whole series, the two offenses in turn, as --drives plays it.
void BM_SimulatedSeries(benchmark::State& state) {
    auto engine = benchEngine(3);
    Options options;
    options.drives = 1;
    MatchSession session(*engine, options);
    long frames = 0, series = 0;
    for (auto _ : state) {
        std::vector<DownRecord> downs;
        std::string end = session.playSeries(int(series) + 1, series % 2 == 0, downs);
        if (end == "no stadium") {
            state.SkipWithError("no Stadium scene");
            return;
        }
        for (const DownRecord& d : downs) frames += d.frames;
        ++series;
    }
    state.counters["series/s"] = benchmark::Counter(double(series), benchmark::Counter::kIsRate);
    // Seconds of play simulated per second of wall time.
    state.counters["realTime"] = benchmark::Counter(double(frames) / 60.0, benchmark::Counter::kIsRate);
    G::restoreStartValues();
}
BENCHMARK(BM_SimulatedSeries)->Unit(benchmark::kMillisecond);

}  // namespace
