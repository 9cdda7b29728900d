// gameScript: the results of plays: tackles, incompletions, turnovers,
// touchdowns, two-point tries and safeties; downs, the line to gain, the
// distance text, the statistics and the end check.
#include <cmath>

#include "match/gameScript.h"
#include "match/playerLink.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/scene.h"
#include "state/globalScript.h"

using G = globalScript;
using platform::ObjectRef;

namespace {
// Where a touchback puts the return team: its own 25.
constexpr float kTouchbackUser = 25.0f;
constexpr float kTouchbackComputer = 75.0f;
}  // namespace

// --- Series helpers -----------------------------------------------------------------------

void gameScript::newUserSeries() {
    G::lineToGain = G::lineOfScrimmage + 10.0f;
    if (firstDownMarker) {
        glm::vec3 p = firstDownMarker->worldPosition();
        firstDownMarker->setWorldPosition({p.x, 0.0f, G::lineToGain});
    }
    setText(scoreboardDistance, "10");
    G::down = 1;
}

void gameScript::newComputerSeries() {
    G::lineToGain = G::lineOfScrimmage - 10.0f;
    if (firstDownMarker) {
        glm::vec3 p = firstDownMarker->worldPosition();
        firstDownMarker->setWorldPosition({p.x, 0.0f, G::lineToGain});
    }
    setText(scoreboardDistance, "10");
    G::down = 1;
}

void gameScript::openPlaybookPage(const char* page) {
    show(playBook, true);
    playerLink::callOp(playBook.get(), "playBook", page);
}

void gameScript::nextUserPlay() {
    openPlaybookPage("openPlaybookOffense");
    huddlePlayerOffense(G::lineOfScrimmage);
}

// Short of the line to gain: the next down, or the ball goes over after the fourth.
void gameScript::nextUserDown() {
    if (G::down == 4) {
        newComputerSeries();
        openPlaybookPage("openPlaybookDefense");
        changeToDefense();
    } else {
        showDistance(G::lineToGain - G::lineOfScrimmage);
        G::down += 1;
        nextUserPlay();
    }
}

void gameScript::userTryFailed() {
    setText(scoreboardDistance, "10");
    G::down = 1;
    conversionNoGoodPlayer();
}

void gameScript::nextComputerPlay() {
    openPlaybookPage("openPlaybookDefense");
    huddleComputerOffense(G::lineOfScrimmage);
}

// Remaining yards, rounded half to even as the "0" pattern does.
void gameScript::showDistance(float remaining) {
    setText(scoreboardDistance, platform::formatFloat(remaining, "0"));
}

void gameScript::endCheck() {
    setScoreboard();
    if (G::time <= 0.0f) show(windowGameOver, true);
}

void gameScript::controlsOffAll() {
    for (ObjectRef* p : {&playerQB, &playerTB, &playerWR1, &playerWR2, &playerWR3, &playerLB2})
        playerLink::setSteered(p->get(), false);
}

// --- Tackles ------------------------------------------------------------------------------------

void gameScript::tackledPlayer() {
    playSoundWhistle();
    playSoundTackled1();
    G::ballSnapped = false;
    controlsOffAll();
    const bool inOwnEndZone = ballCarrier && ballCarrier->worldPosition().z <= 0.0f;
    if (inOwnEndZone && G::kickReturn) {
        // A returner downed in his own end zone is a touchback, not a safety:
        // a player who has not yet touched the stick must not give points away.
        G::lineOfScrimmage = kTouchbackUser;
    } else if (inOwnEndZone) {
        G::safety = true;
        huddlePlayerOffense(G::lineOfScrimmage);
        // The huddle clears the flag; it must hold until the safety window
        // closes, or this tackle would also count a down.
        G::safety = true;
        safetyByComputer();
    }
    if (!G::safety && !G::conversionAttempt) {
        if (G::kickReturn || G::lineOfScrimmage > G::lineToGain) {
            newUserSeries();
            nextUserPlay();
        } else {
            nextUserDown();
        }
    }
    if (G::conversionAttempt) userTryFailed();
    endCheck();
}

