// menuMyTeam: the team editor. This file holds the scene change and the
// stored settings; the editor's windows and controls sit beside them.
#pragma once

#include "frontend/sceneChange.h"
#include "platform/value.h"

class menuMyTeam : public platform::Component {
    GRIDIRON_COMPONENT(menuMyTeam)
public:
    platform::ObjectRef buttonStart;
    platform::ObjectRef teamNameText;  // holds the team-name input field
    frontend::SceneChange sceneChange;

    void start() override;
    void getPlayerPrefs();  // reads the stored settings, puts the name in teamNameText
    void setPlayerPrefs();  // the 46 writes
    void nextScene();           // name and settings stored, then "menuTime"
    void loadPlayoffBracket();  // name and settings stored, then "menuPlayoffBracket"
    void back();

private:
    void takeName();
};
