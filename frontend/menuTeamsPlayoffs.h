// menuTeamsPlayoffs: the playoff team choice. A helmet button fixes the
// user's team and conference and shows the start control, which leads to the
// bracket at the stored round. With a run under way, a line says which round
// the chosen team goes on in.
#pragma once

#include "frontend/sceneChange.h"
#include "platform/value.h"

class menuTeamsPlayoffs : public platform::Component {
    GRIDIRON_COMPONENT(menuTeamsPlayoffs)
public:
    platform::ObjectRef buttonStart;
    platform::ObjectRef runInProgress;  // a text, shown from round 2 on
    frontend::SceneChange sceneChange;

    void start() override;  // hides buttonStart; fills or hides runInProgress
    void playSoundButton();
    void nextScene();  // "menuPlayoffBracket"
    void back();
};
