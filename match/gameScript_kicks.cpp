// gameScript: the kicking game: the computer's kick-off flight to the user's
// returner, the user's kick-off (middle, left, onside) and both extra points.
// Flight steps are per frame and do not scale with the frame time, except
// where a speed in yards per second is given.
#include "match/gameScript.h"
#include "match/playerLink.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/scene.h"
#include "platform/vecmath.h"
#include "state/globalScript.h"

using G = globalScript;
using platform::ObjectRef;

// --- Kick-offs ---------------------------------------------------------------------------

void gameScript::kickReturnFlight() {
    if (!ballFlipping) ballFlip();
    if (!ball) return;
    glm::vec3 p = ball->worldPosition();
    if (p.z > 0.0f) {
        // Climbs until z = 32.5, then comes down to about its starting height at z = 0.
        ball->setWorldPosition({p.x, p.y + (p.z - 32.5f) * 0.005f, p.z - 0.3f});
    } else {
        G::kickReturnKicked = false;
        G::startingYardage = 0.0f;
        focusTB();
        playSoundCatch();
        ballIdle();
    }
}

void gameScript::kickOffFlight() {
    if (!ballFlipping) ballFlip();
    if (!ball) return;
    glm::vec3 p = ball->worldPosition();
    if (p.z < 100.0f) {
        if (G::kickOffMiddle) {
            p = {p.x, p.y + (65.0f - p.z) * 0.005f, p.z + 0.5f};
        }
        if (G::kickOffLt) {
            if (p.x > -15.0f) p.x -= 0.1f;
            p = {p.x, p.y + (65.0f - p.z) * 0.005f, p.z + 0.4f};
        }
        ball->setWorldPosition(p);
    } else {
        focusComputerTB();
        ballIdle();
        G::kickOffKicked = false;
        playSoundCatch();
    }
}

void gameScript::onsideKickFlight() {
    ballInAirOnside(computerTB, computerTB);
    // Spin only while the kick is still in the air: once it is caught or
    // recovered (and the ball set idle), a flip would spin the ball in the
    // carrier's hands and sound the kick a second time.
    if (G::kickOffKicked && !ballFlipping) ballFlip();
}

void gameScript::ballInAirOnside(ObjectRef targetCircle, ObjectRef targetPlayer) {
    if (!ball || !targetCircle || !targetPlayer) return;
    ballSpeed = 9.0f;
    glm::vec3 aim = targetCircle->worldPosition();
    ball->setWorldPosition(platform::moveTowards(ball->worldPosition(), aim, 9.0f * deltaTime()));
    if (platform::distance(ball->worldPosition(), aim) < 3.0f &&
        platform::distance(targetPlayer->worldPosition(), aim) < 3.0f && !G::onOffense) {
        player = scene().find("playerLB2");
        if (player && platform::distance(player->worldPosition(), aim) < 3.0f) {
            int r = engine().random().range(1, 10);
            if (r > G::difficulty + 4) {
                G::interception = true;
                fumbleBall();
                G::ballPassed = false;
                return;
            }
        }
        focusComputerTB();
        ballIdle();
        G::kickOffKicked = false;
    }
}

// --- Extra points ------------------------------------------------------------------------------

void gameScript::extraPointSnapped() {
    show(buttonSnap, false);
    if (!ball || !playerQB || !playerTB) return;
    glm::vec3 holder = playerQB->worldPosition();
    glm::vec3 to(0.0f, holder.y, holder.z);
    ball->setWorldPosition(platform::moveTowards(ball->worldPosition(), to, 8.0f * deltaTime()));
    if (platform::distance(ball->worldPosition(), to) < 1.5f) {
        G::gamePaused = false;
        G::gameTackled = false;
        G::ballSnapped = true;
        G::shotGunSnapped = false;
    }
    if (playerTB->worldPosition().z >= ball->worldPosition().z) {
        G::extraPointKicked = true;
        G::extraPointSnapped = false;
        playerQB->tag = "Blocker";
        playerTB->tag = "Blocker";
    }
}

void gameScript::extraPointKicked() {
    playSoundKick();
    if (!ballFlipping) ballFlip();
    show(extraPointSlider, false);
    if (!ball) return;
    const float step = 12.0f * deltaTime();
    const glm::vec3 goal =
        G::extraPointAccurate ? glm::vec3(0.0f, 20.0f, 115.0f) : glm::vec3(-35.0f, 20.0f, 115.0f);
    ball->setWorldPosition(platform::moveTowards(ball->worldPosition(), goal, step));
    if (platform::distance(ball->worldPosition(), goal) >= 5.0f) return;
    if (G::extraPointAccurate) {
        G::scoreHome += 1;
        setText(scoreboardHome, platform::formatInt(G::scoreHome));
        show(extraPointGoodWindow, true);
        G::extraPointKicked = false;
        playSoundCrowd();
    } else {
        setText(scoreboardHome, platform::formatInt(G::scoreHome));
        show(extraPointNoGoodWindow, true);
        G::extraPointKicked = false;
    }
    if (G::time <= 0.0f) show(windowGameOver, true);
}

void gameScript::extraPointSnappedVisitor() {
    show(buttonSnap, false);
    if (!ball || !computerQB || !computerTB) return;
    glm::vec3 holder = computerQB->worldPosition();
    glm::vec3 to(0.0f, holder.y, holder.z);
    ball->setWorldPosition(platform::moveTowards(ball->worldPosition(), to, 8.0f * deltaTime()));
    if (platform::distance(ball->worldPosition(), to) < 1.5f) {
        G::gamePaused = false;
        G::gameTackled = false;
        G::ballSnapped = true;
        G::shotGunSnapped = false;
    }
    if (computerQB->worldPosition().z <= ball->worldPosition().z) {
        G::extraPointKicked = true;
        G::extraPointSnapped = false;
        computerQB->tag = "Blocker";
        computerTB->tag = "Blocker";
    }
}

void gameScript::extraPointKickedVisitor() {
    playSoundKick();
    if (!ballFlipping) ballFlip();
    if (!ball) return;
    const glm::vec3 goal(0.0f, 20.0f, -15.0f);
    ball->setWorldPosition(platform::moveTowards(ball->worldPosition(), goal, 12.0f * deltaTime()));
    if (platform::distance(ball->worldPosition(), goal) >= 5.0f) return;
    G::scoreVisitor += 1;
    setText(scoreboardVisitor, platform::formatInt(G::scoreVisitor));
    show(extraPointGoodWindowDefense, true);
    G::extraPointKicked = false;
    if (G::time <= 0.0f) show(windowGameOver, true);
}
