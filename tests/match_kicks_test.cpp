// The kicking game: kick flights, the onside kick, the accuracy slider and
// both extra points.
#include "case_names.h"
#include "match/extraPointSlider.h"
#include "match_fixture.h"

using G = globalScript;

namespace {
struct Kicks : MatchFixture {};
}  // namespace

// Starts with the ball already kicked by setting the flags by hand, then steps the engine until
// the catch clears kickReturnKicked.
TEST_F(Kicks, OpeningKickFliesFromTheSixtyFiveToTheReturnerAtTheGoalLine) {
    G::kickReturn = true;
    G::ballSnapped = true;
    G::kickReturnKicked = true;
    G::gamePaused = false;
    G::startingYardage = 65.0f;
    game->ball->setWorldPosition({0.0f, 1.0f, 65.0f});
    float peak = 0.0f;
    // This local hides the fixture's frames() helper, so the loop steps the engine directly.
    int frames = 0;
    // The cap of 400 frames makes a kick that never lands fail the next expectation instead of
    // hanging the test.
    while (G::kickReturnKicked && frames < 400) {
        engine.stepFrame();
        ++frames;
        peak = std::max(peak, game->ball->worldPosition().y);
    }
    EXPECT_FALSE(G::kickReturnKicked);
    // 65 / 0.3 is about 216.7, so 217 steps cover the distance; the tolerance of 2 leaves room for
    // the frames at either end.
    EXPECT_NEAR(frames, 218, 2) << "0.3 yards a frame over 65 yards";
    EXPECT_GT(peak, 5.0f) << "the kick climbs";
    EXPECT_FLOAT_EQ(G::startingYardage, 0.0f);
    EXPECT_EQ(game->ballCarrier, game->playerTB);
    EXPECT_EQ(obj("playerTB").tag, "Player");
    EXPECT_FALSE(game->ballFlipping);
    EXPECT_EQ(game->ballAnim->state(), "Idle");
    // Counts by sound name over the whole flight, so a sound repeated every frame would fail as
    // surely as a missing one.
    int kicks = 0, catches = 0;
    for (auto& p : played()) {
        kicks += p.first == "footballKick";
        catches += p.first == "soundCatch";
    }
    EXPECT_EQ(kicks, 1);
    EXPECT_EQ(catches, 1);
}

namespace {
// Each pair is the starting x and the lowest x expected in flight. From 0 the ball drifts to -15;
// at -15 it stays; from -20, already past the limit, it is not pulled back.
const std::pair<float, float> kLeftKickOffDriftsUntilMinusFifteenCases[] = {
    {0.0f, -15.0f}, {-15.0f, -15.0f}, {-20.0f, -20.0f}};
}  // namespace

class KicksLeftKickOffDriftsUntilMinusFifteen : public Kicks,
                                                public ::testing::WithParamInterface<std::size_t> {};

TEST_P(KicksLeftKickOffDriftsUntilMinusFifteen, LeftKickOffDriftsUntilMinusFifteen) {
    auto [startX, expectX] = kLeftKickOffDriftsUntilMinusFifteenCases[GetParam()];
    // With the user off offense the computer receives, which is why computerTB must end up with
    // the ball.
    G::onOffense = false;
    G::kickOff = true;
    G::ballSnapped = true;
    G::kickOffKicked = true;
    G::kickOffMiddle = false;
    G::kickOffLt = true;
    game->ball->setWorldPosition({startX, 1.0f, 35.0f});
    float minX = startX;
    for (int i = 0; i < 400 && G::kickOffKicked; ++i) {
        engine.stepFrame();
        // Samples only while the kick is in the air, so a ball moved to the carrier on the frame
        // of the catch does not count as drift.
        if (G::kickOffKicked) minX = std::min(minX, game->ball->worldPosition().x);
    }
    EXPECT_FALSE(G::kickOffKicked);
    EXPECT_NEAR(minX, expectX, 0.1f) << startX;
    EXPECT_GE(minX, expectX - 0.1f);
    EXPECT_EQ(game->ballCarrier, game->computerTB);
}

INSTANTIATE_TEST_SUITE_P(Cases, KicksLeftKickOffDriftsUntilMinusFifteen,
                         ::testing::Range<std::size_t>(0,
                                                       std::size(kLeftKickOffDriftsUntilMinusFifteenCases)),
                         [](const auto& p) {
                             return caseName("from", kLeftKickOffDriftsUntilMinusFifteenCases[p.param].first);
                         });

