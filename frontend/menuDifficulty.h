// menuDifficulty: difficulty 1 to 4 (with the stamina limit that goes with
// it), then the match.
#pragma once

#include "frontend/sceneChange.h"

class menuDifficulty : public platform::Component {
    GRIDIRON_COMPONENT(menuDifficulty)
public:
    frontend::SceneChange sceneChange;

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
