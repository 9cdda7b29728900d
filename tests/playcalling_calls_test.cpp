// The user's calls as they reach the match controller: spots measured from
// the line of scrimmage, names, circles, flags and the windows that follow.
#include <algorithm>
#include <map>
#include <set>

#include "platform/log.h"
#include "platform/random.h"
#include "playcalling/callTables.h"
#include "playcalling_fixture.h"

using namespace pctest;

namespace {

// The three lines of scrimmage every placement is checked at: midfield and
// both goal lines (where deep spots fall outside the field, unclamped).
constexpr float kLines[] = {65.0f, 3.0f, 98.5f};

// The values of every call are kept once, in the golden dump
// (playcalling_golden_test.cpp). These tests check what the notation means:
// spots measured from the line move with it, x for x.
constexpr float kReference = 35.0f;

// A list of x, z pairs with every z moved by dz.
std::vector<float> movedBy(std::vector<float> xz, float dz) {
    // The odd entries are the z values. The list is taken by value, so the caller's reference
    // stays as it was: {3, 34} moved by 30 returns {3, 64}.
    for (std::size_t i = 1; i < xz.size(); i += 2) xz[i] += dz;
    return xz;
}

// The tables hold string_views and the recorded calls hold strings, so the names are converted
// before the two are compared.
template <std::size_t N>
std::vector<std::string> strings(const std::array<std::string_view, N>& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

// Flattens the three circles into x, z, x, z, x, z, the layout in which the recorder keeps a
// call's numbers.
std::vector<float> spotArgs(const std::array<playcalling::Spot, 3>& spots) {
    std::vector<float> a;
    for (const auto& c : spots) {
        a.push_back(c.x);
        a.push_back(c.z);
    }
    return a;
}

}  // namespace

using PlayCalls = PlayCallFixture;

TEST_F(PlayCalls, EachFormationPlacesElevenFromTheLineAndOpensItsPlays) {
    ASSERT_EQ(playcalling::formations().size(), playcalling::kFormationCount);
    for (const auto& f : playcalling::formations()) {
        const std::string op(f.op);
        log.clear();
        globalScript::lineOfScrimmage = kReference;
        call(op);
        ASSERT_EQ(named("setPlayerFormationOffense").size(), 1u) << op;
        // Copied out of the log, because the log is cleared before the copy is used.
        const std::vector<float> reference = named("setPlayerFormationOffense")[0]->numbers;
        // Eleven players with an x and a z each.
        ASSERT_EQ(reference.size(), 22u) << op;
        // The first five pairs are the linemen, who stand one yard behind the line: z is 34 at a
        // line of 35.
        for (int i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(reference[2 * i + 1], kReference - 1) << op << ": the line";
        for (float L : kLines) {
            SCOPED_TRACE(op + " at L=" + std::to_string(L));
            log.clear();
            globalScript::lineOfScrimmage = L;
            // The flag and both windows are reset before the call, so what is seen afterwards was
            // set by this call and not by the one before.
            globalScript::shotgun = false;
            pb->windowOffensePlays->setActive(false);
            pb->windowIRtPlays->setActive(false);
            call(op);
            auto placed = named("setPlayerFormationOffense");
            ASSERT_EQ(placed.size(), 1u);
            // An exact comparison of floats. It holds as long as the offsets and the lines are
            // values a float can add without rounding, such as the 98.5 used here.
            EXPECT_EQ(placed[0]->numbers, movedBy(reference, L - kReference));
            EXPECT_EQ(log.size(), 1u) << "a formation gives no assignment";
            EXPECT_EQ(globalScript::formation.value_or(""), f.name);
            // A formation leaves its measuring line one yard behind the line of scrimmage, and the
            // coverages called after a front build on that same convention.
            EXPECT_FLOAT_EQ(calls->currentLos(), L - 1);
            EXPECT_EQ(globalScript::shotgun, f.name == "shotgun");
            EXPECT_TRUE(pb->windowOffensePlays->activeSelf());
            EXPECT_EQ(pb->windowIRtPlays->activeSelf(), f.name == "IRt");
        }
    }
}

TEST_F(PlayCalls, FormationEdgeCases) {
    globalScript::lineOfScrimmage = 3.0f;
    call("formationIRt");
    // The second call must not start from the measuring line that the first one moved. Both
    // measure from lineOfScrimmage, so the spots are equal.
    call("formationIRt");
    auto placed = named("setPlayerFormationOffense");
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->numbers, placed[1]->numbers);
    // Player p has his x at 2 * p and his z at 2 * p + 1. With the line at 3 the TB, six yards
    // back, comes out at -3; it is not clamped to the field.
    EXPECT_FLOAT_EQ(placed[0]->numbers[2 * playcalling::TB + 1], -3.0f)
        << "the TB stands behind his goal line";

    call("formationShotgun");
    call("formationTwins");
    EXPECT_TRUE(globalScript::shotgun) << "only the huddle clears the shotgun flag";
    EXPECT_EQ(globalScript::formation.value_or(""), "twins");

    // Cleared by hand, as the twins call above left it set; otherwise the check after the motion
    // formation could not tell who set it.
    globalScript::shotgun = false;
    log.clear();
    call("formationMotion");
    EXPECT_FALSE(globalScript::shotgun);
    EXPECT_FLOAT_EQ(named("setPlayerFormationOffense")[0]->numbers[2 * playcalling::QB + 1], 3.0f - 5.0f);
}

TEST_F(PlayCalls, EachPlaySendsItsNamesCirclesAndLetsTheComputerAnswer) {
    ASSERT_EQ(playcalling::plays().size(), 54u);
    globalScript::kickReturn = false;  // a fresh match opens on a kick return
    for (const auto& p : playcalling::plays()) {
        SCOPED_TRACE(std::string(p.op));
        // Plays either keep the spots of the formation chosen before or bring a lineup of their
        // own. Only the second kind sends a formation call and can be compared across two lines.
        const bool lineup = p.lineup != playcalling::Lineup::AsChosen;
        std::vector<float> reference;
        // The reference line has to come first, because its pass fills the spots that the pass at
        // 40 is compared with.
        for (float L : {kReference, 40.0f}) {
            log.clear();
            globalScript::lineOfScrimmage = L;
            globalScript::passPlay = false;
            globalScript::gamePaused = true;
            // A marker value: a play that writes no formation name must leave "trips" standing.
            globalScript::formation = "trips";
            // The play makes the computer answer with a drawn defense. Forcing the draw gives the
            // same answer on each pass.
            engine.random().force(1);
            pb->object().setActive(true);
            snap->setActive(false);
            call(std::string(p.op));

            auto sent = named("setPlayerPlay");
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0]->names, strings(p.names));
            // The expected order is built from the play's row: its own lineup first if it has one,
            // then the names, then the circles if it is a pass, and the computer's three calls at
            // the end.
            std::vector<std::string> want;
            if (lineup) want.push_back("setPlayerFormationOffense");
            want.push_back("setPlayerPlay");
            if (p.pass) want.push_back("setPassPlayOffense");
            for (const char* c :
                 {"setComputerFormationDefense", "setComputerDefenseCov", "setComputerScheme"})
                want.push_back(c);
            EXPECT_EQ(order(), want);
            if (lineup) {
                const std::vector<float>& placed = named("setPlayerFormationOffense")[0]->numbers;
                if (L == kReference)
                    reference = placed;
                else
                    EXPECT_EQ(placed, movedBy(reference, L - kReference)) << "the spots move with the line";
                // The computer's answer moves the measuring line to half a yard past the line of
                // scrimmage, 35.5 for 35, so this also shows that it ran after the play's own
                // lineup.
                EXPECT_FLOAT_EQ(calls->currentLos(), L + 0.5f) << "the computer's call measures last";
            }
            // The circles are offsets from their receivers, not spots: they stay as they are.
            if (p.pass) EXPECT_EQ(named("setPassPlayOffense")[0]->numbers, spotArgs(p.circles));
            EXPECT_EQ(globalScript::passPlay, p.pass);
            EXPECT_EQ(globalScript::formation.value_or(""),
                      p.writesFormation.empty() ? "trips" : p.writesFormation);
            EXPECT_FALSE(globalScript::gamePaused);
            EXPECT_FALSE(pb->object().activeSelf()) << "the playbook closes";
            EXPECT_TRUE(snap->activeSelf());
            EXPECT_TRUE(named("focusLB2").empty()) << "the user is on offense";
        }
    }
}

