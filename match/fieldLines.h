// fieldLines: the line of scrimmage and the line to gain drawn across the
// field, sideline to sideline, as television shows them. The two poles on the
// near sideline stay; these lines are extra. The line to gain shows only
// during a series on downs and stops at the goal line.
#pragma once

#include "platform/component.h"
#include "platform/value.h"

class fieldLines : public platform::Component {
    GRIDIRON_COMPONENT(fieldLines)
public:
    platform::ObjectRef scrimmageLine, lineToGain;  // flat quads on the ground
    void start() override { update(); }
    void update() override;
};

// The line to gain is drawn: a down of a series is on, not a kick or a try.
bool lineToGainShown();
