#include "match/targetLetters.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_system.h"

void targetLetters::describe(platform::ClassBuilder<targetLetters>&) {}
GRIDIRON_DEFINE_COMPONENT(targetLetters, platform::Component)

namespace {
constexpr float kTopBand = 112.0f;  // canvas units the scoreboard and the situation line take
}  // namespace

void targetLetters::placeLeader(std::size_t i, bool up, glm::vec2 circle) {
    glm::vec2 from(0.0f);
    float radius = 0.0f;
    if (up) {
        const platform::UiRect* r = buttons[i]->get<platform::UiRect>();
        from = r ? r->offset : circle;
        radius = r ? r->size.x * 0.5f : 0.0f;
        up = glm::length(circle - from) > kTargetRingSlack;
    }
    // From the ring's edge to the circle's centre, the dots evenly spaced
    // (worked out only when they show).
    glm::vec2 start(0.0f);
    if (up) {
        const glm::vec2 d = circle - from;
        const float len = glm::length(d);
        const glm::vec2 dir = len > 1e-3f ? d / len : glm::vec2(0.0f);
        start = from + dir * std::min(radius, len);
    }
    // Dots put away stay away until something switches an object on (the
    // structure epoch moves) or an object comes or goes (the membership one
    // does): till then there is nothing to do.
    const platform::Scene& s = scene();
    if (!up && dotsDown_[i].made && dotsDown_[i].structure == s.structureEpoch() &&
        dotsDown_[i].membership == s.membershipEpoch())
        return;
    for (int k = 0; k < kLeaderDots; ++k) {
        platform::SceneObject* dot = leaders[i][k].get();
        if (!dot) continue;
        if (dot->activeSelf() != up) dot->setActive(up);
        if (!up) continue;
        if (auto* r = dot->get<platform::UiRect>()) {
            r->anchor = {0.0f, 0.0f};
            r->offset = start + (circle - start) * (float(k + 1) / float(kLeaderDots));
        }
    }
    dotsDown_[i] = {!up, s.structureEpoch(), s.membershipEpoch()};
}

void targetLetters::update() {
    platform::Camera* cam = platform::mainCamera(scene());
    const platform::UiSystem ui(engine());
    const glm::vec2 root = ui.rootSize();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        platform::SceneObject* letter = letters[i].get();
        if (!letter) continue;
        const bool circleUp = circles[i] && circles[i]->activeInHierarchy();
        const bool buttonUp = buttons[i] && buttons[i]->activeInHierarchy();
        glm::vec3 screen(0.0f, 0.0f, -1.0f);
        if (circleUp && cam) screen = cam->worldToScreen(circles[i]->worldPosition());
        placeLeader(i, circleUp && buttonUp && screen.z > 0.0f, glm::vec2(screen) / ui.scale());
        const bool show = circleUp && !buttonUp && screen.z > 0.0f;
        if (letter->activeSelf() != show) letter->setActive(show);
        if (!show) continue;
        if (auto* r = letter->get<platform::UiRect>()) {
            const glm::vec2 half = r->size * 0.5f;
            glm::vec2 at =
                glm::vec2(screen) / ui.scale() + glm::vec2(kTargetLetterOffsetX, kTargetLetterOffsetY);
            r->anchor = {0.0f, 0.0f};
            // Below the scoreboard and the situation line, which a deep circle reaches.
            r->offset = {std::clamp(at.x, half.x, root.x - half.x),
                         std::clamp(at.y, half.y, root.y - kTopBand - half.y)};
        }
    }
}
