// Results of plays: downs and first downs, the distance text, turnovers on
// downs, interceptions and fumbles, touchdowns, tries, safeties and the end
// of the game.
#include "case_names.h"
#include "match_fixture.h"

using G = globalScript;

namespace {

// Writes a series straight into the static match state and then plays a single result, so a test
// needs no real snap or run. A set-up helper comes first, then any extra flags, because userDown
// clears some of them, and then downedAt or a direct call such as incompletePass. The user drives
// toward higher z and the computer toward lower z, with the goal lines at z = 0 and z = 100.
struct Results : MatchFixture {
    // A live user series: down, spot and line to gain; the carrier is downed
    // at `endZ` by the next frame.
    void userDown(int down, float spot, float lineToGain) {
        // Left raised, this flag would make the tackle the end of a kick return, which starts a
        // new series whatever the down was.
        G::kickReturn = false;
        G::gamePaused = false;
        G::onOffense = true;
        G::down = down;
        G::lineOfScrimmage = spot;
        G::lineToGain = lineToGain;
    }
    // Builds the user's series first and then lets the game itself switch sides, so that players
    // and controls change over along with onOffense. On a scrimmage down lineToGain lies below
    // spot, for example 30 for a spot of 40.
    void computerDown(int down, float spot, float lineToGain) {
        userDown(down, spot, lineToGain);
        game->changeToDefense();
        // Written again after changeToDefense, like the down and the line to gain below, so that
        // the case's own values stand whatever the switch leaves in them.
        G::gamePaused = false;
        G::down = down;
        G::lineToGain = lineToGain;
        // Four yards toward the goal the computer is attacking, so at z = 36 for a spot of 40.
        place("playerLB2", 0.0f, spot - 4.0f);
    }
    // The carrier's run ends: the spot moves to him and the flag is raised.
    void downedAt(const char* carrier, float z) {
        place(carrier, 0.0f, z);
        // The carrier is looked up by name, so the name must be that of an object in the scene.
        game->ballCarrier = game->object().scene().findAny(carrier);
        G::lineOfScrimmage = z;
        G::ballSnapped = false;
        G::gameTackled = true;
        // One frame is enough for the game to see gameTackled and settle the result, so callers
        // can check as soon as this returns. All the state above has to be in place before it
        // runs.
        frames(1);
    }
};

}  // namespace

namespace {
// The series before the tackle, the place of the tackle and the series expected after it.
// expectDistance is the scoreboard's rounded text, while expectLineToGain is the unrounded value.
struct UserDownsAndStrictFirstDownsCase {
    int down;
    float spot, lineToGain, endZ;
    int expectDown;
    float expectLineToGain;
    const char* expectDistance;
    bool expectOffense;
};
const UserDownsAndStrictFirstDownsCase kUserDownsAndStrictFirstDownsCases[] = {
    {2, 40.0f, 43.0f, 43.0f, 3, 43.0f, "0", true},    // reaching the line is not enough
    {2, 40.0f, 43.0f, 43.2f, 1, 53.2f, "10", true},   // passing it is
    {1, 30.0f, 40.0f, 32.5f, 2, 40.0f, "8", true},    // 7.5 rounds to even
    {1, 30.0f, 40.0f, 37.5f, 2, 40.0f, "2", true},    // 2.5 rounds to even
    {1, 30.0f, 40.0f, 36.5f, 2, 40.0f, "4", true},    // 3.5 rounds to even
    {3, 30.0f, 40.0f, 39.5f, 4, 40.0f, "0", true},    // 0.5 rounds to even
    {3, 30.0f, 40.0f, 38.5f, 4, 40.0f, "2", true},    // 1.5 rounds to even
    {4, 45.0f, 50.0f, 47.0f, 1, 37.0f, "10", false},  // turnover on downs at the spot
};
}  // namespace