// Calls are reached by name, so an operation left out of the registration would compile and then
// fail only when pressed. Each name is looked up in the class's reflected operations, and the
// fields below in the same way.
TEST_F(PlayCalls, EveryCatalogueOperationIsRegisteredByName) {
    std::vector<std::string> ops;
    for (const auto& f : playcalling::formations()) ops.emplace_back(f.op);
    for (const auto& p : playcalling::plays()) ops.emplace_back(p.op);
    for (const auto& f : playcalling::fronts()) ops.emplace_back(f.op);
    for (const auto& c : playcalling::coverages()) ops.emplace_back(c.op);
    for (const char* k :
         {"kickReturnLeft", "kickReturnMiddle", "kickReturnRight", "kickReturnWallLeft",
          "kickReturnWallRight", "kickReturnCrossBlocks", "kickOff", "kickOffLt", "kickOffOnsideKick",
          "extraPointKick", "fgBlock", "conversionAttempt", "randomOffense", "randomDefense", "setPlay"})
        ops.emplace_back(k);
    for (const std::string& op : ops) {
        const platform::OpInfo* info = playCalls::staticClass().findOp(op);
        ASSERT_NE(info, nullptr) << op;
        // An operation that took parameters could not be run from its name alone.
        EXPECT_TRUE(info->params.empty()) << op;
    }
    for (const char* f : {"buttonSnap", "circleTargetX", "circleTargetY", "circleTargetZ", "extraPointSlider",
                          "game", "los", "playBook"})
        EXPECT_NE(playCalls::staticClass().findField(f), nullptr) << f;
}

