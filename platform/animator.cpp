#include "platform/animator.h"

namespace platform {

void Animator::describe(ClassBuilder<Animator>& c) { c.field("initialState", &Animator::initialState); }
GRIDIRON_DEFINE_COMPONENT(Animator, Component)

void Animator::setTrigger(const std::string& name) {
    bools_["trigger:" + name] = true;
    lastTrigger_ = name;
}

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::play(const std::string& s) {
    state_ = s;
    stateTime_ = 0.0f;
}

}  // namespace platform