namespace {
// A draw of 0 means that no random result is forced. lb2Distance is how far to the side of the
// receiver playerLB2 stands, in yards.
struct OnsideKickIsRecoveredNearLB2OnHighDrawsCase {
    int difficulty, draw;
    float lb2Distance;
    bool recovered;
};
// The rows sit on both sides of each threshold: difficulty 1 fails on a draw of 5 and recovers on
// 6, difficulty 4 fails on 8 and recovers on 9. At 5 yards the linebacker is too far away to
// recover, so that row forces no draw.
const OnsideKickIsRecoveredNearLB2OnHighDrawsCase kOnsideKickIsRecoveredNearLB2OnHighDrawsCases[] = {
    {1, 5, 2.0f, false},
    {1, 6, 2.0f, true},
    {1, 9, 2.0f, true},
    {4, 8, 2.0f, false},
    {4, 9, 2.0f, true},
    {1, 0, 5.0f, false},
    // A level outside 1 to 4 draws as the nearest level.
    {0, 5, 2.0f, false},
    {0, 6, 2.0f, true},
    {99, 8, 2.0f, false},
    {99, 9, 2.0f, true}};
}  // namespace

class KicksOnsideKickIsRecoveredNearLB2OnHighDraws : public Kicks,
                                                     public ::testing::WithParamInterface<std::size_t> {};

TEST_P(KicksOnsideKickIsRecoveredNearLB2OnHighDraws, OnsideKickIsRecoveredNearLB2OnHighDraws) {
    const OnsideKickIsRecoveredNearLB2OnHighDrawsCase& c =
        kOnsideKickIsRecoveredNearLB2OnHighDrawsCases[GetParam()];
    G::onOffense = false;
    G::difficulty = c.difficulty;
    G::kickOff = true;
    G::kickOffOnside = true;
    G::ballSnapped = true;
    G::kickOffKicked = true;
    G::lineOfScrimmage = 35.0f;
    // The receiver waits 11 yards beyond the kick at 35, and the linebacker is level with him, so
    // only the sideways distance differs between rows.
    place("computerTB", 0.0f, 46.0f);
    place("playerLB2", c.lb2Distance, 46.0f);
    game->ball->setWorldPosition({0.0f, 1.0f, 35.0f});
    // Drops sounds from the set-up, so the count at the end covers this kick alone.
    played().clear();
    if (c.draw) engine.random().force(c.draw);
    // Stops at whichever comes first: the catch clears kickOffKicked, and a recovery turns
    // onOffense on.
    for (int i = 0; i < 200 && G::kickOffKicked && !G::onOffense; ++i) frames(1);
    // A forced draw still waiting here would mean the outcome was reached without using it, and
    // the row would prove nothing about its threshold.
    EXPECT_EQ(engine.random().forcedPending(), 0u);
    EXPECT_EQ(G::onOffense, c.recovered) << c.difficulty << " " << c.draw;
    if (c.recovered) {
        EXPECT_EQ(G::statsFumbleRecoveries, 1);
        // The new series starts from the kicking spot of 35, not from about 46 where the ball
        // comes down.
        EXPECT_FLOAT_EQ(G::lineOfScrimmage, 35.0f) << "1st and 10 at the spot of the kick";
        EXPECT_EQ(G::down, 1);
    } else {
        EXPECT_EQ(game->ballCarrier, game->computerTB);
        EXPECT_FALSE(G::kickOffKicked);
    }
    // Caught or recovered, the ball stops spinning and the kick sounded once.
    EXPECT_FALSE(game->ballFlipping);
    EXPECT_EQ(game->ballAnim->state(), "Idle");
    int kicks = 0;
    for (auto& p : played()) kicks += p.first == "footballKick";
    EXPECT_EQ(kicks, 1) << c.draw;
    engine.random().clearForced();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KicksOnsideKickIsRecoveredNearLB2OnHighDraws,
    ::testing::Range<std::size_t>(0, std::size(kOnsideKickIsRecoveredNearLB2OnHighDrawsCases)),
    [](const auto& p) {
        const auto& c = kOnsideKickIsRecoveredNearLB2OnHighDrawsCases[p.param];
        return caseName("difficulty", c.difficulty, "draw", c.draw, "lb2At", c.lb2Distance);
    });

namespace {
struct UserExtraPointIsFixedByTheSliderAtTheSnapCase {
    float marker;
    bool good;
};
// The limits are exclusive: with the side markers at -60 and 60, a marker at -59.9 is good while
// exactly -60 or 60 misses.
const UserExtraPointIsFixedByTheSliderAtTheSnapCase kUserExtraPointIsFixedByTheSliderAtTheSnapCases[] = {
    {0.0f, true}, {-59.9f, true}, {-60.0f, false}, {60.0f, false}, {100.0f, false}};
}  // namespace

class KicksUserExtraPointIsFixedByTheSliderAtTheSnap : public Kicks,
                                                       public ::testing::WithParamInterface<std::size_t> {};

