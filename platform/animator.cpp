/*
 * Keeps the animation parameters and the name and age of the current state. Triggers share the
 * bool map under a "trigger:" prefix. boolParam hands out row numbers; a row caches its map entry
 * from the first set until resetTrigger erases that entry.
 */
#include "platform/animator.h"

namespace platform {

void Animator::describe(ClassBuilder<Animator>& c) { c.field("initialState", &Animator::initialState); }
GRIDIRON_DEFINE_COMPONENT(Animator, Component)

void Animator::setTrigger(const std::string& name) {
    bools_["trigger:" + name] = true;
    lastTrigger_ = name;
}

Animator::Param Animator::boolParam(std::string_view name) {
    // The same name gets the same row, and rows are never removed, so a Param keeps its meaning.
    for (std::size_t i = 0; i < params_.size(); ++i)
        if (params_[i].name == name) return {static_cast<std::uint32_t>(i)};
    ParamRow row{std::string(name), bools_.end(), false};
    if (auto it = bools_.find(name); it != bools_.end()) row.entry = it, row.bound = true;
    params_.push_back(std::move(row));
    return {static_cast<std::uint32_t>(params_.size() - 1)};
}

void Animator::bind(ParamRow& row, bool value) {
    row.entry = bools_.try_emplace(row.name, value).first;
    // The entry may already exist, set by name since the row was resolved, and try_emplace would
    // keep its old value.
    row.entry->second = value;
    row.bound = true;
}

void Animator::resetTrigger(const std::string& name) {
    auto it = bools_.find("trigger:" + name);
    if (it == bools_.end()) return;
    // Erasing leaves iterators to the entry dangling, so rows holding it are unbound first.
    for (ParamRow& row : params_)
        if (row.bound && row.entry == it) row.bound = false;
    bools_.erase(it);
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
