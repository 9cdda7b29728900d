/*
 * Lets match code act on a scene object without knowing whether it is a player or which components
 * it carries. The calls about plays, movement and the ball go through the object's Player, while
 * steering, footsteps, stamina and animation look up their own component and need no Player. A
 * null object or a missing component makes a call do nothing, so callers can pass empty slots.
 */
#include "match/playerLink.h"

#include "platform/animator.h"
#include "platform/controller.h"
#include "players/Player.h"

// A player object carries a Player (its position class); an object without
// one ignores the call.

namespace playerLink {
namespace {

using platform::SceneObject;

Player* of(SceneObject* p) { return p ? p->get<Player>() : nullptr; }

}  // namespace

void huddle(SceneObject* p, float z) {
    if (Player* r = of(p)) r->huddle(z);
}
void setFormation(SceneObject* p, float x, float z, const std::string& stance) {
    if (Player* r = of(p)) r->setFormation(x, z, stance);
}
void setPlay(SceneObject* p, const std::string& play) {
    if (Player* r = of(p)) r->setPlay(play);
}
void setSpeed(SceneObject* p) {
    if (Player* r = of(p)) r->setSpeed();
}
void suitUp(SceneObject* p) {
    if (Player* r = of(p)) r->suitUp();
}
void releaseConstraints(SceneObject* p) {
    if (Player* r = of(p)) r->releaseConstraints();
}
void caughtPass(SceneObject* p) {
    if (Player* r = of(p)) r->caughtPass();
}
void spinMove(SceneObject* p) {
    if (Player* r = of(p)) r->spinMove();
}

bool hasBall(SceneObject* p) {
    Player* r = of(p);
    return r && r->hasBall;
}
// Changes this player alone. On a handover the former carrier has to be cleared too, or
// matchInvariants::oneCarrierAtMost counts two.
void setHasBall(SceneObject* p, bool on) {
    if (Player* r = of(p)) r->hasBall = on;
}
void setControllable(SceneObject* p, bool on) {
    if (Player* r = of(p)) r->isControllable = on;
}

void addWaypoint(SceneObject* p, const glm::vec3& point) {
    if (Player* r = of(p)) r->addWaypoint(point);
}

// The list and its count are reset together, so the count cannot outlive the points it refers to.
void clearWaypoints(SceneObject* p) {
    if (Player* r = of(p)) {
        r->locationsList.clear();
        r->locationCount = 0;
    }
}

// The two components are switched independently: an object with just one of them still has that
// one set.
void setSteered(SceneObject* p, bool on) {
    if (!p) return;
    if (auto* cc = p->get<platform::CharacterController>()) cc->setEnabled(on);
    if (auto* in = p->get<platform::ControllerInput>()) in->setEnabled(on);
}

void setFootsteps(SceneObject* p, bool on) {
    if (!p) return;
    if (auto* f = p->get<platform::Footsteps>()) f->setEnabled(on);
}

void giveStamina(SceneObject* p, float maxStamina) {
    if (!p) return;
    if (auto* cc = p->get<platform::CharacterController>()) cc->setMaxStamina(maxStamina);
}

void setAnimBool(SceneObject* p, std::string_view name, bool value) {
    if (!p) return;
    if (auto* a = p->get<platform::Animator>()) a->setBool(name, value);
}

}  // namespace playerLink
