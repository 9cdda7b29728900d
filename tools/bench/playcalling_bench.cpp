// Play calling: drawing one button's diagram (the cost of opening a playbook
// window is one per button shown), and a whole user call in the match scene:
// a formation, a play and the computer's answer through the controller.
#include <benchmark/benchmark.h>

#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "playcalling/callDiagram.h"
#include "playcalling/callTables.h"
#include "playcalling/diagram.h"
#include "playcalling/playCalls.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

namespace {

void BM_DiagramOfAPassPlay(benchmark::State& state) {
    // Looked up once before the timed loop, so an iteration pays for drawing alone and not for
    // finding the call.
    const auto d = *playcalling::diagramFor("pass72wheelComeback");
    for (auto _ : state) {
        auto tex = playcalling::renderDiagram(d, 256, 192, "bench");
        benchmark::DoNotOptimize(tex->pixels().data());
    }
}
BENCHMARK(BM_DiagramOfAPassPlay)->Unit(benchmark::kMicrosecond);

// The call names are gathered first, so the timed loop holds only the lookup and the drawing of
// each call. A name for which diagramFor gives nothing is passed over rather than drawn.
void BM_EveryDiagram(benchmark::State& state) {
    std::vector<std::string> calls;
    for (const auto& f : playcalling::formations()) calls.emplace_back(f.op);
    for (const auto& p : playcalling::plays()) calls.emplace_back(p.op);
    for (const auto& f : playcalling::fronts()) calls.emplace_back(f.op);
    for (const auto& c : playcalling::coverages()) calls.emplace_back(c.op);
    for (const auto& s : playcalling::specialTeams()) calls.emplace_back(s.op);
    for (auto _ : state)
        for (const std::string& c : calls)
            if (auto d = playcalling::diagramFor(c))
                benchmark::DoNotOptimize(playcalling::renderDiagram(*d, 256, 192, c));
    state.counters["diagrams"] = double(calls.size() - 1);
}
BENCHMARK(BM_EveryDiagram)->Unit(benchmark::kMillisecond);

void BM_UserCallInTheStadium(benchmark::State& state) {
    globalScript::restoreStartValues();
    platform::Engine engine;
    engine.log().echo = false;
    scenes::registerAll(engine);
    platform::Scene& s = engine.loadSceneNow(frontend::sceneNames::kStadium);
    playCalls* calls = s.findAny("playCalls")->get<playCalls>();
    // Both operations are found before the loop, so the timing covers what the two calls do and
    // not the search by name.
    const platform::OpInfo* formation = playCalls::staticClass().findOp("formationIRt");
    const platform::OpInfo* play = playCalls::staticClass().findOp("pass99_Ylocate");
    globalScript::kickReturn = false;
    for (auto _ : state) {
        // Put back in every iteration so that each call starts from the same spot, whatever the
        // previous one left in the globals. The formation has to be called before the play.
        globalScript::lineOfScrimmage = 40.0f;
        platform::invoke(*formation, calls, {});
        platform::invoke(*play, calls, {});
    }
    // The globals outlive this benchmark's engine, so they are reset for whichever benchmark runs
    // next in the same process.
    globalScript::restoreStartValues();
}
BENCHMARK(BM_UserCallInTheStadium)->Unit(benchmark::kMicrosecond);

}  // namespace
