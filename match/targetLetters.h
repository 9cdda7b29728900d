// targetLetters: the X, Y and Z of the pass targets on the field. From the
// moment a pass play is called each target circle carries its control's
// letter just outside its ring, up and to the left (the right-hand corner
// holds the desktop key's badge after the snap), so the ring's middle and
// the receiver running into it stay in sight; after the snap the pass
// controls, rings around the circles, carry the same letter in the same place.
// A control held on screen away from its circle (a circle under the
// scoreboard or past an edge) is joined to it by a dotted leader line.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

#include "platform/component.h"
#include "platform/scene_object.h"

class targetLetters : public platform::Component {
    GRIDIRON_COMPONENT(targetLetters)
public:
    // Per target X, Y, Z: its circle on the ground, its pass control and the
    // letter shown while the control is not.
    std::array<platform::ObjectRef, 3> circles, buttons, letters;
    static constexpr int kLeaderDots = 5;
    std::array<std::array<platform::ObjectRef, kLeaderDots>, 3> leaders;

    void start() override { update(); }
    void update() override;

    // Where a leader from a ring (centre and size, canvas units) to its
    // circle starts, or nothing when the circle is too near to need one.
    static std::optional<glm::vec2> leaderStart(glm::vec2 ring, glm::vec2 ringSize, glm::vec2 circle);

private:
    void placeLeader(std::size_t i, bool up, glm::vec2 circle);
    // When each leader's dots were last all put away, by the scene's epochs.
    struct DotsDown {
        bool made = false;
        std::uint64_t structure = 0, membership = 0;
    };
    std::array<DotsDown, 3> dotsDown_{};
};

// Where a target's letter stands from the centre of its ring, canvas units.
inline constexpr float kTargetLetterOffsetX = -41.0f;
inline constexpr float kTargetLetterOffsetY = 41.0f;
// A control further than this (canvas units) from its circle's centre no
// longer rings it: the ring's inner edge is about 30 from its centre.
inline constexpr float kTargetRingSlack = 16.0f;
// A leader dot's side, canvas units.
inline constexpr float kLeaderDotSize = 9.0f;
