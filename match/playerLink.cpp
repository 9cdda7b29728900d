#include "match/playerLink.h"

#include "platform/animator.h"
#include "platform/controller.h"
#include "platform/reflect.h"
#include "players/Player.h"

// A player object carries a Player (its position class); the controller calls
// it directly. An object without one (a test's stand-in that speaks the same
// operations) is reached through the component registry by operation and
// field name, the names scripts use; an object with neither ignores the call.

namespace playerLink {
namespace {

using platform::Component;
using platform::SceneObject;
using platform::Value;

Player* real(SceneObject* p) { return p ? p->get<Player>() : nullptr; }

Component* playerOf(SceneObject* p) {
    if (!p) return nullptr;
    for (auto& c : p->components())
        if (c->classInfo().findOp("huddle")) return c.get();
    return nullptr;
}

void call(SceneObject* p, const char* op, const std::vector<Value>& args = {}) {
    Component* c = playerOf(p);
    if (!c) return;
    if (const platform::OpInfo* info = c->classInfo().findOp(op)) platform::invoke(*info, c, args);
}

void setField(SceneObject* p, const char* field, const Value& v) {
    Component* c = playerOf(p);
    if (!c) return;
    if (const platform::FieldInfo* f = c->classInfo().findField(field); f && f->set) f->set(c, v);
}

}  // namespace

void huddle(SceneObject* p, float z) {
    if (Player* r = real(p)) return r->huddle(z);
    call(p, "huddle", {z});
}
void setFormation(SceneObject* p, float x, float z, const std::string& stance) {
    if (Player* r = real(p)) return r->setFormation(x, z, stance);
    call(p, "setFormation", {x, z, stance});
}
void setPlay(SceneObject* p, const std::string& play) {
    if (Player* r = real(p)) return r->setPlay(play);
    call(p, "setPlay", {play});
}
void setSpeed(SceneObject* p) {
    if (Player* r = real(p)) return r->setSpeed();
    call(p, "setSpeed");
}
void suitUp(SceneObject* p) {
    if (Player* r = real(p)) return r->suitUp();
    call(p, "suitUp");
}
void releaseConstraints(SceneObject* p) {
    if (Player* r = real(p)) return r->releaseConstraints();
    call(p, "releaseConstraints");
}
void caughtPass(SceneObject* p) {
    if (Player* r = real(p)) return r->caughtPass();
    call(p, "caughtPass");
}
void spinMove(SceneObject* p) {
    if (Player* r = real(p)) return r->spinMove();
    call(p, "spinMove");
}

bool hasBall(SceneObject* p) {
    if (Player* r = real(p)) return r->hasBall;
    Component* c = playerOf(p);
    if (!c) return false;
    const platform::FieldInfo* f = c->classInfo().findField("hasBall");
    if (!f) return false;
    Value v = f->get(c);
    return std::holds_alternative<bool>(v) && std::get<bool>(v);
}
void setHasBall(SceneObject* p, bool on) {
    if (Player* r = real(p))
        r->hasBall = on;
    else
        setField(p, "hasBall", on);
}
void setControllable(SceneObject* p, bool on) {
    if (Player* r = real(p))
        r->isControllable = on;
    else
        setField(p, "isControllable", on);
}

void addWaypoint(SceneObject* p, const glm::vec3& point) {
    if (Player* r = real(p)) return r->addWaypoint(point);
    call(p, "addWaypoint", {point});
}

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

void setAnimBool(SceneObject* p, const std::string& name, bool value) {
    if (!p) return;
    if (auto* a = p->get<platform::Animator>()) a->setBool(name, value);
}

bool callOp(SceneObject* o, const std::string& className, const std::string& op) {
    if (!o) return false;
    Component* c = o->getByClass(className);
    if (!c) return false;
    const platform::OpInfo* info = c->classInfo().findOp(op);
    if (!info || !info->params.empty()) return false;
    platform::invoke(*info, c, {});
    return true;
}

}  // namespace playerLink
