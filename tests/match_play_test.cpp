// Whole downs in the real "Stadium" scene with the real players: a run is
// lined up through the controller's entry points, snapped, handed off and
// ends in a result that sets the next down.
#include <gtest/gtest.h>

#include <cmath>

#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

using G = globalScript;
using namespace platform;

namespace {

// `engine` owns the scene and `game` is a plain pointer into it, so whoever replaces the engine
// must look up GAME_SCRIPT again. The match state lives in static members of globalScript, outside
// the engine, and would carry over between tests without the reset on both sides.
struct StadiumPlay : ::testing::Test {
    std::unique_ptr<Engine> engine;
    gameScript* game = nullptr;
    void SetUp() override {
        G::restoreStartValues();
        engine = stadium();
        game = engine->scene()->findAny("GAME_SCRIPT")->get<gameScript>();
    }
    // A new engine with the match scene loaded.
    static std::unique_ptr<Engine> stadium() {
        auto e = std::make_unique<Engine>();
        e->log().echo = false;
        scenes::registerAll(*e);
        e->loadSceneNow("Stadium");
        return e;
    }
    void TearDown() override { G::restoreStartValues(); }

    // The user's I formation and one assignment for all eleven; the
    // computer's front A with three-deep coverage.
    void lineUp(float L, const std::string& play) {
        G::lineOfScrimmage = L;
        G::down = 1;
        G::lineToGain = L + 10.0f;
        game->huddlePlayerOffense(L);
        // With L = 35 the offensive line stands at 34.5 and the defensive front at 35.5, one yard
        // apart with the line of scrimmage between them; the three deep defenders start at 43.5.
        const float o = L - 0.5f;
        game->setPlayerFormationOffense(-3, o, -1.5f, o, 0, o, 1.5f, o, 3, o, 0, L - 1.5f, 0, L - 7.5f, 0,
                                        L - 4.5f, -18, o, 4.5f, o, 18, L - 1.5f);
        game->setPlayerPlay(play, play, play, play, play, play, play, play, play, play, play);
        const float d = L + 0.5f;
        game->setComputerFormationDefense(-3, d, 0, d, 3, d, -6, d, -1.5f, L + 3.5f, 1.5f, L + 3.5f, 6, d,
                                          -10, L + 4.5f, 0, L + 8.5f, -20, L + 8.5f, 20, L + 8.5f);
        // These pairs repeat the last four of the formation above. Change both together, or the
        // coverage spots no longer match where those defenders line up.
        game->setComputerDefenseCov(-10, L + 4.5f, 0, L + 8.5f, -20, L + 8.5f, 20, L + 8.5f);
        game->setComputerScheme("cov3", "cov3", "cov3", "cov3", "cov3", "cov3", "cov3", "cov3", "cov3",
                                "cov3", "cov3");
        G::gamePaused = false;
    }
    // Frames until the play ends (ballSnapped falls and the next huddle pauses).
    int playOut(int maxFrames) {
        int n = 0;
        // Both flags are needed: the ball is dead before the next huddle sets the pause, and
        // stopping earlier would read a line of scrimmage that may not be settled. A play that
        // never ends returns maxFrames.
        while (n < maxFrames) {
            engine->stepFrame();
            ++n;
            if (!G::ballSnapped && G::gamePaused) break;
        }
        return n;
    }
};

}  // namespace

TEST_F(StadiumPlay, ARunIsHandedOffAndEndsInTheNextDown) {
    lineUp(35.0f, "zoneRt");
    game->snapBall();
    ASSERT_TRUE(G::ballSnapped);
    bool handedOff = false;
    int frames = 0;
    // The same end condition as in playOut, written out because the carrier must be sampled after
    // every frame. The flag latches, so a later change of carrier does not undo it, and the cap of
    // 3600 frames turns an endless play into a failed check.
    while (frames < 60 * 60 && (G::ballSnapped || !G::gamePaused)) {
        engine->stepFrame();
        ++frames;
        handedOff = handedOff || game->ballCarrier == game->playerTB;
    }
    EXPECT_LT(frames, 60 * 20) << "a run ends within seconds";
    EXPECT_TRUE(handedOff);
    EXPECT_EQ(game->stalledPlays, 0);
    EXPECT_FALSE(G::ballSnapped);
    EXPECT_TRUE(G::gamePaused);
    EXPECT_TRUE(std::isfinite(G::lineOfScrimmage));
    // Either a next down or a new series: the scoreboard agrees with the state.
    if (G::onOffense && G::down > 0) {
        // `down` counts from 1, so down 2 reads texts[1], "2nd &". The guard keeps a down of 0
        // from indexing before the array.
        const char* texts[] = {"1st &", "2nd &", "3rd &", "4th &"};
        EXPECT_EQ(game->scoreboardDown->get<Text>()->text, texts[G::down - 1]);
    }
    EXPECT_EQ(game->ball->worldPosition(), glm::vec3(0.0f, 1.0f, G::lineOfScrimmage));
}

