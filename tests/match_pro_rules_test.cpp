// The Pro rules in the match controller: the user's passes contested by the
// nearest defender, the computer's passes that fall incomplete, its
// quarterback's read, the user's fumble on a hard hit, and the ball going
// over to the computer. Under the designed rules none of them draws at all.
#include "case_names.h"
#include "match_fixture.h"
#include "players/healthComponent.h"
#include "state/difficultyTable.h"
#include "state/rules.h"

using G = globalScript;

namespace {

struct ProRules : MatchFixture {
    // Every player of a unit far away on the sideline, so one placed by the
    // test is the only one near the ball.
    void clear(const std::array<platform::ObjectRef*, 11>& unit, float z = 50.0f) {
        for (platform::ObjectRef* r : unit) (*r)->position = {40.0f, 0.0f, z};
    }
    void liveUserPass(float z) {
        G::onOffense = true;
        G::passPlay = true;
        G::ballSnapped = true;
        G::ballPassed = true;
        G::gamePaused = false;
        G::down = 1;
        G::lineOfScrimmage = z - 10.0f;
        G::lineToGain = z;
        clear(game->computerDefense());
        clear(game->userOffense());
        place("circleTargetX", 0.0f, z);
        place("playerWR1", 0.0f, z);
        game->ballPassedToX = true;
        game->ball->setWorldPosition({0.0f, 1.0f, z - 0.5f});
    }
    void liveComputerPass(float z) {
        G::onOffense = false;
        G::ballSnapped = true;
        G::ballPassed = true;
        G::gamePaused = false;
        G::down = 1;
        G::lineOfScrimmage = z + 10.0f;
        G::lineToGain = z;
        clear(game->userDefense());
        clear(game->computerOffense());
        place("computerWR1", 0.0f, z);
        game->ballPassedToBotX = true;
        game->ball->setWorldPosition({0.0f, 1.0f, z + 0.5f});
    }
    // A run-back's carrier brought down where he stands, at (x, z).
    void downRunner(const std::string& name, float x, float z) {
        platform::SceneObject& o = obj(name);
        auto* h = o.get<healthComponent>();
        if (!h) h = &o.add<healthComponent>();
        place(name, x, z);
        h->health = 0;
        frames(1);
    }
    void TearDown() override {
        engine.random().clearForced();
        MatchFixture::TearDown();
    }
};

// The chances at level 1: the user's pass intercepted below 2, knocked down
// below 22; the computer's pass missed below 45, or below 65 when covered.
const difficulty::difficultyRow& kLevel1 = difficulty::row(1);

struct userPassCase {
    const char* what;
    rules::Set set;
    float defenderYards;  // from the target
    int draw;
    const char* outcome;  // "caught", "intercepted", "broken up"
};
const userPassCase kUserPassCases[] = {
    {"classic never draws", rules::Classic, 1.0f, 0, "caught"},
    {"pro, covered, low draw", rules::Pro, 1.0f, 0, "intercepted"},
    {"pro, covered, last interception draw", rules::Pro, 1.0f, kLevel1.proInterception - 1, "intercepted"},
    {"pro, covered, first break-up draw", rules::Pro, 1.0f, kLevel1.proInterception, "broken up"},
    {"pro, covered, high draw", rules::Pro, 1.0f, kLevel1.proInterception + kLevel1.proBreakUp, "caught"},
    {"pro, nobody near", rules::Pro, kLevel1.proCoverRadius + 0.5f, 0, "caught"},
};

}  // namespace

