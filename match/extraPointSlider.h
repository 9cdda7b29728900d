// extraPointSlider: the accuracy slider of the user's extra point. While it
// is shown and the ball is not snapped, the glow ball slides between the two
// turning points; the snap fixes the kick from where it stands (the good zone
// lies strictly between gameScript's two zone markers).
#pragma once

#include "platform/component.h"
#include "platform/value.h"

#define EXTRA_POINT_SLIDER_FIELDS(X)                                                     \
    X(platform::ObjectRef, glowBall, {})                                                 \
    X(platform::ObjectRef, sideLt, {})                                                   \
    X(platform::ObjectRef, sideRt, {})                                                   \
    X(float, speed, 1.0f)           /* signed step per frame along x, in slider units */ \
    X(float, speedDifficulty, 1.0f) /* step after a turn, from the difficulty */

class extraPointSlider : public platform::Component {
    GRIDIRON_COMPONENT(extraPointSlider)
public:
    EXTRA_POINT_SLIDER_FIELDS(GRIDIRON_DECLARE_FIELD)

    void update() override;
};