TEST_F(StadiumPlay, TheSameSeedPlaysTheSameDown) {
    // The same down in this fixture's engine and then in a second, fresh one.
    auto run = [this](std::uint64_t seed) {
        // Seeded before lineUp, so that anything drawn while lining up is repeated as well.
        engine->random().seed(seed);
        lineUp(35.0f, "zoneLt");
        game->snapBall();
        int n = playOut(60 * 60);
        return std::make_pair(n, G::lineOfScrimmage);
    };
    auto a = run(7);
    G::restoreStartValues();
    // The new engine is built before the assignment destroys the old one, and `game` dangles until
    // the next line. The lambda captures `this`, so its second call uses the new pair.
    engine = stadium();
    game = engine->scene()->findAny("GAME_SCRIPT")->get<gameScript>();
    auto b = run(7);
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
}

TEST_F(StadiumPlay, OpeningPanelThenCameraFlightThenTheKickReturnPage) {
    Scene& s = *engine->scene();
    SceneObject* cam = s.findAny("MainCamera");
    const glm::vec3 before = cam->position;
    for (int i = 0; i < 300; ++i) engine->stepFrame();
    EXPECT_EQ(cam->position, before) << "the camera waits for the opening panel";
    EXPECT_FALSE(game->playBook->activeSelf());

    ASSERT_TRUE(s.findAny("buttonStart")->get<Button>()->press());
    EXPECT_TRUE(G::gameStarted);
    EXPECT_FALSE(game->menuMain->activeSelf());
    int frames = 0;
    while (!G::cameraSet && frames < 600) {
        engine->stepFrame();
        ++frames;
    }
    ASSERT_TRUE(G::cameraSet);
    EXPECT_GT(cam->position.z, 30.0f);
    EXPECT_TRUE(game->playBook->activeSelf());
    EXPECT_TRUE(s.findAny("windowKickReturn")->activeInHierarchy());
}

TEST_F(StadiumPlay, TheOpeningKickIsReturnedAndStartsTheFirstSeries) {
    Scene& s = *engine->scene();
    s.findAny("buttonStart")->get<Button>()->press();
    while (!G::cameraSet) engine->stepFrame();
    Component* calls = s.findAny("playCalls")->getByClass("playCalls");
    invoke(*calls->classInfo().findOp("kickReturnMiddle"), calls, {});
    EXPECT_TRUE(G::kickReturn);
    EXPECT_FALSE(G::gamePaused);
    bool caught = false;
    int frames = 0;
    // A pause alone does not end the loop; the catch must have been seen too.
    while (frames < 60 * 60 && !(caught && G::gamePaused)) {
        engine->stepFrame();
        ++frames;
        caught = caught || game->ballCarrier == game->playerTB;
    }
    EXPECT_TRUE(caught) << "the returner gets the ball";
    EXPECT_LT(frames, 60 * 30);
    EXPECT_TRUE(G::onOffense);
    // A return that scores leads to something other than first and ten, so these checks apply to a
    // scoreless return.
    if (G::scoreHome == 0 && G::scoreVisitor == 0) {
        EXPECT_EQ(G::down, 1);
        EXPECT_FLOAT_EQ(G::lineToGain, G::lineOfScrimmage + 10.0f);
        EXPECT_EQ(game->scoreboardDown->get<Text>()->text, "1st &");
        EXPECT_TRUE(s.findAny("windowOffense")->activeInHierarchy());
    }
    EXPECT_LT(G::time, 300.0f) << "the clock ran during the return";
}
