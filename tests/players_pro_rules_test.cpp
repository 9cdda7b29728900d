// What the Pro rules change in the players: the user's carrier reports a hard
// hit that brings him down, and the computer's players vary their speed from
// play to play around their level's speed for their unit.
#include <set>

#include "players_fixture.h"
#include "state/difficultyTable.h"
#include "state/rules.h"

using namespace playersTest;

namespace {

struct hitCase {
    const char* what;
    rules::Set set;
    std::vector<int> hits;  // health taken, one hit a frame
    int hardHits;           // reports expected
};
const hitCase kHitCases[] = {
    {"pro: one hit takes it all", rules::Pro, {100}, 1},
    {"pro: a hard last hit", rules::Pro, {40, 60}, 1},
    {"pro: worn down by small hits", rules::Pro, {40, 40, 40}, 0},
    {"classic never reports", rules::Classic, {100}, 0},
};

}  // namespace

TEST_F(Field, ACarrierDownedByAHardHitReportsItUnderProRules) {
    for (const hitCase& c : kHitCases) {
        globalScript::restoreStartValues();
        globalScript::rules = c.set;
        globalScript::onOffense = true;
        globalScript::gamePaused = false;
        globalScript::ballSnapped = true;
        probe->calls.clear();
        Player& p = add("playerTB", {0, 0, 40});
        p.hasBall = p.isControllable = true;
        p.runOffensivePlayer();
        for (int hit : c.hits) {
            p.object().get<healthComponent>()->health -= hit;
            p.runOffensivePlayer();
        }
        EXPECT_TRUE(globalScript::gameTackled) << c.what;
        EXPECT_EQ(probe->calls["hardHitOnCarrier"], c.hardHits) << c.what;
    }
}

TEST_F(Field, ComputerPlayersSpeedVariesFromPlayToPlayUnderProRules) {
    struct Case {
        const char* cls;
        rules::Set set;
    } cases[] = {{"computerDL1", rules::Pro}, {"computerTB", rules::Pro}, {"computerDL1", rules::Classic}};
    for (const Case& c : cases) {
        globalScript::restoreStartValues();
        globalScript::rules = c.set;
        globalScript::difficulty = 3;
        const difficulty::difficultyRow& level = difficulty::row(3);
        Player& p = add(c.cls, {0, 0, 40});
        const float base = p.speed;
        p.setSpeed();
        const bool offense = std::string(c.cls) == "computerTB";
        const float want = base + (c.set == rules::Classic ? level.computerSpeedBonus
                                   : offense               ? level.proOffenseSpeed
                                                           : level.proDefenseSpeed);
        EXPECT_FLOAT_EQ(p.speedOriginal, want) << c.cls;
        std::set<float> seen;
        for (int i = 0; i < 30; ++i) {
            p.huddle(40.0f);
            seen.insert(p.speedOriginal);
            EXPECT_GE(p.speedOriginal, want * 0.9f - 1e-4f) << c.cls;
            EXPECT_LE(p.speedOriginal, want * 1.1f + 1e-4f) << c.cls;
            EXPECT_FLOAT_EQ(p.speed, p.speedOriginal) << c.cls;
        }
        if (c.set == rules::Pro)
            EXPECT_GT(seen.size(), 10u) << c.cls;
        else
            EXPECT_EQ(seen.size(), 1u) << "the designed rules keep one speed";
        p.object().setActive(false);
    }
}

// Under Pro rules the computer's defenders play every user run faster by
// their level's run jump, not a pass; covering the user's kick return they
// add the level's coverage speed instead; never under Classic.
TEST_F(Field, TheComputersDefendersPlayAUserRunFasterUnderProRules) {
    constexpr int kLevel = 2;
    const float jump = difficulty::row(kLevel).proRunJump;
    const float cover = difficulty::row(kLevel).proCoverSpeed;
    ASSERT_GT(jump, 0.0f) << "the level has a run jump to show";
    ASSERT_GT(cover, 0.0f) << "the level has a coverage speed to show";
    struct Case {
        const char* what;
        rules::Set set;
        bool pass, kickReturn;
        float extra;
    } cases[] = {
        {"pro run", rules::Pro, false, false, jump},
        {"pro pass", rules::Pro, true, false, 0.0f},
        // Covering the user's return: the coverage's own figure, no run jump.
        {"pro kick return", rules::Pro, false, true, cover},
        {"classic run", rules::Classic, false, false, 0.0f},
        {"classic kick return", rules::Classic, false, true, 0.0f},
    };
    for (const Case& c : cases) {
        globalScript::restoreStartValues();
        globalScript::rules = c.set;
        globalScript::difficulty = kLevel;
        globalScript::onOffense = true;
        globalScript::passPlay = c.pass;
        globalScript::kickReturn = c.kickReturn;
        Player& d = add("computerLB1", {0, 0, 40});
        d.speedOriginal = 6.0f;
        d.speed = 0.0f;
        for (int i = 0; i < 80; ++i) d.revUpSpeed();
        EXPECT_FLOAT_EQ(d.speed, 6.0f + c.extra) << c.what;
        d.object().setActive(false);
    }
}

