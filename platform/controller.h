// Third-person steering of the user's current player, in three parts that the
// game switches on and off per player with setEnabled:
//   CharacterController  moves its object on the ground plane, sprint and stamina
//   ControllerInput      hands it the steering input; switched off, it gets none
//   Footsteps            step sounds at a cadence while its object moves
// The three live on the same scene object.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/scene_object.h"

namespace platform {

// The input part: reads the engine's Input (virtual joystick, keys, pad).
class ControllerInput : public Component {
    GRIDIRON_COMPONENT(ControllerInput)
public:
    // Stick x right, y forward, length at most 1; zero while switched off or
    // inside the dead zone.
    glm::vec2 steering() const;
    // The held control that sprints; false while switched off.
    bool sprintHeld() const;

    float deadZone = 0.1f;
    std::string sprintControl = "sprint";
};

class CharacterController : public Component {
    GRIDIRON_COMPONENT(CharacterController)
public:
    // Yards per second at full stick; the game may set it from the player's speed.
    float walkSpeed = 6.0f;
    float sprintFactor = 1.4f;
    // Degrees per second the object turns toward its move direction.
    float turnSpeed = 720.0f;

    // Stamina in the game's units: it drains while sprinting and recovers
    // otherwise. Once empty, sprint waits until a quarter of the maximum is back,
    // so a held sprint control does not flicker on and off at zero.
    float maxStamina = 200.0f;
    float stamina = 200.0f;
    float staminaDrain = 40.0f;     // per second of sprint
    float staminaRecovery = 20.0f;  // per second otherwise

    // A tackler hanging on: while the object touches any active object tagged
    // dragTag, it moves at dragFactor of its speed. Empty tag: never slowed.
    std::string dragTag;
    float dragFactor = 1.0f;
    bool dragged() const { return dragged_; }

    // The game hands the controller its maximum on every change of control;
    // the new carrier starts with a full bar.
    void setMaxStamina(float value);

    // What the last frame did (read by tests, the renderer and the footsteps).
    bool moving() const { return moving_; }
    bool sprinting() const { return sprinting_; }
    float currentSpeed() const { return currentSpeed_; }

    void update() override;

private:
    bool moving_ = false;
    bool sprinting_ = false;
    bool exhausted_ = false;
    bool dragged_ = false;
    float currentSpeed_ = 0.0f;
    // dragTag resolved in this object's scene, for the text it had then.
    std::string dragTagResolved_;
    TagId dragTagId_;
    // The animator's "running" and "sprinting", resolved for paramsOf_.
    const Animator* paramsOf_ = nullptr;
    Animator::Param runningParam_, sprintingParam_;
};

// The footstep part. Measures how far its object moved, whoever moved it, and
// plays one step per stride while it moves faster than minSpeed.
class Footsteps : public Component {
    GRIDIRON_COMPONENT(Footsteps)
public:
    ClipRef clip;  // null: steps are counted but silent
    float volume = 0.6f;
    float stride = 1.6f;    // yards per step: about four steps a second at 6 yd/s
    float minSpeed = 0.5f;  // yards per second

    int steps() const { return steps_; }
    void update() override;

private:
    glm::vec3 last_{0.0f};
    std::uint64_t lastFrame_ = 0;
    bool tracking_ = false;
    float travelled_ = 0.0f;
    int steps_ = 0;
};

}  // namespace platform
