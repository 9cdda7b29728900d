// The health record every player's scene object carries. Set to 100 at every
// huddle; contacts lower the opposing ball carrier's value by the hitter's
// strength, and a carrier at 0 or less is down. Never clamped: a big hit
// takes 99999.
#pragma once

#include "platform/component.h"

#define HEALTH_COMPONENT_FIELDS(X) X(int, health, 100)

class healthComponent : public platform::Component {
    GRIDIRON_COMPONENT(healthComponent)
public:
    HEALTH_COMPONENT_FIELDS(GRIDIRON_DECLARE_FIELD)
};
