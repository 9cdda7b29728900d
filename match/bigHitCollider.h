// bigHitCollider: the big-hit window. Shown by gameScript.activateBigHit;
// 1.5 s later it hides itself and closes the window (bigHitPossible false).
#pragma once

#include "platform/component.h"

class bigHitCollider : public platform::Component {
    GRIDIRON_COMPONENT(bigHitCollider)
public:
    void update() override;

    float timeMax = 1.5f;  // seconds
    float timeCount = 0.0f;
};
