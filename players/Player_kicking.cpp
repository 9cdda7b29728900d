// The kick-off kicker's approach (which is what starts every kick-off), the
// extra-point kicker's walk to the ball and the touchdown celebration.
#include "platform/scene_object.h"
#include "platform/vecmath.h"
#include "players/Player.h"
#include "players/names.h"
#include "state/globalScript.h"

namespace {

constexpr float kExtraPointWalkSpeed = 2.5f;
constexpr float kCelebrationRunSpeed = 4.0f;
// The computer's scorer celebrates for a fixed time.
constexpr float kComputerCelebration = 1.0f;

}  // namespace

void Player::playKicker() {
    setStances(false);
    setAnim(animParams::kRunning, true);
    speed = speedOriginal * 0.9f;
    Step step = waypointStep(true, speed);
    if (step == Step::Advanced) {
        bool first = locationCount == 1;
        setAnim(animParams::kKicking, first);
        if (!first) setAnim(animParams::kRunning, true);
    } else if (step == Step::Last) {
        kicking = false;
        chasing = true;
        setAnim(animParams::kKicking, false);
        setAnim(animParams::kRunning, true);
    } else {
        return;
    }
    // The kick is tested only in arrival frames, and a kicker kicks once: the
    // flight flags fall back to false at the catch, so they cannot tell a later
    // arrival that the ball is already away (the return may be under way or over).
    if (kicked_) return;
    float z = object().position.z;
    float los = globalScript::lineOfScrimmage;
    if (globalScript::onOffense && z <= los + 5.0f && !globalScript::kickReturnKicked) {
        globalScript::ballSnapped = true;
        globalScript::kickReturnKicked = true;
        kicked_ = true;
    }
    if (!globalScript::onOffense && z >= los - 5.0f && !globalScript::kickOffKicked) {
        globalScript::ballSnapped = true;
        globalScript::kickOffKicked = true;
        kicked_ = true;
    }
}

void Player::playKickerExtraPoint() {
    setAnim(animParams::kPreSnapQB, false);
    setAnim(animParams::kPreSnapDB, false);
    setAnim(animParams::kPreSnapRB, false);
    setAnim(animParams::kRunning, false);
    if (locationCount >= static_cast<int>(locationsList.size())) return;  // the walk is over
    setAnim(animParams::kPreSnapWR, false);
    setAnim(animParams::kKicking, true);
    speed = kExtraPointWalkSpeed;
    Step step = waypointStep(true, kExtraPointWalkSpeed);
    if (step != Step::Advanced && step != Step::Last) return;
    if (step == Step::Last) ++locationCount;  // Advanced has moved it on already
    setAnim(animParams::kKicking, false);
    setAnim(animParams::kPreSnapWR, true);
    setAnim(animParams::kRunning, false);
    if (platform::Body* body = object().body()) body->velocity = glm::vec3(0.0f, body->velocity.y, 0.0f);
    speed = 0.0f;
}

void Player::celebrate() {
    platform::SceneObject& self = object();
    const glm::vec3 p = self.position;
    bool user = globalScript::onOffense;
    // Run on into the end zone, then celebrate on the spot.
    bool deepEnough = user ? p.z >= 104.0f : p.z <= -3.0f;
    if (!deepEnough && ++celebrationRun_ <= kMaxCelebrationRunFrames) {
        if (platform::Body* body = self.body()) body->velocity = glm::vec3(0.0f, body->velocity.y, 0.0f);
        glm::vec3 to(p.x, p.y, user ? 105.0f : -5.0f);
        self.lookAt(to);
        self.position = platform::moveTowards(p, to, kCelebrationRunSpeed * deltaTime());
        setAnim(animParams::kRunning, true);
        return;
    }
    setAnim(animParams::kRunning, false);
    setAnim(animParams::kCelebrating, true);
    touchdownTimer += deltaTime();
    if (touchdownTimer <= (user ? touchdownTime : kComputerCelebration)) return;
    setAnim(animParams::kCelebrating, false);
    celebrating = false;
    touchdownTimer = 0.0f;
    celebrationRun_ = 0;
    if (user) {
        if (!globalScript::conversionAttempt) globalScript::showTouchdownOffense = true;
    } else {
        globalScript::showTouchdownDefense = true;
    }
}
