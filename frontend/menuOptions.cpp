/*
 * Shows stored options as labels and writes new values back on a press. The engine's settings hold
 * the values: an optionControl finds its row by script name, press stores the next value, and
 * refresh copies the stored one to the label. Controls and optionLine notes are not linked to one
 * another; they agree because they read the same settings again on update.
 */
#include "frontend/menuOptions.h"

#include <algorithm>

#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "state/gameOptions.h"
#include "state/textSizer.h"

void menuOptions::describe(platform::ClassBuilder<menuOptions>& c) {
    frontend::describeLoadingGuard(c, &menuOptions::sceneChange);
    c.op("playSoundButton", &menuOptions::playSoundButton).op("back", &menuOptions::back);
}
GRIDIRON_DEFINE_COMPONENT(menuOptions, platform::Component)

void menuOptions::playSoundButton() { frontend::playSoundButton(*this, sceneChange); }

void menuOptions::back() { frontend::guardedSceneLoad(*this, sceneChange, frontend::backTarget(engine())); }

void optionControl::describe(platform::ClassBuilder<optionControl>& c) {
    c.field("option", &optionControl::option)
        .field("direction", &optionControl::direction)
        .field("valueText", &optionControl::valueText)
        .readOnly("value", platform::ValueType::String,
                  [](const optionControl& o) { return platform::Value(o.shownValue()); })
        .op("press", &optionControl::press);
}
GRIDIRON_DEFINE_COMPONENT(optionControl, platform::Component)

std::string optionControl::shownValue() const {
    // An unknown option name gives an empty string here, and press ignores it.
    const options::OptionRow* r = options::find(option);
    return r ? options::shown(r->id, options::get(engine().settings(), r->id)) : std::string();
}

void optionControl::press() {
    const options::OptionRow* r = options::find(option);
    if (!r) return;
    // A level moves a step its way and stops at its ends; a choice steps round.
    const int now = options::get(engine().settings(), r->id);
    // With step 3, bounds 0 and 10 and direction 1, a level at 9 becomes clamp(12) = 10. For an
    // onSteps row direction plays no part.
    options::set(
        engine(), r->id,
        r->onSteps ? options::next(r->id, now) : std::clamp(now + direction * r->step, r->least, r->most));
    // Shown at once: in the paused match no update runs.
    refresh();
    // A new text size concerns other objects too, so every textSizer in the scene refits now.
    if (r->id == options::Option::TextSize)
        for (platform::SceneObject* o : scene().objects())
            if (auto* sizer = o->get<textSizer>()) sizer->refit();
}

void optionControl::refresh() {
    const std::string value = shownValue();
    // Without a Text on valueText, the control's own button carries the value.
    platform::Text* t = valueText ? valueText->get<platform::Text>() : nullptr;
    if (t) {
        // refresh runs on every update, so the label is written only when it differs.
        if (t->text != value) t->text = value;
        return;
    }
    auto* b = object().get<platform::Button>();
    if (b && b->label != value) b->label = value;
}

void optionLine::describe(platform::ClassBuilder<optionLine>& c) { c.field("option", &optionLine::option); }
GRIDIRON_DEFINE_COMPONENT(optionLine, platform::Component)

void optionLine::refresh() {
    const options::OptionRow* r = options::find(option);
    platform::Text* t = object().get<platform::Text>();
    if (!r || !t) return;
    const std::string line = options::note(r->id, options::get(engine().settings(), r->id));
    if (t->text != line) t->text = line;
}
