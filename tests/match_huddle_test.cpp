// Huddles, the per-play reset, formation placement with stances,
// assignments, pass targets, possession changes, dressing and speeds.
#include <array>
#include <numeric>

#include "match_fixture.h"

using G = globalScript;

namespace {

// Players are addressed by their index in kAllPlayerSlots, so that a test can check the units a
// call must reach and also those it must leave alone.
struct Huddle : MatchFixture {
    std::vector<std::string> unitNames(std::size_t first) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < 11; ++i) out.push_back(kAllPlayerSlots[first + i].className);
        return out;
    }
    // Forgets the recorded calls of all players. The start of the match already dresses and sets
    // up some of them, so a test that expects exactly one call per player has to clear first.
    void clearCalls() {
        for (const unitSlot& s : kAllPlayerSlots) who(s.className).calls.clear();
    }
};

// Where each unit begins in kAllPlayerSlots. Units are eleven slots long and lie back to back: 0
// to 10, 11 to 21, 22 to 32 and 33 to 43. Reordering that table without changing these numbers
// would make the tests check the wrong players.
constexpr std::size_t kUserOffense = 0, kUserDefense = 11, kComputerOffense = 22, kComputerDefense = 33;

}  // namespace

// A huddle gathers the two units that face each other: an offense and the opposing defense. All 44
// players are looked at, so a call that also reached an idle unit would fail.
TEST_F(Huddle, EachHuddleTreatsItsTwoUnitsAtTheLine) {
    struct Case {
        void (gameScript::*op)(float);
        std::size_t first, second;
    };
    const Case cases[] = {{&gameScript::huddlePlayerOffense, kUserOffense, kComputerDefense},
                          {&gameScript::huddleComputerOffense, kUserDefense, kComputerOffense}};
    for (const Case& c : cases) {
        clearCalls();
        (controller().*c.op)(42.5f);
        for (std::size_t i = 0; i < 44; ++i) {
            // True for an index inside either block of eleven. For the computer's huddle that is
            // 11 to 21 and 22 to 32, leaving 0 to 10 and 33 to 43 untouched.
            const bool named = (i >= c.first && i < c.first + 11) || (i >= c.second && i < c.second + 11);
            const auto& calls = who(kAllPlayerSlots[i].className).calls;
            if (named) {
                // The size is asserted because the next line reads the first element.
                ASSERT_EQ(calls.size(), 1u) << kAllPlayerSlots[i].className;
                EXPECT_EQ(calls[0], "huddle 42.500000");
            } else {
                EXPECT_TRUE(calls.empty()) << kAllPlayerSlots[i].className;
            }
        }
        EXPECT_TRUE(G::gamePaused);
    }
}

