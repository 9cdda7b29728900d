// One logic frame of 22 players in a live run: the user's line blocking, the
// computer's defense rushing, dropping and pursuing a carrier who cannot be
// brought down, with contacts beginning and ending all the time.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "players/Player.h"
#include "players/healthComponent.h"
#include "players/positions/registry.h"
#include "state/globalScript.h"

using namespace platform;

namespace {

// One player's starting place and assignment. cls serves twice: as the scene object's name, by
// which it is found again after loading, and as the position class to attach, so it must be unique
// in the table and known to addPositionComponent.
struct Spot {
    const char* cls;
    float x, z;
    const char* play;
};

// A zone run to the right against a cover-3 look, the line of scrimmage at 35.
const Spot kSpots[] = {
    {"playerLT", -3, 34.5f, "zoneRt"},   {"playerLG", -1.5f, 34.5f, "zoneRt"},
    {"playerC", 0, 34.5f, "zoneRt"},     {"playerRG", 1.5f, 34.5f, "zoneRt"},
    {"playerRT", 3, 34.5f, "zoneRt"},    {"playerFB", 0, 30, "zoneRt"},
    {"playerWR1", -15, 34.5f, "zoneRt"}, {"playerWR2", 4.5f, 34.5f, "zoneRt"},
    {"playerWR3", 15, 34.5f, "zoneRt"},  {"playerQB", 0, 33, "zoneRt"},
    {"computerDL1", -3, 36, "cov3"},     {"computerDL2", 0, 36, "cov3"},
    {"computerDL3", 3, 36, "cov3"},      {"computerLB1", -4.5f, 36, "cov3"},
    {"computerLB2", 0, 40, "cov3"},      {"computerLB3", 4.5f, 40, "cov3"},
    {"computerLB4", 5.5f, 36, "cov3"},   {"computerSS", -8, 41, "cov3"},
    {"computerFS", 0, 48, "cov3"},       {"computerDB1", -20, 42, "cov3"},
    {"computerDB2", 20, 42, "cov3"},
};

// The table gives 21 players and the separate carrier makes 22. The scene builder only creates and
// equips them; places, plays and the live-ball flags follow once the scene is loaded.
void BM_PlayersLiveRunFrame(benchmark::State& state) {
    globalScript::restoreStartValues();
    Engine engine;
    engine.registerScene("live", [](Scene& s) {
        s.create("GAME_SCRIPT");
        s.create("FOOTBALL");
        SceneObject& carrier = s.create("carrier");
        carrier.tag = "Player";
        carrier.position = {2, 0, 31};
        carrier.add<Body>();
        // 1 << 30 is 1,073,741,824 health, far more than a run of tackles is meant to use up, so
        // the play stays live.
        carrier.add<healthComponent>().health = 1 << 30;
        for (const Spot& spot : kSpots) {
            SceneObject& o = s.create(spot.cls);
            Player& p = players::addPositionComponent(o, spot.cls);
            // rfind from position 0 is a prefix test: "playerLT" matches and joins team 1 as a
            // Blocker, "computerDL1" does not and joins team 2 as an Enemy.
            bool user = std::string(spot.cls).rfind("player", 0) == 0;
            p.team = user ? 1 : 2;
            o.tag = user ? "Blocker" : "Enemy";
            o.add<Body>();
            o.add<Animator>();
            o.add<healthComponent>();
            p.speedOriginal = p.speed;
            p.suitUp();
        }
    });
    Scene& scene = engine.loadSceneNow("live");
    globalScript::lineOfScrimmage = 35.0f;
    for (const Spot& spot : kSpots) {
        // The lookup names the base class Player, so one loop serves every position class and the
        // cast is to that same base.
        Player* p = static_cast<Player*>(scene.find(spot.cls)->getByClass("Player"));
        p->setFormation(spot.x, spot.z, "preSnapRB");
        p->setPlay(spot.play);
    }
    globalScript::onOffense = true;
    globalScript::gamePaused = false;
    // The ball goes live only after everyone has a formation and a play, so the first timed frame
    // already has all assignments.
    globalScript::ballSnapped = true;
    for (auto _ : state) engine.stepFrame();
    // A snapshot after the last frame, not an average over the run.
    state.counters["contacts"] = double(scene.physics().contactCount());
    globalScript::restoreStartValues();
}
BENCHMARK(BM_PlayersLiveRunFrame);

}  // namespace
