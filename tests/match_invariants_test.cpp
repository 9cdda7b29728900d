// The match's rule checks: they are on for every test here (as in a debug
// build), stay quiet on a sound state and report a broken one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/matchInvariants.h"
#include "match/playWatch.h"
#include "match/playerLink.h"
#include "match_fixture.h"
#include "platform/assert.h"
#include "tests/case_names.h"

namespace {

// The Release test binary turns the checks on for the whole suite, so every
// test and soak below runs with them.
const bool kInvariantChecksOn = [] {
    // Runs as a static initialiser, before main starts the tests; the returned true only gives the
    // lambda a variable to initialise.
    platform::setInvariantChecks(true);
    return true;
}();

using G = globalScript;

// Collects the message of each check that fails while the fixture lives. failures is declared
// before catcher, so it is destroyed after it and the handler has a list to write to for as long
// as it exists.
struct Invariants : MatchFixture {
    std::vector<std::string> failures;
    platform::ScopedAssertHandler catcher{
        [this](const platform::AssertFailure& f) { failures.push_back(f.message); }};

    // Clears the four kick and try flags, so a test that wants a try must set its flag after this
    // call. The user gains toward higher yardage and the computer toward lower, which decides the
    // side toGain must lie on.
    void scrimmageDown(bool userOffense, int down, float spot, float toGain) {
        G::onOffense = userOffense;
        G::kickOff = G::kickReturn = G::extraPoint = G::conversionAttempt = false;
        G::down = down;
        G::lineOfScrimmage = spot;
        G::lineToGain = toGain;
    }
};

struct BrokenSnap {
    const char* what;
    bool userOffense;
    int down;
    float spot, toGain;
    const char* holders[2];  // players holding the ball before the snap
    const char* emptySlot;   // a slot of a unit in play left empty, if any
    const char* message;     // part of the one failure reported; none when sound
};

// A line to gain level with the spot is sound; one yard on the wrong side is not (39 for the user
// at 40, 41 for the computer). Down 0 is exempt: its line of 0 lies behind 40, yet no report is
// expected.
const BrokenSnap kBrokenSnaps[] = {
    {"sound user down", true, 3, 40.0f, 45.0f, {}, nullptr, nullptr},
    {"sound computer down at the line", false, 4, 40.0f, 40.0f, {}, nullptr, nullptr},
    {"fifth down", true, 5, 40.0f, 45.0f, {}, nullptr, "scrimmage down is 1 to 4"},
    {"down -1", false, -1, 40.0f, 35.0f, {}, nullptr, "scrimmage down is 1 to 4"},
    {"before the first series", true, 0, 40.0f, 0.0f, {}, nullptr, nullptr},
    {"user's line behind the spot", true, 2, 40.0f, 39.0f, {}, nullptr, "behind the spot"},
    {"computer's line behind the spot", false, 2, 40.0f, 41.0f, {}, nullptr, "behind the spot"},
    {"two carriers", true, 1, 40.0f, 50.0f, {"playerWR2", "computerTB"}, nullptr, "2 players hold the ball"},
    {"empty offense slot", true, 1, 40.0f, 50.0f, {}, "playerFB", "empty slot in the offense"},
    {"empty defense slot", false, 1, 40.0f, 30.0f, {}, "playerSS", "empty slot in the defense"},
};

class InvariantsAtTheSnap : public Invariants, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(InvariantsAtTheSnap, ReportEachBrokenRuleOnceAndNothingOnASoundDown) {
    const BrokenSnap& c = kBrokenSnaps[GetParam()];
    SCOPED_TRACE(c.what);
    scrimmageDown(c.userOffense, c.down, c.spot, c.toGain);
    for (const char* h : c.holders)
        if (h) playerLink::setHasBall(scene->findAny(h), true);
    if (c.emptySlot) {
        // Finds the slot by its name and empties it through the member pointer. A misspelt name
        // would empty nothing, and the case would fail for want of a report.
        for (const unitSlot& s : kAllPlayerSlots)
            if (std::string(s.className) == c.emptySlot) game->*s.ref = {};
    }
    game->snapBall();
    if (!c.message) {
        // front() is evaluated only when the expectation fails, so it is not called on an empty
        // list.
        EXPECT_TRUE(failures.empty()) << failures.front();
        return;
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(c.message), std::string::npos) << failures[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, InvariantsAtTheSnap,
                         ::testing::Range<std::size_t>(0, std::size(kBrokenSnaps)),
                         [](const ::testing::TestParamInfo<std::size_t>& p) {
                             return caseName(kBrokenSnaps[p.param].what);
                         });

TEST_F(Invariants, KicksAndTriesAreNotScrimmageDowns) {
    for (bool* kind : {&G::extraPoint, &G::conversionAttempt}) {
        // Down 7 and a line of 0 behind the spot would break both scrimmage rules, so silence
        // shows that the try flag exempts the snap.
        scrimmageDown(true, 7, 97.0f, 0.0f);
        *kind = true;
        game->snapBall();
        // Both passes share one match, so the snap flags are cleared for the second snap to start
        // afresh.
        G::ballSnapped = G::extraPointSnapped = G::shotGunSnapped = false;
        *kind = false;
    }
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST(InvariantsOverAPlay, AFallingScoreIsReported) {
    std::vector<std::string> failures;
    platform::ScopedAssertHandler catcher{
        [&](const platform::AssertFailure& f) { failures.push_back(f.message); }};
    matchSnapshot atSnap, now;
    atSnap.scoreHome = 7;
    atSnap.scoreVisitor = 3;
    now = atSnap;
    now.scoreHome = 13;
    matchInvariants::scoresNeverFell(atSnap, now);
    EXPECT_TRUE(failures.empty());
    // The two scores together still rise, from 10 to 13, so the report shows that each side is
    // compared on its own.
    now.scoreVisitor = 0;
    matchInvariants::scoresNeverFell(atSnap, now);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("7-3 to 13-0"), std::string::npos) << failures[0];
}

TEST(InvariantsSwitch, OffTheChecksNeitherReportNorEvaluate) {
    std::vector<std::string> failures;
    platform::ScopedAssertHandler catcher{
        [&](const platform::AssertFailure& f) { failures.push_back(f.message); }};
    int evaluated = 0;
    auto broken = [&] {
        ++evaluated;
        return false;
    };
    // The switch is shared by the whole test binary, so it goes back on before anything is
    // expected.
    platform::setInvariantChecks(false);
    GRIDIRON_INVARIANT(broken(), "off");
    platform::setInvariantChecks(true);
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(failures.empty());
    GRIDIRON_INVARIANT(broken(), "on");
    EXPECT_EQ(evaluated, 1);
    EXPECT_EQ(failures, std::vector<std::string>{"on"});
}

}  // namespace
