#include "platform/gl/player_pose.h"

#include "platform/animator.h"
#include "platform/gl/celebration_poses.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform::gl {

namespace {

// The stances as rows: crouch depth and lean; linemen and backs crouch
// lowest, receivers stand tallest.
struct Stance {
    const char* name;
    float hipHeight, torsoLean, thigh, knee, arm, elbow;
};
constexpr Stance kStances[] = {
    {"preSnapRB", 0.78f, 38.0f, 42.0f, 70.0f, 30.0f, 30.0f},
    {"preSnapQB", 0.86f, 22.0f, 28.0f, 50.0f, 40.0f, 60.0f},
    {"preSnapWR", 0.92f, 20.0f, 18.0f, 32.0f, 15.0f, 35.0f},
    {"preSnapDB", 0.84f, 28.0f, 30.0f, 55.0f, 20.0f, 45.0f},
};

bool flag(const Animator& a, const char* name) { return a.getBool(name); }

}  // namespace

PlayerPose poseFor(const Animator& a, float time, float phase) {
    PlayerPose p;
    // A touchdown celebration is a whole-body movement of its own.
    if (celebrationPose(a.state(), a.stateTime(), p)) return p;
    const bool running = flag(a, "running") || flag(a, "sprinting") || flag(a, "droppingBack") ||
                         flag(a, "shuffling");
    const bool down = flag(a, "down") || flag(a, "isDead") || flag(a, "GetUpFromBelly");
    const bool diving = flag(a, "diving") || flag(a, "tackling");

    if (!running && !down && !diving) {
        for (const Stance& s : kStances)
            if (a.state() == s.name || flag(a, s.name)) {
                p.hipHeight = s.hipHeight;
                p.torsoLean = s.torsoLean;
                p.thighL = p.thighR = s.thigh;
                p.kneeL = p.kneeR = s.knee;
                p.armL = p.armR = s.arm;
                p.elbow = s.elbow;
                break;
            }
    }

    if (running) {
        // Stride frequency grows with the player's speed.
        float speed = std::clamp(a.getFloat("speedNum"), 3.0f, 10.0f);
        bool sprint = flag(a, "sprinting");
        float freq = 1.1f + 0.12f * speed + (sprint ? 0.3f : 0.0f);
        float s = std::sin(6.2831853f * (time * freq + phase));
        float amp = sprint ? 42.0f : 32.0f;
        if (flag(a, "droppingBack")) amp *= 0.6f;  // a backpedal is short-stepped
        p.thighL = amp * s;
        p.thighR = -amp * s;
        p.kneeL = 15.0f + 45.0f * std::max(0.0f, -s);
        p.kneeR = 15.0f + 45.0f * std::max(0.0f, s);
        p.armL = -amp * 0.9f * s;
        p.armR = amp * 0.9f * s;
        p.elbow = 70.0f;
        p.torsoLean = flag(a, "droppingBack") ? -4.0f : sprint ? 16.0f : 9.0f;
        p.hipHeight = 0.97f;
    }
    if (flag(a, "receiving")) {
        p.armL = p.armR = 130.0f;
        p.elbow = 10.0f;
        p.armSpread = 20.0f;
    }
    if (flag(a, "blocking") || flag(a, "blocked")) {
        p.torsoLean = 32.0f;
        p.hipHeight = std::min(p.hipHeight, 0.85f);
        p.armL = p.armR = 75.0f;
        p.elbow = 25.0f;
        p.armSpread = 18.0f;
        if (!running) {
            p.thighL = 35.0f;
            p.thighR = -15.0f;
            p.kneeL = 55.0f;
            p.kneeR = 25.0f;
        }
    }
    if (flag(a, "kicking")) {
        float t = std::fmod(a.stateTime(), 1.0f);
        p.thighR = -30.0f + 120.0f * std::min(1.0f, t * 2.0f);
        p.kneeR = 10.0f;
        p.armL = 60.0f;
        p.armR = -30.0f;
    }
    if (flag(a, "passing")) {
        p.armR = 150.0f;
        p.elbow = 60.0f;
    }
    if (flag(a, "celebrating")) {
        float s = std::sin(6.2831853f * (time * 1.6f + phase));
        p.armL = p.armR = 165.0f;
        p.armSpread = 25.0f + 10.0f * s;
        p.elbow = 5.0f;
        p.bodyLift = 0.12f * std::max(0.0f, s);
    }
    if (diving) {
        // Stretched out forward, just off the ground.
        p.bodyPitch = 72.0f;
        p.bodyLift = 0.35f;
        p.torsoLean = 5.0f;
        p.thighL = p.thighR = -8.0f;
        p.kneeL = p.kneeR = 10.0f;
        p.armL = p.armR = 170.0f;
        p.elbow = 5.0f;
    }
    if (down) {
        p.bodyPitch = 88.0f;
        p.bodyLift = 0.18f;
        p.torsoLean = 0.0f;
        p.thighL = 5.0f;
        p.thighR = -5.0f;
        p.kneeL = 20.0f;
        p.kneeR = 5.0f;
        p.armL = 150.0f;
        p.armR = 110.0f;
        p.elbow = 20.0f;
    }
    return p;
}

}  // namespace platform::gl
