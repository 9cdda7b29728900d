// menuTeamsPlayoffs: the playoff team choice. A helmet button fixes the
// user's team and conference and shows the start control, which leads to the
// bracket at the stored round.
#pragma once

#include "frontend/sceneChange.h"
#include "platform/value.h"

class menuTeamsPlayoffs : public platform::Component {
    GRIDIRON_COMPONENT(menuTeamsPlayoffs)
public:
    platform::ObjectRef buttonStart;
    frontend::SceneChange sceneChange;

    void start() override;  // hides buttonStart
    void playSoundButton();
    void nextScene();  // "menuPlayoffBracket"
    void back();
};