TEST_F(PlayCalls, PlayCallsKeepOrReplaceTheChosenSpots) {
    globalScript::lineOfScrimmage = 50.0f;
    call("formationShotgun");
    log.clear();
    // The call ends in a defense drawn by the computer, and the forced value fixes that draw.
    engine.random().force(2);
    call("pass090");
    EXPECT_TRUE(named("setPlayerFormationOffense").empty()) << "pass090 keeps the shotgun spots";

    log.clear();
    engine.random().force(2);
    call("MotionIRtPowerRt");
    ASSERT_EQ(named("setPlayerFormationOffense").size(), 1u);
    // The line is 50 and the QB of this play stands two yards behind it. The play's own lineup has
    // thus replaced the shotgun spots.
    EXPECT_FLOAT_EQ(named("setPlayerFormationOffense")[0]->numbers[2 * playcalling::QB + 1], 48.0f)
        << "back under the center";
    EXPECT_EQ(globalScript::formation.value_or(""), "shotgun") << "only IRtPowerRt writes a name";
}

TEST_F(PlayCalls, EachFrontPlacesTheDefenseAndOpensTheCoverages) {
    ASSERT_EQ(playcalling::fronts().size(), playcalling::kFrontCount);
    for (const auto& f : playcalling::fronts()) {
        const std::string op(f.op);
        log.clear();
        globalScript::lineOfScrimmage = kReference;
        call(op);
        // A front records a single call. The computer does not answer yet; that waits for the
        // coverage.
        ASSERT_EQ(log.size(), 1u) << op;
        const std::vector<float> reference = log[0].numbers;
        for (float L : kLines) {
            SCOPED_TRACE(op + " at L=" + std::to_string(L));
            log.clear();
            globalScript::lineOfScrimmage = L;
            pb->windowDefensePlays->setActive(false);
            call(op);
            EXPECT_EQ(order(), std::vector<std::string>{"setPlayerFormationDefense"});
            EXPECT_EQ(log[0].numbers, movedBy(reference, L - kReference));
            EXPECT_EQ(globalScript::formation.value_or(""), f.name);
            // The coverages measure from this value plus one, which brings them back to the line
            // of scrimmage.
            EXPECT_FLOAT_EQ(calls->currentLos(), L - 1);
            EXPECT_TRUE(pb->windowDefensePlays->activeSelf());
        }
    }
}

TEST_F(PlayCalls, EachCoverageAfterAFrontPlacesTheBacksAndTheComputerAnswers) {
    // With the user on defense, the computer answers a coverage with an offense, and the user is
    // given LB2.
    globalScript::onOffense = false;
    ASSERT_EQ(playcalling::coverages().size(), playcalling::kCoverageCount);
    for (const auto& c : playcalling::coverages()) {
        const std::string op(c.op);
        std::vector<float> reference;
        // The reference line is visited first so that its spots exist before the other three lines
        // are compared with them.
        for (float L : {kReference, kLines[0], kLines[1], kLines[2]}) {
            SCOPED_TRACE(op + " at L=" + std::to_string(L));
            globalScript::lineOfScrimmage = L;
            // Needed on every pass: the computer's answer to the coverage before left the
            // measuring line at its own place, and the front sets it back to L - 1.
            call("front43");
            // Drops the front's own record, so index 0 below is the coverage.
            log.clear();
            engine.random().force(3);
            call(op);
            EXPECT_EQ(order(), (std::vector<std::string>{"setPlayerDefenseCov", "setPlayerScheme",
                                                         "setComputerFormationOffense", "setComputerPlay",
                                                         "focusLB2"}));
            if (L == kReference) reference = log[0].numbers;
            EXPECT_EQ(log[0].numbers, movedBy(reference, L - kReference));
            EXPECT_EQ(log[1].names, strings(c.names));
            EXPECT_FALSE(globalScript::gamePaused);
        }
    }
}

