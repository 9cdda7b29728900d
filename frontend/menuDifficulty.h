// menuDifficulty: difficulty 1 to 4 (with the stamina limit that goes with
// it), then the match; and the rules the match is played under.
#pragma once

#include "frontend/sceneChange.h"

class menuDifficulty : public platform::Component {
    GRIDIRON_COMPONENT(menuDifficulty)
public:
    frontend::SceneChange sceneChange;
    platform::ObjectRef rulesControl;  // shows the rules; a press switches them
    platform::ObjectRef rulesLine;     // what the rules change, in one line

    void start() override;
    void toggleRules();

    void setDifficulty1();
    void setDifficulty2();
    void setDifficulty3();
    void setDifficulty4();
    void playSoundButton();
    void nextScene();  // "Stadium"
    void back();

private:
    void setDifficulty(int level);
};
