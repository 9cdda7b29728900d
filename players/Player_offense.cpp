// The offensive routines: the default walk-then-block, pass routes, the
// hand-off, both quarterbacks' drops, pre-snap motion and the two ball-carrier
// routines that end a play in a tackle, out of bounds or a score.
#include "platform/format.h"
#include "platform/scene_object.h"
#include "platform/vecmath.h"
#include "players/Player.h"
#include "players/healthComponent.h"
#include "players/names.h"
#include "state/globalScript.h"
#include "state/rules.h"

namespace {

// Sidelines; a carrier exactly on one is still in bounds.
constexpr float kSideline = 24.6f;

// A hit that takes this much health or more at once is a hard hit.
constexpr int kHardHit = 50;

bool playOver() { return globalScript::gameTackled || globalScript::touchdown || globalScript::gamePaused; }

bool outOfBounds(float x) { return x < -kSideline || x > kSideline; }

}  // namespace

int* Player::carrierHealth(platform::SceneObject& other) const {
    auto* h = other.get<healthComponent>();
    return h ? &h->health : nullptr;
}

void Player::endPlayAt(float z) {
    globalScript::lineOfScrimmage = z;
    globalScript::ballSnapped = false;
    globalScript::gameTackled = true;
}

void Player::recordGain() {
    int yards = platform::roundHalfEvenToInt(object().position.z - globalScript::startingYardage);
    if (rusher) {
        globalScript::statsRushYards += yards;
        globalScript::statsTotalYards += yards;
    }
    if (receiver) {
        globalScript::statsPassYards += yards;
        globalScript::statsTotalYards += yards;
    }
}

void Player::runPlay() {
    if (!playStarted) startPlay();
    if (playOver() || isControllable || hasBall) return;
    if (blocking) {
        Block();
        return;
    }
    setStances(false);
    setAnim(animParams::kRunning, true);
    if (waypointStep(true, speed) == Step::Last) blocking = true;
}

void Player::runRoute() {
    if (!playStarted) startPlay();
    if (playOver() || isControllable || hasBall) return;
    if (locationCount < 0 || locationCount >= static_cast<int>(locationsList.size())) return;
    const glm::vec3 w = locationsList[static_cast<std::size_t>(locationCount)];
    platform::SceneObject& self = object();

    if (!waitingForPass) {
        self.lookAt(w);
        self.position = platform::moveTowards(self.position, w, speed * deltaTime());
        setAnim(animParams::kRunning, true);
        setAnim(animParams::kSprinting, true);
    } else {
        // A waiting receiver faces his own quarterback; a waiting returner the
        // kicker once the ball is in the air.
        float yaw = globalScript::onOffense ? (globalScript::kickReturnKicked ? 0.0f : 180.0f)
                                            : (globalScript::kickOffKicked ? 180.0f : 0.0f);
        self.euler = glm::vec3(0.0f, yaw, 0.0f);
        setAnim(animParams::kRunning, false);
        setAnim(animParams::kSprinting, false);
        setAnim(animParams::kReceiving, true);
    }

    if (platform::distance(w, self.position) >= 1.0f) return;
    if (locationCount + 1 < static_cast<int>(locationsList.size())) {
        ++locationCount;
    } else {
        setAnim(animParams::kRunning, false);
        setAnim(animParams::kSprinting, false);
        setAnim(animParams::kReceiving, true);
        waitingForPass = true;
    }
}

void Player::caughtPass() {
    waitingForPass = false;
    setAnim(animParams::kReceiving, false);
    setAnim(animParams::kRunning, false);
    setAnim(animParams::kSprinting, false);
}

void Player::spinMove() {
    if (anim) anim->setTrigger("spinning");
}

void Player::handOff() {
    if (!playStarted) startPlay();
    if (playOver() || !hasBall) return;
    if (blocking) {
        Block();
        return;
    }
    setAnim(animParams::kPreSnapQB, false);
    setAnim(animParams::kRunning, true);
    // A computer quarterback stopped by a contact on his way would otherwise
    // stand with the ball for good.
    revUpSpeed();
    switch (waypointStep(true, speed)) {
        case Step::Advanced:
            globalScript::handingOff = true;
            hasBall = false;
            break;
        case Step::Last:
            blocking = true;  // a one-waypoint list: he keeps the ball and blocks
            break;
        default:
            break;
    }
}

