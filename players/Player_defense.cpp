// Blocking, coverage, pursuit and tackling, and the contact rules that make
// players collide as football players do. There is no pairing of blockers
// with defenders: a blocker drives at the nearest opponent found by tag anew
// every frame, and a tackle is health lost on contact.
#include <algorithm>

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/vecmath.h"
#include "players/Player.h"
#include "players/healthComponent.h"
#include "players/names.h"
#include "state/difficultyTable.h"
#include "state/globalScript.h"
#include "state/rules.h"

namespace {

// Depth behind his own goal line at which a dropping defender gives up the drop.
constexpr float kDropLimitUser = -8.0f;
constexpr float kDropLimitComputer = 108.0f;
// A chaser closer than this to the carrier dives at him.
constexpr float kDiveDistance = 3.0f;
// Frames a dive lasts, and the frame the diver is up and chasing again.
constexpr int kDiveFrames = 30;
constexpr int kGetUpFrames = 120;
// Frames a user blocker holds a block from the start of a contact.
constexpr int kBlockHold = 90;
constexpr int kBigHitDamage = 99999;

}  // namespace

void Player::resolveSideTags() const {
    const platform::Scene& s = scene();
    sideTags_ = {true, s.tagId(tags::kPlayer), s.tagId(tags::kBlocker), s.tagId(tags::kComputerPlayer),
                 s.tagId(tags::kEnemy)};
}

platform::SceneObject* Player::findCarrier(bool orBall) const {
    const SideTags& t = sideTags();
    platform::SceneObject* carrier = scene().findWithTag(team == 2 ? t.player : t.computerPlayer);
    if (!carrier && orBall) {
        if (ballEpoch_ != scene().structureEpoch()) {
            ball_ = scene().find("FOOTBALL");
            ballEpoch_ = scene().structureEpoch();
        }
        carrier = ball_.get();
    }
    return carrier;
}

platform::SceneObject* Player::FindClosestEnemy() {
    const glm::vec3 me = object().position;
    platform::SceneObject* best = nullptr;
    float bestD2 = 0.0f;
    const SideTags& t = sideTags();
    for (platform::SceneObject* o : scene().activeWithTag(team == 2 ? t.blocker : t.enemy)) {
        glm::vec3 d = o->position - me;
        float d2 = glm::dot(d, d);
        // Strictly closer only: on a tie the one found first stays.
        if (!best || d2 < bestD2) {
            best = o;
            bestD2 = d2;
        }
    }
    if (best) blockingTarget = best;
    return best;
}

void Player::Block() {
    platform::SceneObject* t = FindClosestEnemy();
    if (!t) blockingTarget = nullptr;  // found, it is set already
    if (t) {
        object().lookAt(t->position);
        object().position = platform::moveTowards(object().position, t->position, speed * deltaTime());
    }
    if (collisionCount > 0) --collisionCount;
    if (!globalScript::gamePaused && collisionCount >= 1) {
        setAnim(animParams::kBlocking, true);
        setAnim(animParams::kRunning, false);
    }
    if (collisionCount > 0) return;  // holding: his speed is 0 from the contact
    setAnim(animParams::kBlocking, false);
    setAnim(animParams::kRunning, true);
    revUpSpeed();
}

void Player::checkedIfBlocked() {
    if (counterBlocked > 0) --counterBlocked;
    if (counterBlocked > 10) {
        setAnim(animParams::kBlocked, true);
        return;
    }
    setAnim(animParams::kBlocked, false);
    revUpSpeed();
}

void Player::coverMan() {
    setStances(false);
    setAnim(animParams::kRunning, true);
    setAnim(animParams::kDroppingBack, false);
    if (platform::SceneObject* man = manToCover.get()) {
        // Four yards deeper than his man, between him and the defended goal.
        float deeper = team == 2 ? 4.0f : -4.0f;
        manTempNextLocation = glm::vec3(man->position.x, object().position.y, man->position.z + deeper);
        object().lookAt(manTempNextLocation);
        object().position =
            platform::moveTowards(object().position, manTempNextLocation, speed * deltaTime());
    }
    platform::SceneObject* ball = findCarrier(true);
    offensivePlayer = ball;
    if (!ball) return;
    // Coverage ends when the carrier or the thrown ball crosses the line.
    float z = ball->position.z;
    if ((team == 2 && z > globalScript::lineOfScrimmage) ||
        (team != 2 && z < globalScript::lineOfScrimmage)) {
        chasing = true;
        manToMan = false;
    }
}

void Player::dropBack() {
    setStances(false);
    setAnim(animParams::kRunning, false);
    setAnim(animParams::kDroppingBack, true);
    Step step = waypointStep(false, speed);
    float z = object().position.z;
    bool pastGoal = team == 2 ? z > kDropLimitComputer : z < kDropLimitUser;
    if (step == Step::Last || pastGoal) {
        setAnim(animParams::kDroppingBack, false);
        droppingback = false;
        chasing = true;
    }
}

