// menuTeams: the exhibition team choice. The home helmets pick the user's
// team, then the visitor helmets the computer's; the start control appears
// once both are chosen and leads to the game length.
#pragma once

#include "frontend/sceneChange.h"
#include "platform/value.h"

class menuTeams : public platform::Component {
    GRIDIRON_COMPONENT(menuTeams)
public:
    platform::ObjectRef helmetContainer1, helmetContainer2, buttonStart;
    frontend::SceneChange sceneChange;

    void start() override;  // home panel shown; visitor panel and start hidden
    void setHomeTeam();
    void setVisitorTeam();
    void backToHomeTeams();
    void playSoundButton();
    void nextScene();  // "menuTime"
    void back();       // the scene this one was entered from
};
