#include "frontend/storeNotice.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "platform/ui.h"

void storeNotice::describe(platform::ClassBuilder<storeNotice>& c) { c.field("text", &storeNotice::text); }
GRIDIRON_DEFINE_COMPONENT(storeNotice, platform::Component)

// Runs after the menu's own start, which has checked the store.
void storeNotice::start() {
    text = engine().settings().takeNotice();
    if (auto* label = object().get<platform::Text>()) label->text = text;
    object().setActive(!text.empty());
}