class ProRulesUserPass : public ProRules, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ProRulesUserPass, TheNearestDefenderContestsTheUsersPass) {
    const userPassCase& c = kUserPassCases[GetParam()];
    G::rules = c.set;
    G::difficulty = 1;
    liveUserPass(60.0f);
    place("computerSS", c.defenderYards, 60.0f);
    engine.random().force(c.draw);
    frames(1);
    const std::string outcome(c.outcome);
    const bool drawn = c.set == rules::Pro && c.defenderYards < kLevel1.proCoverRadius;
    EXPECT_EQ(engine.random().forcedPending(), drawn ? 0u : 1u) << c.what;
    EXPECT_EQ(G::statsCompletions, outcome == "caught" ? 1 : 0) << c.what;
    // The defender who took it runs it back: the play stays live.
    EXPECT_EQ(G::runBack, outcome == "intercepted") << c.what;
    EXPECT_EQ(G::statsInterceptionsThrown, 0) << c.what;
    if (outcome == "caught") EXPECT_EQ(game->ballCarrier, game->playerWR1) << c.what;
    if (outcome == "broken up") {
        EXPECT_TRUE(G::onOffense) << c.what;
        EXPECT_EQ(G::down, 2) << c.what;
        EXPECT_FLOAT_EQ(G::lineOfScrimmage, 50.0f) << c.what;
    }
    if (outcome == "intercepted") {
        EXPECT_EQ(game->ballCarrier.get(), &obj("computerSS")) << c.what;
        EXPECT_TRUE(G::ballSnapped) << c.what;
        // The computer's ball, first and ten where its defender went down.
        downRunner("computerSS", 3.0f, 47.0f);
        EXPECT_EQ(G::statsInterceptionsThrown, 1) << c.what;
        EXPECT_FALSE(G::runBack) << c.what;
        EXPECT_FALSE(G::onOffense) << c.what;
        EXPECT_EQ(G::down, 1) << c.what;
        EXPECT_FLOAT_EQ(G::lineOfScrimmage, 47.0f) << c.what;
        EXPECT_FLOAT_EQ(G::lineToGain, 37.0f) << c.what;
        EXPECT_TRUE(shown("windowInterception")) << c.what;
        EXPECT_FALSE(G::ballSnapped) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProRulesUserPass, ::testing::Range<std::size_t>(0, std::size(kUserPassCases)),
                         [](const auto& p) { return caseName(kUserPassCases[p.param].what); });

// A try's pass taken by the defense only ends the try.
TEST_F(ProRules, AnInterceptionOnATryEndsTheTry) {
    G::rules = rules::Pro;
    G::difficulty = 1;
    liveUserPass(99.0f);
    G::conversionAttempt = true;
    place("computerSS", 0.5f, 99.0f);
    engine.random().force(0);
    frames(1);
    EXPECT_EQ(G::statsInterceptionsThrown, 0);
    EXPECT_TRUE(G::onOffense);
    EXPECT_TRUE(shown("windowConversionNoGood"));
}

namespace {
struct computerPassCase {
    const char* what;
    rules::Set set;
    bool covered;  // a user defender within the cover radius of the receiver
    int draw;
    bool incomplete;
};
const computerPassCase kComputerPassCases[] = {
    {"classic never draws", rules::Classic, true, 0, false},
    {"pro, open, a miss", rules::Pro, false, kLevel1.proComputerMiss - 1, true},
    {"pro, open, caught", rules::Pro, false, kLevel1.proComputerMiss, false},
    {"pro, covered, broken up", rules::Pro, true, kLevel1.proComputerBrokenUp - 1, true},
    {"pro, covered, caught", rules::Pro, true, kLevel1.proComputerBrokenUp, false},
};
}  // namespace

class ProRulesComputerPass : public ProRules, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ProRulesComputerPass, TheComputersPassCanFallIncomplete) {
    const computerPassCase& c = kComputerPassCases[GetParam()];
    G::rules = c.set;
    G::difficulty = 1;
    liveComputerPass(40.0f);
    // Not LB2: his own contest is the designed interception draw.
    place("playerSS", c.covered ? 1.0f : kLevel1.proCoverRadius + 1.0f, 40.0f);
    engine.random().force(c.draw);
    frames(1);
    EXPECT_EQ(engine.random().forcedPending(), c.set == rules::Classic ? 1u : 0u) << c.what;
    if (c.incomplete) {
        EXPECT_EQ(game->ballCarrier, nullptr) << c.what;
        EXPECT_FALSE(G::ballSnapped) << c.what;
        EXPECT_FALSE(G::onOffense) << c.what;
        EXPECT_EQ(G::down, 2) << c.what;
        EXPECT_FLOAT_EQ(G::lineOfScrimmage, 50.0f) << c.what;
    } else {
        EXPECT_EQ(game->ballCarrier, game->computerWR1) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProRulesComputerPass,
                         ::testing::Range<std::size_t>(0, std::size(kComputerPassCases)),
                         [](const auto& p) { return caseName(kComputerPassCases[p.param].what); });

namespace {
struct readCase {
    const char* what;
    rules::Set set;
    float wr1Cover, wr3Cover;  // yards from each receiver to the nearest user defender
    float pressure;            // yards from the quarterback to the nearest user defender
    bool mustThrow;
    int draw;              // -1: none is taken
    const char* expected;  // "X", "Z", "hold", "away"
};
const readCase kReadCases[] = {
    {"classic always throws to WR1", rules::Classic, 10.0f, 20.0f, 20.0f, false, -1, "X"},
    {"the more open WR3", rules::Pro, 4.0f, 8.0f, 20.0f, false, -1, "Z"},
    {"the more open WR1", rules::Pro, 8.0f, 4.0f, 20.0f, false, -1, "X"},
    {"nobody open, no pressure: he waits", rules::Pro, 1.0f, 1.0f, 20.0f, false, -1, "hold"},
    {"nobody open, pressure, keeps it", rules::Pro, 1.0f, 1.0f, 1.0f, false, kLevel1.proThrowAway, "hold"},
    {"nobody open, pressure, throws it away", rules::Pro, 1.0f, 1.5f, 1.0f, false, kLevel1.proThrowAway - 1,
     "away"},
    {"his wait is over: he throws", rules::Pro, 1.0f, 1.5f, 20.0f, true, -1, "Z"},
};
}  // namespace

class ProRulesQuarterback : public ProRules, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ProRulesQuarterback, TheComputersQuarterbackReadsHisReceivers) {
    const readCase& c = kReadCases[GetParam()];
    G::rules = c.set;
    G::difficulty = 1;
    G::onOffense = false;
    G::ballSnapped = true;
    G::gamePaused = false;
    G::lineOfScrimmage = 50.0f;
    G::lineToGain = 40.0f;
    G::down = 1;
    clear(game->userDefense(), 90.0f);
    place("computerQB", 0.0f, 57.0f);
    place("computerWR1", -15.0f, 40.0f);
    place("computerWR3", 15.0f, 40.0f);
    place("playerDB1", -15.0f, 40.0f - c.wr1Cover);
    place("playerDB2", 15.0f, 40.0f - c.wr3Cover);
    place("playerDL1", 0.0f, 57.0f - c.pressure);
    if (c.draw >= 0) engine.random().force(c.draw);
    const bool threw = game->computerQuarterbackRead(c.mustThrow);
    const std::string want(c.expected);
    EXPECT_EQ(engine.random().forcedPending(), 0u) << c.what;
    EXPECT_EQ(threw, want != "hold") << c.what;
    EXPECT_EQ(game->ballPassedToBotX, want == "X" || (want == "away" && c.wr1Cover >= c.wr3Cover)) << c.what;
    EXPECT_EQ(game->ballPassedToBotZ, want == "Z" || (want == "away" && c.wr3Cover > c.wr1Cover)) << c.what;
    if (want != "away") return;
    // Thrown away: it falls incomplete where it lands, with no draw of its own.
    game->ball->setWorldPosition({15.0f, 1.0f, 40.5f});
    frames(1);
    EXPECT_EQ(engine.random().forcedPending(), 0u);
    EXPECT_EQ(game->ballCarrier, nullptr);
    EXPECT_EQ(G::down, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProRulesQuarterback, ::testing::Range<std::size_t>(0, std::size(kReadCases)),
                         [](const auto& p) { return caseName(kReadCases[p.param].what); });

namespace {
struct fumbleCase {
    const char* what;
    rules::Set set;
    int draw;
    float teammateYards, defenderYards;  // from the ball
    bool lost;
};
const fumbleCase kFumbleCases[] = {
    {"classic: a tackle", rules::Classic, 0, 5.0f, 1.0f, false},
    {"pro: the defender is nearer", rules::Pro, kLevel1.proFumble - 1, 5.0f, 1.0f, true},
    {"pro: held on to it", rules::Pro, kLevel1.proFumble, 5.0f, 1.0f, false},
    {"pro: a teammate is nearer", rules::Pro, kLevel1.proFumble - 1, 1.0f, 5.0f, false},
};
}  // namespace

class ProRulesFumble : public ProRules, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ProRulesFumble, AHardHitCanCostTheUserTheBall) {
    const fumbleCase& c = kFumbleCases[GetParam()];
    G::rules = c.set;
    G::difficulty = 1;
    G::onOffense = true;
    G::kickReturn = false;
    G::down = 1;
    G::lineOfScrimmage = 52.0f;
    G::lineToGain = 60.0f;
    clear(game->userOffense());
    clear(game->computerDefense());
    place("playerTB", 0.0f, 52.0f);
    game->ballCarrier = game->playerTB;
    game->ball->setWorldPosition({0.0f, 1.0f, 52.0f});
    place("playerWR1", c.teammateYards, 52.0f);
    place("computerLB2", -c.defenderYards, 52.0f);
    game->hardHitOnCarrier();
    G::gameTackled = true;
    engine.random().force(c.draw);
    frames(1);
    EXPECT_EQ(engine.random().forcedPending(), c.set == rules::Classic ? 1u : 0u) << c.what;
    // The defender who has the ball runs it back; he goes down short of the line.
    EXPECT_EQ(G::runBack, c.lost) << c.what;
    if (c.lost) {
        EXPECT_EQ(game->ballCarrier.get(), &obj("computerLB2")) << c.what;
        downRunner("computerLB2", 0.0f, 44.0f);
        EXPECT_FLOAT_EQ(G::lineOfScrimmage, 44.0f) << c.what;
    }
    EXPECT_EQ(G::statsFumblesLost, c.lost ? 1 : 0) << c.what;
    EXPECT_EQ(G::onOffense, !c.lost) << c.what;
    EXPECT_EQ(G::down, c.lost ? 1 : 2) << c.what;
    if (c.lost) EXPECT_TRUE(shown("windowFumble")) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProRulesFumble, ::testing::Range<std::size_t>(0, std::size(kFumbleCases)),
                         [](const auto& p) { return caseName(kFumbleCases[p.param].what); });

