// gameScript: the snap, the hand-over of control between players (focus),
// the tags that follow the ball, passes of both teams and their flight, and
// the sprint, spin and big-hit controls.
#include "match/gameScript.h"
#include "match/matchInvariants.h"
#include "match/playerLink.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/vecmath.h"
#include "players/names.h"
#include "state/difficultyTable.h"
#include "state/globalScript.h"
#include "state/rules.h"

using G = globalScript;
using platform::ObjectRef;
using platform::SceneObject;

namespace {

// An empty slot is skipped, so callers can tag a whole list of players without checking each one
// first.
void tag(const ObjectRef& o, const char* t) {
    if (o) o->tag = t;
}

// An empty slot reads as the world origin, so a caller that needs a real player's place has to
// check the slot itself.
glm::vec3 where(const ObjectRef& o) { return o ? o->worldPosition() : glm::vec3(0.0f); }

}  // namespace

// --- Snap ------------------------------------------------------------------------------

void gameScript::snapBall() {
    // A press while the ball is live (or travelling to the holder or the
    // shotgun quarterback), or during a kick play, would restart a running play.
    if (G::ballSnapped || G::shotGunSnapped || G::extraPointSnapped || G::extraPointKicked ||
        G::gameTackled || G::kickReturn || G::kickOff)
        return;
    // The flags tested above can all be clear once the game is over, so the result window itself
    // also blocks the snap.
    if (windowGameOver && windowGameOver->activeInHierarchy()) return;
    // Runs ahead of this function's first write, so it sees the match as the press found it.
    matchInvariants::atScrimmageSnap(*this);
    // Results such as a touchback or a turnover move lineOfScrimmage later, so the spot of this
    // snap is copied now.
    G::startingYardage = G::lineOfScrimmage;
    // tackledComputer skips afterTackle while this flag is set. Left over from an earlier play, it
    // would keep this play's tackle from counting a down.
    G::fumble = false;
    G::touchback = false;  // a punt's touchback is read until the next snap
    show(buttonSnap, false);
    show(buttonSprint, true);
    // instantReplay also watches this flag: its rise starts a new tape and its fall ends the
    // recording.
    G::ballSnapped = true;
    playSoundQBHut();
    if (G::onOffense) {
        show(buttonSpin, true);
        show(buttonBigHit, false);
        if (G::passPlay)
            for (ObjectRef* b : {&buttonX, &buttonY, &buttonZ}) show(*b, true);
        // In the shotgun the quarterback takes over in shotgunSnapped, once the ball has reached
        // him. On an extra point he is only tagged, and no carrier is set here.
        if (!G::shotgun && !G::extraPoint) focusQB();
        if (G::shotgun) G::shotGunSnapped = true;
        if (G::extraPoint) {
            tag(playerQB, tags::kPlayer);
            G::extraPointSnapped = true;
            // The slider is read once, at the press, so where it moves afterwards does not change
            // this kick.
            G::extraPointAccurate = extraPointFromSlider();
        }
    } else {
        show(buttonSpin, false);
        show(buttonBigHit, true);
        // The user steers the linebacker in every formation, while the computer quarterback
        // becomes the carrier here only on an ordinary snap.
        focusLB2();
        if (!G::shotgun && !G::extraPoint) focusComputerQB();
        if (G::extraPoint) {
            tag(computerQB, tags::kComputerPlayer);
            G::extraPointSnapped = true;
        }
    }
}

// The marker must lie strictly inside the good zone.
bool gameScript::extraPointFromSlider() const {
    // With a slider part missing there is nothing to measure, so the earlier verdict stands.
    if (!extraPointSliderGlowball || !extraPointSliderMarkerLt || !extraPointSliderMarkerRt)
        return G::extraPointAccurate;
    float x = extraPointSliderGlowball->worldPosition().x;
    // The left marker must have the smaller x, or no position passes. With markers at 2 and 5, a
    // ball at 4.9 is good and one at 5 is not.
    return x > extraPointSliderMarkerLt->worldPosition().x && x < extraPointSliderMarkerRt->worldPosition().x;
}