void Player::blitz() {
    setStances(false);
    setAnim(animParams::kRunning, true);
    if (waypointStep(true, speed) == Step::Last) {
        blitzing = false;
        chasing = true;
    }
}

void Player::chase() {
    platform::SceneObject* t = findCarrier(true);
    targetPosAdjust = team == 2 ? 2.0f : -2.0f;
    offensivePlayer = t;
    target = t;
    if (!t) return;
    const glm::vec3 tp = t->position;
    // Two yards ahead of the carrier in the direction he is heading.
    targetPos = glm::vec3(tp.x, 0.0f, tp.z + targetPosAdjust);
    setAnim(animParams::kShuffling, false);
    setAnim(animParams::kRunning, true);
    object().position = platform::moveTowards(object().position, targetPos, speed * deltaTime());
    object().lookAt(targetPos);

    const glm::vec3 me = object().position;
    // Under Pro rules a returner in the open (a kick or a turnover run back)
    // can be brought down from any side, from behind as well.
    const bool inTheOpen =
        rules::pro() && (globalScript::kickReturn || globalScript::kickOff || globalScript::runBack);
    if (platform::distance(tp, me) < kDiveDistance && t->name != "FOOTBALL" && (tp.z < me.z || inTheOpen)) {
        targetPostitionTackle = glm::vec3(tp.x, me.y, tp.z);
        setAnim(animParams::kRunning, false);
        diveTackle();
        chasing = false;
    }
}

void Player::pursueRunBack() {
    if (globalScript::gamePaused) return;
    revUpSpeed();
    // Everyone runs flat out after a turnover, linemen too.
    speed = std::max(speed, difficulty::row(globalScript::difficulty).proChaseSpeed);
    if (tackling)
        tackle();
    else
        chase();
}

void Player::runBackBall() {
    revUpSpeed();
    setStances(false);
    setAnim(animParams::kRunning, true);
    const glm::vec3 p = object().position;
    const glm::vec3 to(p.x, p.y, kDropLimitUser);
    object().lookAt(to);
    object().position = platform::moveTowards(p, to, speed * deltaTime());
}

void Player::diveTackle() {
    for (animParams::Name p : {animParams::kIsDead, animParams::kPreSnapQB, animParams::kPreSnapDB,
                               animParams::kPreSnapRB, animParams::kRunning, animParams::kKicking,
                               animParams::kBlocking, animParams::kBlocked, animParams::kDroppingBack,
                               animParams::kShuffling, animParams::kPassing, animParams::kGetUpFromBelly})
        setAnim(p, false);
    setAnim(animParams::kTackling, true);
    tackling = true;
}

void Player::tackle() {
    object().position = platform::moveTowards(object().position, targetPostitionTackle, speed * deltaTime());
    ++counterTackle;
    if (counterTackle <= kDiveFrames) return;
    setAnim(animParams::kGetUpFromBelly, true);
    setAnim(animParams::kTackling, false);
    if (counterTackle <= kGetUpFrames) return;
    tackling = false;
    counterTackle = 0;
    setAnim(animParams::kGetUpFromBelly, false);
    chasing = true;
}

void Player::onContactBegin(platform::SceneObject& other) {
    const std::string& tag = other.tag;
    if (team == 1) {
        if (globalScript::onOffense && blocking && tag == tags::kEnemy) {
            collisionCount = kBlockHold;
            setAnim(animParams::kBlocking, true);
            speed = 0.0f;
        }
        if (!globalScript::onOffense && tag == tags::kEnemy) {
            speed = 0.0f;
            counterBlocked = counterBlockedMax;
        }
        if ((!globalScript::onOffense || globalScript::runBack) && tag == tags::kComputerPlayer) {
            int* h = carrierHealth(other);
            bool big = isControllable && globalScript::bigHitPossible && !globalScript::safety &&
                       !globalScript::touchdown;
            if (big) {
                globalScript::bigHit = true;
                if (h) *h -= kBigHitDamage;
            } else {
                if (h) *h -= strength;
                if (matchEvents* c = controller()) c->playSoundBlock();
            }
        }
    } else if (team == 2) {
        // Only a computer player at full speed is stopped: one already slowed
        // by a block is not blocked again until he has recovered.
        if (speed == topSpeed() && tag == tags::kBlocker) {
            speed = 0.0f;
            counterBlocked = counterBlockedMax;
        }
        if (tag == tags::kPlayer) {
            if (int* h = carrierHealth(other)) *h -= strength;
            if (matchEvents* c = controller()) c->playSoundBlock();
        }
    }
}

void Player::onContactEnd(platform::SceneObject& /*other*/) {
    // May go below 0, which counts as no hold.
    --collisionCount;
}
