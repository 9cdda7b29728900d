// The shared setPlay of the position classes, and the behaviour of the three
// that add their own: playerLB2 and the user's cornerbacks.
#include "players/positions/positions.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/detmath.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/vecmath.h"
#include "players/names.h"
#include "state/globalScript.h"

namespace players {

void OffensePosition::setPlay(std::string play) { applyAssignment(*this, *table_, play); }
void DefensePosition::setPlay(std::string play) { applyAssignment(*this, *table_, play); }

void CornerbackPosition::chase() {
    platform::SceneObject* t = findCarrier(true);
    targetPosAdjust = team == 2 ? 2.0f : -2.0f;
    offensivePlayer = t;
    target = t;
    if (!t) return;
    const glm::vec3 tp = t->position;
    platform::SceneObject& self = object();
    // While a pass is in the air he runs sideways to the target's line and
    // keeps his own depth.
    targetPos = globalScript::ballPassed ? glm::vec3(tp.x, 0.0f, self.position.z)
                                         : glm::vec3(tp.x, 0.0f, tp.z + targetPosAdjust);
    setAnim(animParams::kShuffling, false);
    setAnim(animParams::kRunning, true);
    self.position = platform::moveTowards(self.position, targetPos, speed * deltaTime());
    self.lookAt(targetPos);
    if (platform::distance(tp, self.position) < 3.0f && t->name != "FOOTBALL") {
        targetPostitionTackle = glm::vec3(tp.x, self.position.y, tp.z);
        setAnim(animParams::kRunning, false);
        diveTackle();
        chasing = false;
    }
}

}  // namespace players

void playerLB2::update() {
    runDefensivePlayer();
    if (globalScript::gamePaused || globalScript::ballSnapped) return;
    // Before the snap the user may not bring him closer than two yards to the
    // line, nor past the line on a kick-off.
    float limit = globalScript::lineOfScrimmage - (globalScript::kickOff ? 0.0f : 2.0f);
    if (object().position.z > limit) object().position.z = limit;
}

void playerLB2::bigHit() {
    if (anim) anim->setTrigger("bigHit");
    float yaw = glm::radians(object().euler.y);
    float s, c;
    dmath::sincos(yaw, s, c);
    object().position += glm::vec3(s, 0.0f, c) * 0.25f;
}