// Moves the ball one frame's step and returns true only on arrival, so it has to be called again
// each frame until then. The target takes the holder's height and depth but x 0, the middle of the
// field, wherever he stands sideways. Both the ball and the holder must exist.
bool gameScript::snapToHolder(const ObjectRef& holder, float speed) {
    glm::vec3 h = holder->worldPosition();
    glm::vec3 to(0.0f, h.y, h.z);
    ball->setWorldPosition(platform::moveTowards(ball->worldPosition(), to, speed * deltaTime()));
    // Close enough counts as arrived. At speed 15 and 60 frames a second a step is 0.25, so the
    // last 1.5 units are skipped.
    if (platform::distance(ball->worldPosition(), to) >= 1.5f) return false;
    G::gamePaused = false;
    G::gameTackled = false;
    G::ballSnapped = true;
    // Ends the ball's trip; ballSnapped stays set, so snapBall goes on refusing presses.
    G::shotGunSnapped = false;
    return true;
}

void gameScript::shotgunSnapped() {
    show(buttonSnap, false);
    // snapToHolder uses both without a check, so they are tested here.
    if (!ball || !playerQB) return;
    if (snapToHolder(playerQB, 15.0f)) focusQB();
}

// --- Focus on the user's players ------------------------------------------------------------

void gameScript::focusQB() {
    // Makes the quarterback the carrier. The tag, the has-ball flag and both ballCarrier
    // references change together, because different code reads each: userPass compares
    // ballCarrier, while activateSpinMove asks for the has-ball flag.
    SceneObject* qb = playerQB.get();
    playerLink::setFootsteps(qb, true);
    playerLink::releaseConstraints(qb);
    tag(playerQB, tags::kPlayer);
    playerLink::setSteered(playerTB.get(), false);
    tag(playerTB, tags::kBlocker);
    playerLink::setHasBall(qb, true);
    ballCarrier = playerQB;
    G::ballCarrier = playerQB;
    show(circlePlayerQB, true);
    for (ObjectRef* c : {&circlePlayerTB, &circlePlayerWR1, &circlePlayerWR2, &circlePlayerWR3})
        show(*c, false);
    playerLink::setAnimBool(qb, animParams::kIsControllable, true);
    playerLink::setAnimBool(qb, animParams::kRunning, false);
    for (ObjectRef* p : {&playerTB, &playerWR1, &playerWR2, &playerWR3})
        playerLink::setAnimBool(p->get(), animParams::kIsControllable, false);
    playerLink::giveStamina(qb, G::maxStamina);
}

// Shared by the hand-off and the three catches; caught adds the catch sound and hides the target
// circles. Control leaves the quarterback before the new carrier gets it, so the two are not
// steered at once. The quarterback then becomes a blocker.
void gameScript::focusUserCarrier(ObjectRef& carrier, ObjectRef& circle, bool caught) {
    SceneObject* qb = playerQB.get();
    SceneObject* p = carrier.get();
    if (caught) playSoundCatch();
    playerLink::setFootsteps(qb, false);
    playerLink::setFootsteps(p, true);
    playerLink::setSteered(qb, false);
    tag(playerQB, tags::kBlocker);
    playerLink::releaseConstraints(p);
    playerLink::setSteered(p, true);
    tag(carrier, tags::kPlayer);
    playerLink::setHasBall(p, true);
    playerLink::setControllable(p, true);
    playerLink::caughtPass(p);
    ballCarrier = carrier;
    G::ballCarrier = carrier;
    // The circles are compared by address, so the caller must pass the member itself. A copy of
    // the reference would match none of them and leave every circle hidden.
    for (ObjectRef* c :
         {&circlePlayerQB, &circlePlayerTB, &circlePlayerWR1, &circlePlayerWR2, &circlePlayerWR3})
        show(*c, c == &circle);
    if (caught)
        for (ObjectRef* c : {&circleTargetX, &circleTargetY, &circleTargetZ}) show(*c, false);
    playerLink::setAnimBool(qb, animParams::kIsControllable, false);
    playerLink::setAnimBool(p, animParams::kRunning, false);
    // The same address test picks the carrier: for focusWR2 only playerWR2 gets true, and the
    // other three get false.
    for (ObjectRef* o : {&playerTB, &playerWR1, &playerWR2, &playerWR3})
        playerLink::setAnimBool(o->get(), animParams::kIsControllable, o == &carrier);
    playerLink::giveStamina(p, G::maxStamina);
}

