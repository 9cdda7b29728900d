// Small presentation components of the match: the stadium shake and the
// touchdown particles, the celebration model, the user defender's marker
// circle and the two end zones painted for the user's team.
#pragma once

#include <glm/vec3.hpp>

#include "platform/animator.h"
#include "platform/component.h"
#include "platform/render.h"
#include "platform/value.h"

#define STADIUM_SHAKE_FIELDS(X)               \
    X(glm::vec3, startPlace, glm::vec3(0.0f)) \
    X(float, shakeAmount, 0.2f)               \
    X(bool, startShaking, false)

// Jitters its object by +-shakeAmount along x every frame for 6 s after startShake.
class stadiumShake : public platform::Component {
    GRIDIRON_COMPONENT(stadiumShake)
public:
    STADIUM_SHAKE_FIELDS(GRIDIRON_DECLARE_FIELD)

    void start() override;
    void update() override;
    void startShake();

private:
    float touchdownTime = 6.0f;
    float touchdownTimer = 0.0f;
};

// Emits exactly while a touchdown is being scored.
class particlesTouchdown : public platform::Component {
    GRIDIRON_COMPONENT(particlesTouchdown)
public:
    void start() override;
    void update() override;

private:
    platform::ParticleSystem* ps = nullptr;
};

// The celebration model: plays the state named by globalScript.celebrationName.
class tdCelebrationPlayer : public platform::Component {
    GRIDIRON_COMPONENT(tdCelebrationPlayer)
public:
    void start() override { playAnimation(); }
    void playAnimation();

private:
    platform::Animator* anim = nullptr;
};

#define PLAYER_CIRCLE_DEFENSE_FIELDS(X) X(platform::ObjectRef, ball, {}) X(platform::ObjectRef, target, {})

// Turns its object about the vertical axis to face its target (the ball by default).
class playerCircleDefense : public platform::Component {
    GRIDIRON_COMPONENT(playerCircleDefense)
public:
    PLAYER_CIRCLE_DEFENSE_FIELDS(GRIDIRON_DECLARE_FIELD)
    void update() override;

private:
    platform::ObjectRef playerTagged;
};

#define ENDZONE_FIELDS(X) X(platform::ObjectRef, endzoneText, {}) /* a label; may be absent */

// The end-zone art of the user's team, and its own team name on the label.
class endzoneBase : public platform::Component {
public:
    ENDZONE_FIELDS(GRIDIRON_DECLARE_FIELD)
    void start() override;

protected:
    virtual const char* prefix() const = 0;
    platform::SpriteRenderer* spriteR = nullptr;
    platform::SpriteRef endzoneSprite;
};

class endzoneHome : public endzoneBase {
    GRIDIRON_COMPONENT(endzoneHome)
protected:
    const char* prefix() const override { return "Textures/Endzones/endzoneHome"; }
};

class endzoneVisitors : public endzoneBase {
    GRIDIRON_COMPONENT(endzoneVisitors)
protected:
    const char* prefix() const override { return "Textures/Endzones/endzoneVisitors"; }
};
