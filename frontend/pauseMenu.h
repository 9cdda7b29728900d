// pauseMenu: pausing and leaving a match. Pause (its control, Escape, P or
// the pad's Start, and by itself when the window loses the focus or the page
// is hidden) stops every logic frame and physics step through the engine and
// shows the pause panel: Resume, the sound switch, the options page (its Back
// returns to the panel) and Quit to the main menu (which resets the match
// state). Outside the match state: gamePaused keeps
// its own meaning.
#pragma once

#include <cstdint>

#include "frontend/sceneChange.h"
#include "platform/value.h"

class pauseMenu : public platform::Component {
    GRIDIRON_COMPONENT(pauseMenu)
public:
    platform::ObjectRef panel, buttonPause, buttonSound, optionsPanel;
    frontend::SceneChange sceneChange;

    void start() override;
    void update() override;  // notices a lost focus
    void pause();
    void resume();
    void toggleSound();
    void showOptions();
    void hideOptions();
    void quitToMainMenu();

private:
    void showSound();
    std::uint64_t focusLossesSeen_ = 0;
};
