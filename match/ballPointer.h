// ballPointer: while a play is live and the ball (or its carrier) is off
// screen, an arrow at the screen's edge points to it, with the distance in
// yards from the player the user steers on defense (from the camera's spot on
// offense). The pointer object stays active; its two children ("arrow", a
// sprite per direction, and "distance", a text) are shown and hidden.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/resources.h"
#include "platform/value.h"

class ballPointer : public platform::Component {
    GRIDIRON_COMPONENT(ballPointer)
public:
    platform::ObjectRef ball, lb2, arrow, distance;
    platform::SpriteRef spriteUp, spriteDown, spriteLeft, spriteRight;
    float margin = 44.0f;    // canvas units kept clear at the screen's edges
    float topBand = 120.0f;  // the scoreboard strip counts as off screen
    bool shown = false;
    int yards = 0;

    void start() override { update(); }
    void update() override;

private:
    void hide();
    // The scene's objects with a button, in creation order, as of its membership epoch.
    std::vector<platform::SceneObject*> buttons_;
    std::uint64_t buttonsScene_ = 0, buttonsAt_ = 0;
};

// Where on the edge of a box (min..max) a pointer toward `target` seen from
// `centre` stands, and which edge it is on (0 up, 1 down, 2 left, 3 right).
struct edgePoint {
    glm::vec2 at;
    int edge;
};
edgePoint pointerEdge(glm::vec2 centre, glm::vec2 target, glm::vec2 min, glm::vec2 max);

// The point of the edge, slid along it until the arrow (of half size
// arrowHalf) and its distance (labelHalf) meet none of the controls (boxes,
// min and max); `at` itself when nowhere on the edge is clear.
glm::vec2 pointerClearOf(glm::vec2 at, int edge, glm::vec2 min, glm::vec2 max, glm::vec2 arrowHalf,
                         glm::vec2 labelHalf, const std::vector<std::pair<glm::vec2, glm::vec2>>& controls);
