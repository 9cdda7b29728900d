/*
 * Turns an animator's state and parameters into a body pose through the cues of a rig. A matching
 * whole-body celebration is returned alone. Otherwise motionsOf collects the motions showing at
 * once and poseFor layers them in a fixed order, later blocks overwriting just the fields they
 * set, so a runner who reaches keeps his striding legs. Moving a block changes which motion wins.
 */
#include "platform/gl/player_pose.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/animator.h"
#include "platform/gl/celebration_poses.h"
#include "platform/render.h"

namespace platform::gl {

namespace {

struct Motions {
    bool on[int(FigureMotion::Fallen) + 1] = {};  // by motion; Fallen is the last
    const FigureCue* stance = nullptr;
    bool operator[](FigureMotion m) const { return on[int(m)]; }
};

// Which motions the animator shows now: every cue whose state is current or
// whose bool is set, and the rig's fallback for a state no cue names.
Motions motionsOf(const FigureRig& rig, const Animator& a) {
    Motions m;
    // An empty state counts as named, so the fallback applies only to a non-empty state that no
    // cue matches.
    bool stateNamed = a.state().empty();
    for (const FigureCue& c : rig.cues) {
        bool isState = a.state() == c.name;
        stateNamed = stateNamed || isState;
        if (!isState && !a.getBool(c.name)) continue;
        m.on[int(c.motion)] = true;
        // The first active stance cue in rig order supplies the numbers.
        if (c.motion == FigureMotion::Stance && !m.stance) m.stance = &c;
    }
    if (!stateNamed) m.on[int(rig.otherStates)] = true;
    return m;
}

}  // namespace

PlayerPose poseFor(const FigureRig& rig, const Animator& a, float time, float phase) {
    PlayerPose p;
    // A touchdown celebration is a whole-body movement of its own.
    if (celebrationPose(a.state(), a.stateTime(), p)) return p;
    const Motions m = motionsOf(rig, a);
    using M = FigureMotion;
    const bool running = m[M::Run] || m[M::Sprint] || m[M::Backpedal];
    const bool down = m[M::Fallen];
    const bool diving = m[M::Dive];

    if (!running && !down && !diving && m.stance) {
        const FigureCue& s = *m.stance;
        p.hipHeight = s.hipHeight;
        p.torsoLean = s.torsoLean;
        p.thighL = p.thighR = s.thigh;
        p.kneeL = p.kneeR = s.knee;
        p.armL = p.armR = s.arm;
        p.elbow = s.elbow;
    }

    if (running) {
        // Stride frequency grows with the player's speed.
        float speed =
            std::clamp(rig.speedParameter.empty() ? 6.0f : a.getFloat(rig.speedParameter), 3.0f, 10.0f);
        bool sprint = m[M::Sprint];
        // In strides a second: speed 6 gives 1.82, a sprint at 10 gives 2.6. phase is a fraction
        // of a stride, so 0.5 shifts a figure to the opposite leg.
        float freq = 1.1f + 0.12f * speed + (sprint ? 0.3f : 0.0f);
        float s = std::sin(6.2831853f * (time * freq + phase));
        float amp = sprint ? 42.0f : 32.0f;
        if (m[M::Backpedal]) amp *= 0.6f;  // a backpedal is short-stepped
        p.thighL = amp * s;
        p.thighR = -amp * s;
        // Each knee bends as its own thigh swings back, and each arm swings against the leg on its
        // side. At s = 1 in a plain run thighL is 32, kneeL 15, kneeR 60 and armL -28.8.
        p.kneeL = 15.0f + 45.0f * std::max(0.0f, -s);
        p.kneeR = 15.0f + 45.0f * std::max(0.0f, s);
        p.armL = -amp * 0.9f * s;
        p.armR = amp * 0.9f * s;
        p.elbow = 70.0f;
        p.torsoLean = m[M::Backpedal] ? -4.0f : sprint ? 16.0f : 9.0f;
        p.hipHeight = 0.97f;
    }
    if (m[M::Reach]) {
        p.armL = p.armR = 130.0f;
        p.elbow = 10.0f;
        p.armSpread = 20.0f;
    }
    if (m[M::Block]) {
        p.torsoLean = 32.0f;
        p.hipHeight = std::min(p.hipHeight, 0.85f);
        p.armL = p.armR = 75.0f;
        p.elbow = 25.0f;
        p.armSpread = 18.0f;
        // A running blocker keeps the stride set above.
        if (!running) {
            p.thighL = 35.0f;
            p.thighR = -15.0f;
            p.kneeL = 55.0f;
            p.kneeR = 25.0f;
        }
    }
    if (m[M::Kick]) {
        // The leg swings from -30 to 90 degrees in half a second, holds, and starts over each full
        // second of the state; at 0.25 s it is at 30.
        float t = std::fmod(a.stateTime(), 1.0f);
        p.thighR = -30.0f + 120.0f * std::min(1.0f, t * 2.0f);
        p.kneeR = 10.0f;
        p.armL = 60.0f;
        p.armR = -30.0f;
    }
    if (m[M::Throw]) {
        p.armR = 150.0f;
        p.elbow = 60.0f;
    }
    if (m[M::Celebrate]) {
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
    // Comes last so that being down wins over a dive: pitch 88 and lift 0.18 replace 72 and 0.35.
    // armSpread keeps its earlier value.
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
