// The computer's calls under Pro rules: the offense leans on the situation,
// the defense meets a play the user repeats with what stopped it before.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/random.h"
#include "playcalling/callTables.h"
#include "playcalling/computerCalling.h"
#include "playcalling_fixture.h"
#include "state/globalScript.h"
#include "state/rules.h"

using namespace playcalling;

namespace {

// The rows 1 to 7 are the computer's runs, 8 and 9 its long throws.
bool isRun(int row) { return row >= 1 && row <= 7; }
bool isLong(int row) { return row == 8 || row == 9; }

struct offenseCase {
    const char* what;
    Situation s;
    float runsAtLeast, runsAtMost;
    bool longThrows;  // may it throw long at all
};
const offenseCase kOffenseCases[] = {
    {"1st and 10 at midfield", {1, 10.0f, 50.0f, 0, 250.0f}, 0.2f, 0.4f, true},
    {"3rd and 15", {3, 15.0f, 60.0f, 0, 250.0f}, 0.0f, 0.15f, true},
    {"2nd and 1", {2, 1.0f, 60.0f, 0, 250.0f}, 0.5f, 0.7f, true},
    {"1st and goal at the 5", {1, 5.0f, 5.0f, 0, 250.0f}, 0.4f, 0.6f, true},
    {"ahead late", {1, 10.0f, 60.0f, 7, 40.0f}, 0.7f, 0.9f, false},
    {"behind late", {1, 10.0f, 60.0f, -7, 40.0f}, 0.0f, 0.15f, true},
};

}  // namespace

TEST(ComputerCalling, TheOffenseLeansOnTheSituation) {
    for (const offenseCase& c : kOffenseCases) {
        platform::Random random(7);
        int runs = 0, longs = 0;
        const int n = 3000;
        for (int i = 0; i < n; ++i) {
            const int row = drawComputerOffense(c.s, random);
            ASSERT_GE(row, 1) << c.what;
            ASSERT_LE(row, int(kComputerOffenseCount)) << c.what;
            runs += isRun(row);
            longs += isLong(row);
        }
        const float share = float(runs) / n;
        EXPECT_GE(share, c.runsAtLeast) << c.what;
        EXPECT_LE(share, c.runsAtMost) << c.what;
        EXPECT_EQ(longs > 0, c.longThrows) << c.what;
    }
}

namespace {

// The share of draws of `row` against `play` after the user has called it
// `repeats` times, each time stopped for a loss by row 3 and gaining 6
// against the others.
float shareAfter(int repeats, int row) {
    CallHistory h;
    float los = 10.0f;
    for (int i = 0; i < repeats; ++i) {
        h.userCalls("pass585", los, 0, false);
        const int drawn = 1 + i % int(kComputerDefenseCount);
        h.defenseDrawn(drawn);
        los += drawn == 3 ? -2.0f : 6.0f;
    }
    h.userCalls("pass585", los, 0, false);
    platform::Random random(11);
    const Situation s{2, 5.0f, 100.0f - los, 0, 250.0f};  // neither short nor long
    int hits = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) hits += drawComputerDefense(s, h, random) == row;
    return float(hits) / n;
}

}  // namespace

TEST(ComputerCalling, ARepeatedPlayMeetsTheDefenseThatStoppedIt) {
    const float first = shareAfter(0, 3);
    const float some = shareAfter(4, 3);
    const float many = shareAfter(12, 3);
    EXPECT_NEAR(first, 0.25f, 0.05f) << "a play never seen meets any defense alike";
    EXPECT_GT(some, first + 0.1f);
    EXPECT_GT(many, some + 0.1f);
    EXPECT_GT(many, 0.6f);
    // The others still come now and then: the choice stays a draw.
    EXPECT_GT(shareAfter(12, 1), 0.03f);
}

TEST(ComputerCalling, ALostPossessionAndATouchdownAreScored) {
    CallHistory h;
    h.userCalls("zoneRt", 40.0f, 0, false);
    h.defenseDrawn(1);
    h.userCalls("zoneRt", 97.0f, 6, false);  // the touchdown from the 40: 60 yards
    h.defenseDrawn(2);
    h.userCalls("zoneRt", 30.0f, 7, true);  // the ball went over: a loss of ten
    float yards = 0.0f;
    ASSERT_TRUE(h.averageAgainst("zoneRt", 1, yards));
    EXPECT_FLOAT_EQ(yards, 60.0f);
    ASSERT_TRUE(h.averageAgainst("zoneRt", 2, yards));
    EXPECT_FLOAT_EQ(yards, -10.0f);
    EXPECT_FALSE(h.averageAgainst("zoneRt", 3, yards));
    EXPECT_EQ(h.timesCalled("zoneRt"), 2);
}