void gameScript::focusTB() { focusUserCarrier(playerTB, circlePlayerTB, false); }
void gameScript::focusWR1() { focusUserCarrier(playerWR1, circlePlayerWR1, true); }
void gameScript::focusWR2() { focusUserCarrier(playerWR2, circlePlayerWR2, true); }
void gameScript::focusWR3() { focusUserCarrier(playerWR3, circlePlayerWR3, true); }

// Gives the user the linebacker to steer. The ball and its carrier are left alone, since he plays
// against them.
void gameScript::focusLB2() {
    SceneObject* lb = playerLB2.get();
    playerLink::setFootsteps(lb, true);
    playerLink::setSteered(lb, true);
    tag(playerLB2, tags::kBlocker);
    playerLink::setControllable(lb, true);
}

// --- Focus on the computer's players -----------------------------------------------------------

void gameScript::focusComputerQB() {
    // Unlike focusQB this makes no steering or stamina call; it only moves the tags, the ball and
    // the circles.
    playerLink::setFootsteps(computerQB.get(), true);
    tag(computerQB, tags::kComputerPlayer);
    tag(computerTB, tags::kEnemy);
    playerLink::setHasBall(computerQB.get(), true);
    ballCarrier = computerQB;
    G::ballCarrier = computerQB;
    show(circleComputerQB, true);
    show(circleComputerTB, false);
    show(circleComputerWR1, false);
}

// The computer's hand-off: the carrier tag passes from the quarterback to the back, so one of the
// two holds it at a time.
void gameScript::focusComputerTB() {
    playerLink::setFootsteps(computerQB.get(), false);
    playerLink::setFootsteps(computerTB.get(), true);
    tag(computerQB, tags::kEnemy);
    tag(computerTB, tags::kComputerPlayer);
    playerLink::setHasBall(computerTB.get(), true);
    ballCarrier = computerTB;
    G::ballCarrier = computerTB;
    playerLink::caughtPass(computerTB.get());
    show(circleComputerTB, true);
    show(circleComputerQB, false);
    show(circleComputerWR1, false);
}

// One routine for both receivers. With wr1 false the catch sound and the circle changes are left
// out, so the circles stay as they were.
void gameScript::focusComputerReceiver(ObjectRef& receiver, bool wr1) {
    SceneObject* r = receiver.get();
    if (wr1) playSoundCatch();
    playerLink::setFootsteps(computerQB.get(), false);
    playerLink::setFootsteps(r, true);
    if (wr1) playerLink::setHasBall(computerQB.get(), false);
    tag(computerQB, tags::kEnemy);
    tag(receiver, tags::kComputerPlayer);
    playerLink::setHasBall(r, true);
    ballCarrier = receiver;
    G::ballCarrier = receiver;
    if (wr1) {
        show(circleComputerWR1, true);
        show(circleComputerQB, false);
        show(circleComputerTB, false);
    }
    // Straight for the user's end zone.
    glm::vec3 at = where(receiver);
    // The user's goal line is at z 0, so a target at -3 lies beyond it and the run carries across
    // the line. His x is kept, which makes the path straight.
    playerLink::addWaypoint(r, {at.x, at.y, -3.0f});
    playerLink::caughtPass(r);
    // The flight is over once a receiver has the ball.
    G::ballPassed = false;
}

