// cameraScript: the match camera. After the user dismisses the opening panel
// it flies in from its scene position down to startPosition's height and past
// z = 30, then opens the kick-return page; from then on it follows the play
// from the user's side, 20 yards up: the ball on offense, playerLB2 on defense,
// the line of scrimmage between plays. Its rotation is never changed by code.
#pragma once

#include <glm/vec3.hpp>

class playBook;

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/value.h"

class cameraScript : public platform::Component {
    GRIDIRON_COMPONENT(cameraScript)
public:
    platform::ObjectRef ball, flashes1, flashes2, lb2, playBook;
    glm::vec3 startPosition{0.0f, 20.0f, 60.0f};
    platform::ObjectRef target;  // the ball, set at start
    float smoothTime = 0.1f;     // seconds

    void start() override;
    void update() override;       // follows the computer's kick in the air
    void fixedUpdate() override;  // opening flight, then following play

private:
    void smoothToward(const glm::vec3& point);
    glm::vec3 velocity{0.0f};
    platform::ComponentLink<::playBook> playBookLink_;
};
