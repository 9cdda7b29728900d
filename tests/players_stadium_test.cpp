// The players against the real match controller in the "Stadium" scene: the
// computer's quarterback throws through the controller, hits sound through
// it, and the computer's downs end.
#include <gtest/gtest.h>

#include <cmath>

#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "players/Player.h"
#include "players/healthComponent.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

using G = globalScript;
using namespace platform;

namespace {

// Builds a whole engine with the real Stadium for each test and puts the user on defense at 65.
// Tests then call lineUp, snapBall and a frame loop, in that order. The scenes must be registered
// before one is loaded by name, and the global state is reset on both sides because it outlives
// the engine.
struct StadiumDefense : ::testing::Test {
    std::unique_ptr<Engine> engine;
    gameScript* game = nullptr;
    void SetUp() override {
        G::restoreStartValues();
        EngineDesc desc;
        desc.assetRoot = GRIDIRON_ASSET_DIR;  // the sounds
        engine = std::make_unique<Engine>(std::move(desc));
        engine->log().echo = false;
        scenes::registerAll(*engine);
        Scene& s = engine->loadSceneNow("Stadium");
        game = s.findAny("GAME_SCRIPT")->get<gameScript>();
        G::lineOfScrimmage = 65.0f;
        game->changeToDefense();
    }
    void TearDown() override { G::restoreStartValues(); }

    Player& player(const ObjectRef& ref) { return *static_cast<Player*>(ref->getByClass("Player")); }

    // The computer in a pro set with `play` for the backs and line, the
    // user's 4-3 with the given coverage.
    void lineUp(float L, const std::string& line, const std::string& qb, const std::string& tb,
                const std::string& fb, const std::string& wr, const std::string& coverage) {
        // The computer moves toward z 0, so the line to gain lies ten yards lower: 55 for L 65.
        G::lineOfScrimmage = L;
        G::down = 1;
        G::lineToGain = L - 10.0f;
        game->huddleComputerOffense(L);
        // Half a yard on the computer's side of the ball. The arguments below are pairs of x and z
        // for eleven players, in the same order in which setComputerPlay takes their plays.
        const float o = L + 0.5f;
        game->setComputerFormationOffense(3, o, 1.5f, o, 0, o, -1.5f, o, -3, o, 0, L + 1.5f, 0, L + 7.5f, 0,
                                          L + 4.5f, 18, o, -4.5f, o, -18, L + 1.5f);
        game->setComputerPlay(line, line, line, line, line, qb, tb, fb, wr, wr, wr);
        // The defensive front stands a yard beyond the ball, at 64 for L 65, with the others at
        // 60, 59, 58 and 52 behind it.
        const float d = L - 1.0f;
        game->setPlayerFormationDefense(-4.5f, d, -1.5f, d, 1.5f, d, -4.5f, L - 5, 0, L - 5, 4.5f, L - 5,
                                        4.5f, d, -8, L - 6, 0, L - 13, -20, L - 7, 20, L - 7);
        game->setPlayerScheme(coverage, coverage, coverage, coverage, coverage, coverage, coverage, coverage,
                              coverage, coverage, coverage);
        // Released last, when both sides have their places and plays.
        G::gamePaused = false;
    }
    // Needs a snapped ball. It stops when the snap is off and the game is paused again, which
    // marks the end of the down, and otherwise returns maxFrames, so the caller's upper bound
    // catches a play that never ended. The caller's passed is only ever set, since ballPassed may
    // be cleared before the down is over.
    int playOut(int maxFrames, bool& passed) {
        int n = 0;
        while (n < maxFrames) {
            engine->stepFrame();
            ++n;
            passed = passed || G::ballPassed;
            if (!G::ballSnapped && G::gamePaused) break;
        }
        return n;
    }
};

}  // namespace

TEST_F(StadiumDefense, ComputerPassIsThrownThroughTheControllerAndTheDownEnds) {
    // Both coverages run in one engine, so the second also shows that a new down can be lined up
    // after a finished one.
    for (const char* coverage : {"cov1", "cov3"}) {
        lineUp(65.0f, "pass", "passToX", "blockLt", "blockRt", "curl", coverage);
        game->snapBall();
        ASSERT_TRUE(G::ballSnapped);
        bool passed = false;
        int frames = playOut(60 * 60, passed);
        EXPECT_TRUE(passed) << coverage << ": the quarterback threw to his receiver";
        EXPECT_LT(frames, 60 * 20) << coverage;
        // The down has to end by play on the field, not by the controller giving it up as stalled.
        EXPECT_EQ(game->stalledPlays, 0) << coverage;
        EXPECT_TRUE(std::isfinite(G::lineOfScrimmage)) << coverage;
    }
}

TEST_F(StadiumDefense, ComputerRunEndsAndHitsSoundThroughTheController) {
    lineUp(65.0f, "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "cov3");
    game->snapBall();
    // Taken after the snap, so that sounds already played while lining up and snapping are not
    // counted as hits.
    const std::size_t soundsBefore = engine->audio().played.size();
    auto* tbHealth = game->computerTB->get<healthComponent>();
    bool hit = false;
    int frames = 0;
    // The same end condition as playOut, written out because the carrier's health has to be
    // sampled in every frame.
    while (frames < 60 * 60 && !(!G::ballSnapped && G::gamePaused)) {
        engine->stepFrame();
        ++frames;
        hit = hit || tbHealth->health < 100;
    }
    // Ends well before a stalled down would: a carrier who outruns the
    // pursuit crosses 65 yards at the easiest pace in about 19 seconds.
    EXPECT_LT(frames, 60 * 25);
    EXPECT_EQ(game->stalledPlays, 0);
    bool blockSound = false;
    // Starts at the saved size, so only sounds of this down are searched, by the word block in
    // their names.
    for (std::size_t i = soundsBefore; i < engine->audio().played.size(); ++i)
        blockSound = blockSound || engine->audio().played[i].first.find("block") != std::string::npos;
    EXPECT_TRUE(hit) << "the defense reached the carrier";
    EXPECT_EQ(blockSound, hit) << "every hit on the carrier sounds, and only hits";
}