// The computer's returner, once he has the kick, takes the lane drawn: out
// to its x 25 yards upfield, then bending back toward the middle of the goal.
TEST_F(ProRules, TheComputersReturnerTakesTheLaneDrawn) {
    for (rules::Set set : {rules::Pro, rules::Classic}) {
        G::restoreStartValues();
        G::rules = set;
        G::onOffense = false;
        G::kickOff = true;
        G::ballSnapped = true;
        G::kickOffKicked = true;
        G::kickOffMiddle = true;
        place("computerTB", 2.0f, 100.0f);
        game->ball->setWorldPosition({0.0f, 1.0f, 100.5f});
        who("computerTB").waypoints.clear();
        engine.random().force(0);  // the first lane, at x -16
        frames(1);
        EXPECT_EQ(game->ballCarrier, game->computerTB);
        const auto& w = who("computerTB").waypoints;
        if (set == rules::Classic) {
            EXPECT_EQ(engine.random().forcedPending(), 1u) << "the designed return draws nothing";
            EXPECT_TRUE(w.empty());
            engine.random().clearForced();
            continue;
        }
        EXPECT_EQ(engine.random().forcedPending(), 0u);
        ASSERT_EQ(w.size(), 2u);
        EXPECT_FLOAT_EQ(w[0].x, -16.0f);
        EXPECT_FLOAT_EQ(w[0].z, 75.0f);
        EXPECT_FLOAT_EQ(w[1].x, -8.0f);
        EXPECT_LT(w[1].z, 0.0f);
    }
}