// Puts everything the reset is responsible for into the opposite state, calls it once and checks
// each part. Without that first step, a flag the reset forgot could pass because it was false to
// begin with.
TEST_F(Huddle, PerPlayResetClearsThePlayAndHandsBackTheTags) {
    // The list holds pointers so that the loop can write to the flags themselves. The list after
    // the reset names the same flags by value; a flag added to the reset belongs in both.
    for (bool* f : {&G::ballPassed,
                    &G::bigHit,
                    &G::bigHitPossible,
                    &G::ballSnapped,
                    &G::canPass,
                    &G::conversionAttempt,
                    &G::conversionGood,
                    &G::extraPoint,
                    &G::extraPointSnapped,
                    &G::extraPointKicked,
                    &G::extraPointKickedDefense,
                    &G::extraPointSnappedDefense,
                    &G::gameTackled,
                    &G::handingOff,
                    &G::interception,
                    &G::kickOff,
                    &G::kickOffOnside,
                    &G::kickOffKicked,
                    &G::kickReturn,
                    &G::kickReturnKicked,
                    &G::passPlay,
                    &G::safety,
                    &G::shotgun,
                    &G::shotGunSnapped,
                    &G::showTouchdownOffense,
                    &G::showTouchdownDefense,
                    &G::touchdown})
        *f = true;
    // This one goes the other way: the reset ends with the game paused, so the test starts it
    // unpaused.
    G::gamePaused = false;
    // These three are not part of the reset and must still be true afterwards. The kick direction
    // in particular outlives it.
    G::kickOffMiddle = G::kickOffLt = G::fumble = true;
    // The reset puts the ball at this z, in the middle of the field and one unit up.
    G::lineOfScrimmage = 41.0f;
    game->ballCarrier = game->playerWR2;
    game->ballFlipping = game->audioKickPlayed = true;
    game->ballPassedToX = game->ballPassedToY = game->ballPassedToZ = true;
    game->ballPassedToBotX = game->ballPassedToBotZ = true;
    for (const char* n : {"buttonX", "buttonY", "buttonZ", "buttonSprint", "circlePlayerWR2",
                          "circleComputerTB", "circleTargetY"})
        obj(n).setActive(true);
    // A man who carried the ball has his tag changed. The reset must give it back by side: Blocker
    // for the user's players, Enemy for the computer's.
    obj("playerWR2").tag = "Player";
    obj("computerWR1").tag = "ComputerPlayer";
    // Steering takes both the character controller and its input, so both are switched on, for one
    // man of each user unit.
    for (const char* n : {"playerQB", "playerLB2"}) {
        obj(n).get<platform::CharacterController>()->setEnabled(true);
        obj(n).get<platform::ControllerInput>()->setEnabled(true);
    }
    obj("playerTB").get<platform::Animator>()->setBool("running", true);
    obj("playerTB").get<platform::Animator>()->setBool("isControllable", true);

    game->resetGameTimeVars();

    // The braces copy the flags' values at this point, so the list has to stand after the call to
    // the reset.
    for (bool f : {G::ballPassed,
                   G::bigHit,
                   G::bigHitPossible,
                   G::ballSnapped,
                   G::canPass,
                   G::conversionAttempt,
                   G::conversionGood,
                   G::extraPoint,
                   G::extraPointSnapped,
                   G::extraPointKicked,
                   G::extraPointKickedDefense,
                   G::extraPointSnappedDefense,
                   G::gameTackled,
                   G::handingOff,
                   G::interception,
                   G::kickOff,
                   G::kickOffOnside,
                   G::kickOffKicked,
                   G::kickReturn,
                   G::kickReturnKicked,
                   G::passPlay,
                   G::safety,
                   G::shotgun,
                   G::shotGunSnapped,
                   G::showTouchdownOffense,
                   G::showTouchdownDefense,
                   G::touchdown})
        EXPECT_FALSE(f);
    EXPECT_TRUE(G::gamePaused);
    // Joined with && so that losing a single one of them fails the check.
    EXPECT_TRUE(G::kickOffMiddle && G::kickOffLt && G::fumble) << "left alone by the reset";
    EXPECT_FALSE(game->ballCarrier);
    EXPECT_FALSE(game->ballFlipping || game->audioKickPlayed);
    EXPECT_FALSE(game->ballPassedToX || game->ballPassedToY || game->ballPassedToZ ||
                 game->ballPassedToBotX || game->ballPassedToBotZ);
    EXPECT_EQ(game->ball->worldPosition(), glm::vec3(0.0f, 1.0f, 41.0f));
    EXPECT_EQ(game->ballAnim->state(), "Idle");
    for (const char* n : {"buttonX", "buttonY", "buttonZ", "buttonSprint", "circlePlayerWR2",
                          "circleComputerTB", "circleTargetY"})
        EXPECT_FALSE(shown(n)) << n;
    EXPECT_EQ(obj("playerWR2").tag, "Blocker");
    EXPECT_EQ(obj("computerWR1").tag, "Enemy");
    EXPECT_FALSE(steered("playerQB"));
    EXPECT_FALSE(steered("playerLB2"));
    EXPECT_FALSE(obj("playerTB").get<platform::Animator>()->getBool("running"));
    EXPECT_FALSE(obj("playerTB").get<platform::Animator>()->getBool("isControllable"));
}