// A defender who has read the call runs at his speed plus the jump, and a
// block still stops him at that speed; the computer's offense gets no jump.
TEST_F(Field, ADefenderWhoReadTheCallRunsFasterAndIsStillBlocked) {
    globalScript::rules = rules::Pro;
    globalScript::onOffense = true;
    globalScript::kickReturn = false;  // a scrimmage down, a pass: no run jump
    globalScript::passPlay = true;
    globalScript::proReadSpeed = 1.0f;
    Player& d = add("computerLB2", {0, 0, 40});
    d.speedOriginal = 6.0f;
    d.speed = 5.0f;
    for (int i = 0; i < 40; ++i) d.revUpSpeed();
    EXPECT_FLOAT_EQ(d.speed, 7.0f);
    platform::SceneObject& blocker = dummy("blocker", "Blocker", {0, 0, 41});
    d.onContactBegin(blocker);
    EXPECT_EQ(d.speed, 0.0f) << "blocked at full speed";
    globalScript::onOffense = false;
    Player& c = add("computerTB", {0, 0, 30});
    c.speedOriginal = 6.0f;
    c.speed = 5.0f;
    for (int i = 0; i < 40; ++i) c.revUpSpeed();
    EXPECT_FLOAT_EQ(c.speed, 6.0f);
}

namespace {
// A turnover run back under Pro rules: the side that lost the ball chases the
// runner, and the runner of the computer heads for the user's goal.
struct pursuitCase {
    const char* what;
    bool userRuns;       // the user's linebacker has the ball
    const char* chaser;  // a player of the side that lost it
    glm::vec3 chaserAt;
};
const pursuitCase kPursuitCases[] = {
    {"the computer's receiver chases the user's linebacker", true, "computerWR1", {6.0f, 0.0f, 62.0f}},
    {"the computer's quarterback chases from behind", true, "computerQB", {-3.0f, 0.0f, 44.0f}},
    {"the user's receiver chases the computer's safety", false, "playerWR1", {6.0f, 0.0f, 38.0f}},
    {"the user's quarterback chases from behind", false, "playerQB", {-3.0f, 0.0f, 58.0f}},
};
}  // namespace

TEST_F(Field, TheSideThatLostTheBallChasesItsRunner) {
    for (const pursuitCase& c : kPursuitCases) {
        globalScript::restoreStartValues();
        globalScript::rules = rules::Pro;
        globalScript::gamePaused = false;
        globalScript::ballSnapped = true;
        globalScript::runBack = true;
        globalScript::onOffense = !c.userRuns;
        platform::SceneObject& runner = dummy(c.userRuns ? "playerLB2" : "computerSS",
                                              c.userRuns ? tags::kPlayer : tags::kComputerPlayer, {0, 0, 50});
        Player& p = add(c.chaser, c.chaserAt);
        const float before = glm::distance(p.object().position, runner.position);
        for (int i = 0; i < 30; ++i) p.runOffensivePlayer();
        EXPECT_LT(glm::distance(p.object().position, runner.position), before - 1.0f) << c.what;
        p.object().setActive(false);
        runner.setActive(false);
    }
}

TEST_F(Field, TheComputersRunnerHeadsForTheUsersGoal) {
    globalScript::rules = rules::Pro;
    globalScript::gamePaused = false;
    globalScript::ballSnapped = true;
    globalScript::runBack = true;
    globalScript::onOffense = true;
    Player& p = add("computerSS", {4, 0, 60});
    p.hasBall = true;
    for (int i = 0; i < 30; ++i) p.runDefensivePlayer();
    EXPECT_LT(p.object().position.z, 59.0f);
    EXPECT_FLOAT_EQ(p.object().position.x, 4.0f);
}

