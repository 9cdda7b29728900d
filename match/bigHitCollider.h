// bigHitCollider: the big-hit window. Shown by gameScript.activateBigHit;
// 1.5 s later it hides itself and closes the window (bigHitPossible false).
#pragma once

#include "platform/component.h"

#define BIG_HIT_COLLIDER_FIELDS(X)        \
    X(float, timeMax, 1.5f) /* seconds */ \
    X(float, timeCount, 0.0f)

class bigHitCollider : public platform::Component {
    GRIDIRON_COMPONENT(bigHitCollider)
public:
    void update() override;

    BIG_HIT_COLLIDER_FIELDS(GRIDIRON_DECLARE_FIELD)
};
