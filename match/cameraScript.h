// cameraScript: the match camera. After the user dismisses the opening panel
// it flies in from its scene position down to startPosition's height and past
// z = 30, then opens the kick-return page; from then on it follows the play
// from the user's side, 20 yards up: the ball on offense, the line of
// scrimmage between plays. On defense and kick coverage it frames the steered
// playerLB2 and the ball (by its ground spot while a kick flies high)
// together: it stands short of the nearer of the two
// and widens its field of view and backs off along the field, smoothly, as far
// as both need to stay clear of the screen's edges and the scoreboard, and
// narrows below the scene's view when the play is compact. Its height and
// rotation are never changed by code; it only moves and zooms, so nothing of
// the match depends on it but what the screen shows.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <vector>

class playBook;

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/value.h"

#define CAMERA_SCRIPT_FIELDS(X)                                        \
    X(platform::ObjectRef, ball, {})                                   \
    X(platform::ObjectRef, flashes1, {})                               \
    X(platform::ObjectRef, flashes2, {})                               \
    X(platform::ObjectRef, lb2, {})                                    \
    X(platform::ObjectRef, playBook, {})                               \
    X(glm::vec3, startPosition, glm::vec3(0.0f, 20.0f, 60.0f))         \
    X(platform::ObjectRef, target, {})  /* the ball, set at start */   \
    X(float, smoothTime, 0.1f)          /* seconds */                  \
    X(float, compactFieldOfView, 58.0f) /* degrees, a compact play */  \
    X(float, wideFieldOfView, 112.0f)   /* degrees, the widest */      \
    X(float, maxBackOff, 30.0f)         /* yards back at the widest */ \
    X(float, widenTime, 0.12f)          /* seconds to widen */         \
    X(float, narrowTime, 0.6f)          /* seconds to narrow again */

class cameraScript : public platform::Component {
    GRIDIRON_COMPONENT(cameraScript)
public:
    CAMERA_SCRIPT_FIELDS(GRIDIRON_DECLARE_FIELD)

    void start() override;
    void update() override;       // follows the computer's kick in the air
    void fixedUpdate() override;  // opening flight, then following play

    // The view that keeps every point clear of the screen's edges: the
    // camera's place and vertical field of view, for a camera `nearOffset`
    // yards short of the nearest point along z.
    struct framing {
        glm::vec3 position;
        float fieldOfView;
    };
    framing frameAll(std::initializer_list<glm::vec3> points, float nearOffset, float aspect) const;

private:
    void smoothToward(const glm::vec3& point);
    void zoomToward(float fieldOfView);
    glm::vec3 velocity{0.0f};
    glm::vec3 zoomVelocity{0.0f};
    float sceneFieldOfView_ = 0.0f;
    glm::vec3 lastBall_{0.0f};
    bool haveLastBall_ = false;  // the designed view, kept on offense and between plays
    platform::ComponentLink<::playBook> playBookLink_;
    // The fields of view frameAll tries and their vertical scales, kept while
    // both ends of the range stay as they are (compared bit for bit).
    struct ZoomSteps {
        bool made = false;
        std::uint32_t compact = 0, wide = 0;
        std::vector<float> fieldOfView, scaleY;
    };
    mutable ZoomSteps zoomSteps_;
};