// Passes 22 different numbers and checks that each pair lands on the right player. Because no
// value repeats, two swapped arguments or an x taken for a z would show up as a wrong position.
TEST_F(Huddle, FormationsPlaceElevenPlayersInTheirStances) {
    std::array<float, 22> spots;
    std::iota(spots.begin(), spots.end(), 10.0f);  // x = 10, 12, ..., z = 11, 13, ...
    using F22 =
        void (gameScript::*)(float, float, float, float, float, float, float, float, float, float, float,
                             float, float, float, float, float, float, float, float, float, float, float);
    const char* RB = "preSnapRB";
    const char* QB = "preSnapQB";
    const char* WR = "preSnapWR";
    const char* DB = "preSnapDB";
    struct Case {
        F22 op;
        std::size_t unit;
        // Set for each row, since it is a global that would otherwise carry over from the row
        // before.
        bool extraPoint;
        std::array<const char*, 11> stances;
    };
    // The first two rows differ in one place: with an extra point on, the user's player at index 6
    // takes the receiver's stance instead of the back's. The third row turns the flag on for the
    // computer too and expects no such change.
    const Case cases[] = {
        {&gameScript::setPlayerFormationOffense,
         kUserOffense,
         false,
         {RB, RB, RB, RB, RB, QB, RB, RB, WR, RB, WR}},
        {&gameScript::setPlayerFormationOffense,
         kUserOffense,
         true,
         {RB, RB, RB, RB, RB, QB, WR, RB, WR, RB, WR}},
        {&gameScript::setComputerFormationOffense,
         kComputerOffense,
         true,
         {RB, RB, RB, RB, RB, QB, RB, RB, WR, RB, WR}},
        {&gameScript::setPlayerFormationDefense,
         kUserDefense,
         false,
         {RB, RB, RB, DB, DB, DB, RB, DB, DB, DB, DB}},
        {&gameScript::setComputerFormationDefense,
         kComputerDefense,
         false,
         {RB, RB, RB, DB, DB, DB, RB, DB, DB, DB, DB}},
    };
    for (const Case& c : cases) {
        clearCalls();
        G::extraPoint = c.extraPoint;
        auto& s = spots;
        (controller().*c.op)(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12],
                             s[13], s[14], s[15], s[16], s[17], s[18], s[19], s[20], s[21]);
        for (std::size_t i = 0; i < 44; ++i) {
            const char* name = kAllPlayerSlots[i].className;
            // The players outside the unit must have received nothing, so the position and stance
            // checks below apply to the eleven alone.
            if (i < c.unit || i >= c.unit + 11) {
                EXPECT_TRUE(who(name).calls.empty()) << name;
                continue;
            }
            // Index within the unit. Player k gets x = 10 + 2k and z = 11 + 2k, so the sixth one,
            // k = 5, must stand at x 20 and z 21.
            std::size_t k = i - c.unit;
            ASSERT_EQ(who(name).calls.size(), 1u) << name;
            EXPECT_EQ(who(name).calls[0], std::string("setFormation ") + c.stances[k]) << name;
            EXPECT_EQ(obj(name).position, glm::vec3(spots[2 * k], 0.0f, spots[2 * k + 1])) << name;
        }
    }
}

