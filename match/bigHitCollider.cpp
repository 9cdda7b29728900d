/*
 * Adds up frame time until it passes timeMax, then deactivates its object, clears the shared
 * big-hit flag and zeroes the sum for another showing.
 */
#include "match/bigHitCollider.h"

#include "platform/scene_object.h"
#include "state/globalScript.h"

void bigHitCollider::describe(platform::ClassBuilder<bigHitCollider>& c) {
    BIG_HIT_COLLIDER_FIELDS(GRIDIRON_REGISTER_FIELD)
}
GRIDIRON_DEFINE_COMPONENT(bigHitCollider, platform::Component)

void bigHitCollider::update() {
    timeCount += deltaTime();
    if (timeCount > timeMax) {
        object().setActive(false);
        globalScript::bigHitPossible = false;
        timeCount = 0.0f;
    }
}