// A coverage adds one to whatever measuring line it finds. After a front that is 30 - 1 + 1 = 30
// and the SS would stand at 25; after a computer call it is 30.5 + 1 = 31.5 and he stands at 26.5.
TEST_F(PlayCalls, ACoverageWithoutAFrontMeasuresFromTheLosLeftBehind) {
    globalScript::lineOfScrimmage = 30.0f;
    engine.random().force(1);
    call("randomDefense");  // a computer call leaves los = L + 0.5
    log.clear();
    engine.random().force(1);
    call("cov3");
    ASSERT_FALSE(log.empty());
    ASSERT_EQ(log[0].op, "setPlayerDefenseCov");
    // cov3's SS stands five yards off a line measured from los + 1.
    EXPECT_FLOAT_EQ(log[0].numbers[1], 30.5f + 1.0f - 5.0f);
}

TEST_F(PlayCalls, EdgeTwistZoneBlitzAndCov3ShareTheBacksSpots) {
    auto backsOf = [&](const char* op) {
        globalScript::lineOfScrimmage = 60.0f;
        // The front puts the measuring line in the same place before each coverage, without which
        // the computer's last answer would shift the spots being compared.
        call("front34");
        log.clear();
        engine.random().force(1);
        call(op);
        // Returns a copy, as the next use of the lambda clears the log.
        return log.at(0).numbers;
    };
    const auto cov3 = backsOf("cov3");
    EXPECT_EQ(backsOf("edgeTwist"), cov3);
    EXPECT_EQ(backsOf("zoneBlitz"), cov3);
    EXPECT_EQ(backsOf("cov1"), backsOf("cov4"));
}

TEST_F(PlayCalls, TheComputersOffenseRowsUnderForcedDraws) {
    globalScript::onOffense = false;
    ASSERT_EQ(playcalling::computerOffense().size(), playcalling::kComputerOffenseCount);
    // Forced draws count from 1, the table from 0, so row r is found at index r - 1.
    for (int r = 1; r <= 15; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        std::vector<float> reference;
        for (float L : {kReference, 55.0f}) {
            log.clear();
            globalScript::lineOfScrimmage = L;
            engine.random().force(r);
            call("randomOffense");
            ASSERT_EQ(order(), (std::vector<std::string>{"setComputerFormationOffense", "setComputerPlay",
                                                         "focusLB2"}));
            // The computer's line and quarterback stand alike in every row, mirrored, on the far side.
            const std::vector<float> line = {3,     L + 0.5f, 1.5f, L + 0.5f, 0, L + 0.5f,
                                             -1.5f, L + 0.5f, -3,   L + 0.5f, 0, L + 1.5f};
            ASSERT_EQ(log[0].numbers.size(), 22u);
            // Twelve numbers are six players: the five linemen at L + 0.5, and the quarterback a
            // yard behind them at L + 1.5, which is farther from the user's side.
            EXPECT_EQ(std::vector<float>(log[0].numbers.begin(), log[0].numbers.begin() + 12), line);
            if (L == kReference) reference = log[0].numbers;
            // The other five players differ from row to row, so they are held only against the
            // same row at the reference line.
            EXPECT_EQ(log[0].numbers, movedBy(reference, L - kReference));
            EXPECT_EQ(log[1].names, strings(playcalling::computerOffense()[r - 1].names));
            EXPECT_FLOAT_EQ(calls->currentLos(), L + 0.5f);
        }
    }
}

