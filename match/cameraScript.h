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

#define CAMERA_SCRIPT_FIELDS(X)                                     \
    X(platform::ObjectRef, ball, {})                                \
    X(platform::ObjectRef, flashes1, {})                            \
    X(platform::ObjectRef, flashes2, {})                            \
    X(platform::ObjectRef, lb2, {})                                 \
    X(platform::ObjectRef, playBook, {})                            \
    X(glm::vec3, startPosition, glm::vec3(0.0f, 20.0f, 60.0f))      \
    X(platform::ObjectRef, target, {}) /* the ball, set at start */ \
    X(float, smoothTime, 0.1f)         /* seconds */

class cameraScript : public platform::Component {
    GRIDIRON_COMPONENT(cameraScript)
public:
    CAMERA_SCRIPT_FIELDS(GRIDIRON_DECLARE_FIELD)

    void start() override;
    void update() override;       // follows the computer's kick in the air
    void fixedUpdate() override;  // opening flight, then following play

private:
    void smoothToward(const glm::vec3& point);
    glm::vec3 velocity{0.0f};
    platform::ComponentLink<::playBook> playBookLink_;
};