// The parameter is an index into the table and not the row itself, so the test body and the name
// generator both look the row up.
class ResultsUserDownsAndStrictFirstDowns : public Results,
                                            public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ResultsUserDownsAndStrictFirstDowns, UserDownsAndStrictFirstDowns) {
    const UserDownsAndStrictFirstDownsCase& c = kUserDownsAndStrictFirstDownsCases[GetParam()];
    userDown(c.down, c.spot, c.lineToGain);
    downedAt("playerTB", c.endZ);
    EXPECT_EQ(G::down, c.expectDown) << c.endZ;
    EXPECT_FLOAT_EQ(G::lineToGain, c.expectLineToGain) << c.endZ;
    EXPECT_EQ(text("scoreboardDistance"), c.expectDistance) << c.endZ;
    EXPECT_EQ(G::onOffense, c.expectOffense) << c.endZ;
    EXPECT_FLOAT_EQ(G::lineOfScrimmage, c.endZ);
    // The ball lies where the carrier went down, at x = 0 because downedAt puts him there. The
    // vectors are compared exactly, without a tolerance.
    EXPECT_EQ(game->ball->worldPosition(), glm::vec3(0.0f, 1.0f, c.endZ));
    // The marker is checked only where a new series begins, be it by a first down or by a
    // turnover.
    if (c.expectDown == 1) {
        EXPECT_FLOAT_EQ(obj("firstDownMarker").worldPosition().z, G::lineToGain);
    }
    EXPECT_TRUE(shown("playBook"));
    EXPECT_TRUE(G::gamePaused);
    // Losing the ball also swaps the user's men: LB2 comes on under his control and the
    // quarterback goes off.
    if (!c.expectOffense) {
        EXPECT_TRUE(shown("playerLB2"));
        EXPECT_FALSE(shown("playerQB"));
        EXPECT_TRUE(who("playerLB2").isControllable);
    }
}

// The range follows the size of the table, so a new row becomes a test by itself. Test names must
// be unique within a suite, so no two rows may share down, spot and endZ.
INSTANTIATE_TEST_SUITE_P(Cases, ResultsUserDownsAndStrictFirstDowns,
                         ::testing::Range<std::size_t>(0, std::size(kUserDownsAndStrictFirstDownsCases)),
                         [](const auto& p) {
                             const auto& c = kUserDownsAndStrictFirstDownsCases[p.param];
                             return caseName("down", c.down, "from", c.spot, "to", c.endZ);
                         });

namespace {
struct ComputerDownsAndStrictFirstDownsCase {
    int down;
    float spot, lineToGain, endZ;
    int expectDown;
    float expectLineToGain;
    const char* expectDistance;
    bool expectOffense;
};
// The same rules mirrored: stopping on 30 is not enough, while 29.8 is past it and moves the line
// to 19.8. The distance is endZ minus lineToGain, so 35.5 - 30 = 5.5 shows as 6. The failed fourth
// down at 33 gives the user a line at 33 + 10 = 43.
const ComputerDownsAndStrictFirstDownsCase kComputerDownsAndStrictFirstDownsCases[] = {
    {1, 40.0f, 30.0f, 30.0f, 2, 30.0f, "0", false},
    {1, 40.0f, 30.0f, 29.8f, 1, 19.8f, "10", false},
    {2, 40.0f, 30.0f, 35.5f, 3, 30.0f, "6", false},
    {4, 40.0f, 30.0f, 33.0f, 1, 43.0f, "10", true},
};
}  // namespace