// The draw picks a front and a depth together: 1 and 2 give the first front, 3 and 4 the second,
// and odd draws play three deep, even ones two deep. Whichever combination comes first sets the
// spots that the others sharing that front or depth must match.
TEST_F(PlayCalls, TheComputersDefenseCombinationsUnderForcedDraws) {
    // Two fronts, each with three deep or two deep behind it.
    std::map<int, std::vector<float>> fronts, backs;
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE("combination " + std::to_string(r));
        for (float L : {kReference, 20.0f}) {
            log.clear();
            globalScript::lineOfScrimmage = L;
            engine.random().force(r);
            call("randomDefense");
            ASSERT_EQ(order(), (std::vector<std::string>{"setComputerFormationDefense",
                                                         "setComputerDefenseCov", "setComputerScheme"}));
            // The first fourteen numbers are the seven men of the front. The backs behind them are
            // taken from the coverage call instead.
            std::vector<float> front(log[0].numbers.begin(), log[0].numbers.begin() + 14);
            // A draw of 3 gives front 2 and depth key 1; a draw of 4 gives front 2 and depth key
            // 0.
            const int frontOf = r <= 2 ? 1 : 2, deepOf = r % 2;
            if (L == kReference) {
                // Stored only the first time, at the reference line. Draw 2 is thereby measured
                // against the front that draw 1 left, which proves that they share it.
                if (!fronts.count(frontOf)) fronts[frontOf] = front;
                if (!backs.count(deepOf)) backs[deepOf] = log[1].numbers;
            }
            EXPECT_EQ(front, movedBy(fronts[frontOf], L - kReference));
            EXPECT_EQ(log[1].numbers, movedBy(backs[deepOf], L - kReference));
            const std::string deep = r % 2 == 1 ? "cov3" : "cov2";
            EXPECT_EQ(log[2].names, (std::vector<std::string>{"cov3", "cov3", "cov3", "cov3", deep, "cov3",
                                                              "cov3", deep, deep, deep, deep}));
        }
    }
    // Without these two checks the test would also pass if all four combinations stood in the same
    // spots.
    EXPECT_NE(fronts[1], fronts[2]);
    EXPECT_NE(backs[0], backs[1]);
}

TEST_F(PlayCalls, OverManySeededDrawsEveryRowComesUpEvenly) {
    // 15,000 and 4,000 draws: each count's standard deviation is about 30, so
    // a band of +-200 around 1,000 is more than six deviations wide.
    engine.random().seed(20261223);
    std::map<std::string, int> offense, defense;
    for (int i = 0; i < 15000; ++i) {
        log.clear();
        // The line of scrimmage is left alone throughout the loop. If it moved, the same row would
        // produce different keys.
        call("randomOffense");
        const Call& placed = log.at(0);
        const Call& names = log.at(1);
        // Spots and names together make the key, since either alone may be shared by two rows.
        std::string key;
        for (float v : placed.numbers) key += std::to_string(v) + ",";
        for (const auto& n : names.names) key += n + ",";
        ++offense[key];
    }
    for (int i = 0; i < 4000; ++i) {
        log.clear();
        call("randomDefense");
        std::string key;
        for (float v : log.at(0).numbers) key += std::to_string(v) + ",";
        // The fifth name is cov3 or cov2 depending on the depth, so with the two fronts it makes
        // the four keys counted below.
        key += log.at(2).names[4];
        ++defense[key];
    }
    // Rows 5 and 3 share their spots but not their names, so 15 distinct keys.
    EXPECT_EQ(offense.size(), 15u);
    EXPECT_EQ(defense.size(), 4u);
    // 15,000 draws over 15 rows, and 4,000 over 4 combinations, both come to 1,000 expected for
    // each key.
    for (const auto& [key, n] : offense) EXPECT_NEAR(n, 1000, 200) << key;
    for (const auto& [key, n] : defense) EXPECT_NEAR(n, 1000, 200) << key;
}

TEST_F(PlayCalls, SetPlayShowsTheSnapOnlyOnScrimmageDownsAndGivesTheDefenderLB2) {
    struct Case {
        bool kickOff, kickReturn, onOffense, snapShown, lb2;
    };
    // The snap button shows only when neither kick flag is set, whoever has the ball. LB2 depends
    // only on the user being on defense, so he is also given out on a kick-off.
    const Case cases[] = {
        {false, false, true, true, false},
        {false, false, false, true, true},
        {true, false, false, false, true},
        {false, true, true, false, false},
    };
    for (const Case& c : cases) {
        log.clear();
        // The button, the playbook and the pause all start opposite to what a scrimmage down must
        // leave, so a call that did nothing would be noticed.
        snap->setActive(false);
        pb->object().setActive(true);
        globalScript::kickOff = c.kickOff;
        globalScript::kickReturn = c.kickReturn;
        globalScript::onOffense = c.onOffense;
        globalScript::gamePaused = true;
        call("setPlay");
        EXPECT_EQ(snap->activeSelf(), c.snapShown);
        EXPECT_EQ(!named("focusLB2").empty(), c.lb2);
        EXPECT_FALSE(pb->object().activeSelf());
        EXPECT_FALSE(globalScript::gamePaused);
    }
}

