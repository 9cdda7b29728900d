// menuTime: the game length, 5, 10 or 15 minutes, then the difficulty.
#pragma once

#include "frontend/sceneChange.h"

class menuTime : public platform::Component {
    GRIDIRON_COMPONENT(menuTime)
public:
    frontend::SceneChange sceneChange;

    void setTime5minutes();   // time = 300 s, then nextScene
    void setTime10minutes();  // 600 s
    void setTime15minutes();  // 900 s
    void playSoundButton();
    void nextScene();  // "menuDifficulty"
    void back();

private:
    void setTime(float seconds);
};
