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

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
float Component::deltaTime() const { return engine().deltaTime(); }

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // A component switched on may still owe its start hook.
    if (on && object_) object_->scene().touchStructure();
}

void Component::waitSeconds(float seconds, std::function<void()> then) {
    scene().schedule(this, seconds, false, std::move(then));
}

void Component::waitFrame(std::function<void()> then) {
    scene().schedule(this, 0.0f, true, std::move(then));
}

void Component::stopRoutines() { scene().cancelRoutines(this); }

}  // namespace platform