// A defense that has read the call sits on the route: a defender a yard
// outside the usual radius contests the pass once the read is on.
TEST_F(ProRules, AReadCallIsContestedFromFurtherAway) {
    for (float read : {0.0f, 1.0f}) {
        G::restoreStartValues();
        G::rules = rules::Pro;
        G::difficulty = 1;
        liveUserPass(60.0f);
        G::proReadSpeed = read;
        place("computerSS", kLevel1.proCoverRadius + 1.0f, 60.0f);
        engine.random().force(0);
        frames(1);
        EXPECT_EQ(G::runBack, read > 0.0f) << read;
        engine.random().clearForced();
    }
}

namespace {
// A turnover run back to where its runner is stopped: the user's linebacker
// with a computer pass, or the computer's safety with a user pass.
struct runBackCase {
    const char* what;
    rules::Set set;
    bool user;        // the user's linebacker took the ball
    const char* end;  // "downed", "out", "scores"
    float x, z;       // where the runner is stopped
    float spot;       // the next line of scrimmage, when nobody scored
};
const runBackCase kRunBackCases[] = {
    {"classic: the user's ball at once", rules::Classic, true, "none", 0.0f, 0.0f, 50.0f},
    {"user: downed upfield", rules::Pro, true, "downed", 0.0f, 55.0f, 55.0f},
    {"user: out of bounds", rules::Pro, true, "out", 25.5f, 48.0f, 48.0f},
    {"user: downed in his own end zone", rules::Pro, true, "downed", 0.0f, -2.0f, 20.0f},
    {"user: into the end zone", rules::Pro, true, "scores", 0.0f, 100.5f, 0.0f},
    {"computer: downed upfield", rules::Pro, false, "downed", 0.0f, 45.0f, 45.0f},
    {"computer: out of bounds", rules::Pro, false, "out", -25.5f, 52.0f, 52.0f},
    {"computer: downed in his own end zone", rules::Pro, false, "downed", 0.0f, 103.0f, 80.0f},
    {"computer: into the end zone", rules::Pro, false, "scores", 0.0f, -0.5f, 0.0f},
};
}  // namespace