class ResultsComputerDownsAndStrictFirstDowns : public Results,
                                                public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ResultsComputerDownsAndStrictFirstDowns, ComputerDownsAndStrictFirstDowns) {
    const ComputerDownsAndStrictFirstDownsCase& c = kComputerDownsAndStrictFirstDownsCases[GetParam()];
    computerDown(c.down, c.spot, c.lineToGain);
    downedAt("computerTB", c.endZ);
    EXPECT_EQ(G::down, c.expectDown) << c.endZ;
    EXPECT_FLOAT_EQ(G::lineToGain, c.expectLineToGain) << c.endZ;
    EXPECT_EQ(text("scoreboardDistance"), c.expectDistance) << c.endZ;
    EXPECT_EQ(G::onOffense, c.expectOffense) << c.endZ;
    // The tackle is credited once in every row, also when it ends in a first down or a change of
    // sides.
    EXPECT_EQ(G::statsTackles, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsComputerDownsAndStrictFirstDowns,
                         ::testing::Range<std::size_t>(0, std::size(kComputerDownsAndStrictFirstDownsCases)),
                         [](const auto& p) {
                             const auto& c = kComputerDownsAndStrictFirstDownsCases[p.param];
                             return caseName("down", c.down, "from", c.spot, "to", c.endZ);
                         });

TEST_F(Results, KickReturnsAlwaysStartAFreshSeries) {
    // Down 0 and a line at 0 describe no running series, so the first down and the line at 22 + 10
    // = 32 must come from the result of the return.
    userDown(0, 65.0f, 0.0f);
    G::kickReturn = true;
    downedAt("playerTB", 22.0f);
    EXPECT_EQ(G::down, 1);
    EXPECT_FLOAT_EQ(G::lineToGain, 32.0f);
    EXPECT_EQ(text("scoreboardDown"), "1st &");
}

namespace {
// The down of the incomplete pass, and whether the user still has the ball after it.
const std::pair<int, bool> kIncompletionKeepsTheSpotAndOnFourthDownGivesTheBallAwayCases[] = {{2, true},
                                                                                              {4, false}};
}  // namespace

class ResultsIncompletionKeepsTheSpotAndOnFourthDownGivesTheBallAway
    : public Results,
      public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ResultsIncompletionKeepsTheSpotAndOnFourthDownGivesTheBallAway,
       IncompletionKeepsTheSpotAndOnFourthDownGivesTheBallAway) {
    auto [down, keeps] = kIncompletionKeepsTheSpotAndOnFourthDownGivesTheBallAwayCases[GetParam()];
    userDown(down, 40.0f, 45.0f);
    // Called directly and checked without running a frame, so the whole result must be in place
    // when the call returns.
    game->incompletePass();
    EXPECT_FLOAT_EQ(G::lineOfScrimmage, 40.0f);
    EXPECT_EQ(G::onOffense, keeps);
    if (keeps) {
        EXPECT_EQ(G::down, down + 1);
        // The spot has not moved, so 45 - 40 still leaves 5.
        EXPECT_EQ(text("scoreboardDistance"), "5");
    } else {
        EXPECT_EQ(G::down, 1);
        // The computer starts at the same spot but drives toward lower z: 40 - 10 = 30.
        EXPECT_FLOAT_EQ(G::lineToGain, 30.0f);
    }
    EXPECT_EQ(played().back().first, "soundWhistle");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsIncompletionKeepsTheSpotAndOnFourthDownGivesTheBallAway,
    ::testing::Range<std::size_t>(0,
                                  std::size(kIncompletionKeepsTheSpotAndOnFourthDownGivesTheBallAwayCases)),
    [](const auto& p) {
        return caseName("down", kIncompletionKeepsTheSpotAndOnFourthDownGivesTheBallAwayCases[p.param].first);
    });

namespace {
struct BigHitFumblesOnHighDrawsOnlyCase {
    int difficulty, draw;
    bool fumble;
};
// The lowest draw that fumbles rises with the level: 5 at level 1, 7 at level 3. Level 0 has the
// same limit of 5, and level 99 has a limit of 8.
const BigHitFumblesOnHighDrawsOnlyCase kBigHitFumblesOnHighDrawsOnlyCases[] = {
    {1, 4, false},
    {1, 5, true},
    {1, 9, true},
    {3, 6, false},
    {3, 7, true},
    // A level outside 1 to 4 draws as the nearest level.
    {0, 4, false},
    {0, 5, true},
    {99, 7, false},
    {99, 8, true}};
}  // namespace