// A coverage call changes the last four players of a defensive unit and leaves the first seven as
// the formation put them, without so much as a repeated stance.
TEST_F(Huddle, CoverageCallsMoveOnlyTheFourBacks) {
    using F8 = void (gameScript::*)(float, float, float, float, float, float, float, float);
    const std::pair<F8, std::size_t> cases[] = {{&gameScript::setPlayerDefenseCov, kUserDefense},
                                                {&gameScript::setComputerDefenseCov, kComputerDefense}};
    for (auto [op, unit] : cases) {
        clearCalls();
        (controller().*op)(1, 2, 3, 4, 5, 6, 7, 8);
        for (std::size_t k = 0; k < 11; ++k) {
            const char* name = kAllPlayerSlots[unit + k].className;
            if (k < 7) {
                EXPECT_TRUE(who(name).calls.empty()) << name;
            } else {
                ASSERT_EQ(who(name).calls.size(), 1u) << name;
                EXPECT_EQ(who(name).calls[0], "setFormation preSnapDB");
                // The arguments run 1 to 8 in x, z pairs. The first back, k = 7, gets x 1 and z 2;
                // the last, k = 10, gets x 7 and z 8.
                float x = 1.0f + 2.0f * float(k - 7);
                EXPECT_EQ(obj(name).position, glm::vec3(x, 0.0f, x + 1.0f)) << name;
            }
        }
    }
}

// Every assignment has its own text, a0 to a10, so a player who gets his neighbour's play is
// noticed. The other three units must hear nothing.
TEST_F(Huddle, AssignmentsGoToTheirUnitInOrderAndCloseThePlaybook) {
    using F11 =
        void (gameScript::*)(std::string, std::string, std::string, std::string, std::string, std::string,
                             std::string, std::string, std::string, std::string, std::string);
    const std::pair<F11, std::size_t> cases[] = {{&gameScript::setPlayerPlay, kUserOffense},
                                                 {&gameScript::setPlayerScheme, kUserDefense},
                                                 {&gameScript::setComputerPlay, kComputerOffense},
                                                 {&gameScript::setComputerScheme, kComputerDefense}};
    for (auto [op, unit] : cases) {
        clearCalls();
        // Opened again for each row, so that every one of the four methods has to close it itself.
        obj("playBook").setActive(true);
        (controller().*op)("a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10");
        for (std::size_t i = 0; i < 44; ++i) {
            const char* name = kAllPlayerSlots[i].className;
            if (i < unit || i >= unit + 11) {
                EXPECT_TRUE(who(name).calls.empty()) << name;
            } else {
                ASSERT_EQ(who(name).calls.size(), 1u);
                // Subtracting the unit's start turns the slot index back into the argument number:
                // slot 24 in the computer's offense must get a2.
                EXPECT_EQ(who(name).calls[0], "setPlay a" + std::to_string(i - unit));
            }
        }
        EXPECT_FALSE(shown("playBook"));
    }
}

// The six arguments are offsets, an x and a z for each receiver, added to where he stands at the
// time of the call. The circle then keeps that place.
TEST_F(Huddle, PassTargetsAreMeasuredFromTheReceiversSpotsAtTheCall) {
    place("playerWR1", -18.0f, 35.0f);
    place("playerWR2", 5.0f, 34.0f);
    place("playerWR3", 18.0f, 35.0f);
    game->setPassPlayOffense(2.0f, 10.0f, -1.0f, 6.0f, -3.0f, 15.0f);
    place("playerWR1", 0.0f, 0.0f);  // moving a receiver later leaves its circle
    // WR1 at -18, 35 with offset 2, 10 gives -16, 45. WR2 at 5, 34 with -1, 6 gives 4, 40. WR3 at
    // 18, 35 with -3, 15 gives 15, 50. All circles lie 0.1 above the ground.
    const std::pair<const char*, glm::vec3> expect[] = {{"circleTargetX", {-16.0f, 0.1f, 45.0f}},
                                                        {"circleTargetY", {4.0f, 0.1f, 40.0f}},
                                                        {"circleTargetZ", {15.0f, 0.1f, 50.0f}}};
    for (auto [name, at] : expect) {
        EXPECT_TRUE(shown(name));
        EXPECT_EQ(obj(name).worldPosition(), at) << name;
    }
}

