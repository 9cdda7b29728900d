/*
 * Each update overwrites the marker's position from the current match state or ball, keeping no
 * history, so a marker corrects itself on its next update.
 */
#include "match/fieldMarkers.h"

#include "platform/scene_object.h"
#include "state/globalScript.h"

void firstDownPole::describe(platform::ClassBuilder<firstDownPole>&) {}
GRIDIRON_DEFINE_COMPONENT(firstDownPole, platform::Component)

void firstDownPole::update() { object().position.z = globalScript::lineToGain; }

void yardlinePole::describe(platform::ClassBuilder<yardlinePole>&) {}
GRIDIRON_DEFINE_COMPONENT(yardlinePole, platform::Component)

void yardlinePole::update() { object().position.z = globalScript::lineOfScrimmage; }

void footballShadow::describe(platform::ClassBuilder<footballShadow>& c) {
    FOOTBALL_SHADOW_FIELDS(GRIDIRON_REGISTER_FIELD)
}
GRIDIRON_DEFINE_COMPONENT(footballShadow, platform::Component)

void footballShadow::update() {
    // With no ball linked, the shadow stays where it was.
    if (!ball) return;
    glm::vec3 b = ball->worldPosition();
    // The ball's height is dropped: a ball at (3, 8, 40) gives (3, 0.1, 40).
    object().position = {b.x, 0.1f, b.z};
}
