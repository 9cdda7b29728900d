/*
 * Points at the ball from the rim of the screen while a snapped play runs and the ball is out of
 * view. Each frame the ball is projected into interface units; if it falls outside an inner box,
 * the line from the box's centre gives a point and an edge. That point slides along the edge until
 * arrow and label are clear of the shown buttons, and both are placed there with the distance. The
 * edge number, 0 top, 1 bottom, 2 left, 3 right, links these steps: it picks the sprite and the
 * inward direction.
 */
#include "match/ballPointer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/detmath.h"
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
    // A target on the centre gives no direction, so the pointer then goes straight down.
    if (glm::length(d) < 1e-4f) d = {0.0f, -1.0f};
    // The largest step along d that stays inside the box.
    float t = 1e9f;
    int edge = 0;
    // span is the signed way to an edge, so a negative quotient means the edge lies behind. In a
    // box from 0,0 to 100,60 with the target at 250,80, the top gives 30/50 = 0.6 and the right
    // 50/200 = 0.25; the right edge wins, at 100,42.5.
    auto limit = [&](float span, float dir, int onEdge) {
        if (std::fabs(dir) < 1e-6f) return;
        float s = span / dir;
        // The comparison is strict, so at an exact corner the edge tested first wins: top or
        // bottom before the sides.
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
    // Takes off rounding that could leave the point just outside the box.
    at = glm::clamp(at, min, max);
    return {at, edge};
}

namespace {

struct box {
    glm::vec2 min, max;
    // Boxes that only touch do not meet.
    bool meets(const box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

// The arrow and its distance standing at a point of an edge.
std::array<box, 2> pointerBoxes(glm::vec2 at, int edge, glm::vec2 arrowHalf, glm::vec2 labelHalf) {
    const glm::vec2 inward[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
    // These offsets must equal those in update(), or the clearance is tested for a label that
    // stands elsewhere.
    const glm::vec2 label = at + inward[edge] * glm::vec2(70.0f, 44.0f);
    return {box{at - arrowHalf, at + arrowHalf}, box{label - labelHalf, label + labelHalf}};
}

}  // namespace

glm::vec2 pointerClearOf(glm::vec2 at, int edge, glm::vec2 min, glm::vec2 max, glm::vec2 arrowHalf,
                         glm::vec2 labelHalf, const std::vector<std::pair<glm::vec2, glm::vec2>>& controls) {
    // Along the edge: up and down the sides, across the top and the bottom.
    const glm::vec2 along = edge >= 2 ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 0.0f);
    const float span = glm::dot(max - min, along);
    // Tries the nearest places first, in steps of 8 to either side: from x = 100 on the top edge
    // 100, 108, 92, 116, 84. The span is the whole edge, so a start in one corner can search
    // toward the other.
    for (float d = 0.0f; d <= span; d += 8.0f)
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec2 q = glm::clamp(at + along * d * sign, min, max);
            bool clear = true;
            for (const box& b : pointerBoxes(q, edge, arrowHalf, labelHalf))
                for (const auto& [lo, hi] : controls) clear = clear && !b.meets(box{lo, hi});
            if (clear) return q;
        }
    // With no free place the pointer stays where it was, over a control.
    return at;
}

// yards keeps its last value, so it is current only while shown is true.
void ballPointer::hide() {
    shown = false;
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
    // Dividing by the scale brings the projected point into the units of rootSize(), in which the
    // box is laid out.
    glm::vec2 at = glm::vec2(screen) / ui.scale();
    const glm::vec2 lo{margin, margin}, hi{root.x - margin, root.y - topBand};
    const glm::vec2 centre = (lo + hi) * 0.5f;
    // A point behind the camera projects mirrored through the centre.
    if (screen.z < 0.0f) at = centre - (at - centre);
    const bool inside = screen.z > 0.0f && at.x >= lo.x && at.x <= hi.x && at.y >= lo.y && at.y <= hi.y;
    if (inside) return hide();

    edgePoint e = pointerEdge(centre, at, lo, hi);
    // Off the controls along the edges (pause, stats, sound, the round buttons).
    // The controls meet the pointer or not whatever their order: the shown
    // ones are read off a list of the scene's buttons, kept while no object
    // or component comes or goes, instead of sorting the whole interface.
    platform::Scene& s = scene();
    // buttons_ holds bare pointers, so it must be rebuilt before use once the scene or its
    // membership changes. Visibility and position are not kept, but read each frame below.
    if (buttonsScene_ != s.instance() || buttonsAt_ != s.membershipEpoch()) {
        buttons_.clear();
        for (platform::SceneObject* o : s.objects())
            if (o->get<platform::Button>() && o->get<platform::UiRect>()) buttons_.push_back(o);
        buttonsScene_ = s.instance();
        buttonsAt_ = s.membershipEpoch();
    }
    std::vector<std::pair<glm::vec2, glm::vec2>> controls;
    for (platform::SceneObject* o : buttons_) {
        if (!o->activeInHierarchy()) continue;
        const platform::ScreenRect r = ui.screenRect(*o);
        const glm::vec2 size = r.size / ui.scale();
        // Half the screen counts as covering: on 1000 by 600, a 600 by 500 button is left out.
        // Kept in, it could leave no free place.
        if (2.0f * size.x * size.y >= root.x * root.y) continue;  // a page or a card over everything
        controls.push_back({r.min / ui.scale(), r.max() / ui.scale()});
    }
    const platform::UiRect* ar = arrow ? arrow->get<platform::UiRect>() : nullptr;
    const platform::UiRect* dr = distance ? distance->get<platform::UiRect>() : nullptr;
    e.at = pointerClearOf(e.at, e.edge, lo, hi, ar ? ar->size * 0.5f : glm::vec2(0.0f),
                          dr ? dr->size * 0.5f : glm::vec2(0.0f), controls);
    glm::vec3 from = cam->object().worldPosition();
    from = {from.x, 0.0f, from.z + 5.0f};
    // On defence the distance runs from lb2, if set, otherwise from a ground point near the
    // camera. Only x and z enter, so the ball's height does not count: 12 across and 9 along read
    // 15 yd.
    if (!G::onOffense && lb2) from = lb2->worldPosition();
    yards = static_cast<int>(dmath::lround(dmath::hypot(b.x - from.x, b.z - from.z)));
    shown = true;

    // Both tables are indexed by the edge number, so their order must follow pointerEdge().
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