void gameScript::tackledComputer() {
    playSoundWhistle();
    playSoundTackled1();
    G::ballSnapped = false;
    G::statsTackles += 1;
    playerLink::setSteered(playerLB2.get(), false);
    const bool inOwnEndZone = ballCarrier && ballCarrier->worldPosition().z >= 100.0f;
    const bool touchback = inOwnEndZone && G::kickOff;
    if (touchback) {
        G::lineOfScrimmage = kTouchbackComputer;  // as for the user's returner
    } else if (inOwnEndZone) {
        G::safety = true;
        huddleComputerOffense(G::lineOfScrimmage);
        G::safety = true;  // as above: the huddle cleared it
        safetyByPlayer();
    }
    if (!G::safety) {
        if (G::bigHit && !touchback) {
            playSoundBigHit();
            int r = engine().random().range(1, 10);
            if (r > G::difficulty + 3) {
                G::fumble = true;
                fumbleBall();
            } else {
                show(windowBigHit, true);
            }
        }
        if (!G::fumble) {
            if (G::kickOff || G::lineOfScrimmage < G::lineToGain) {
                newComputerSeries();
                nextComputerPlay();
            } else if (G::down == 4) {
                newUserSeries();
                openPlaybookPage("openPlaybookOffense");
                changeToOffense();
            } else {
                showDistance(G::lineOfScrimmage - G::lineToGain);
                G::down += 1;
                nextComputerPlay();
            }
        }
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
    newUserSeries();
    openPlaybookPage("openPlaybookOffense");
    changeToOffense();
    show(fumbled ? windowFumble : windowInterception, true);
    endCheck();
}

void gameScript::interception() { turnoverToUser(false); }
void gameScript::fumbleBall() { turnoverToUser(true); }

// --- Scores --------------------------------------------------------------------------------------------

void gameScript::touchdownPlayer() {
    playerLink::callOp(stadium.get(), "stadiumShake", "startShake");
    show(flashes1, true);
    playSoundCrowd();
    G::ballSnapped = false;
    G::touchdown = false;
    G::scoreHome += 6;
    G::statsTouchdowns += 1;
    setText(scoreboardHome, platform::formatInt(G::scoreHome));
}

void gameScript::touchdownComputer() {
    playSoundCrowd();
    G::ballSnapped = false;
    G::touchdown = false;
    G::scoreVisitor += 6;
    setText(scoreboardVisitor, platform::formatInt(G::scoreVisitor));
}

void gameScript::conversionGoodPlayer() {
    playSoundCrowd();
    G::ballSnapped = false;
    G::conversionGood = false;
    G::scoreHome += 2;
    setText(scoreboardHome, platform::formatInt(G::scoreHome));
    show(windowConversionGood, true);
    if (G::time <= 0.0f) show(windowGameOver, true);
}

void gameScript::conversionNoGoodPlayer() {
    G::ballSnapped = false;
    G::conversionGood = false;
    show(windowConversionNoGood, true);
    if (G::time <= 0.0f) show(windowGameOver, true);
}

void gameScript::safetyByComputer() {
    playSoundCrowd();
    G::ballSnapped = false;
    G::scoreVisitor += 2;
    setText(scoreboardVisitor, platform::formatInt(G::scoreVisitor));
    show(safetyDefenseWindow, true);
    if (G::time <= 0.0f) show(windowGameOver, true);
}

void gameScript::safetyByPlayer() {
    playSoundCrowd();
    G::ballSnapped = false;
    G::scoreHome += 2;
    setText(scoreboardHome, platform::formatInt(G::scoreHome));
    show(safetyWindow, true);
    if (G::time <= 0.0f) show(windowGameOver, true);
}