void gameScript::focusComputerWR1() { focusComputerReceiver(computerWR1, true); }
void gameScript::focusComputerWR3() { focusComputerReceiver(computerWR3, false); }

// --- Passes ----------------------------------------------------------------------------------------

void gameScript::userPass(bool& targetFlag) {
    // Only a live pass play with the ball still in the quarterback's hands can throw.
    if (!G::onOffense || !G::passPlay || !G::ballSnapped || G::ballPassed || G::gameTackled || !playerQB ||
        ballCarrier != playerQB)
        return;
    SceneObject* qb = playerQB.get();
    // From here until a catch the user steers none of the offense; focusUserCarrier hands control
    // to the receiver.
    playerLink::setSteered(qb, false);
    playerLink::setControllable(qb, false);
    // The ball has left his hands: nobody holds it while it flies.
    playerLink::setHasBall(qb, false);
    // With no carrier, the guard above turns away a second throw, and ballPassed set below does
    // the same.
    ballCarrier = nullptr;
    G::ballCarrier = nullptr;
    // The flag is the caller's ballPassedToX, Y or Z. It records the intended receiver until
    // ballInAir completes the pass to him.
    targetFlag = true;
    if (ball) {
        // Detached first, so the ball no longer moves with whatever carried it and can fly on its
        // own.
        ball->setParent(nullptr);
        glm::vec3 q = qb->worldPosition();
        ball->setWorldPosition({q.x, 6.0f, q.z});
    }
    // Nobody keeps the carrier's tag while the ball flies; the catch gives it to the receiver.
    for (ObjectRef* p : {&playerQB, &playerTB, &playerWR1, &playerWR2, &playerWR3}) tag(*p, tags::kBlocker);
    G::ballPassed = true;
    G::canPass = false;
    for (ObjectRef* b : {&buttonX, &buttonY, &buttonZ}) show(*b, false);
    // The attempt counts at the throw and the completion in ballInAir, so an incomplete pass needs
    // no count of its own.
    G::statsPassAttempts += 1;
}

void gameScript::passedToX() { userPass(ballPassedToX); }
void gameScript::passedToY() { userPass(ballPassedToY); }
void gameScript::passedToZ() { userPass(ballPassedToZ); }

// Has no guard like the one in userPass, so the caller decides when a throw is allowed. The steps
// otherwise match: flag the target, free the ball, clear the carrier and reset the tags.
void gameScript::computerPass(bool& targetFlag) {
    targetFlag = true;
    if (ball) ball->setParent(nullptr);
    ballCarrier = nullptr;
    G::ballCarrier = nullptr;
    playerLink::setHasBall(computerQB.get(), false);
    glm::vec3 q = where(computerQB);
    // The ball starts from height 2, against 6 for the user's throw.
    placeBall(q.x, 2.0f, q.z);
    for (ObjectRef* p : {&computerWR1, &computerWR2, &computerWR3, &computerTB, &computerQB})
        tag(*p, tags::kEnemy);
    G::ballPassed = true;
    G::canPass = false;
}

void gameScript::passedToBotX() { computerPass(ballPassedToBotX); }
void gameScript::passedToBotZ() { computerPass(ballPassedToBotZ); }

