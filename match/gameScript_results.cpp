// gameScript: the results of plays: tackles, incompletions, turnovers,
// touchdowns, two-point tries and safeties; downs, the line to gain, the
// distance text, the statistics and the end check.
#include <cmath>

#include "match/fieldEffects.h"
#include "match/gameScript.h"
#include "match/playerLink.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/scene.h"
#include "playcalling/playBook.h"
#include "state/difficultyTable.h"
#include "state/globalScript.h"
#include "state/rules.h"

using G = globalScript;
using platform::ObjectRef;

// --- Sides --------------------------------------------------------------------------------

const matchSide gameScript::userSide{
    .forward = 1.0f,
    .ownGoal = 0.0f,
    .score = &G::scoreHome,
    .scoreboard = &gameScript::scoreboardHome,
    .offense = players::kUserOffense,
    .defense = players::kUserDefense,
    .kickReceived = &G::kickReturn,
    .playbookPage = &::playBook::openPlaybookOffense,
    .huddle = &gameScript::huddlePlayerOffense,
    .takeOver = &gameScript::changeToOffense,
    .safetyWindow = &gameScript::safetyWindow,
    // The kicker's run-up reaching the ball starts the user's kick.
    .holder = &gameScript::playerQB,
    .kicker = &gameScript::playerTB,
    .kickStarter = &gameScript::playerTB,
    .postsZ = 115.0f,
    .accuracySlider = &gameScript::extraPointSlider,
    .extraPointGood = &gameScript::extraPointGoodWindow,
    .extraPointNoGood = &gameScript::extraPointNoGoodWindow,
    .crowdCheersExtraPoint = true,
    .opponent = &gameScript::computerSide,
};

const matchSide gameScript::computerSide{
    .forward = -1.0f,
    .ownGoal = 100.0f,
    .score = &G::scoreVisitor,
    .scoreboard = &gameScript::scoreboardVisitor,
    .offense = players::kComputerOffense,
    .defense = players::kComputerDefense,
    .kickReceived = &G::kickOff,
    .playbookPage = &::playBook::openPlaybookDefense,
    .huddle = &gameScript::huddleComputerOffense,
    .takeOver = &gameScript::changeToDefense,
    .safetyWindow = &gameScript::safetyDefenseWindow,
    // The computer's kick starts when its holder's z passes the ball's.
    .holder = &gameScript::computerQB,
    .kicker = &gameScript::computerTB,
    .kickStarter = &gameScript::computerQB,
    .postsZ = -15.0f,
    .accuracySlider = nullptr,
    .extraPointGood = &gameScript::extraPointGoodWindowDefense,
    .extraPointNoGood = nullptr,
    .crowdCheersExtraPoint = false,
    .opponent = &gameScript::userSide,
};

namespace {

// Yards from the spot to the line to gain in the side's direction; below 0
// once the line is passed.
float toGo(const matchSide& s) {
    return s.forward > 0.0f ? G::lineToGain - G::lineOfScrimmage : G::lineOfScrimmage - G::lineToGain;
}
// Where a touchback puts the return team: this many yards out of its own goal.
constexpr float kTouchbackYards = 25.0f;

}  // namespace

// --- Series helpers -----------------------------------------------------------------------

void gameScript::newSeries(const matchSide& s) {
    G::lineToGain = G::lineOfScrimmage + s.forward * 10.0f;
    if (firstDownMarker) {
        glm::vec3 p = firstDownMarker->worldPosition();
        firstDownMarker->setWorldPosition({p.x, 0.0f, G::lineToGain});
    }
    setDistanceText("10");
    G::down = 1;
}

void gameScript::openPlaybookPage(playBookPage page) {
    show(playBook, true);
    if (::playBook* b = playBookLink_.of(playBook)) (b->*page)();
}

void gameScript::nextPlay(const matchSide& s) {
    if (&s == &computerSide && computerFourthDown()) return;
    openPlaybookPage(s.playbookPage);
    (this->*s.huddle)(G::lineOfScrimmage);
}

// Short of the line to gain: the next down, or the ball goes over after the fourth.
void gameScript::nextDown(const matchSide& s) {
    if (G::down == 4) {
        const matchSide& other = *s.opponent;
        newSeries(other);
        openPlaybookPage(other.playbookPage);
        (this->*other.takeOver)();
    } else {
        showDistance(toGo(s));
        G::down += 1;
        nextPlay(s);
    }
}

// A received kick or a gain past the line to gain is a new series; anything
// else the next down.
void gameScript::afterTackle(const matchSide& s) {
    if (*s.kickReceived || toGo(s) < 0.0f) {
        newSeries(s);
        nextPlay(s);
    } else {
        nextDown(s);
    }
}

bool gameScript::downedInOwnEndZone(const matchSide& s) const {
    return ballCarrier && s.reached(s.ownGoal, ballCarrier->worldPosition().z);
}

// A kick returner downed in his own end zone is a touchback, not a safety: a
// player who has not yet touched the stick must not give points away. The
// series starts at the return team's own 25.
bool gameScript::touchbackTest(const matchSide& s) {
    if (!*s.kickReceived || !downedInOwnEndZone(s)) return false;
    G::lineOfScrimmage = s.ownGoal + s.forward * kTouchbackYards;
    return true;
}

// The carrier downed in his own end zone: the other side scores a safety.
bool gameScript::safetyTest(const matchSide& s) {
    if (!downedInOwnEndZone(s)) return false;
    G::safety = true;
    (this->*s.huddle)(G::lineOfScrimmage);
    // The huddle clears the flag; it must hold until the safety window
    // closes, or this tackle would also count a down.
    G::safety = true;
    scoreResult(*s.opponent, 2, this->*s.opponent->safetyWindow);
    return true;
}

