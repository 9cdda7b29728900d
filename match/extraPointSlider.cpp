/*
 * Slides the glow ball by a fixed step each frame until the snap, taking the step's size from the
 * difficulty row unless that says to keep it.
 */
#include "match/extraPointSlider.h"

#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/difficultyTable.h"
#include "state/globalScript.h"

void extraPointSlider::describe(platform::ClassBuilder<extraPointSlider>& c) {
    EXTRA_POINT_SLIDER_FIELDS(GRIDIRON_REGISTER_FIELD)
}
GRIDIRON_DEFINE_COMPONENT(extraPointSlider, platform::Component)

void extraPointSlider::update() {
    if (globalScript::ballSnapped) return;  // the marker stops at the snap
    const float step = difficulty::row(globalScript::difficulty).extraPointStep;
    if (step != difficulty::kKeepStep) speedDifficulty = step;
    if (!glowBall || !sideLt || !sideRt) return;
    platform::SceneObject* g = glowBall.get();
    g->position.x += speed;
    if (auto* r = g->get<platform::UiRect>()) r->offset.x = g->position.x;
    // The sign is set, not flipped, so a ball still past the marker next frame keeps heading back.
    if (g->position.x > sideRt->position.x) speed = -speedDifficulty;
    if (g->position.x < sideLt->position.x) speed = speedDifficulty;
}
