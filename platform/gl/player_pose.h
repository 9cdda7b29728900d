// Procedural poses for figures: the renderer reads a figure's animator (its
// state and parameters) through the figure's rig and draws the body in the
// matching pose.
// Presentation only: nothing here writes game state.
#pragma once

namespace platform {
class Animator;
struct FigureRig;
}  // namespace platform

namespace platform::gl {

// Angles in degrees, lengths in yards. Positive pitches lean forward.
struct PlayerPose {
    float hipHeight = 1.0f;              // hip joint above the ground when upright
    float bodyPitch = 0.0f;              // the whole figure tipped about the feet (dives, down)
    float bodyLift = 0.0f;               // raise the pivot (a dive leaves the ground)
    float torsoLean = 0.0f;              // torso about the hips
    float thighL = 0.0f, thighR = 0.0f;  // forward swing of each thigh
    float kneeL = 0.0f, kneeR = 0.0f;    // knee bend (shin back)
    float armL = 0.0f, armR = 0.0f;      // forward swing of each upper arm
    float elbow = 20.0f;                 // forearm bend
    float armSpread = 12.0f;             // arms out from the sides
    // Per-arm additions to armSpread and elbow, and the whole figure turned
    // about the vertical through its feet: what the celebrations need.
    float spreadL = 0.0f, spreadR = 0.0f;
    float elbowL = 0.0f, elbowR = 0.0f;
    float bodyYaw = 0.0f;
};

// `time` is the presentation clock in seconds (drives the stride), `phase`
// a per-player offset so the team does not run in step.
PlayerPose poseFor(const FigureRig& rig, const Animator& anim, float time, float phase);

}  // namespace platform::gl
