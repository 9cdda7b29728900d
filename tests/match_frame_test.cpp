// The controller's start, the frame routine's clock and scoreboard, the
// order of its steps, and the sound effects.
#include "case_names.h"
#include "match_fixture.h"

using G = globalScript;

namespace {
// These tests drive the match controller through the static state in G: most raise a flag or set
// up a play, step frames, and then read back the state, the scoreboard text, which objects are
// shown, the calls the players recorded and the sounds played. Others call an operation directly
// or look it up by name. Event flags are consumed by the frame that handles them, so a test raises
// the flag again to repeat an event. The last group runs one body over a table of plays that never
// end by themselves.
struct FrameRoutine : MatchFixture {};
}  // namespace

TEST_F(FrameRoutine, StartDressesTheOffenseAndShowsTheIntro) {
    EXPECT_TRUE(shown("windowIntro"));
    for (const char* hidden : {"buttonCrouch", "buttonSnap", "buttonBigHit", "circleTargetX", "circleTargetY",
                               "circleTargetZ", "circlePlayerQB", "circleComputerWR1"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    // Computer defense first, then the user offense, each dressed once and given its speed.
    EXPECT_EQ(who("computerDB2").count("suitUp"), 1);
    EXPECT_EQ(who("playerWR3").count("suitUp"), 1);
    EXPECT_EQ(who("playerWR3").count("setSpeed"), 1);
    // The user's defender is not dressed at the start, which agrees with speedSetDefense still
    // being false. Only the side about to play is made ready.
    EXPECT_EQ(who("playerLB2").count("suitUp"), 0);
    EXPECT_TRUE(G::speedSetOffense);
    EXPECT_FALSE(G::speedSetDefense);
    ASSERT_FALSE(played().empty());
    EXPECT_EQ(played().front(), std::make_pair(std::string("crowdCheer"), 0.3f));
}

TEST_F(FrameRoutine, ClockCountsDownWhileUnpausedAndShowsMinutesAndSeconds) {
    struct Case {
        float time;
        bool paused;
        int frames;
        float expectTime;
        const char* expectText;
    };
    const Case cases[] = {
        {0.4f, false, 30, 0.0f, "0:00"},      // 0.5 s of frames: stops at 0
        {0.4f, false, 300, 0.0f, "0:00"},     // and stays there
        {300.0f, true, 120, 300.0f, "5:00"},  // paused: redrawn, unchanged
        {67.9f, true, 1, 67.9f, "1:07"},     {600.0f, false, 60, 599.0f, "9:59"},
        {60.0f, true, 1, 60.0f, "1:00"},     {0.0f, false, 10, 0.0f, "0:00"},
    };
    for (const Case& c : cases) {
        // G::time is in seconds. At 60 frames a second, 30 frames take 0.5 from 0.4, and the clock
        // has to stop at 0 instead of going to -0.1. The text drops the fraction and pads the
        // seconds, so 67.9 reads 1:07.
        G::time = c.time;
        G::gamePaused = c.paused;
        // Emptying the text first proves that the frame writes it again, even while the game is
        // paused.
        obj("scoreboardTime").get<platform::Text>()->text = "";
        frames(c.frames);
        EXPECT_NEAR(G::time, c.expectTime, 1e-3f) << c.time;
        EXPECT_EQ(text("scoreboardTime"), c.expectText) << c.time;
    }
}

TEST_F(FrameRoutine, ScoreboardWritesDownTextOnlyForDownsOneToFour) {
    const std::pair<int, const char*> cases[] = {
        {0, "as the scene shows it"}, {1, "1st &"}, {2, "2nd &"}, {3, "3rd &"}, {4, "4th &"},
        {5, "as the scene shows it"}};
    for (auto [down, expect] : cases) {
        // The text is put back for each case, so a down outside one to four can be seen to leave
        // it alone and not merely to repeat an earlier result.
        obj("scoreboardDown").get<platform::Text>()->text = "as the scene shows it";
        G::down = down;
        G::scoreHome = 14;
        G::scoreVisitor = 7;
        // Called directly, without a frame, so no other step of the routine can touch the texts.
        game->setScoreboard();
        EXPECT_EQ(text("scoreboardDown"), expect) << down;
        EXPECT_EQ(text("scoreboardHome"), "14");
        EXPECT_EQ(text("scoreboardVisitor"), "7");
    }
}

TEST_F(FrameRoutine, BallSitsOnTheCarrierBeforeTheTackleSpotsIt) {
    G::gamePaused = false;
    G::ballSnapped = false;  // the run cleared it when the carrier went down
    G::kickReturn = false;
    G::down = 1;
    G::lineToGain = 50.0f;
    G::lineOfScrimmage = 44.0f;  // the carrier's z, as the run set it
    // The carrier stands off centre, at x 3, so that the ball on him can be told from the ball on
    // the spot, which is at x 0.
    place("playerTB", 3.0f, 44.0f);
    game->ballCarrier = game->playerTB;
    // The flag makes the next frame run the tackle. The line at 44 is short of the 50 to gain, so
    // the down goes from 1 to 2 and not back to 1.
    G::gameTackled = true;
    frames(1);
    // The huddle inside the tackle saw the ball on the carrier...
    glm::vec3 seen = who("playerTB").ballAtHuddle;
    // If the tackle ran before the ball was moved to the carrier, the huddle would see the ball
    // where it lay earlier and not at x 3.
    EXPECT_FLOAT_EQ(seen.x, 3.0f);
    EXPECT_FLOAT_EQ(seen.y, 1.0f);
    EXPECT_FLOAT_EQ(seen.z, 44.0f);
    // ...and the frame ends with it on the spot.
    glm::vec3 b = game->ball->worldPosition();
    EXPECT_EQ(b, glm::vec3(0.0f, 1.0f, 44.0f));
    EXPECT_FALSE(G::gameTackled);
    EXPECT_EQ(G::down, 2);
}

TEST_F(FrameRoutine, HandOffGoesToTheTailbackOfTheTeamWithTheBall) {
    G::handingOff = true;
    frames(1);
    // The frame picks the tailback by onOffense, makes him the carrier and gives him the tag of
    // his side. It then clears the flag, so that one hand-off is handled once.
    EXPECT_EQ(game->ballCarrier, game->playerTB);
    EXPECT_EQ(obj("playerTB").tag, "Player");
    EXPECT_FALSE(G::handingOff);

    G::onOffense = false;
    G::handingOff = true;
    frames(1);
    EXPECT_EQ(game->ballCarrier, game->computerTB);
    EXPECT_EQ(obj("computerTB").tag, "ComputerPlayer");
}

TEST_F(FrameRoutine, ATouchdownScoresOnceWhateverRaisesItAgain) {
    // The score counts only for a live play. The first frame adds the six points and ends the
    // play, so the flag raised later finds none to score.
    G::ballSnapped = true;
    G::touchdown = true;
    frames(1);
    EXPECT_EQ(G::scoreHome, 6);
    EXPECT_EQ(G::statsTouchdowns, 1);
    // The scorer's run raising the flag again after the whistle scores nothing.
    G::touchdown = true;
    frames(3);
    EXPECT_EQ(G::scoreHome, 6);
    EXPECT_EQ(text("scoreboardHome"), "6");
}

TEST_F(FrameRoutine, CelebratedTouchdownsOpenTheirWindowAndHuddleForTheTry) {
    G::showTouchdownOffense = true;
    frames(1);
    EXPECT_TRUE(shown("windowTouchdownOffense"));
    // The try is spotted three short of the end the scorer attacks: 97 for the user and, mirrored,
    // 3 for the computer. The huddle call carries the same number, which shows that the line was
    // moved before the players were called together.
    EXPECT_FLOAT_EQ(G::lineOfScrimmage, 97.0f);
    EXPECT_EQ(who("playerQB").calls.back(), "huddle 97.000000");
    EXPECT_FALSE(G::showTouchdownOffense);

    G::showTouchdownDefense = true;
    frames(1);
    EXPECT_TRUE(shown("windowTouchdownDefense"));
    EXPECT_FLOAT_EQ(G::lineOfScrimmage, 3.0f);
    EXPECT_EQ(who("computerQB").calls.back(), "huddle 3.000000");
}

TEST_F(FrameRoutine, SoundsPlayTheirClipAtTheirVolume) {
    struct SoundCase {
        // A pointer to the member function lets one loop run every sound operation against its
        // expected clip and volume.
        void (gameScript::*op)();
        const char* clip;
        float volume;
    };
    const SoundCase cases[] = {
        {&gameScript::playSoundButton, "buttonSound", 1.0f},
        {&gameScript::playSoundKick, "footballKick", 1.0f},
        {&gameScript::playSoundCrowd, "crowdCheer", 0.3f},
        {&gameScript::playSoundBigHit, "bigHitSound", 1.0f},
        {&gameScript::playSoundTackled1, "tackledSound1", 0.3f},
        {&gameScript::playSoundQBHut, "qbHut", 0.2f},
        {&gameScript::playSoundBlock, "soundBlock", 0.3f},
        {&gameScript::playSoundWhistle, "soundWhistle", 0.3f},
        {&gameScript::playSoundCatch, "soundCatch", 0.3f},
    };
    for (const SoundCase& c : cases) {
        // The list is emptied for each case, so a size of one means that this operation played one
        // sound and no other.
        played().clear();
        (controller().*c.op)();
        ASSERT_EQ(played().size(), 1u) << c.clip;
        EXPECT_EQ(played()[0].first, c.clip);
        EXPECT_FLOAT_EQ(played()[0].second, c.volume);
    }
    // With the effects off nothing plays and the source is not even fetched.
    G::soundFX = false;
    // With the source cleared beforehand, an operation that fetched it in spite of the effects
    // being off would leave it set, and the check below would notice.
    game->m_MyAudioSource = nullptr;
    game->audioKickPlayed = false;
    played().clear();
    for (const SoundCase& c : cases) (controller().*c.op)();
    game->ballFlip();
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(game->m_MyAudioSource, nullptr);
    // A muted kick must not be marked as played, or turning the effects back on could leave the
    // play without its kick.
    EXPECT_FALSE(game->audioKickPlayed);
}

TEST_F(FrameRoutine, KickSoundPlaysOncePerPlay) {
    played().clear();
    // The first flip sounds the kick. Going idle does not re-arm it, so neither the second flip
    // nor the direct call adds another.
    game->ballFlip();
    game->ballIdle();
    game->ballFlip();
    game->playSoundKick();
    int kicks = 0;
    // The comparison yields 0 or 1, so the sum counts the kicks among whatever other sounds were
    // played.
    for (auto& p : played()) kicks += p.first == "footballKick";
    EXPECT_EQ(kicks, 1);
    EXPECT_TRUE(game->ballFlipping);
    EXPECT_EQ(game->ballAnim->state(), "Flip");
    // The huddle starts a new play: it puts the ball back to idle and allows the kick to sound
    // again.
    game->huddlePlayerOffense(35.0f);
    EXPECT_EQ(game->ballAnim->state(), "Idle");
    EXPECT_FALSE(game->ballFlipping);
    game->ballFlip();
    // The list of sounds has not been emptied, so the expected 2 is one kick from each play.
    kicks = 0;
    for (auto& p : played()) kicks += p.first == "footballKick";
    EXPECT_EQ(kicks, 2) << "a new play may sound its kick again";
}

TEST_F(FrameRoutine, ClosingTheMainMenuHidesIt) {
    // The menu is shown first so that hiding it is a real change.
    obj("menuMain").setActive(true);
    game->closeMainMenu();
    EXPECT_FALSE(shown("menuMain"));
}

TEST_F(FrameRoutine, EveryOperationIsReachableByName) {
    // The names are looked up as text and must match the registered spelling exactly, capitals
    // included. Renaming or dropping a registered operation makes its lookup return null here.
    const char* ops[] = {"checkButtons",
                         "initGame",
                         "setScoreboard",
                         "playSoundButton",
                         "playSoundKick",
                         "playSoundCrowd",
                         "playSoundBigHit",
                         "playSoundTackled1",
                         "playSoundQBHut",
                         "playSoundBlock",
                         "playSoundWhistle",
                         "playSoundCatch",
                         "ballFlip",
                         "ballIdle",
                         "closeMainMenu",
                         "ShowInterstitialAd",
                         "huddlePlayerOffense",
                         "huddleComputerOffense",
                         "resetGameTimeVars",
                         "setPlayerFormationOffense",
                         "setPlayerFormationDefense",
                         "setPlayerDefenseCov",
                         "setPlayerPlay",
                         "setPlayerScheme",
                         "setComputerFormationOffense",
                         "setComputerFormationDefense",
                         "setComputerDefenseCov",
                         "setComputerPlay",
                         "setComputerScheme",
                         "setPassPlayOffense",
                         "changeToDefense",
                         "changeToOffense",
                         "suitUpOffense",
                         "suitUpDefense",
                         "setSpeedOffense",
                         "setSpeedDefense",
                         "snapBall",
                         "shotgunSnapped",
                         "focusQB",
                         "focusTB",
                         "focusWR1",
                         "focusWR2",
                         "focusWR3",
                         "focusLB2",
                         "focusComputerQB",
                         "focusComputerTB",
                         "focusComputerWR1",
                         "focusComputerWR3",
                         "passedToX",
                         "passedToY",
                         "passedToZ",
                         "passedToBotX",
                         "passedToBotZ",
                         "ballInAir",
                         "turnOnSprintButton",
                         "activateBigHit",
                         "activateSpinMove",
                         "tackledPlayer",
                         "tackledComputer",
                         "incompletePass",
                         "interception",
                         "fumbleBall",
                         "touchdownPlayer",
                         "touchdownComputer",
                         "conversionGoodPlayer",
                         "conversionNoGoodPlayer",
                         "safetyByComputer",
                         "safetyByPlayer",
                         "extraPointSnapped",
                         "extraPointKicked",
                         "extraPointSnappedVisitor",
                         "extraPointKickedVisitor",
                         "ballInAirOnside"};
    for (const char* op : ops) EXPECT_NE(gameScript::staticClass().findOp(op), nullptr) << op;
    // The lists with many arguments are checked for length as well, since a call by name passes
    // its arguments by position.
    EXPECT_EQ(gameScript::staticClass().findOp("setPlayerFormationOffense")->params.size(), 22u);
    EXPECT_EQ(gameScript::staticClass().findOp("setComputerScheme")->params.size(), 11u);
    EXPECT_EQ(gameScript::staticClass().findOp("setPassPlayOffense")->params.size(), 6u);
    EXPECT_EQ(gameScript::staticClass().findOp("setPlayerDefenseCov")->params.size(), 8u);
    // A script's call goes through the same registry.
    platform::invoke(*gameScript::staticClass().findOp("huddlePlayerOffense"), game, {35});
    // The argument 35 went through the registry and reached the players as the huddle's line.
    EXPECT_EQ(who("playerLT").calls.back(), "huddle 35.000000");
}

namespace {
// One way for a play to hang. The spot is where the ball is expected to be placed afterwards: the
// carrier's z if there is one, otherwise the old line of scrimmage.
struct APlayThatCannotEndIsWhistledDeadWhereTheCarrierStandsCase {
    const char* what;
    const char* carrier;  // nullptr: the ball is in the air
    bool passed;
    float expectSpot;
    int expectDown;
};
const APlayThatCannotEndIsWhistledDeadWhereTheCarrierStandsCase
    kAPlayThatCannotEndIsWhistledDeadWhereTheCarrierStandsCases[] = {
        {"quarterback stuck in his drop", "playerQB", false, 31.0f, 3},
        {"pass nobody reaches", nullptr, true, 35.0f, 3},
        {"loose ball", nullptr, false, 35.0f, 3},
};
}  // namespace

// The parameter is an index into the table above, not the case itself.
class FrameRoutineAPlayThatCannotEndIsWhistledDeadWhereTheCarrierStands
    : public FrameRoutine,
      public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FrameRoutineAPlayThatCannotEndIsWhistledDeadWhereTheCarrierStands,
       APlayThatCannotEndIsWhistledDeadWhereTheCarrierStands) {
    const APlayThatCannotEndIsWhistledDeadWhereTheCarrierStandsCase& c =
        kAPlayThatCannotEndIsWhistledDeadWhereTheCarrierStandsCases[GetParam()];
    // The line to gain is 45, and neither expected spot, 31 or 35, reaches it. Each case therefore
    // moves from second to third down.
    G::kickReturn = false;
    G::gamePaused = false;
    G::down = 2;
    G::lineOfScrimmage = 35.0f;
    G::lineToGain = 45.0f;
    G::ballSnapped = true;
    G::ballPassed = c.passed;
    // Without a named carrier, ballCarrier is left as the fixture set it up, and the play has to
    // be spotted at the old line. The quarterback stands at 31, so his play loses four.
    if (c.carrier) {
        place(c.carrier, 0.0f, 31.0f);
        game->ballCarrier = scene->findAny(c.carrier);
    }
    // 45 seconds of live play at 60 frames a second.
    const int limitFrames = 45 * 60;
    // The limit is 45 * 60 = 2700 frames. After 2695 the play must still be live, and after ten
    // more, 2705, it must have been stopped once.
    frames(limitFrames - 5);
    EXPECT_TRUE(G::ballSnapped) << c.what << ": a long play is not cut short";
    EXPECT_EQ(game->stalledPlays, 0);
    frames(10);
    EXPECT_FALSE(G::ballSnapped) << c.what;
    EXPECT_EQ(game->stalledPlays, 1) << c.what;
    EXPECT_FLOAT_EQ(G::lineOfScrimmage, c.expectSpot) << c.what;
    EXPECT_EQ(G::down, c.expectDown) << c.what;
    EXPECT_TRUE(G::gamePaused) << c.what << ": the next play is being called";
}

// The range is taken from the size of the table, so a new row is run without any change here.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameRoutineAPlayThatCannotEndIsWhistledDeadWhereTheCarrierStands,
    ::testing::Range<std::size_t>(0, std::size(kAPlayThatCannotEndIsWhistledDeadWhereTheCarrierStandsCases)),
    [](const auto& p) {
        // The test's name is made from the text of the row, so that a failure names the play and
        // not just its index. The texts must differ, because test names within a suite have to be
        // unique.
        return caseName(kAPlayThatCannotEndIsWhistledDeadWhereTheCarrierStandsCases[p.param].what);
    });
