/*
 * Scales the texts of a scene to the player's chosen size. Each update hands over to refit, which
 * walks the scene's objects, lets takeLabel turn a button's label into a text when the factor is
 * above 100%, and has fit choose the font size. The maps carry state between passes: the size each
 * text started from and its last fit, which button a made text belongs to, and which labels were
 * refused.
 */
#include "state/textSizer.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "platform/ui_layout.h"
#include "platform/ui_system.h"

void textSizer::describe(platform::ClassBuilder<textSizer>& c) {
    c.readOnly("factor", platform::ValueType::Float, [](const textSizer& s) {
         return platform::Value(s.factor());
     }).op("refit", &textSizer::refit);
}
GRIDIRON_DEFINE_COMPONENT(textSizer, platform::Component)

void textSizer::update() {
    const float factor = float(size_.get(engine().settings())) / 100.0f;
    // Once texts have been recorded the pass still runs at 100%, since that is what puts them back
    // to their base size.
    if (factor == 1.0f && seen_.empty()) return;
    refit();
}

void textSizer::refit() {
    factor_ = float(size_.get(engine().settings())) / 100.0f;
    const bool touch = engine().input().device == platform::Input::Device::Touch;
    const platform::UiSystem ui(engine());
    for (platform::SceneObject* o : scene().objects()) {
        // Comes before the lookup below, so a text made here is fitted in the same pass.
        if (factor_ > 1.0f) takeLabel(*o, ui, touch);
        platform::Text* t = o->get<platform::Text>();
        if (!t) continue;
        auto [it, fresh] = seen_.try_emplace(t);
        fitted& f = it->second;
        auto label = labels_.find(t);
        // A text at the address of one made here that has gone is another's.
        if (label != labels_.end() && label->second != o->get<platform::Button>()) {
            labels_.erase(label);
            label = labels_.end();
            fresh = true;
        }
        if (label != labels_.end()) {
            // A label's text follows the label, at the size the control gives it.
            if (t->text != label->second->label) t->text = label->second->label;
            // A control 40 units high gives 18; from about 67 units up the cap of 30 holds.
            const float base = std::min(30.0f, ui.screenRect(*o).size.y / ui.scale() * 0.45f);
            if (fresh || base != f.base) {
                f = {};
                f.base = base;
            }
        } else if (fresh || t->fontSize != f.applied) {
            // New, or sized again by its owner since: that is its size at 100%.
            f = {};
            // Laid out at 20 and shown at 30, a text its owner then sets to 24 gets base 24 and
            // may grow to 36 at 150%.
            f.base = t->fontSize;
        }
        if (f.applied == t->fontSize && f.factor == factor_ && f.text == t->text &&
            f.touchText == t->touchText)
            continue;
        fit(*o, *t, f, factor_, touch);
    }
}

bool textSizer::takeLabel(platform::SceneObject& o, const platform::UiSystem& ui, bool touch) {
    const platform::Button* b = o.get<platform::Button>();
    if (!b || b->label.empty() || o.get<platform::Text>() || !o.get<platform::UiRect>()) return false;
    // A refused label is not measured again until its words change.
    if (auto r = refused_.find(&o); r != refused_.end() && r->second == b->label) return false;
    for (const platform::SceneObject* c : o.children())
        if (c->get<platform::Text>()) return false;
    // A label that fills its control already (inside the frame, as a text
    // must keep) stays the control's own.
    const platform::ScreenRect box = ui.screenRect(o);
    const float border = 2.0f * platform::kFrameBorder * ui.scale();
    platform::Text probe;
    probe.text = b->label;
    probe.fontSize = std::min(30.0f, box.size.y / ui.scale() * 0.45f);
    const glm::vec2 block = platform::estimateTextBlock(probe, probe.shown(touch), box.size.x - border, ui);
    if (block.x > box.size.x - border + 0.5f || block.y > box.size.y - border + 0.5f) {
        refused_[&o] = b->label;
        return false;
    }
    auto& t = o.add<platform::Text>();
    t.text = b->label;
    t.color = glm::vec4(1.0f);
    t.fontSize = 0.0f;  // sized by the refit
    labels_[&t] = b;
    return true;
}

// Records the words and factor first, so refit can skip this text until one of them or its size
// changes.
void textSizer::fit(const platform::SceneObject& o, platform::Text& t, fitted& f, float factor, bool touch) {
    f.text = t.text;
    f.touchText = t.touchText;
    f.factor = factor;
    float size = f.base;
    if (factor > 1.0f && o.get<platform::UiRect>()) {
        const platform::UiSystem ui(engine());
        const platform::ScreenRect box = ui.screenRect(o);
        const platform::Image* im = o.get<platform::Image>();
        const float border = im && im->shown() ? 2.0f * platform::kFrameBorder * ui.scale() : 0.0f;
        const glm::vec2 room = box.size - glm::vec2(border);
        auto fits = [&](float s) {
            t.fontSize = s;
            const glm::vec2 block = platform::estimateTextBlock(t, t.shown(touch), room.x, ui);
            return block.x <= room.x + 0.5f && block.y <= room.y + 0.5f;
        };
        // The largest size up to the factor's that the box holds.
        float lo = f.base, hi = f.base * factor;
        if (fits(hi)) {
            lo = hi;
        } else {
            // Eight halvings narrow 20 to 30 down to about 0.04. Only a size that fits raises the
            // lower end, so a text too big even at its base stays at its base.
            for (int i = 0; i < 8; ++i) {
                const float mid = (lo + hi) / 2.0f;
                (fits(mid) ? lo : hi) = mid;
            }
        }
        size = lo;
    }
    // Measuring wrote trial sizes into the text, and the last may not have fitted, so the chosen
    // one is set again.
    t.fontSize = size;
    f.applied = size;
}