TEST_P(KicksUserExtraPointIsFixedByTheSliderAtTheSnap, UserExtraPointIsFixedByTheSliderAtTheSnap) {
    const UserExtraPointIsFixedByTheSliderAtTheSnapCase& c =
        kUserExtraPointIsFixedByTheSliderAtTheSnapCases[GetParam()];
    G::kickReturn = false;
    G::extraPoint = true;
    G::lineOfScrimmage = 97.0f;
    // The side markers are placed here so that the table's limits do not depend on where the scene
    // puts them.
    place("extraPointSliderMarkerLt", -60.0f, 0.0f);
    place("extraPointSliderMarkerRt", 60.0f, 0.0f);
    place("extraPointSliderGlowball", c.marker, 0.0f);
    place("playerQB", 0.0f, 90.0f);
    place("playerTB", -2.0f, 85.0f);
    game->ball->setWorldPosition({0.0f, 1.0f, 97.0f});
    game->snapBall();
    // Read before any frame runs, which shows that the snap itself settles the result; the score
    // follows only when the kick ends.
    EXPECT_EQ(G::extraPointAccurate, c.good) << c.marker;
    EXPECT_EQ(obj("playerQB").tag, "Player");
    EXPECT_TRUE(G::extraPointSnapped);
    // The kicker walks up on his own; here he is at the ball at once.
    frames(60);
    place("playerTB", 0.0f, 95.0f);
    // Waits through both stages, the snap and then the kick, with a cap so that a stuck try fails
    // below.
    for (int i = 0; i < 600 && (G::extraPointSnapped || G::extraPointKicked); ++i) frames(1);
    EXPECT_FALSE(G::extraPointKicked);
    EXPECT_EQ(G::scoreHome, c.good ? 1 : 0) << c.marker;
    EXPECT_EQ(text("scoreboardHome"), c.good ? "1" : "0");
    EXPECT_EQ(shown("extraPointGoodWindow"), c.good);
    EXPECT_EQ(shown("extraPointNoGoodWindow"), !c.good);
    EXPECT_FALSE(shown("extraPointSlider"));
    EXPECT_EQ(obj("playerTB").tag, "Blocker");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KicksUserExtraPointIsFixedByTheSliderAtTheSnap,
    ::testing::Range<std::size_t>(0, std::size(kUserExtraPointIsFixedByTheSliderAtTheSnapCases)),
    [](const auto& p) {
        return caseName("marker", kUserExtraPointIsFixedByTheSliderAtTheSnapCases[p.param].marker);
    });

// The computer's kick is good whatever the user's last kick left behind: from
// the start values, and after a user's miss or make.
class KicksComputerExtraPointIsAlwaysGood : public Kicks, public ::testing::WithParamInterface<int> {};

// Optionally plays a full user try first, then sets up the computer's try in the same match, so
// leftover accuracy or slider state would show up as a missed kick.
TEST_P(KicksComputerExtraPointIsAlwaysGood, ComputerExtraPointIsAlwaysGood) {
    const int userKickBefore = GetParam();  // 0: none, 1: a miss, 2: a good kick
    if (userKickBefore) {
        G::kickReturn = false;
        G::extraPoint = true;
        G::lineOfScrimmage = 97.0f;
        place("extraPointSliderMarkerLt", -60.0f, 0.0f);
        place("extraPointSliderMarkerRt", 60.0f, 0.0f);
        // 100 lies beyond the marker at 60 and gives the miss; 0 is the middle and gives the good
        // kick.
        place("extraPointSliderGlowball", userKickBefore == 1 ? 100.0f : 0.0f, 0.0f);
        place("playerQB", 0.0f, 90.0f);
        place("playerTB", 0.0f, 95.0f);
        game->ball->setWorldPosition({0.0f, 1.0f, 97.0f});
        game->snapBall();
        for (int i = 0; i < 900 && (G::extraPointSnapped || G::extraPointKicked); ++i) frames(1);
        // Stops the test if the first kick did not end as intended, since the computer's kick
        // would then follow the wrong history.
        ASSERT_EQ(G::scoreHome, userKickBefore == 1 ? 0 : 1);
        // The game's next steps: the computer's possession, then its try.
        game->huddleComputerOffense(97.0f);
    }
    G::onOffense = false;
    G::kickReturn = false;
    G::extraPoint = true;
    // The computer kicks at the other end: 3 mirrors the user's 97, and its players stand at
    // higher yardage, behind the ball.
    G::lineOfScrimmage = 3.0f;
    place("computerQB", 0.0f, 10.0f);
    place("computerTB", 0.0f, 15.0f);
    game->ball->setWorldPosition({0.0f, 1.0f, 3.0f});
    game->snapBall();
    EXPECT_EQ(obj("computerQB").tag, "ComputerPlayer");
    for (int i = 0; i < 900 && (G::extraPointSnapped || G::extraPointKicked); ++i) frames(1);
    EXPECT_EQ(G::scoreVisitor, 1);
    EXPECT_TRUE(shown("extraPointGoodWindowDefense"));
    EXPECT_EQ(obj("computerTB").tag, "Blocker");
}

