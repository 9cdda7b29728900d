// keyHelp: the panel of keys (or, on a touch screen, of fingers and buttons)
// over the first plays of a match, in the huddle, and again whenever the
// player asks for it (H or the "?" control). It steps aside for the opening
// panel, the playbook's pages and a tip, which names the controls of the
// moment.
#pragma once

#include "platform/component.h"
#include "platform/value.h"

class keyHelp : public platform::Component {
    GRIDIRON_COMPONENT(keyHelp)
public:
    platform::ObjectRef panel, plate;
    platform::ObjectRef tipsObject;  // the tips whose line takes the place
    platform::ObjectRef book;        // the playbook, whose pages cover the corner
    int firstPlays = 3;              // plays whose huddle shows the help unasked
    int plays = 0;                   // plays snapped so far
    bool asked = false;              // shown on demand until asked again
    bool shown = false;

    void update() override;
    void toggle();

private:
    bool wasPaused_ = true;
};
