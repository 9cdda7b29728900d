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
    if (factor == 1.0f && seen_.empty()) return;
    refit();
}

void textSizer::refit() {
    factor_ = float(size_.get(engine().settings())) / 100.0f;
    const bool touch = engine().input().device == platform::Input::Device::Touch;
    for (platform::SceneObject* o : scene().objects()) {
        platform::Text* t = o->get<platform::Text>();
        if (!t) continue;
        auto [it, fresh] = seen_.try_emplace(t);
        fitted& f = it->second;
        // New, or sized again by its owner since: that is its size at 100%.
        if (fresh || t->fontSize != f.applied) {
            f = {};
            f.base = t->fontSize;
        }
        if (f.applied == t->fontSize && f.factor == factor_ && f.text == t->text &&
            f.touchText == t->touchText)
            continue;
        fit(*o, *t, f, factor_, touch);
    }
}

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
            for (int i = 0; i < 8; ++i) {
                const float mid = (lo + hi) / 2.0f;
                (fits(mid) ? lo : hi) = mid;
            }
        }
        size = lo;
    }
    t.fontSize = size;
    f.applied = size;
}