// The computer's offense is drawn from 1 to 15 and its defense from 1 to 4. 16 lies just above the
// first range and 0 just below the second, and both must throw instead of being clamped into
// range.
TEST_F(PlayCalls, AForcedDrawOutsideTheComputersListIsRefused) {
    engine.random().force(16);
    EXPECT_THROW(call("randomOffense"), platform::ForcedDrawError);
    // Leaves no forced value behind, so the second half works with its own 0 alone.
    engine.random().clearForced();
    engine.random().force(0);
    EXPECT_THROW(call("randomDefense"), platform::ForcedDrawError);
}

// Each call is compared as a whole: the order of the recorded calls, then the single name that all
// eleven players of a side receive. The returns share one order and the two deep kicks another,
// while the onside kick leaves out the crowd sound.
TEST_F(PlayCalls, SpecialTeamsCallsSetUpBothTeamsAndTheirFlags) {
    struct Case {
        const char* op;
        std::vector<std::string> order;
        std::string userName, computerName;
    };
    const std::vector<std::string> returnOrder = {"setPlayerFormationOffense",   "setPlayerPlay",
                                                  "setComputerFormationDefense", "setComputerScheme",
                                                  "turnOnSprintButton",          "playSoundCrowd"};
    const std::vector<std::string> kickOrder = {"setPlayerFormationDefense",
                                                "setPlayerScheme",
                                                "setComputerFormationOffense",
                                                "setComputerPlay",
                                                "focusLB2",
                                                "turnOnSprintButton",
                                                "playSoundCrowd"};
    const std::vector<Case> cases = {
        {"kickReturnLeft", returnOrder, "returnLeft", "kickoff"},
        {"kickReturnMiddle", returnOrder, "returnMid", "kickoff"},
        {"kickReturnRight", returnOrder, "returnRight", "kickoff"},
        {"kickReturnWallLeft", returnOrder, "returnWallLt", "kickoff"},
        {"kickReturnWallRight", returnOrder, "returnWallRt", "kickoff"},
        {"kickReturnCrossBlocks", returnOrder, "returnCross", "kickoff"},
        {"kickOff", kickOrder, "kickoff", "returnMid"},
        {"kickOffLt", kickOrder, "kickoff", "returnMid"},
        {"kickOffOnsideKick",
         {"setPlayerFormationDefense", "setPlayerScheme", "setComputerFormationOffense", "setComputerPlay",
          "focusLB2", "turnOnSprintButton"},
         "kickoff",
         "handsTeam"},
        {"extraPointKick",
         {"setPlayerFormationOffense", "setPlayerPlay", "setComputerFormationDefense", "setComputerScheme"},
         "fieldGoal",
         "fg"},
        {"fgBlock",
         {"setPlayerFormationDefense", "setPlayerDefenseCov", "setPlayerScheme",
          "setComputerFormationOffense", "setComputerPlay", "focusLB2"},
         "allOutBlitz",
         "fieldGoal"},
        {"conversionAttempt", {}, "", ""},
    };
    std::vector<float> returnSpots;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        globalScript::restoreStartValues();
        // The start values open on a kick return. If the flag stayed set, the later check that a
        // return call sets it would prove nothing.
        globalScript::kickReturn = false;
        // The user has the ball for the returns and for his own extra point kick; the remaining
        // calls find him on defense.
        globalScript::onOffense =
            std::string(c.op).rfind("kickReturn", 0) == 0 || std::string(c.op) == "extraPointKick";
        globalScript::lineOfScrimmage = 97.0f;
        log.clear();
        call(c.op);
        // For the conversion attempt the expected order is empty, so the loop over the log below
        // has nothing to look at.
        EXPECT_EQ(order(), c.order);
        for (const Call& l : log) {
            if (l.op == "setPlayerPlay" || l.op == "setPlayerScheme")
                EXPECT_EQ(l.names, std::vector<std::string>(11, c.userName));
            if (l.op == "setComputerPlay" || l.op == "setComputerScheme")
                EXPECT_EQ(l.names, std::vector<std::string>(11, c.computerName));
        }
        if (std::string(c.op).rfind("kickReturn", 0) == 0) {
            EXPECT_TRUE(globalScript::kickReturn);
            EXPECT_FALSE(globalScript::gamePaused);
            // All six returns set up the same 22 spots.
            std::vector<float> spots = log[0].numbers;
            // The user's eleven from the first record and the computer's eleven from the third
            // make 22 spots, or 44 numbers.
            spots.insert(spots.end(), log[2].numbers.begin(), log[2].numbers.end());
            // The first return in the table supplies the spots for the other five.
            if (returnSpots.empty()) returnSpots = spots;
            EXPECT_EQ(spots, returnSpots);
            // The line was set to 97 before the call, yet the returner stands at 0, so the return
            // spots do not depend on where the last down ended.
            EXPECT_FLOAT_EQ(spots[2 * playcalling::TB + 1], 0.0f) << "the returner on the goal line";
        }
    }
}