// Indexed by the test parameter, so the order must match the values 0, 1 and 2 used in the test
// body.
const char* const kUserKickBefore[] = {"no kick before", "a miss", "a good kick"};

INSTANTIATE_TEST_SUITE_P(AfterTheUsersKick, KicksComputerExtraPointIsAlwaysGood, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return caseName(kUserKickBefore[p.param]);
                         });

// Places the ball at the end of its flight with the clock at 0, so a single frame has to finish
// the kick and open the game over window.
TEST_F(Kicks, ExtraPointAtZeroEndsTheGame) {
    G::time = 0.0f;
    G::extraPointAccurate = true;
    G::extraPointKicked = true;
    game->ball->setWorldPosition({0.0f, 20.0f, 112.0f});
    frames(1);
    EXPECT_TRUE(shown("windowGameOver"));
}

namespace {
// Runs the slider alone in a small scene with sides at -10 and 10, without the rest of the match.
// slider and ball are set by the scene's builder, so they can be used only after the load in
// SetUp.
struct Slider : ::testing::Test {
    platform::Engine engine;
    extraPointSlider* slider = nullptr;
    platform::SceneObject* ball = nullptr;
    void SetUp() override {
        // The match state is static and outlives each test, so it is reset before the scene is
        // built and again in TearDown.
        globalScript::restoreStartValues();
        engine.registerScene("slider", [this](platform::Scene& s) {
            auto& root = s.create("extraPointSlider");
            slider = &root.add<extraPointSlider>();
            auto& lt = s.create("sideLt", &root);
            lt.position.x = -10.0f;
            auto& rt = s.create("sideRt", &root);
            rt.position.x = 10.0f;
            ball = &s.create("glowBall", &root);
            slider->glowBall = ball;
            slider->sideLt = &lt;
            slider->sideRt = &rt;
        });
        engine.loadSceneNow("slider");
    }
    void TearDown() override { globalScript::restoreStartValues(); }
};
}  // namespace

namespace {
// The step does not simply grow with the level: 3 is the fastest at 1.5, and 4 goes back to 1.0.
const std::pair<int, float> kMarkerTurnsAtTheSidesWithTheDifficultysStepCases[] = {
    {1, 0.5f}, {2, 1.0f}, {3, 1.5f}, {4, 1.0f}, {0, 0.5f}, {99, 1.0f}};  // outside 1 to 4: the nearest level
}  // namespace

class SliderMarkerTurnsAtTheSidesWithTheDifficultysStep : public Slider,
                                                          public ::testing::WithParamInterface<std::size_t> {
};

TEST_P(SliderMarkerTurnsAtTheSidesWithTheDifficultysStep, MarkerTurnsAtTheSidesWithTheDifficultysStep) {
    auto [difficulty, step] = kMarkerTurnsAtTheSidesWithTheDifficultysStepCases[GetParam()];
    G::difficulty = difficulty;
    // The first pass runs at the initial step of 1 until past the right side.
    for (int i = 0; i < 11; ++i) engine.stepFrame();
    // Eleven steps of 1 from 0 end at 11. The marker turns only once it is past the side at 10,
    // and the new speed is set in that same frame.
    EXPECT_FLOAT_EQ(ball->position.x, 11.0f);
    EXPECT_FLOAT_EQ(slider->speed, -step) << difficulty;
    engine.stepFrame();
    // At level 3, for example, the next frame goes from 11 back to 9.5.
    EXPECT_FLOAT_EQ(ball->position.x, 11.0f - step);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SliderMarkerTurnsAtTheSidesWithTheDifficultysStep,
    ::testing::Range<std::size_t>(0, std::size(kMarkerTurnsAtTheSidesWithTheDifficultysStepCases)),
    [](const auto& p) {
        return caseName("difficulty", kMarkerTurnsAtTheSidesWithTheDifficultysStepCases[p.param].first);
    });

TEST_F(Slider, MarkerStopsAtTheSnap) {
    for (int i = 0; i < 5; ++i) engine.stepFrame();
    // The marker is at about 5 here, well short of the side, so it is the snap and not a turn that
    // holds it still for the next 30 frames.
    G::ballSnapped = true;
    const float at = ball->position.x;
    for (int i = 0; i < 30; ++i) engine.stepFrame();
    EXPECT_FLOAT_EQ(ball->position.x, at);
}