class ProRulesRunBack : public ProRules, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ProRulesRunBack, TheTakerRunsItBackToWhereHeIsStopped) {
    const runBackCase& c = kRunBackCases[GetParam()];
    G::rules = c.set;
    G::difficulty = 1;
    const std::string runner = c.user ? "playerLB2" : "computerSS";
    if (c.user) {
        liveComputerPass(40.0f);
        place(runner, 1.0f, 40.0f);
        const int above = c.set == rules::Pro ? kLevel1.proLinebackerAbove : kLevel1.interceptionAbove;
        ASSERT_LT(above, 9);
        engine.random().force(above + 1);
    } else {
        liveUserPass(60.0f);
        place(runner, 0.5f, 60.0f);
        engine.random().force(0);
    }
    frames(1);
    const std::string end(c.end);
    const std::string window = "windowInterception";
    if (end != "none") {
        // Live, the ball in the runner's hands, tagged as the carrier the other side tackles.
        ASSERT_TRUE(G::runBack) << c.what;
        EXPECT_TRUE(G::ballSnapped) << c.what;
        EXPECT_EQ(G::onOffense, !c.user) << c.what;
        EXPECT_EQ(game->ballCarrier.get(), &obj(runner)) << c.what;
        EXPECT_EQ(obj(runner).tag, c.user ? tags::kPlayer : tags::kComputerPlayer) << c.what;
        EXPECT_FALSE(shown(window)) << c.what;
        if (end == "downed") {
            downRunner(runner, c.x, c.z);
        } else {
            place(runner, c.x, c.z);
            frames(1);
        }
        EXPECT_FALSE(G::runBack) << c.what;
    }
    EXPECT_EQ(G::onOffense, c.user) << c.what;
    EXPECT_EQ(c.user ? G::statsInterceptions : G::statsInterceptionsThrown, 1) << c.what;
    EXPECT_NE(obj(runner).tag, c.user ? tags::kPlayer : tags::kComputerPlayer) << c.what;
    if (end == "scores") {
        EXPECT_EQ(c.user ? G::scoreHome : G::scoreVisitor, 6) << c.what;
        EXPECT_FALSE(shown(window)) << c.what;
        EXPECT_FALSE(shown("playBook")) << c.what;
        frames(1);
        EXPECT_TRUE(shown(c.user ? "windowTouchdownOffense" : "windowTouchdownDefense")) << c.what;
        return;
    }
    EXPECT_EQ(G::scoreHome + G::scoreVisitor, 0) << c.what;
    EXPECT_FALSE(G::ballSnapped) << c.what;
    EXPECT_EQ(G::down, 1) << c.what;
    EXPECT_FLOAT_EQ(G::lineOfScrimmage, c.spot) << c.what;
    EXPECT_TRUE(shown(window)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProRulesRunBack, ::testing::Range<std::size_t>(0, std::size(kRunBackCases)),
                         [](const auto& p) { return caseName(kRunBackCases[p.param].what); });

// A big hit that knocks the ball loose under Pro rules: the linebacker who
// made it picks it up and runs, steered by the user.
TEST_F(ProRules, TheLinebackerRunsBackTheFumbleHisBigHitForced) {
    for (rules::Set set : {rules::Pro, rules::Classic}) {
        G::restoreStartValues();
        G::rules = set;
        G::difficulty = 1;
        G::onOffense = false;
        G::gamePaused = false;
        G::lineOfScrimmage = 50.0f;
        G::bigHit = true;
        place("computerTB", 0.0f, 45.0f);
        place("playerLB2", 0.0f, 44.0f);
        game->ballCarrier = game->computerTB;
        G::gameTackled = true;
        engine.random().force(9);  // above every level's fumble line
        frames(1);
        EXPECT_EQ(G::runBack, set == rules::Pro) << int(set);
        if (set == rules::Pro) {
            EXPECT_EQ(game->ballCarrier, game->playerLB2);
            EXPECT_TRUE(steered("playerLB2"));
            downRunner("playerLB2", 0.0f, 58.0f);
        }
        EXPECT_EQ(G::statsFumbleRecoveries, 1) << int(set);
        EXPECT_TRUE(G::onOffense) << int(set);
        EXPECT_FLOAT_EQ(G::lineOfScrimmage, set == rules::Pro ? 58.0f : 50.0f) << int(set);
        engine.random().clearForced();
    }
}

namespace {
// The computer's back at the hand-off: under Pro he may shrug off a first
// full hit (100 health) by his level's chance; under Classic nothing is drawn.
struct backCase {
    const char* what;
    rules::Set set;
    int level, draw;
    bool breaksTackle;
};
const backCase kBackCases[] = {
    {"classic draws nothing", rules::Classic, 1, 0, false},
    {"pro level 1 breaks it", rules::Pro, 1, difficulty::row(1).proBackBreak - 1, true},
    {"pro level 1 goes down", rules::Pro, 1, difficulty::row(1).proBackBreak, false},
    {"pro level 4 breaks it", rules::Pro, 4, difficulty::row(4).proBackBreak - 1, true},
    {"pro level 4 goes down", rules::Pro, 4, difficulty::row(4).proBackBreak, false},
};
}  // namespace

class ProRulesComputerBack : public ProRules, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ProRulesComputerBack, TheBackMayShrugOffTheFirstHit) {
    const backCase& c = kBackCases[GetParam()];
    G::rules = c.set;
    G::difficulty = c.level;
    G::onOffense = false;
    G::kickReturn = false;
    G::ballSnapped = true;
    G::gamePaused = false;
    G::down = 1;
    G::lineOfScrimmage = 50.0f;
    G::lineToGain = 40.0f;
    clear(game->userDefense());
    place("computerTB", 0.0f, 55.0f);
    platform::SceneObject& tb = obj("computerTB");
    auto* h = tb.get<healthComponent>();
    if (!h) h = &tb.add<healthComponent>();
    h->health = 100;
    G::handingOff = true;
    engine.random().force(c.draw);
    frames(1);
    EXPECT_EQ(engine.random().forcedPending(), c.set == rules::Classic ? 1u : 0u) << c.what;
    EXPECT_EQ(game->ballCarrier.get(), &tb) << c.what;
    frames(1);
    // A full hit brings him down (health 0 or less) unless he broke it.
    EXPECT_EQ(h->health - 100 > 0, c.breaksTackle) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProRulesComputerBack, ::testing::Range<std::size_t>(0, std::size(kBackCases)),
                         [](const auto& p) { return caseName(kBackCases[p.param].what); });
