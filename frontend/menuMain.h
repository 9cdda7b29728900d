// menuMain: the main menu. At start it renews the number and skin arrays and
// loads the stored settings; its controls lead to the exhibition team choice,
// the playoff team choice and the team editor.
#pragma once

#include "frontend/sceneChange.h"

class menuMain : public platform::Component {
    GRIDIRON_COMPONENT(menuMain)
public:
    // m_MyAudioSource, buttonSound and LoadingInitiated.
    frontend::SceneChange sceneChange;

    void start() override;
    void playSoundButton();
    void nextScene();          // playoffs = false, then "menuTeams"
    void nextScenePlayoffs();  // playoffs = true, then "menuTeamsPlayoffs"
    void nextSceneMyTeam();    // "menuMyTeam"
    void nextSceneOptions();   // "menuOptions"
    // A saved replay, played back in "Stadium"; why not in the notice line.
    void watchReplay();
    void getPlayerPrefs();
};
