#include "match/targetLetters.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

std::optional<glm::vec2> targetLetters::leaderStart(glm::vec2 ring, glm::vec2 ringSize, glm::vec2 circle) {
    const glm::vec2 d = circle - ring;
    const float len = glm::length(d);
    if (len < 1e-3f) return std::nullopt;
    const glm::vec2 dir = d / len;
    // Along dir, the ring's square ends where the first of its sides is met.
    const glm::vec2 half = ringSize * 0.5f;
    float edge = std::numeric_limits<float>::max();
    if (std::abs(dir.x) > 1e-6f) edge = std::min(edge, half.x / std::abs(dir.x));
    if (std::abs(dir.y) > 1e-6f) edge = std::min(edge, half.y / std::abs(dir.y));
    // Dots a side apart along a diagonal still touch: give them that much more.
    constexpr float kRoom = float(kLeaderDots) * kLeaderDotSize * 1.415f;
    if (len - edge < kRoom) return std::nullopt;
    return ring + dir * edge;
}

void targetLetters::placeLeader(std::size_t i, bool up, glm::vec2 circle) {
    // From where the line leaves the ring's square to the circle's centre, the
    // dots evenly spaced (worked out only when they show). A circle closer to
    // the ring than a leader's room is plain to see without one, and a
    // shorter leader would heap its dots on each other and on the ring.
    glm::vec2 start(0.0f);
    if (up) {
        const platform::UiRect* r = buttons[i]->get<platform::UiRect>();
        const std::optional<glm::vec2> from =
            r ? leaderStart(r->offset, r->size, circle) : std::optional<glm::vec2>{};
        up = from.has_value();
        if (up) start = *from;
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