// Long yardage brings the two-deep shells (rows 2 and 4), short yardage the
// three-deep ones with the strong safety near the line (rows 1 and 3).
TEST(ComputerCalling, TheDefenseReadsDownAndDistance) {
    const CallHistory none;
    for (auto [toGo, twoDeepFrom, twoDeepTo] :
         {std::tuple{15.0f, 0.6f, 0.75f}, {2.0f, 0.25f, 0.4f}, {5.0f, 0.45f, 0.55f}}) {
        platform::Random random(3);
        int twoDeep = 0;
        const int n = 4000;
        for (int i = 0; i < n; ++i) {
            const int row = drawComputerDefense({3, toGo, 50.0f, 0, 250.0f}, none, random);
            twoDeep += row == 2 || row == 4;
        }
        EXPECT_GE(float(twoDeep) / n, twoDeepFrom) << toGo;
        EXPECT_LE(float(twoDeep) / n, twoDeepTo) << toGo;
    }
}

// Through the caller itself: a play the user keeps calling gives the
// computer's defenders a growing jump on it, from the third repeat on and up
// to a most; a kick resets it; the designed rules never give one.
namespace {
struct PlayCallsRead : ::testing::Test, pctest::PlayCallScene {};
}  // namespace

TEST_F(PlayCallsRead, ARepeatedPlayIsReadMoreAndMore) {
    for (rules::Set set : {rules::Pro, rules::Classic}) {
        globalScript::rules = set;
        globalScript::kickReturn = false;
        globalScript::onOffense = true;
        std::vector<float> jumps;
        for (int i = 0; i < 16; ++i) {
            globalScript::lineOfScrimmage = 40.0f;
            call("IRtPowerRt");
            jumps.push_back(globalScript::proReadSpeed);
        }
        if (set == rules::Classic) {
            for (float j : jumps) EXPECT_EQ(j, 0.0f);
            continue;
        }
        EXPECT_EQ(jumps[0], 0.0f);
        EXPECT_EQ(jumps[2], 0.0f) << "two repeats are free";
        EXPECT_GT(jumps[3], 0.0f);
        for (std::size_t i = 4; i < jumps.size(); ++i) EXPECT_GE(jumps[i], jumps[i - 1]);
        EXPECT_GT(jumps[8], jumps[4]);
        EXPECT_EQ(jumps[14], jumps[15]) << "it stops at a most";
        EXPECT_LE(jumps.back(), 2.0f);
        // Another play is not read; a kick-off page's call clears the jump.
        call("zoneRt");
        EXPECT_EQ(globalScript::proReadSpeed, 0.0f);
        call("IRtPowerRt");
        EXPECT_GT(globalScript::proReadSpeed, 0.0f);
        call("kickOff");
        EXPECT_EQ(globalScript::proReadSpeed, 0.0f);
    }
}

// A repeated run is read harder than a repeated pass: the same repeats give
// the defenders a bigger jump on the run, and a higher most.
TEST_F(PlayCallsRead, ARepeatedRunIsReadHarderThanAPass) {
    globalScript::rules = rules::Pro;
    globalScript::kickReturn = false;
    globalScript::onOffense = true;
    auto jumpsOf = [&](const char* play) {
        std::vector<float> jumps;
        for (int i = 0; i < 16; ++i) {
            globalScript::lineOfScrimmage = 40.0f;
            call(play);
            jumps.push_back(globalScript::proReadSpeed);
        }
        call("kickOff");
        return jumps;
    };
    const std::vector<float> run = jumpsOf("powerRt");
    const std::vector<float> pass = jumpsOf("pass585");
    EXPECT_EQ(run[2], 0.0f) << "two repeats are free for a run too";
    for (std::size_t i = 3; i < run.size(); ++i) EXPECT_GT(run[i], pass[i]) << i;
    EXPECT_GT(run.back(), pass.back());
}