class ResultsBigHitFumblesOnHighDrawsOnly : public Results,
                                            public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ResultsBigHitFumblesOnHighDrawsOnly, BigHitFumblesOnHighDrawsOnly) {
    const BigHitFumblesOnHighDrawsOnlyCase& c = kBigHitFumblesOnHighDrawsOnlyCases[GetParam()];
    // The run will end at 38, short of the line at 32, so without a fumble third down follows and
    // not a new series.
    computerDown(2, 40.0f, 32.0f);
    G::difficulty = c.difficulty;
    G::bigHit = true;
    // Queued before downedAt, because the draw is taken in the frame which that call runs.
    engine.random().force(c.draw);
    downedAt("computerTB", 38.0f);
    EXPECT_EQ(G::fumble, c.fumble) << c.draw;
    EXPECT_EQ(shown("windowFumble"), c.fumble);
    EXPECT_EQ(shown("windowBigHit"), !c.fumble);
    EXPECT_EQ(G::onOffense, c.fumble);
    EXPECT_EQ(G::statsFumbleRecoveries, c.fumble ? 1 : 0);
    EXPECT_EQ(G::down, c.fumble ? 1 : 3) << "a big hit without a fumble counts the down";
    // The user takes over at 38 and needs 10 yards the other way, hence 48.
    if (c.fumble) EXPECT_FLOAT_EQ(G::lineToGain, 48.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsBigHitFumblesOnHighDrawsOnly,
                         ::testing::Range<std::size_t>(0, std::size(kBigHitFumblesOnHighDrawsOnlyCases)),
                         [](const auto& p) {
                             const auto& c = kBigHitFumblesOnHighDrawsOnlyCases[p.param];
                             return caseName("difficulty", c.difficulty, "draw", c.draw);
                         });

namespace {
struct TurnoversInAnEndZoneComeOutToTheTwentyOrTheTwoCase {
    float lb2Z, expectSpot;
};
// Both goal lines count as part of the end zones, so 0 comes out to 20 and 100 to 98. In the last
// row LB2 stands at 50 in the open field, and the spot expected is 44, the line of scrimmage set
// by computerDown.
const TurnoversInAnEndZoneComeOutToTheTwentyOrTheTwoCase
    kTurnoversInAnEndZoneComeOutToTheTwentyOrTheTwoCases[] = {
        {-2.0f, 20.0f}, {0.0f, 20.0f}, {101.0f, 98.0f}, {100.0f, 98.0f}, {50.0f, 44.0f}};
}  // namespace

class ResultsTurnoversInAnEndZoneComeOutToTheTwentyOrTheTwo
    : public Results,
      public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ResultsTurnoversInAnEndZoneComeOutToTheTwentyOrTheTwo,
       TurnoversInAnEndZoneComeOutToTheTwentyOrTheTwo) {
    const TurnoversInAnEndZoneComeOutToTheTwentyOrTheTwoCase& c =
        kTurnoversInAnEndZoneComeOutToTheTwentyOrTheTwoCases[GetParam()];
    computerDown(1, 44.0f, 34.0f);
    // Replaces the place computerDown gave LB2, and must come before the interception, whose spot
    // depends on it.
    place("playerLB2", 0.0f, c.lb2Z);
    game->interception();
    EXPECT_FLOAT_EQ(G::lineOfScrimmage, c.expectSpot) << c.lb2Z;
    // The line is not held to the field: from 98 it is 108, beyond the goal line.
    EXPECT_FLOAT_EQ(G::lineToGain, c.expectSpot + 10.0f);
    EXPECT_EQ(G::down, 1);
    EXPECT_TRUE(G::onOffense);
    EXPECT_TRUE(shown("windowInterception"));
    EXPECT_FALSE(steered("playerLB2"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsTurnoversInAnEndZoneComeOutToTheTwentyOrTheTwo,
    ::testing::Range<std::size_t>(0, std::size(kTurnoversInAnEndZoneComeOutToTheTwentyOrTheTwoCases)),
    [](const auto& p) {
        return caseName("lb2At", kTurnoversInAnEndZoneComeOutToTheTwentyOrTheTwoCases[p.param].lb2Z);
    });

TEST_F(Results, SafetyOfTheUsersCarrierInHisOwnEndZone) {
    // A scrimmage down, not a kick return.
    userDown(2, 3.0f, 13.0f);
    downedAt("playerTB", -0.5f);
    // The points go to the team without the ball, here the computer as the visitor.
    EXPECT_EQ(G::scoreVisitor, 2);
    EXPECT_EQ(text("scoreboardVisitor"), "2");
    EXPECT_TRUE(shown("safetyDefenseWindow"));
    EXPECT_TRUE(G::safety) << "holds until the window closes";
    EXPECT_EQ(G::down, 2) << "the tackle counts no down";
    EXPECT_TRUE(G::onOffense);
}

TEST_F(Results, SafetyOfTheComputersCarrierAtHisOwnGoalLine) {
    computerDown(1, 97.0f, 87.0f);
    // Standing exactly on 100 already counts as being in the end zone. The sides do not change
    // while the safety flag is up.
    downedAt("computerTB", 100.0f);
    EXPECT_EQ(G::scoreHome, 2);
    EXPECT_EQ(text("scoreboardHome"), "2");
    EXPECT_TRUE(shown("safetyWindow"));
    EXPECT_TRUE(G::safety);
    EXPECT_EQ(G::down, 1);
    EXPECT_FALSE(G::onOffense);
}

namespace {
struct TouchbackCase {
    bool user;
    float downedAt;
    float spot, lineToGain;
};
// Either team starts 25 yards from its own goal line: at 25 with the line at 35 for the user, and
// at 100 - 25 = 75 with the line at 65 for the computer.
const TouchbackCase kTouchbackCases[] = {
    {true, -0.5f, 25.0f, 35.0f},  // the opening kick, the stick never touched
    {true, 0.0f, 25.0f, 35.0f},   // on the goal line is in the end zone
    {false, 100.0f, 75.0f, 65.0f},
    {false, 103.0f, 75.0f, 65.0f},
};
}  // namespace

class ResultsKickReturnersDownedInTheirOwnEndZoneAreTouchbacks
    : public Results,
      public ::testing::WithParamInterface<TouchbackCase> {};

TEST_P(ResultsKickReturnersDownedInTheirOwnEndZoneAreTouchbacks,
       KickReturnersDownedInTheirOwnEndZoneAreTouchbacks) {
    const TouchbackCase& c = GetParam();
    if (c.user) {
        userDown(0, 65.0f, 0.0f);
        // This is what makes the tackle a touchback and not a safety. It comes after userDown,
        // which clears it.
        G::kickReturn = true;
        downedAt("playerTB", c.downedAt);
    } else {
        computerDown(0, 35.0f, 100.0f);
        // The computer's return is marked by kickOff and not by kickReturn. The spot of 35 and the
        // line at 100 are values which the touchback has to replace.
        G::kickOff = true;
        G::bigHit = true;  // no fumble on a touchback
        downedAt("computerTB", c.downedAt);
    }
    EXPECT_EQ(G::scoreHome + G::scoreVisitor, 0);
    EXPECT_FALSE(G::safety);
    EXPECT_FALSE(shown("safetyWindow") || shown("safetyDefenseWindow"));
    EXPECT_FALSE(shown("windowBigHit") || shown("windowFumble"));
    EXPECT_FLOAT_EQ(G::lineOfScrimmage, c.spot);
    EXPECT_FLOAT_EQ(G::lineToGain, c.lineToGain);
    EXPECT_EQ(G::down, 1);
    EXPECT_EQ(text("scoreboardDistance"), "10");
    EXPECT_EQ(G::onOffense, c.user) << "the return team keeps the ball";
    EXPECT_EQ(text("scoreboardDown"), "1st &");
    EXPECT_NEAR(obj("FOOTBALL").worldPosition().z, c.spot, 0.01f);
}

namespace {
std::string touchbackName(const TouchbackCase& c) {
    return caseName(c.user ? "user" : "computer", "downedAt", c.downedAt);
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TouchbackCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TouchbackCase& c, std::ostream* os) { *os << touchbackName(c); }
}  // namespace

INSTANTIATE_TEST_SUITE_P(Cases, ResultsKickReturnersDownedInTheirOwnEndZoneAreTouchbacks,
                         ::testing::ValuesIn(kTouchbackCases),
                         [](const auto& p) { return touchbackName(p.param); });

TEST_F(Results, NoSafetyShortOfTheGoalLine) {
    userDown(1, 5.0f, 15.0f);
    // A tenth of a yard in front of the goal line is still in the field of play, so no points are
    // given.
    downedAt("playerQB", 0.1f);
    EXPECT_EQ(G::scoreVisitor, 0);
    EXPECT_FALSE(G::safety);
}

TEST_F(Results, TwoPointTryTackledShortFails) {
    // The next screen is the kick-off after the window.
    userDown(4, 97.0f, 107.0f);
    // userDown does not touch this flag. On an ordinary fourth down, stopping at 99 with the line
    // at 107 would hand the ball over.
    G::conversionAttempt = true;
    downedAt("playerTB", 99.0f);
    EXPECT_TRUE(shown("windowConversionNoGood"));
    EXPECT_EQ(G::down, 1);
    EXPECT_EQ(text("scoreboardDistance"), "10");
    EXPECT_TRUE(G::onOffense) << "no turnover on downs on a try";
    EXPECT_EQ(G::scoreHome, 0);
}

TEST_F(Results, TwoPointTryOverTheLineScoresTwo) {
    userDown(1, 97.0f, 107.0f);
    G::conversionAttempt = true;
    G::ballSnapped = true;
    // Raised by hand in place of a run over the goal line; the next frame turns it into the
    // points.
    G::conversionGood = true;
    frames(1);
    EXPECT_EQ(G::scoreHome, 2);
    EXPECT_EQ(text("scoreboardHome"), "2");
    EXPECT_TRUE(shown("windowConversionGood"));
    // Both flags must be down after the scoring frame, or the next one would meet the same state
    // again.
    EXPECT_FALSE(G::ballSnapped);
    EXPECT_FALSE(G::conversionGood);
}

TEST_F(Results, TwoPointTryIncompleteFails) {
    userDown(1, 97.0f, 107.0f);
    G::conversionAttempt = true;
    game->incompletePass();
    EXPECT_TRUE(shown("windowConversionNoGood"));
    EXPECT_TRUE(G::onOffense);
}

namespace {
using ResultsBase = Results;
// `result` plays one kind of result on the fixture. It is a plain function pointer, so the lambdas
// in the table cannot capture anything and get the fixture as an argument. `endsAtZero` tells
// whether that result ends the game once the clock has run out.
struct GameEndCase {
    const char* what;
    void (*result)(Results&);
    bool endsAtZero;
};
const GameEndCase kGameEndCases[] = {
    {"tackle", [](ResultsBase& t) { t.downedAt("playerTB", 38.0f); }, true},
    {"incompletion", [](ResultsBase& t) { t.game->incompletePass(); }, true},
    {"interception", [](ResultsBase& t) { t.game->interception(); }, true},
    {"safety", [](ResultsBase& t) { t.downedAt("playerTB", -1.0f); }, true},
    {"two-point try",
     [](ResultsBase& t) {
         G::conversionAttempt = true;
         t.game->incompletePass();
     },
     true},
    {"touchdown",
     [](ResultsBase& t) {
         G::ballSnapped = true;
         G::touchdown = true;
         t.frames(1);
     },
     false},
};
}  // namespace

// The parameter pairs a clock value with an index into the table, in the order in which Combine
// lists them below.
class ResultsGameEnd : public Results,
                       public ::testing::WithParamInterface<std::tuple<float, std::size_t>> {};

TEST_P(ResultsGameEnd, TheGameEndsAtTheFirstResultThatFindsTheClockAtZero) {
    const auto [clock, index] = GetParam();
    const GameEndCase& c = kGameEndCases[index];
    userDown(2, 35.0f, 45.0f);
    G::time = clock;
    // Raised after userDown, which clears it.
    G::gamePaused = true;  // the clock stands at its value during the result
    c.result(*this);
    // The window is expected only when both conditions hold. At 0.5 no result may end the game,
    // and at 0 the touchdown may not either.
    EXPECT_EQ(shown("windowGameOver"), clock <= 0.0f && c.endsAtZero) << c.what << " " << clock;
}

// Two clock values times six results make twelve tests.
INSTANTIATE_TEST_SUITE_P(Cases, ResultsGameEnd,
                         ::testing::Combine(::testing::Values(0.0f, 0.5f),
                                            ::testing::Range<std::size_t>(0, std::size(kGameEndCases))),
                         [](const auto& p) {
                             return caseName(kGameEndCases[std::get<1>(p.param)].what, "clock",
                                             std::get<0>(p.param));
                         });

TEST_F(Results, TouchdownsScoreSixAndDoNotEndTheGame) {
    userDown(1, 90.0f, 100.0f);
    G::ballSnapped = true;
    G::touchdown = true;
    frames(1);
    EXPECT_EQ(G::scoreHome, 6);
    EXPECT_EQ(G::statsTouchdowns, 1);
    EXPECT_TRUE(shown("flashes1"));
    EXPECT_FALSE(G::touchdown);
    EXPECT_FALSE(G::ballSnapped);

    // With the sides switched, the same two flags now score for the visitor.
    game->changeToDefense();
    G::ballSnapped = true;
    G::touchdown = true;
    frames(1);
    EXPECT_EQ(G::scoreVisitor, 6);
    EXPECT_EQ(text("scoreboardVisitor"), "6");
    // Still 1 after the computer's touchdown, since this statistic counts the user's only.
    EXPECT_EQ(G::statsTouchdowns, 1);
}
