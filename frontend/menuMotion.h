// The front end's motion: the camera drifting over the main menu's stadium,
// controls that rise under the focus and sink when pressed, and the fade
// that covers a scene change. Presentation only: none of it touches the
// match, and with the reduced-motion option nothing moves (the fade, which
// moves nothing, stays).
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/component.h"
#include "state/gameOptions.h"

// The main menu's camera: one slow lap round the field inside the stands,
// looking across it, a lap in `lapSeconds`. With reduced motion it holds the
// lap's first view.
class menuFlyover : public platform::Component {
    GRIDIRON_COMPONENT(menuFlyover)
public:
    float lapSeconds = 120.0f;
    float radiusX = 24.0f;  // yards either side of the middle
    float radiusZ = 62.0f;  // yards along the field from its middle
    float height = 13.0f;   // yards up
    float angle = 0.0f;     // radians round the lap, 0 over the right sideline
    void start() override;
    void update() override;
    // Places the camera at `angle` on the lap, looking at the field.
    void place();

private:
    options::Watched reducedMotion_{options::Option::ReducedMotion};
};

// A menu control's motion: grows a little while the focus ring is on it and
// dips for a moment on each press, easing between.
class buttonMotion : public platform::Component {
    GRIDIRON_COMPONENT(buttonMotion)
public:
    float focusScale = 1.08f;
    float pressScale = 0.92f;
    float pressSeconds = 0.12f;  // how long a press holds the control in
    void start() override;
    void update() override;
    float shownScale() const { return scale_; }

private:
    options::Watched reducedMotion_{options::Option::ReducedMotion};
    std::uint32_t presses_ = 0;
    float pressed_ = 0.0f;  // seconds of the press-in left
    float scale_ = 1.0f;
};

// A full-screen cover above everything. A scene entered from another starts
// covered and clears in `clearSeconds`; cover(s) darkens it fully over s
// seconds, the time the delayed scene load waits anyway, so a change fades
// out and in without a frame more.
class sceneFade : public platform::Component {
    GRIDIRON_COMPONENT(sceneFade)
public:
    float clearSeconds = 0.25f;
    void start() override;
    void update() override;
    void cover(float seconds);
    float alpha() const { return alpha_; }

private:
    void show();
    float alpha_ = 0.0f;
    float rate_ = 0.0f;  // alpha per second, up when covering, down when clearing
};
