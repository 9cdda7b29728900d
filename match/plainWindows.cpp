#include "match/plainWindows.h"

#include "platform/scene_object.h"

void windowBigHit::describe(platform::ClassBuilder<windowBigHit>& c) {
    c.op("closeWindow", &windowBigHit::closeWindow);
}
GRIDIRON_DEFINE_COMPONENT(windowBigHit, platform::Component)

void windowBigHit::closeWindow() { object().setActive(false); }

void windowInterception::describe(platform::ClassBuilder<windowInterception>& c) {
    c.op("closeWindow", &windowInterception::closeWindow);
}
GRIDIRON_DEFINE_COMPONENT(windowInterception, platform::Component)

void windowInterception::closeWindow() { object().setActive(false); }