// Goes to defense and back again in one match, checking who is visible, which buttons show and
// which calls the players got. The way back starts from the state the first change left.
TEST_F(Huddle, PossessionChangesShowTheRightUnitsAndControls) {
    G::lineOfScrimmage = 47.0f;
    game->changeToDefense();
    EXPECT_FALSE(G::onOffense);
    for (std::size_t i = 0; i < 44; ++i) {
        // On defense the field holds the user's defense and the computer's offense, slots 11 to
        // 32, which lie next to each other in the table.
        const bool onField = (i >= kUserDefense && i < kUserDefense + 11) ||
                             (i >= kComputerOffense && i < kComputerOffense + 11);
        EXPECT_EQ(shown(kAllPlayerSlots[i].className), onField) << kAllPlayerSlots[i].className;
    }
    // LB2 is handed to the user; the huddle that follows switches his steering
    // off until the play call focuses him again for the down.
    EXPECT_TRUE(who("playerLB2").isControllable);
    EXPECT_TRUE(obj("playerLB2").get<platform::Footsteps>()->enabled());
    // Both this and the tag below come from the huddle, which runs after the hand-over. If the
    // order were reversed, LB2 would still be steered here.
    EXPECT_FALSE(steered("playerLB2"));
    EXPECT_EQ(obj("playerLB2").tag, "Blocker");
    EXPECT_TRUE(shown("buttonBigHit"));
    EXPECT_FALSE(shown("buttonSpin"));
    EXPECT_EQ(game->ball->worldPosition(), glm::vec3(0.0f, 1.0f, 47.0f));
    // The units leaving the field were huddled; those coming on were dressed.
    EXPECT_EQ(who("playerQB").calls.back(), "huddle 47.000000");
    EXPECT_EQ(who("computerDL1").calls.back(), "huddle 47.000000");
    EXPECT_EQ(who("playerLB2").count("suitUp"), 1);
    EXPECT_EQ(who("computerQB").count("suitUp"), 1);

    game->changeToOffense();
    EXPECT_TRUE(G::onOffense);
    for (std::size_t i = 0; i < 44; ++i) {
        // Back on offense it is the two outer blocks, slots 0 to 10 and 33 to 43.
        const bool onField = i < 11 || i >= kComputerDefense;
        EXPECT_EQ(shown(kAllPlayerSlots[i].className), onField) << kAllPlayerSlots[i].className;
    }
    EXPECT_FALSE(shown("buttonBigHit"));
    EXPECT_TRUE(shown("buttonSpin"));
    EXPECT_EQ(who("playerLB2").calls.back(), "huddle 47.000000");
    EXPECT_EQ(who("computerQB").calls.back(), "huddle 47.000000");
}

// Dressing happens again at a change to defense, but the speeds are set the first time and then
// kept for the match. The offense and the defense keep separate marks for this, speedSetOffense
// and speedSetDefense.
TEST_F(Huddle, SpeedsAreFixedOncePerMatchPerPairOfUnits) {
    game->changeToDefense();
    game->changeToOffense();
    game->changeToDefense();
    EXPECT_EQ(who("playerLB2").count("suitUp"), 2) << "dressed at every change to defense";
    EXPECT_EQ(who("playerLB2").count("setSpeed"), 1);
    EXPECT_EQ(who("computerWR1").count("setSpeed"), 1);
    EXPECT_EQ(who("playerQB").count("setSpeed"), 1) << "set at the start only";
    game->suitUpOffense();
    // One from the start of the match and one from the direct call. The changeToOffense above adds
    // none, or this would be 3.
    EXPECT_EQ(who("playerQB").count("suitUp"), 2);
    EXPECT_EQ(who("playerQB").count("setSpeed"), 1);
    // A new match (after the reset) sets them again.
    G::resetGlobalVars();
    game->suitUpOffense();
    EXPECT_EQ(who("playerQB").count("setSpeed"), 2);
}