// The user's players tackle the computer's runner on contact during a
// run-back, though the user is still on offense; not otherwise.
TEST_F(Field, TheUsersPlayersTackleTheComputersRunnerOnlyInARunBack) {
    for (bool runBack : {true, false}) {
        globalScript::restoreStartValues();
        globalScript::rules = rules::Pro;
        globalScript::onOffense = true;
        globalScript::runBack = runBack;
        platform::SceneObject& runner = dummy("computerSS", tags::kComputerPlayer, {0, 0, 50});
        Player& p = add("playerWR1", {0, 0, 51});
        p.onContactBegin(runner);
        EXPECT_EQ(healthOf(runner), runBack ? 100 - p.strength : 100) << runBack;
        p.object().setActive(false);
        runner.setActive(false);
    }
}

namespace {
// A chaser two yards behind the carrier dives at him only in the open under
// Pro rules: on a kick return or a run-back, never on a scrimmage play.
struct openCase {
    const char* what;
    rules::Set set;
    bool kickReturn, runBack;
    bool dives;
};
const openCase kOpenCases[] = {
    {"pro kick return", rules::Pro, true, false, true},
    {"pro run-back", rules::Pro, false, true, true},
    {"pro scrimmage play", rules::Pro, false, false, false},
    {"classic kick return", rules::Classic, true, false, false},
};
}  // namespace

TEST_F(Field, AReturnerInTheOpenCanBeTackledFromBehindUnderProRules) {
    for (const openCase& c : kOpenCases) {
        globalScript::restoreStartValues();
        globalScript::rules = c.set;
        globalScript::kickReturn = c.kickReturn;
        globalScript::runBack = c.runBack;
        globalScript::onOffense = true;
        globalScript::gamePaused = false;
        globalScript::ballSnapped = true;
        platform::SceneObject& carrier = dummy("playerTB", tags::kPlayer, {0, 0, 50});
        Player& p = add("computerLB1", {0.5f, 0, 48});
        p.chase();
        EXPECT_EQ(p.tackling, c.dives) << c.what;
        p.object().setActive(false);
        carrier.setActive(false);
    }
}

// Under Pro rules a computer defender in coverage stands for his reaction
// time after the snap, drawn at the huddle around his level's; the front
// reacts at once, and the designed rules have no reaction time.
TEST_F(Field, TheComputersCoverageReactsToTheSnapAfterItsReactionTime) {
    struct Case {
        rules::Set set;
        bool coverage;
        float reaction;
    } cases[] = {{rules::Pro, true, difficulty::row(1).proReaction},
                 {rules::Pro, false, 0.0f},
                 {rules::Classic, true, 0.0f}};
    for (const Case& c : cases) {
        globalScript::restoreStartValues();
        globalScript::rules = c.set;
        globalScript::difficulty = 1;
        globalScript::onOffense = true;
        Player& p = add("computerLB1", {0, 0, 50});
        p.setSpeed();
        engine.random().force(0);    // his speed for the play: no spread
        engine.random().force(100);  // his reaction: exactly the level's
        p.huddle(40.0f);
        if (c.set == rules::Classic) engine.random().clearForced();
        EXPECT_EQ(engine.random().forcedPending(), 0u);
        platform::SceneObject& carrier = dummy("playerTB", tags::kPlayer, {0, 0, 40});
        platform::SceneObject& man = dummy("playerWR1", tags::kBlocker, {5, 0, 40});
        const glm::vec3 start(0, 0, 50);
        p.object().position = start;
        p.manToMan = c.coverage;
        p.manToCover = &man;
        p.chasing = !c.coverage;
        globalScript::kickReturn = false;  // a scrimmage play
        globalScript::gamePaused = false;
        globalScript::ballSnapped = true;
        int still = 0;
        for (int i = 0; i < 60 && p.object().position == start; ++i) {
            p.runDefensivePlayer();
            if (p.object().position == start) ++still;
        }
        EXPECT_NEAR(still / 60.0f, c.reaction, 1.5f / 60.0f) << int(c.set) << c.coverage;
        p.object().setActive(false);
        carrier.setActive(false);
        man.setActive(false);
    }
}
