/*
 * Three independent components, each advancing one value by the frame time and writing it to its
 * own object: an angle for the camera, a scale for a control, an alpha for the cover. The first
 * two consult the reduced-motion option every frame, so a change takes effect without a restart;
 * the fade does not ask. Each start() sets the value or the press count that the updates continue
 * from.
 */
#include "frontend/menuMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kFieldMiddleZ = 50.0f;
}  // namespace

// --- menuFlyover -------------------------------------------------------------------

void menuFlyover::describe(platform::ClassBuilder<menuFlyover>& c) {
    c.field("lapSeconds", &menuFlyover::lapSeconds)
        .field("radiusX", &menuFlyover::radiusX)
        .field("radiusZ", &menuFlyover::radiusZ)
        .field("height", &menuFlyover::height)
        .field("angle", &menuFlyover::angle);
}
GRIDIRON_DEFINE_COMPONENT(menuFlyover, platform::Component)

void menuFlyover::start() { place(); }

void menuFlyover::update() {
    if (reducedMotion_.on(engine().settings()) || lapSeconds <= 0.0f) return;
    // The test above keeps the divisor positive. A 120 second lap at 60 frames a second turns
    // about 0.00087 radians a frame; fmod keeps the angle within one lap, so it does not grow and
    // lose precision.
    angle = std::fmod(angle + kTwoPi * deltaTime() / lapSeconds, kTwoPi);
    place();
}

void menuFlyover::place() {
    const float c = std::cos(angle), s = std::sin(angle);
    platform::SceneObject& o = object();
    // With the default radii, angle 0 puts the camera at (24, 13, 50) looking at (-7.2, 0, 50).
    o.position = {radiusX * c, height, kFieldMiddleZ + radiusZ * s};
    // Across the field and a little ahead along it, so the far stands and
    // the lights fill the back of the picture.
    o.lookAt({-0.3f * radiusX * c, 0.0f, kFieldMiddleZ + 0.3f * radiusZ * s});
}

// --- buttonMotion ------------------------------------------------------------------

void buttonMotion::describe(platform::ClassBuilder<buttonMotion>& c) {
    c.field("focusScale", &buttonMotion::focusScale)
        .field("pressScale", &buttonMotion::pressScale)
        .field("pressSeconds", &buttonMotion::pressSeconds);
}
GRIDIRON_DEFINE_COMPONENT(buttonMotion, platform::Component)

void buttonMotion::start() {
    // Takes the count as it stands, so presses made before this start do not show as a new one.
    if (const auto* b = object().get<platform::Button>()) presses_ = b->presses;
}

void buttonMotion::update() {
    const auto* b = object().get<platform::Button>();
    if (!b) return;
    const float dt = deltaTime();
    // Restarts the hold on a new press. At 0.12 seconds and 60 frames a second the control aims at
    // pressScale for about seven frames.
    if (b->presses != presses_) pressed_ = pressSeconds;
    presses_ = b->presses;
    pressed_ = std::max(0.0f, pressed_ - dt);
    float target = pressed_ > 0.0f ? pressScale : b->focusShown ? focusScale : 1.0f;
    if (reducedMotion_.on(engine().settings())) {
        target = 1.0f;
        scale_ = 1.0f;
    }
    // About 90 % of the way in a tenth of a second.
    scale_ += (target - scale_) * std::min(1.0f, dt * 22.0f);
    // Easing alone only creeps toward the target; this ends it exactly there.
    if (std::fabs(scale_ - target) < 0.002f) scale_ = target;
    object().scale.x = scale_;
    object().scale.y = scale_;
}

// --- sceneFade -----------------------------------------------------------------------

void sceneFade::describe(platform::ClassBuilder<sceneFade>& c) {
    c.field("clearSeconds", &sceneFade::clearSeconds)
        .readOnly("alpha", platform::ValueType::Float,
                  [](const sceneFade& f) { return platform::Value(f.alpha()); });
}
GRIDIRON_DEFINE_COMPONENT(sceneFade, platform::Component)

void sceneFade::start() {
    // The first scene of a run has no previous name and starts clear.
    const bool entered = !engine().previousSceneName().empty() && clearSeconds > 0.0f;
    alpha_ = entered ? 1.0f : 0.0f;
    rate_ = entered ? -1.0f / clearSeconds : 0.0f;
    show();
}

void sceneFade::cover(float seconds) {
    if (seconds <= 0.0f) return;
    // Covers what is left from the present alpha: at 0.4 with 0.5 seconds to go the rate is 1.2 a
    // second, so a cover begun while still clearing also ends on time.
    rate_ = (1.0f - alpha_) / seconds;
}

void sceneFade::update() {
    if (rate_ == 0.0f) return;
    alpha_ = std::clamp(alpha_ + rate_ * deltaTime(), 0.0f, 1.0f);
    if (alpha_ <= 0.0f) rate_ = 0.0f;
    show();
}

void sceneFade::show() {
    auto* image = object().get<platform::Image>();
    if (!image) return;
    image->color.a = alpha_;
    // A clear cover is not drawn at all.
    image->setEnabled(alpha_ > 0.0f);
}