void Player::dropBackQB() {
    if (!playStarted) startPlay();
    setStances(false);
    setAnim(animParams::kRunning, true);
    if (waypointStep(true, speed) != Step::Last) return;
    setAnim(animParams::kDroppingBackQB, false);
    setAnim(animParams::kRunning, false);
    // The throw controls show from the snap: a quarterback who threw during
    // his drop has nothing left to hand back when it ends.
    if (globalScript::ballCarrier.get() != &object()) return;
    hasBall = true;
    isControllable = true;
    setSteeredParts(true);
    releaseConstraints();
}

void Player::dropBackComputerQB() {
    if (!playStarted) startPlay();
    if (playOver() || globalScript::ballPassed) return;
    setAnim(animParams::kPreSnapQB, false);
    setAnim(animParams::kDroppingBack, true);

    // No drop may stall the play: a contact that stopped him wears off as for
    // any carrier, a hit that takes his health sacks him where he stands, and
    // a drop that lasts too long ends in a throw from where he is.
    ++dropFrames_;
    revUpSpeed();
    if (hasBall) {
        const glm::vec3 p = object().position;
        int* h = carrierHealth(object());
        if ((h && *h <= 0 && p.z > 0.0f) || outOfBounds(p.x)) {
            endPlayAt(p.z);
            return;
        }
    }

    Step step = waypointStep(false, speed * 0.75f);
    if (step == Step::Advanced || step == Step::Last || dropFrames_ >= kMaxDropFrames) {
        // He may hold on for a man to come open (Pro rules), never past the drop's end.
        if (matchEvents* c = controller(); c && !c->computerQuarterbackRead(dropFrames_ >= kMaxDropFrames))
            return;
        hasBall = false;
        setAnim(animParams::kDroppingBack, false);
        droppingback = false;
    }
}

void Player::motion() {
    setStances(false);
    setAnim(animParams::kRunning, true);
    setAnim(animParams::kDroppingBack, false);
    // Motion is straight across the field to an absolute x; the computer's
    // side is mirrored.
    float sign = team == 2 ? -1.0f : 1.0f;
    glm::vec3 p = object().position;
    glm::vec3 to = p;
    if (motioningLt) to.x = -6.0f * sign;
    if (motioningRt) to.x = 6.0f * sign;
    manTempNextLocation = to;
    object().lookAt(to);
    object().position = platform::moveTowards(p, to, speed * deltaTime());
}

void Player::carryBall() {
    if (!globalScript::onOffense) return;
    const glm::vec3 p = object().position;
    int* h = carrierHealth(object());
    if (h && *h <= 0 && p.z < 100.0f) {
        // Pro rules: the hit that brought him down was a hard one; the
        // controller draws whether he kept the ball.
        if (rules::pro() && healthBefore_ - *h >= kHardHit)
            if (matchEvents* c = controller()) c->hardHitOnCarrier();
        recordGain();
        endPlayAt(p.z);
    }
    if (h) healthBefore_ = *h;
    if (outOfBounds(p.x)) endPlayAt(p.z);
    // The score is taken once per play, however many frames pass before the
    // controller processes it.
    if (p.z >= 100.0f && !scoreLatched_) {
        scoreLatched_ = true;
        if (globalScript::conversionAttempt) {
            globalScript::conversionGood = true;
            recordGain();
        } else {
            globalScript::touchdown = true;
            recordGain();
            celebrating = true;
        }
        setSteeredParts(false);
    }
}

void Player::carryBallComputer() {
    if (!hasBall || globalScript::onOffense) return;
    const glm::vec3 p = object().position;
    int* h = carrierHealth(object());
    if (h && *h <= 0 && p.z > 0.0f) endPlayAt(p.z);
    if (outOfBounds(p.x)) endPlayAt(p.z);
    if (p.z <= 0.0f && !scoreLatched_) {
        scoreLatched_ = true;
        globalScript::touchdown = true;
        celebrating = true;
    }
    if (handingOff || globalScript::gameTackled || droppingback) return;
    revUpSpeed();
    setAnim(animParams::kRunning, true);
    waypointStep(true, speed);
}
