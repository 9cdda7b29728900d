// Whole matches as the simulator plays them: matches per second, and game
// time simulated per wall-clock second (the "times real time" counter).
#include <benchmark/benchmark.h>

#include "bots/session.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "state/globalScript.h"
#include "tools/sim/matches.h"
#include "tools/sim/sim.h"

using namespace gridiron::sim;
using gridiron::bots::assetRootBeside;
using gridiron::bots::makeEngine;

namespace {

// One five-minute match per iteration at the difficulty given by the range.
void BM_SimulatedWholeMatch(benchmark::State& state) {
    auto engine = makeEngine(7, assetRootBeside(nullptr));
    engine->log().echo = false;
    Options options;
    options.matches = 1;
    options.difficulty = int(state.range(0));
    options.minutes = 5;
    MatchRunner runner(*engine, options);
    long frames = 0;
    int index = 0;
    for (auto _ : state) {
        MatchRecord r = runner.play(++index);
        frames += r.frames;
        benchmark::DoNotOptimize(r.home);
    }
    if (!runner.failures().empty()) state.SkipWithError(runner.failures().front().c_str());
    // Game seconds simulated per wall second, and the same for the clock alone.
    state.counters["gameSecondsPerSecond"] =
        benchmark::Counter(double(frames) / 60.0, benchmark::Counter::kIsRate);
    state.counters["clockSecondsPerSecond"] =
        benchmark::Counter(double(state.iterations()) * options.minutes * 60.0, benchmark::Counter::kIsRate);
    state.counters["matchesPerSecond"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["framesPerMatch"] = double(frames) / double(state.iterations());
    globalScript::restoreStartValues();
}
BENCHMARK(BM_SimulatedWholeMatch)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
