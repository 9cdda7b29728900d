/*
 * Slides the glow ball back and forth until the snap, one step per update, with the difficulty
 * setting the pace.
 */
#include "match/extraPointSlider.h"

#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"

void extraPointSlider::describe(platform::ClassBuilder<extraPointSlider>& c){
    EXTRA_POINT_SLIDER_FIELDS(GRIDIRON_REGISTER_FIELD)} GRIDIRON_DEFINE_COMPONENT(extraPointSlider,
                                                                                  platform::Component)

    void extraPointSlider::update() {
    if (globalScript::ballSnapped) return;  // the marker stops at the snap
    // Difficulty 4 (and any other) keeps the step it has.
    switch (globalScript::difficulty) {
        case 1:
            speedDifficulty = 0.5f;
            break;
        case 2:
            speedDifficulty = 1.0f;
            break;
        case 3:
            speedDifficulty = 1.5f;
            break;
        default:
            break;
    }
    if (!glowBall || !sideLt || !sideRt) return;
    platform::SceneObject* g = glowBall.get();
    // The new pace takes effect at the next turn, since only the turns below copy speedDifficulty
    // into speed.
    g->position.x += speed;
    if (auto* r = g->get<platform::UiRect>()) r->offset.x = g->position.x;
    // The sign is set rather than flipped, so a ball still past the marker on the next frame keeps
    // heading back.
    if (g->position.x > sideRt->position.x) speed = -speedDifficulty;
    if (g->position.x < sideLt->position.x) speed = speedDifficulty;
}
