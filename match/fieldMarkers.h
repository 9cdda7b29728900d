// Field markers that follow the match state every frame: the pole on the
// line to gain, the pole on the line of scrimmage and the ball's shadow.
#pragma once

#include "platform/component.h"
#include "platform/value.h"

class firstDownPole : public platform::Component {
    GRIDIRON_COMPONENT(firstDownPole)
public:
    void update() override;  // z := lineToGain, keeping x and y
};

class yardlinePole : public platform::Component {
    GRIDIRON_COMPONENT(yardlinePole)
public:
    void update() override;  // z := lineOfScrimmage, keeping x and y
};

#define FOOTBALL_SHADOW_FIELDS(X) X(platform::ObjectRef, ball, {})

class footballShadow : public platform::Component {
    GRIDIRON_COMPONENT(footballShadow)
public:
    FOOTBALL_SHADOW_FIELDS(GRIDIRON_DECLARE_FIELD)
    void start() override { update(); }
    void update() override;  // at (ball x, 0.1, ball z)
};
