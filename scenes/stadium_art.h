// The stadium around the field of the "Stadium" scene: stands on all four
// sides with a crowd that jumps when anyone scores, goalposts on both end
// lines, light towers at the corners and the two teams' sideline strips.
// Presentation only: nothing here touches play.
#pragma once

#include <glm/vec3.hpp>

#include "platform/component.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "state/gameOptions.h"

namespace scenes::stadium {

// One tier of a stand's crowd: rises and falls for a few seconds after the
// score changes or while a touchdown is celebrated, each tier a beat after
// the one below. With reduced motion the crowd stays seated.
class crowdCheer : public platform::Component {
    GRIDIRON_COMPONENT(crowdCheer)
public:
    float phase = 0.0f;      // seconds behind the front tier
    float height = 0.45f;    // yards a jump lifts the tier
    float cheerTime = 4.0f;  // seconds a score is cheered
    void start() override;
    void update() override;

private:
    glm::vec3 rest_{0.0f};
    options::Watched reducedMotion_{options::Option::ReducedMotion};
    int lastScore_ = 0;
    float cheering_ = 0.0f, clock_ = 0.0f;
};

// A team's sideline strip: dressed at start with the art of the user's team
// (team 1) or the computer's (team 2); a team without art keeps the plain
// colour.
class sidelineArt : public platform::Component {
    GRIDIRON_COMPONENT(sidelineArt)
public:
    int team = 1;
    void start() override;
};

// The goalposts' geometry, shared with the tests that fly the extra point
// through them: uprights at +-kUprightX, the crossbar kCrossbarY up, the
// uprights' tops kUprightTopY up, all on the end lines.
inline constexpr float kUprightX = 3.08f;
inline constexpr float kCrossbarY = 3.33f;
inline constexpr float kUprightTopY = 17.5f;
inline constexpr float kEndLineNear = -10.0f, kEndLineFar = 110.0f;

// Builds it all under `stadium` (the object the touchdown shake moves).
void buildStands(platform::Scene& scene, platform::SceneObject& stadium);

}  // namespace scenes::stadium
