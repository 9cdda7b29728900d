/*
 * Stores parameters in maps, with triggers kept among the bools under a prefix. Bools set by C
 * string go through a small table of map iterators, which stay valid while other entries are
 * added.
 */
#include "platform/animator.h"

#include <cstdint>
#include <cstring>

namespace platform {

void Animator::describe(ClassBuilder<Animator>& c) { c.field("initialState", &Animator::initialState); }
GRIDIRON_DEFINE_COMPONENT(Animator, Component)

void Animator::setTrigger(const std::string& name) {
    bools_["trigger:" + name] = true;
    lastTrigger_ = name;
}

void Animator::setBool(const char* name, bool value) {
    Remembered& r = remembered_[(reinterpret_cast<std::uintptr_t>(name) >> 2) % remembered_.size()];
    // The address alone proves nothing, since a reused buffer can hold another name, so the text
    // is compared too.
    if (r.name == name && std::strcmp(r.entry->first.c_str(), name) == 0) {
        r.entry->second = value;
        return;
    }
    std::string_view key(name);
    auto it = bools_.find(key);
    if (it == bools_.end())
        it = bools_.emplace(std::string(key), value).first;
    else
        it->second = value;
    r = Remembered{name, it};
}

void Animator::resetTrigger(const std::string& name) {
    // Any slot might hold the erased entry's iterator, so all are emptied; erasing nothing leaves
    // them usable.
    if (bools_.erase("trigger:" + name) > 0) remembered_.fill(Remembered{});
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
