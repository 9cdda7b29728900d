// menus: the opening panel of the match scene. Its start control sets
// globalScript.gameStarted, which lets the camera's opening flight begin.
#pragma once

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/value.h"

#define MENUS_FIELDS(X)                        \
    X(platform::ObjectRef, menuDifficulty, {}) \
    X(platform::ObjectRef, menuMain, {})       \
    X(platform::ObjectRef, menuTeams, {})      \
    X(platform::ObjectRef, menuTime, {})

class menus : public platform::Component {
    GRIDIRON_COMPONENT(menus)
public:
    MENUS_FIELDS(GRIDIRON_DECLARE_FIELD)
    platform::ClipRef hitSound;  // set by the scene; not registered

    // The only operation that sets gameStarted; hides the opening panel.
    void closeMenuMain();
    // hitSound once at volume 1 through the own audio source, if soundFX.
    void playHitSound();

private:
    platform::AudioSource* m_MyAudioSource = nullptr;
};
