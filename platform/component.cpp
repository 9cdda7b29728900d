/*
 * Forwards most of a component's work to the scene that holds its object: delayed routines are
 * scheduled and cancelled there, and switching on reports a structure change. The two base ticks
 * only set the quiet marks. Operations are looked up by name through each component's class info,
 * and a binding string is split into class and operation before that lookup.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/scene.h"

namespace platform {

const ClassInfo& Component::staticClass() {
    static const ClassInfo info = [] {
        ClassInfo i;
        i.name = "Component";
        i.type = &typeid(Component);
        return i;
    }();
    return info;
}

// Both need object_ to be set: it starts null and is not checked here.
Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // A component switched on may still owe its start hook.
    if (on && object_) object_->scene().touchStructure();
}

void Component::update() { quietUpdate_ = true; }
void Component::fixedUpdate() { quietFixed_ = true; }

void Component::endFrameTicks() {
    quietUpdate_ = true;
    // The frame pass's list leaves out components switched off, so one marked
    // while off must be seen afresh: as any structure change does.
    if (!enabled_ && object_) object_->scene().touchStructure();
}

void Component::waitSeconds(float seconds, std::function<void()> then) {
    scene().schedule(this, seconds, false, std::move(then));
}

void Component::waitFrame(std::function<void()> then) { scene().schedule(this, 0.0f, true, std::move(then)); }

void Component::stopRoutines() { scene().cancelRoutines(this); }

}  // namespace platform

namespace platform {

BoundOp findOperation(SceneObject& object, const std::string& className, const std::string& opName) {
    if (!className.empty()) {
        Component* c = object.getByClass(className);
        const OpInfo* op = c ? c->classInfo().findOp(opName) : nullptr;
        return op ? BoundOp{c, op} : BoundOp{};
    }
    // Components are tried in the object's own order, so the first wins when two offer the same
    // name.
    for (const auto& c : object.components())
        if (const OpInfo* op = c->classInfo().findOp(opName)) return {c.get(), op};
    return {};
}

bool callBinding(SceneObject& object, const std::string& binding) {
    auto dot = binding.find('.');
    // A leading dot is refused because an empty class name would make findOperation search every
    // component.
    if (dot == std::string::npos || dot == 0) return false;
    BoundOp b = findOperation(object, binding.substr(0, dot), binding.substr(dot + 1));
    if (!b || !b.op->params.empty()) return false;
    invoke(*b.op, b.self, {});
    return true;
}

}  // namespace platform