void gameScript::userTryFailed() {
    setDistanceText("10");
    G::down = 1;
    conversionNoGoodPlayer();
}

// Remaining yards, rounded half to even as the "0" pattern does.
void gameScript::showDistance(float remaining) { setDistanceText(platform::formatFloat(remaining, "0")); }

void gameScript::setDistanceText(const std::string& text) {
    distanceText_ = text;
    setText(scoreboardDistance, text);
}

void gameScript::endCheck() {
    setScoreboard();
    gameOverCheck();
}

void gameScript::controlsOffAll() {
    for (ObjectRef* p : {&playerQB, &playerTB, &playerWR1, &playerWR2, &playerWR3, &playerLB2})
        playerLink::setSteered(p->get(), false);
}

// --- Tackles ------------------------------------------------------------------------------------

void gameScript::tackledPlayer() {
    if (hardHitPending_) {
        hardHitPending_ = false;
        if (userFumbleLost()) return;
    }
    playSoundWhistle();
    playSoundTackled1();
    G::ballSnapped = false;
    controlsOffAll();
    if (!touchbackTest(userSide)) safetyTest(userSide);
    if (!G::safety && !G::conversionAttempt) afterTackle(userSide);
    if (G::conversionAttempt) userTryFailed();
    endCheck();
}

void gameScript::tackledComputer() {
    if (rules::pro() && G::conversionAttempt) return computerConversion(false);
    playSoundWhistle();
    playSoundTackled1();
    G::ballSnapped = false;
    G::statsTackles += 1;
    playerLink::setSteered(playerLB2.get(), false);
    const bool touchback = touchbackTest(computerSide);
    if (!touchback) safetyTest(computerSide);
    if (!G::safety) {
        if (G::bigHit && !touchback) {
            playSoundBigHit();
            int r = engine().random().range(1, 10);
            if (r > difficulty::row(G::difficulty).bigHitFumbleAbove) {
                G::fumble = true;
                // Under Pro rules the linebacker who forced it picks it up and runs.
                if (rules::pro())
                    startRunBack(true);
                else
                    fumbleBall();
            } else {
                show(windowBigHit, true);
            }
        }
        if (!G::fumble) afterTackle(computerSide);
    }
    endCheck();
}

void gameScript::incompletePass() {
    playSoundWhistle();
    controlsOffAll();
    if (!G::conversionAttempt) nextUserDown();
    if (G::conversionAttempt) userTryFailed();
    endCheck();
}

// --- Turnovers ---------------------------------------------------------------------------------------

// An interception and a recovered fumble take the same steps.
void gameScript::turnoverToUser(bool fumbled) {
    takeOverForUser(fumbled);
    show(fumbled ? windowFumble : windowInterception, true);
    endCheck();
}

void gameScript::takeOverForUser(bool fumbled) {
    if (fumbled) {
        playSoundCrowd();
        G::statsFumbleRecoveries += 1;
    } else {
        G::statsInterceptions += 1;
    }
    ballCarrier = nullptr;
    G::ballCarrier = nullptr;
    for (ObjectRef* p : {&computerQB, &computerWR1, &computerWR3}) playerLink::setHasBall(p->get(), false);
    if (fumbled) playerLink::setHasBall(computerTB.get(), false);
    G::ballSnapped = false;
    G::ballPassed = false;
    ballPassedToBotX = false;
    ballPassedToBotZ = false;
    placeBall(0.0f, 1.0f, G::lineOfScrimmage);
    // A defender standing in an end zone brings the ball out to the 20 or the 2.
    if (playerLB2) {
        float z = playerLB2->worldPosition().z;
        if (z <= 0.0f)
            G::lineOfScrimmage = 20.0f;
        else if (z >= 100.0f)
            G::lineOfScrimmage = 98.0f;
    }
    playerLink::setSteered(playerLB2.get(), false);
    newSeries(userSide);
    openPlaybookPage(userSide.playbookPage);
    changeToOffense();
}

void gameScript::interception() { turnoverToUser(false); }
void gameScript::fumbleBall() { turnoverToUser(true); }

// --- Scores --------------------------------------------------------------------------------------------

void gameScript::award(const matchSide& s, int points) {
    *s.score += points;
    setText(this->*s.scoreboard, platform::formatInt(*s.score));
}

void gameScript::showResult(const ObjectRef& window) {
    show(window, true);
    gameOverCheck();
}

void gameScript::scoreTouchdown(const matchSide& s) {
    playSoundCrowd();
    G::ballSnapped = false;
    G::touchdown = false;
    celebratingTouchdown_ = true;
    if (rules::pro()) tryClockHeld_ = true;
    award(s, 6);
}

void gameScript::scoreResult(const matchSide& s, int points, const ObjectRef& window) {
    playSoundCrowd();
    G::ballSnapped = false;
    award(s, points);
    showResult(window);
}

void gameScript::touchdownPlayer() {
    if (stadiumShake* shake = stadiumShakeLink_.of(stadium)) shake->startShake();
    show(flashes1, true);
    G::statsTouchdowns += 1;
    scoreTouchdown(userSide);
}

void gameScript::touchdownComputer() {
    if (rules::pro() && G::conversionAttempt) return computerConversion(true);
    scoreTouchdown(computerSide);
}

void gameScript::conversionGoodPlayer() {
    G::conversionGood = false;
    scoreResult(userSide, 2, windowConversionGood);
}

void gameScript::conversionNoGoodPlayer() {
    G::ballSnapped = false;
    G::conversionGood = false;
    showResult(windowConversionNoGood);
}

void gameScript::safetyByComputer() { scoreResult(computerSide, 2, safetyDefenseWindow); }
void gameScript::safetyByPlayer() { scoreResult(userSide, 2, safetyWindow); }