// Three kicks follow each other without restoring the start values, because the point is which
// flags a later kick changes and which it leaves.
TEST_F(PlayCalls, KickOffFlagsFollowTheCall) {
    globalScript::onOffense = false;
    call("kickOffLt");
    EXPECT_FLOAT_EQ(globalScript::lineOfScrimmage, 35.0f);
    EXPECT_TRUE(globalScript::kickOff);
    EXPECT_TRUE(globalScript::kickOffLt);
    EXPECT_FALSE(globalScript::kickOffMiddle);
    // The even index is the x: a kick to the left puts the deep man at -15, and the middle kick
    // further down puts him at 0.
    EXPECT_FLOAT_EQ(named("setComputerFormationOffense")[0]->numbers[2 * playcalling::TB], -15.0f);
    EXPECT_FALSE(snap->activeSelf()) << "no snap on a kick-off";

    // named()[0] returns the earliest record, so an old log would answer for the new call.
    log.clear();
    call("kickOffOnsideKick");
    EXPECT_TRUE(globalScript::kickOffOnside);
    EXPECT_TRUE(globalScript::kickOffLt) << "the onside kick leaves the last kick's side";
    EXPECT_TRUE(named("playSoundCrowd").empty());

    log.clear();
    call("kickOff");
    EXPECT_TRUE(globalScript::kickOffMiddle);
    // Unlike the onside kick, a plain kick-off settles both side flags, so the left kick made
    // earlier is forgotten.
    EXPECT_FALSE(globalScript::kickOffLt);
    EXPECT_FLOAT_EQ(named("setComputerFormationOffense")[0]->numbers[2 * playcalling::TB], 0.0f);
}

TEST_F(PlayCalls, TheTryCallsMeasureFromTheLine) {
    globalScript::lineOfScrimmage = 97.0f;
    // The snap button expected at the end of this part stays hidden on a kick return, which is
    // what the start values open on.
    globalScript::kickReturn = false;
    call("extraPointKick");
    EXPECT_TRUE(globalScript::extraPoint);
    EXPECT_TRUE(slider->activeSelf());
    // The kick's own lineup would put this elsewhere: the value left is 1.5 behind the line, 97 -
    // 1.5, and not the L + 0.5 that the computer's drawn answers leave.
    EXPECT_FLOAT_EQ(calls->currentLos(), 95.5f);
    const auto& kick = named("setPlayerFormationOffense")[0]->numbers;
    // The deep man stands 11.5 yards behind the line, at 85.5, while the computer's FS stands 6.5
    // beyond it at 103.5, past the goal line.
    EXPECT_FLOAT_EQ(kick[2 * playcalling::TB + 1], 97.0f - 11.5f);
    EXPECT_FLOAT_EQ(named("setComputerFormationDefense")[0]->numbers[2 * playcalling::FS + 1], 97.0f + 6.5f);
    EXPECT_FALSE(globalScript::formation.has_value()) << "the kick writes no formation name";
    EXPECT_TRUE(snap->activeSelf());

    // Clears the extra point's flags, so the block below is judged on what it sets itself.
    globalScript::restoreStartValues();
    globalScript::lineOfScrimmage = 3.0f;
    log.clear();
    call("fgBlock");
    EXPECT_EQ(globalScript::formation.value_or(""), "fgBlock");
    EXPECT_FLOAT_EQ(calls->currentLos(), 2.0f);
    const auto& front = named("setPlayerFormationDefense")[0]->numbers;
    const auto& cov = named("setPlayerDefenseCov")[0]->numbers;
    // The coverage call repeats the tail of the formation, from the SS to the last man, so the
    // backs must receive the same spots from both calls.
    EXPECT_EQ(cov, std::vector<float>(front.begin() + 2 * playcalling::SS, front.end()));
    // The computer's QB stands 10.5 yards beyond the line at 3, the depth of a kick rather than
    // that of a play.
    EXPECT_FLOAT_EQ(named("setComputerFormationOffense")[0]->numbers[2 * playcalling::QB + 1], 13.5f);

    globalScript::restoreStartValues();
    log.clear();
    call("conversionAttempt");
    EXPECT_TRUE(globalScript::conversionAttempt);
    // The attempt only raises its flag; no player is placed and nothing is sent to the controller.
    EXPECT_TRUE(log.empty());
}

