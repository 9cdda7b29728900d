/*
 * Holds small scene effects that read shared match state and change only what is seen. The shake
 * and the celebration wait for a call, startShake or playAnimation; the particles and the
 * defender's circle follow the state every frame; the end zones are dressed once, at start. The
 * shake needs its start to have run first, since every offset is measured from the place recorded
 * there.
 */
#include "match/fieldEffects.h"

#include <cmath>
#include <string>

#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/gameOptions.h"
#include "state/globalScript.h"

using G = globalScript;

// --- Stadium shake ------------------------------------------------------------------

void stadiumShake::describe(platform::ClassBuilder<stadiumShake>& c) {
    STADIUM_SHAKE_FIELDS(GRIDIRON_REGISTER_FIELD)
    c.op("startShake", &stadiumShake::startShake);
}
GRIDIRON_DEFINE_COMPONENT(stadiumShake, platform::Component)

void stadiumShake::start() { startPlace = object().position; }
void stadiumShake::startShake() {
    // Reduced motion: the stands stay still.
    if (options::on(engine().settings(), options::Option::ReducedMotion)) return;
    // A call during a running shake does not lengthen it, because touchdownTimer is left as it is.
    startShaking = true;
}

void stadiumShake::update() {
    if (!startShaking) return;
    shakeAmount = -shakeAmount;
    // Measured from startPlace, not from the current position, so the alternating offsets never
    // add up to a drift.
    object().position = {startPlace.x + shakeAmount, startPlace.y, startPlace.z};
    touchdownTimer += deltaTime();
    if (touchdownTimer > touchdownTime) {
        // The last swing leaves the object off by shakeAmount, so it is put back exactly.
        object().position = startPlace;
        touchdownTimer = 0.0f;
        startShaking = false;
    }
}

// --- Touchdown particles --------------------------------------------------------------

void particlesTouchdown::describe(platform::ClassBuilder<particlesTouchdown>&) {}
GRIDIRON_DEFINE_COMPONENT(particlesTouchdown, platform::Component)

void particlesTouchdown::start() { ps = object().get<platform::ParticleSystem>(); }
void particlesTouchdown::update() {
    if (ps) ps->setEmission(G::touchdown);
}

// --- Celebration model ----------------------------------------------------------------

void tdCelebrationPlayer::describe(platform::ClassBuilder<tdCelebrationPlayer>& c) {
    c.op("playAnimation", &tdCelebrationPlayer::playAnimation);
}
GRIDIRON_DEFINE_COMPONENT(tdCelebrationPlayer, platform::Component)

void tdCelebrationPlayer::playAnimation() {
    // Looked up on each call, so playAnimation does not depend on a start having run; with no
    // celebration chosen, nothing plays.
    anim = object().get<platform::Animator>();
    if (anim && G::celebrationName) anim->play(*G::celebrationName);
}

// --- The user defender's circle ---------------------------------------------------------

void playerCircleDefense::describe(platform::ClassBuilder<playerCircleDefense>& c) {
    PLAYER_CIRCLE_DEFENSE_FIELDS(GRIDIRON_REGISTER_FIELD)
}
GRIDIRON_DEFINE_COMPONENT(playerCircleDefense, platform::Component)

void playerCircleDefense::update() {
    // The ball is only the fallback: a target set from elsewhere is kept for as long as it is
    // there.
    if (!target) {
        playerTagged = ball;
        if (ball) target = ball;
    }
    if (!target) return;
    platform::SceneObject& self = object();
    glm::vec3 from = self.worldPosition(), to = target->worldPosition();
    float dx = to.x - from.x, dz = to.z - from.z;
    // Right above or below the target there is no direction to turn to, so the last yaw stays.
    if (dx * dx + dz * dz < 1e-8f) return;
    // About the vertical axis only: a world yaw, less the parents' turn.
    float yaw = dmath::atan2(dx, dz) * 57.29578f;
    // With dx and dz equal and positive the world yaw is 45 degrees; under a parent turned by 30
    // the local yaw becomes 15. Adding up yaws this way holds while the parents turn about the
    // vertical axis alone.
    for (platform::SceneObject* p = self.parent(); p; p = p->parent()) yaw -= p->euler.y;
    self.euler = {0.0f, yaw, 0.0f};
}

// --- End zones ------------------------------------------------------------------------

void endzoneHome::describe(platform::ClassBuilder<endzoneHome>& c) { ENDZONE_FIELDS(GRIDIRON_REGISTER_FIELD) }
GRIDIRON_DEFINE_COMPONENT(endzoneHome, platform::Component)

void endzoneVisitors::describe(platform::ClassBuilder<endzoneVisitors>& c) {
    ENDZONE_FIELDS(GRIDIRON_REGISTER_FIELD)
}
GRIDIRON_DEFINE_COMPONENT(endzoneVisitors, platform::Component)

void endzoneBase::start() {
    // Sprite and name are read here once, so a later change of team does not show until start runs
    // again.
    spriteR = object().get<platform::SpriteRenderer>();
    // A team without art leaves the renderer without a sprite.
    endzoneSprite = engine().resources().sprite(prefix() + G::teamNamePlayer.value_or(""));
    if (spriteR) spriteR->sprite = endzoneSprite;
    // A team the user has not named yet carries its franchise's name, not the
    // editor's prompt.
    std::string name = G::teamName.value_or("");
    if (name == matchState::kDefaultTeamName) name = G::teamNamePlayer.value_or("");
    if (endzoneText)
        if (auto* t = endzoneText->get<platform::Text>()) t->text = name;
}
