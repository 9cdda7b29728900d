// menus: the opening panel of the match scene. Its start control sets
// globalScript.gameStarted, which lets the camera's opening flight begin.
#pragma once

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/value.h"

class menus : public platform::Component {
    GRIDIRON_COMPONENT(menus)
public:
    platform::ObjectRef menuDifficulty, menuMain, menuTeams, menuTime;
    platform::ClipRef hitSound;

    // The only operation that sets gameStarted; hides the opening panel.
    void closeMenuMain();
    // hitSound once at volume 1 through the own audio source, if soundFX.
    void playHitSound();

private:
    platform::AudioSource* m_MyAudioSource = nullptr;
};
