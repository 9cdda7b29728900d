/*
 * Steps a playWatch every frame and shows each result it reports in the object's own text widget
 * for a limited time. Scripts can call showText by name for the same effect, and both routes share
 * one timer.
 */
#include "match/resultCallout.h"

#include "platform/scene_object.h"
#include "platform/ui.h"

void resultCallout::describe(platform::ClassBuilder<resultCallout>& c) {
    c.field("showSeconds", &resultCallout::showSeconds)
        .field("shown", &resultCallout::shown)
        .field("count", &resultCallout::count)
        .field("timer", &resultCallout::timer)
        .op("showText", &resultCallout::showText);
}
GRIDIRON_DEFINE_COMPONENT(resultCallout, platform::Component)

void resultCallout::start() { setVisible(false); }

void resultCallout::setVisible(bool on) {
    shown = on;
    // The object stays active so the watch keeps running; only its widgets hide.
    if (auto* t = object().get<platform::Text>()) t->setEnabled(on);
    if (auto* i = object().get<platform::Image>()) i->setEnabled(on);
}

void resultCallout::showText(std::string text) {
    if (auto* t = object().get<platform::Text>()) t->text = std::move(text);
    // A text that replaces one still on screen gets its full time.
    timer = 0.0f;
    ++count;
    setVisible(true);
}

void resultCallout::update() {
    playResult r;
    if (watch_.step(r)) showText(calloutText(r));
    // Comes after the watch is stepped, because plays must be followed while nothing is shown.
    if (!shown) return;
    timer += deltaTime();
    if (timer >= showSeconds) setVisible(false);
}
