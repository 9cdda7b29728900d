#include "match/bigHitCollider.h"

#include "platform/scene_object.h"
#include "state/globalScript.h"

void bigHitCollider::describe(platform::ClassBuilder<bigHitCollider>& c) {
    c.field("timeMax", &bigHitCollider::timeMax).field("timeCount", &bigHitCollider::timeCount);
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