// Flies the ball one frame toward the target circle and settles the pass near it. Within 3 units
// of the circle a receiver who is also within 3 can catch, after any defender has had his chance.
// If he is farther away the ball flies on, and within 1 unit it falls incomplete.
void gameScript::ballInAir(ObjectRef targetCircle, ObjectRef targetPlayer) {
    if (!ball || !targetCircle || !targetPlayer) return;
    ballSpeed = 12.0f;
    glm::vec3 aim = targetCircle->worldPosition();
    // At 60 frames a second this is a step of 0.2 units.
    ball->setWorldPosition(platform::moveTowards(ball->worldPosition(), aim, 12.0f * deltaTime()));
    float d1 = platform::distance(ball->worldPosition(), aim);
    if (d1 >= 3.0f) return;
    float d2 = platform::distance(targetPlayer->worldPosition(), aim);
    if (d2 < 3.0f) {
        // Must come before the catch code below, which would otherwise complete a pass that the
        // contest has already settled.
        if (G::onOffense && rules::pro() && contestUserPass(aim)) return;
        if (!G::onOffense) {
            player = scene().find("playerLB2");
            // A linebacker who cannot be found counts as a huge distance away, so he never reaches
            // the ball.
            float d3 = player ? platform::distance(player->worldPosition(), aim) : 1e9f;
            auto contest = [&](bool flag, void (gameScript::*complete)()) {
                if (!flag) return;
                if (d3 < 3.0f) {
                    // The roll is drawn only when the linebacker is within reach; otherwise no
                    // random number is used up here.
                    int r = engine().random().range(1, 10);
                    const difficulty::difficultyRow& level = difficulty::row(G::difficulty);
                    // A higher threshold means fewer interceptions: with 7 a roll of 8 takes the
                    // ball and a roll of 7 does not.
                    if (r > (rules::pro() ? level.proLinebackerAbove : level.interceptionAbove)) {
                        G::interception = true;
                        // On a conversion try under Pro rules the interception just ends the try,
                        // so this is tested before the run back.
                        if (rules::pro() && G::conversionAttempt)
                            computerConversion(false);
                        else if (rules::pro())
                            startRunBack(false);
                        else
                            interception();
                        G::ballPassed = false;
                        playSoundCrowd();
                        return;
                    }
                }
                // Reached when the linebacker has not intercepted. A failed pass returns before
                // complete, so no receiver becomes the carrier.
                if (rules::pro() && computerPassFails(aim)) {
                    computerPassIncomplete();
                    return;
                }
                (this->*complete)();
                G::ballPassed = false;
            };
            contest(ballPassedToBotZ, &gameScript::focusComputerWR3);
            // An interception of the first flag ends the flight for both.
            if (!G::interception) contest(ballPassedToBotX, &gameScript::focusComputerWR1);
        }
        // Each flag is cleared once used, or the next call would count the same completion again.
        // X, Y and Z stand for WR1, WR2 and WR3.
        if (ballPassedToX) {
            G::statsCompletions += 1;
            focusWR1();
            ballPassedToX = false;
        }
        if (ballPassedToY) {
            G::statsCompletions += 1;
            focusWR2();
            ballPassedToY = false;
        }
        if (ballPassedToZ) {
            G::statsCompletions += 1;
            focusWR3();
            ballPassedToZ = false;
        }
        // Nobody held the ball in flight: whoever caught it holds it alone.
        matchInvariants::oneCarrierAtMost(*this);
    }
    // The ball needs about a sixth of a second from 3 units to 1, which gives a late receiver time
    // to arrive before the pass is ruled incomplete.
    if (d1 < 1.0f && d2 > 3.0f) incompletePass();
}

// --- Controls -------------------------------------------------------------------------------------------

void gameScript::turnOnSprintButton() {
    show(buttonSnap, false);
    show(buttonSprint, true);
}

void gameScript::activateBigHit() {
    // After the tackle a press must not switch the hit collider on.
    if (G::gameTackled) return;
    G::bigHitPossible = true;
    show(bigHitCollider, true);
}

void gameScript::activateSpinMove() {
    // The has-ball flag picks who spins. During a pass userPass has cleared the quarterback's, so
    // a press does nothing.
    for (ObjectRef* p : {&playerQB, &playerTB, &playerWR1, &playerWR2, &playerWR3})
        if (playerLink::hasBall(p->get())) playerLink::spinMove(p->get());
}
