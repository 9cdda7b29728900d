/*
 * Each update decides whether the ball needs a pointer and, if so, places it. The ball is
 * projected to the screen and converted to canvas units, then tested against a box inset by margin
 * and topBand. Inside the box everything is hidden; outside it, pointerEdge finds where the line
 * from the box's centre to the ball leaves the box. The edge number it returns picks both the
 * arrow's sprite and the side on which the distance text stands.
 */
#include "match/ballPointer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "state/globalScript.h"

using G = globalScript;

void ballPointer::describe(platform::ClassBuilder<ballPointer>& c) {
    c.field("ball", &ballPointer::ball)
        .field("lb2", &ballPointer::lb2)
        .field("arrow", &ballPointer::arrow)
        .field("distance", &ballPointer::distance)
        .field("margin", &ballPointer::margin)
        .field("topBand", &ballPointer::topBand)
        .field("shown", &ballPointer::shown)
        .field("yards", &ballPointer::yards);
}
GRIDIRON_DEFINE_COMPONENT(ballPointer, platform::Component)

edgePoint pointerEdge(glm::vec2 centre, glm::vec2 target, glm::vec2 min, glm::vec2 max) {
    glm::vec2 d = target - centre;
    // A target on the centre gives no direction, so the pointer falls back to straight down.
    if (glm::length(d) < 1e-4f) d = {0.0f, -1.0f};
    // The largest step along d that stays inside the box.
    float t = 1e9f;
    int edge = 0;
    auto limit = [&](float span, float dir, int onEdge) {
        if (std::fabs(dir) < 1e-6f) return;
        float s = span / dir;
        // Edges behind the direction give a negative s and are skipped; the nearest remaining one
        // wins. For a box (0,0) to (200,100) with target (300,100), d is (200,50): up gives 1,
        // right gives 0.5, so the pointer stands at (200,75) on edge 3.
        if (s > 0.0f && s < t) {
            t = s;
            edge = onEdge;
        }
    };
    limit(max.y - centre.y, d.y, 0);
    limit(min.y - centre.y, d.y, 1);
    limit(min.x - centre.x, d.x, 2);
    limit(max.x - centre.x, d.x, 3);
    glm::vec2 at = centre + d * t;
    at = glm::clamp(at, min, max);
    return {at, edge};
}

void ballPointer::hide() {
    shown = false;
    // setActive is called only on a change, as this runs on each frame without a pointer.
    if (arrow && arrow->activeSelf()) arrow->setActive(false);
    if (distance && distance->activeSelf()) distance->setActive(false);
}

void ballPointer::update() {
    platform::Camera* cam = platform::mainCamera(scene());
    if (!cam || !ball || !G::cameraSet || G::gamePaused || !G::ballSnapped) return hide();
    const platform::UiSystem ui(engine());
    const glm::vec2 root = ui.rootSize();
    const glm::vec3 b = ball->worldPosition();
    glm::vec3 screen = cam->worldToScreen(b);
    glm::vec2 at = glm::vec2(screen) / ui.scale();
    const glm::vec2 lo{margin, margin}, hi{root.x - margin, root.y - topBand};
    const glm::vec2 centre = (lo + hi) * 0.5f;
    // A point behind the camera projects mirrored through the centre.
    if (screen.z < 0.0f) at = centre - (at - centre);
    const bool inside = screen.z > 0.0f && at.x >= lo.x && at.x <= hi.x && at.y >= lo.y && at.y <= hi.y;
    if (inside) return hide();

    edgePoint e = pointerEdge(centre, at, lo, hi);
    glm::vec3 from = cam->object().worldPosition();
    // cameraScript trails the ball by 5 along z, so adding 5 gives the ground spot the camera is
    // following.
    from = {from.x, 0.0f, from.z + 5.0f};
    if (!G::onOffense && lb2) from = lb2->worldPosition();
    // Height is ignored: 3 across and 4 along reads 5 yards, however high the ball is.
    yards = static_cast<int>(std::lround(std::hypot(b.x - from.x, b.z - from.z)));
    shown = true;

    // Both tables are indexed by e.edge and must keep its order: up, down, left, right.
    const platform::SpriteRef* sprites[] = {&spriteUp, &spriteDown, &spriteLeft, &spriteRight};
    const glm::vec2 inward[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
    if (arrow) {
        if (!arrow->activeSelf()) arrow->setActive(true);
        if (auto* r = arrow->get<platform::UiRect>()) {
            r->anchor = {0.0f, 0.0f};
            r->offset = e.at;
        }
        if (auto* img = arrow->get<platform::Image>()) img->sprite = *sprites[e.edge];
    }
    if (distance) {
        if (!distance->activeSelf()) distance->setActive(true);
        if (auto* r = distance->get<platform::UiRect>()) {
            r->anchor = {0.0f, 0.0f};
            // Beside the arrow, toward the middle of the screen.
            glm::vec2 step = inward[e.edge];
            r->offset = e.at + glm::vec2(step.x * 70.0f, step.y * 44.0f);
        }
        if (auto* t = distance->get<platform::Text>()) t->text = std::to_string(yards) + " yd";
    }
}
