// menuOptions: the options screen ("menuOptions", from the main menu) and
// the same page inside the match's pause panel. Each row is an optionControl:
// a switch that flips, a choice that steps round its values, or a level with
// a lower and a raise control; its value shows beside its name.
#pragma once

#include <string>

#include "frontend/sceneChange.h"
#include "platform/value.h"

class menuOptions : public platform::Component {
    GRIDIRON_COMPONENT(menuOptions)
public:
    frontend::SceneChange sceneChange;

    void playSoundButton();
    void back();  // where the screen was entered from
};

// One control of an option's row. `direction` +1 raises (or flips, or steps
// on), -1 lowers; the control's label (a switch or a choice) or the row's
// `valueText` (a level) shows the value, and follows changes made elsewhere.
class optionControl : public platform::Component {
    GRIDIRON_COMPONENT(optionControl)
public:
    std::string option;  // the option's script name ("textSize")
    int direction = 1;
    platform::ObjectRef valueText;

    void start() override { refresh(); }
    void update() override { refresh(); }
    void press();
    // The value as the row shows it now.
    std::string shownValue() const;
    // Shows the stored value (the paused match runs no update: its page
    // refreshes its rows when it opens).
    void refresh();
};

// The line beside a choice's row that says what its value does (the rules'
// one line, as the difficulty screen shows it); it follows the stored value.
class optionLine : public platform::Component {
    GRIDIRON_COMPONENT(optionLine)
public:
    std::string option;  // the option's script name ("rules")

    void start() override { refresh(); }
    void update() override { refresh(); }
    void refresh();
};