namespace {

// The controller interface on a scene object, as the match controller carries it.
class ControllerOnObject : public platform::Component, public Recorder {
public:
    // Records into the vector it is given, so calls that arrive through the scene object end up in
    // the same log that the scene's direct link fills.
    explicit ControllerOnObject(std::vector<Call>& log) : Recorder(log) {}
};

// Every call of the playbook, in table order.
std::vector<std::string> everyCall() {
    // The order is fixed because two runs are compared record by record, by position.
    std::vector<std::string> ops;
    for (const auto& r : playcalling::formations()) ops.emplace_back(r.op);
    for (const auto& r : playcalling::plays()) ops.emplace_back(r.op);
    for (const auto& r : playcalling::fronts()) ops.emplace_back(r.op);
    for (const auto& r : playcalling::coverages()) ops.emplace_back(r.op);
    for (const auto& r : playcalling::specialTeams()) ops.emplace_back(r.op);
    return ops;
}

// Each call with the user on offense and on defense (LB2 is his then).
void runAll(PlayCallScene& s) {
    // Both sides are needed to reach every entry point, since LB2 is given out only while the user
    // is on defense.
    for (bool onOffense : {true, false})
        for (const std::string& op : everyCall()) {
            // The statics are reset for each call, so no flag left by one call changes what the
            // next one sends.
            globalScript::restoreStartValues();
            globalScript::lineOfScrimmage = 40.0f;
            globalScript::onOffense = onOffense;
            s.call(op);
        }
}

}  // namespace

// The playbook runs twice: once with the link the scene comes with, once with the default link,
// which looks up the controller on the game object. The two logs must agree in every record. The
// computer's answers are drawn, so this also needs both scenes to draw alike.
TEST(PlayCallsDefaultLink, HandsEveryCallUnchangedToTheControllerOnTheGameObject) {
    std::vector<Call> recorded;
    {
        PlayCallScene s;
        runAll(s);
        // Copied out before the block ends and takes the first scene with it, so that the two
        // scenes never exist side by side.
        recorded = s.log;
    }
    PlayCallScene s;
    // No link of its own makes the calls go through game, which is therefore set on the next line
    // and given a component that implements the controller.
    s.calls->setLink(nullptr);
    s.calls->game = s.engine.scene()->create("GAME_SCRIPT").ref();
    s.calls->game->add<ControllerOnObject>(s.log);
    runAll(s);

    // Stops here on a difference in length, because the loop indexes both logs by the size of the
    // first.
    ASSERT_EQ(s.log.size(), recorded.size());
    std::set<std::string> reached;
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.log[i].op, recorded[i].op);
        EXPECT_EQ(s.log[i].numbers, recorded[i].numbers);
        EXPECT_EQ(s.log[i].names, recorded[i].names);
        reached.insert(s.log[i].op);
    }
    // Guards against two runs that agree only because some entry point was never used in either of
    // them.
    EXPECT_EQ(reached.size(), 14u) << "every entry point of the controller is called at least once";
}

TEST(PlayCallsDefaultLink, WithoutAControllerTheCallGoesOnAndSaysSoOnce) {
    PlayCallScene s;
    s.engine.log().echo = false;
    s.calls->setLink(nullptr);
    // The object exists but carries no controller component, which is the case that the logged
    // message describes.
    s.calls->game = s.engine.scene()->create("GAME_SCRIPT").ref();
    globalScript::lineOfScrimmage = 40.0f;
    s.call("formationIRt");
    // Called twice on purpose: the count of 1 below shows that the message is not repeated with
    // each call.
    s.call("formationIRt");
    EXPECT_EQ(globalScript::formation.value_or(""), "IRt") << "the call's own flags are set";
    EXPECT_TRUE(s.log.empty());
    const auto& lines = s.engine.log().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "playCalls: no gameScript on GAME_SCRIPT"), 1);
}
