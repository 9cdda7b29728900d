/*
 * Moves the match's touch controls to suit the left-handed and large-button options. At start the
 * designed places are recorded; each frame the options are compared with what was last applied,
 * and a difference lays everything out again from the recorded places.
 */
#include "match/touchLayout.h"

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/ui.h"

void touchLayout::describe(platform::ClassBuilder<touchLayout>& c) {
    c.field("help", &touchLayout::help)
        .field("leftHandedHelp", &touchLayout::leftHandedHelp)
        .readOnly("mirrored", platform::ValueType::Bool,
                  [](const touchLayout& t) { return platform::Value(t.mirrored()); });
}
GRIDIRON_DEFINE_COMPONENT(touchLayout, platform::Component)

void touchLayout::start() {
    base_.clear();
    // A missing control still gets an entry, so base_ keeps the same indices as controls.
    for (const platform::ObjectRef& c : controls) {
        const platform::UiRect* r = c ? c->get<platform::UiRect>() : nullptr;
        base_.push_back(r ? place{r->anchor, r->offset, r->size} : place{});
    }
    if (const platform::Text* t = help ? help->get<platform::Text>() : nullptr)
        rightHandedHelp_ = t->touchText;
    update();
}

void touchLayout::update() {
    const platform::Settings& store = engine().settings();
    // Larger buttons are for fingers: keys and pads keep the usual places.
    const bool touch = engine().input().device == platform::Input::Device::Touch;
    const bool mirrored = leftHanded_.on(store), large = large_.on(store) && touch;
    // No layout has been applied before the first call, so that one goes through whatever the
    // options say.
    if (applied_ && mirrored == mirrored_ && large == large_applied_) return;
    apply(mirrored, large);
}

void touchLayout::apply(bool mirrored, bool large) {
    for (std::size_t i = 0; i < controls.size() && i < base_.size(); ++i) {
        platform::SceneObject* o = controls[i].get();
        platform::UiRect* r = o ? o->get<platform::UiRect>() : nullptr;
        if (!r) continue;
        // Works from the recorded place, not the current one, so flipping an option back and forth
        // does not make the controls drift.
        const place& p = base_[i];
        const bool big = large && i < largePlaces.size();
        const glm::vec2 offset = big ? largePlaces[i].offset : p.offset;
        r->size = big ? largePlaces[i].size : p.size;
        // An anchor at x = 1 with offset -90 becomes x = 0 with offset 90, the same distance from
        // the opposite edge.
        r->anchor = mirrored ? glm::vec2(1.0f - p.anchor.x, p.anchor.y) : p.anchor;
        r->offset = mirrored ? glm::vec2(-offset.x, offset.y) : offset;
    }
    if (platform::Text* t = help ? help->get<platform::Text>() : nullptr)
        t->touchText = mirrored && !leftHandedHelp.empty() ? leftHandedHelp : rightHandedHelp_;
    mirrored_ = mirrored;
    large_applied_ = large;
    applied_ = true;
}
