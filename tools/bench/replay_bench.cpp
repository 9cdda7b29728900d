// Match replays: the file's size for a match of 5, 10 and 15 minutes (the
// "bytes" counter; "bytesPerFrame" beside it), and how fast a tape is
// written, read back and played.
#include <benchmark/benchmark.h>

#include <map>

#include "bots/session.h"
#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/replay.h"
#include "state/globalScript.h"
#include "state/matchSetup.h"
#include "tools/sim/matches.h"
#include "tools/sim/replay.h"
#include "tools/sim/sim.h"

using namespace gridiron::sim;
using gridiron::bots::assetRootBeside;
using gridiron::bots::makeEngine;

namespace {

// One recorded match of the given length (seed 7, difficulty 3), made once.
const platform::Replay& recorded(int minutes) {
    // A std::map never moves its elements, so a reference handed out for one length stays valid
    // when tapes of other lengths are added later.
    static std::map<int, platform::Replay> tapes;
    auto it = tapes.find(minutes);
    if (it != tapes.end()) return it->second;
    auto engine = makeEngine(7, assetRootBeside(nullptr));
    engine->log().echo = false;
    Options options;
    options.seed = 7;
    options.matches = 1;
    options.difficulty = 3;
    options.minutes = minutes;
    platform::ReplayRecorder recorder(frontend::sceneNames::kStadium);
    recorder.captureSetup = matchSetup::capture;
    // The engine holds a pointer to this local recorder, so the tap is set before the match starts
    // and taken off again once it has been played.
    engine->setInputTap(&recorder);
    MatchRunner runner(*engine, options);
    runner.play(1);
    engine->setInputTap(nullptr);
    globalScript::restoreStartValues();
    // Returns the map's own element, which lives until the program ends; the recorder is gone when
    // this function returns.
    return tapes[minutes] = recorder.tape();
}

void BM_ReplayWrite(benchmark::State& state) {
    // Fetched before the loop, so playing the match on the first request for a length is never
    // timed as encoding.
    const platform::Replay& tape = recorded(int(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = platform::encodeReplay(tape);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(bytes);
    state.counters["bytesPerFrame"] = double(bytes) / double(tape.frames);
    state.counters["events"] = double(tape.events.size());
}
BENCHMARK(BM_ReplayWrite)->Arg(5)->Arg(10)->Arg(15)->Unit(benchmark::kMillisecond);

void BM_ReplayRead(benchmark::State& state) {
    const platform::Replay& tape = recorded(int(state.range(0)));
    const std::string bytes = platform::encodeReplay(tape);
    for (auto _ : state) {
        platform::Replay back;
        // A result that tests true is the error case here: decodeReplay fills its second argument
        // and reports a refusal through the return value.
        if (platform::decodeReplay(bytes, back)) state.SkipWithError("the tape was refused");
        benchmark::DoNotOptimize(back.frames);
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ReplayRead)->Arg(5)->Arg(10)->Arg(15)->Unit(benchmark::kMillisecond);

// A five-minute match played back headless, as gridiron-sim --replay does.
void BM_ReplayPlayed(benchmark::State& state) {
    const platform::Replay& tape = recorded(5);
    // One engine serves every playback, so its construction is not part of the measured time.
    auto engine = makeEngine(1, assetRootBeside(nullptr));
    for (auto _ : state) {
        ReplayResult r = playReplay(*engine, tape);
        if (r.error) state.SkipWithError(r.error->c_str());
        benchmark::DoNotOptimize(r.digest);
    }
    // The total of frames over all iterations, which kIsRate divides by the elapsed time: a tape
    // of 18000 frames played 10 times in 2 s shows 90000.
    state.counters["framesPerSecond"] =
        benchmark::Counter(double(tape.frames) * double(state.iterations()), benchmark::Counter::kIsRate);
    globalScript::restoreStartValues();
}
BENCHMARK(BM_ReplayPlayed)->Unit(benchmark::kMillisecond);

}  // namespace
