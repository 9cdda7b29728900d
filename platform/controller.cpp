/*
 * Turns stick and sprint input into movement, stamina and step sounds for one scene object, a
 * frame at a time. The controller asks the input component for a steering vector, turns it by the
 * camera's yaw, and applies the resulting speed to the object's world position and heading. It
 * then passes its moving and sprinting state to the animator. Step sounds share no state with
 * this: they come from the change in the object's position between consecutive frames.
 */
#include "platform/controller.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/animator.h"
#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace platform {

namespace {

// Yaw of an object in the world: children turn with their parents.
float worldYaw(const SceneObject& o) {
    // Sums the y angles up the parent chain, which is why a turn added to the object's own yaw
    // changes its world yaw by the same amount.
    float yaw = o.euler.y;
    for (SceneObject* a = o.parent(); a; a = a->parent()) yaw += a->euler.y;
    return yaw;
}

// Signed difference b - a folded into (-180, 180].
float angleDelta(float a, float b) {
    // From 350 to 10 the remainder is -340, which folds to 20, so a turn takes the short way
    // round.
    float d = dmath::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace

// --- ControllerInput ---------------------------------------------------------

void ControllerInput::describe(ClassBuilder<ControllerInput>& c) {
    c.field("deadZone", &ControllerInput::deadZone);
    c.field("sprintControl", &ControllerInput::sprintControl);
}
GRIDIRON_DEFINE_COMPONENT(ControllerInput, Component)

glm::vec2 ControllerInput::steering() const {
    if (!enabled()) return glm::vec2(0.0f);
    glm::vec2 s = engine().input().stick;
    // A NaN would fail both length tests below and end up in the object's position.
    if (!std::isfinite(s.x) || !std::isfinite(s.y)) return glm::vec2(0.0f);
    float len = glm::length(s);
    if (len <= deadZone) return glm::vec2(0.0f);
    if (len > 1.0f) s /= len;
    return s;
}

bool ControllerInput::sprintHeld() const { return enabled() && engine().input().held(sprintControl); }

// --- CharacterController -----------------------------------------------------

void CharacterController::describe(ClassBuilder<CharacterController>& c) {
    c.field("walkSpeed", &CharacterController::walkSpeed);
    c.field("sprintFactor", &CharacterController::sprintFactor);
    c.field("turnSpeed", &CharacterController::turnSpeed);
    c.field("maxStamina", &CharacterController::maxStamina);
    c.field("stamina", &CharacterController::stamina);
    c.field("staminaDrain", &CharacterController::staminaDrain);
    c.field("staminaRecovery", &CharacterController::staminaRecovery);
    c.field("dragTag", &CharacterController::dragTag);
    c.field("dragFactor", &CharacterController::dragFactor);
    c.readOnly("dragged", ValueType::Bool, [](const CharacterController& cc) { return Value(cc.dragged()); });
    c.readOnly("moving", ValueType::Bool, [](const CharacterController& cc) { return Value(cc.moving()); });
    c.readOnly("sprinting", ValueType::Bool,
               [](const CharacterController& cc) { return Value(cc.sprinting()); });
    c.readOnly("currentSpeed", ValueType::Float,
               [](const CharacterController& cc) { return Value(cc.currentSpeed()); });
    c.op("setMaxStamina", &CharacterController::setMaxStamina);
}
GRIDIRON_DEFINE_COMPONENT(CharacterController, Component)

void CharacterController::setMaxStamina(float value) {
    maxStamina = std::max(0.0f, value);
    stamina = maxStamina;
    exhausted_ = false;
}

void CharacterController::update() {
    const float dt = deltaTime();
    SceneObject& self = object();

    glm::vec2 stick(0.0f);
    bool sprintHeld = false;
    // Without an input component the stick stays zero, and the object stands and recovers stamina.
    if (const auto* in = self.get<ControllerInput>()) {
        stick = in->steering();
        sprintHeld = in->sprintHeld();
    }

    // Stick forward is the camera's forward on the ground plane.
    float camYaw = 0.0f;
    if (const Camera* cam = mainCamera(scene())) camYaw = worldYaw(cam->object());
    const float r = glm::radians(camYaw);
    float s, c;
    dmath::sincos(r, s, c);
    // Yaw 0 faces +z with +x to the right; yaw 90 faces +x with -z to the right.
    const glm::vec3 forward(s, 0.0f, c);
    const glm::vec3 right(c, 0.0f, -s);
    const glm::vec3 dir = right * stick.x + forward * stick.y;
    const float amount = glm::length(dir);  // 0..1: the stick is analog

    moving_ = amount > 0.0f && walkSpeed > 0.0f;
    if (stamina <= 0.0f) exhausted_ = true;
    // With a maximum of 200, sprint returns at 50. The test against zero matters when the maximum
    // is 0, where 0 >= 0 would otherwise clear the flag.
    if (exhausted_ && stamina >= 0.25f * maxStamina && stamina > 0.0f) exhausted_ = false;
    sprinting_ = moving_ && sprintHeld && !exhausted_;

    if (sprinting_) {
        stamina = std::max(0.0f, stamina - staminaDrain * dt);
        if (stamina <= 0.0f) exhausted_ = true;
    } else {
        stamina = std::min(maxStamina, stamina + staminaRecovery * dt);
    }

    dragged_ = false;
    // The tag is looked up again only when its text changes, not every frame.
    if (!dragTag.empty() && dragTag != dragTagResolved_) {
        dragTagId_ = scene().tagId(dragTag);
        dragTagResolved_ = dragTag;
    }
    if (!dragTag.empty())
        dragged_ = scene().physics().touchingAny(self, [&](const SceneObject& o) {
            return &o != &self && o.tag.id() == dragTagId_ && o.activeInHierarchy();
        });

    // At the defaults a full stick gives 6 yards per second, or 8.4 sprinting; half a stick gives
    // half of either.
    currentSpeed_ = moving_ ? walkSpeed * amount * (sprinting_ ? sprintFactor : 1.0f) : 0.0f;
    if (dragged_) currentSpeed_ *= dragFactor;
    if (moving_) {
        // Dividing by amount makes dir a unit vector, since currentSpeed_ already includes the
        // stick's length. moving_ guarantees amount is above zero.
        glm::vec3 p = self.worldPosition() + dir / amount * (currentSpeed_ * dt);
        p.y = 0.0f;  // players stay on the field
        self.setWorldPosition(p);

        // The arguments are x then z, to match forward being (sin, cos) of the yaw.
        float want = glm::degrees(dmath::atan2(dir.x, dir.z));
        float have = worldYaw(self);
        float d = angleDelta(have, want);
        float step = turnSpeed * dt;
        // At 720 degrees per second a frame turns at most 12 degrees, so a full reversal takes 15
        // frames; the clamp also prevents overshoot.
        self.euler.y += std::clamp(d, -step, step);
    }

    if (Animator* anim = self.get<Animator>()) {
        // The parameter handles belong to one animator, so they are fetched again when the object
        // has a different one.
        if (paramsOf_ != anim) {
            runningParam_ = anim->boolParam("running");
            sprintingParam_ = anim->boolParam("sprinting");
            paramsOf_ = anim;
        }
        anim->setBool(runningParam_, moving_);
        anim->setBool(sprintingParam_, sprinting_);
    }
}

// --- Footsteps ---------------------------------------------------------------

void Footsteps::describe(ClassBuilder<Footsteps>& c) {
    c.field("volume", &Footsteps::volume);
    c.field("stride", &Footsteps::stride);
    c.field("minSpeed", &Footsteps::minSpeed);
    c.readOnly("steps", ValueType::Int, [](const Footsteps& f) { return Value(f.steps()); });
}
GRIDIRON_DEFINE_COMPONENT(Footsteps, Component)

void Footsteps::update() {
    const std::uint64_t frame = engine().frameCount();
    glm::vec3 p = object().worldPosition();
    p.y = 0.0f;
    // After a pause (switched off, inactive) or a jump (placed in a huddle)
    // start measuring afresh rather than stepping for the gap.
    const float jump = 3.0f;
    bool fresh = !tracking_ || frame != lastFrame_ + 1 || glm::length(p - last_) > jump;
    float moved = fresh ? 0.0f : glm::length(p - last_);
    // Stored before the early return, so a fresh start leaves a baseline for the next frame to
    // measure from.
    last_ = p;
    lastFrame_ = frame;
    tracking_ = true;
    if (fresh) return;

    const float dt = deltaTime();
    if (dt <= 0.0f || moved / dt < minSpeed) {
        // Standing still: the next step comes a full stride after moving off.
        travelled_ = 0.0f;
        return;
    }
    travelled_ += moved;
    // A stride of zero would keep the loop below from ending.
    if (stride <= 0.0f) return;
    // The remainder carries over, so the cadence follows distance: 1.65 yards at a stride of 1.6
    // gives one step and leaves 0.05. A fast frame can give more than one step.
    while (travelled_ >= stride) {
        travelled_ -= stride;
        ++steps_;
        if (clip) engine().audio().playAtLevel(*clip, volume);
    }
}

}  // namespace platform
