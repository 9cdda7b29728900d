// keyHelp: the panel of keys (or, on a touch screen, of fingers and buttons)
// before the snap of the first plays of a match, and again whenever the
// player asks for it (H or the "?" control); with the player's help option
// off, only when asked. It steps aside for the opening
// panel and the playbook's pages; it stands clear of the tips.
#pragma once

#include "platform/component.h"
#include "platform/value.h"
#include "state/gameOptions.h"

class keyHelp : public platform::Component {
    GRIDIRON_COMPONENT(keyHelp)
public:
    platform::ObjectRef panel, plate;
    platform::ObjectRef book;  // the playbook, whose pages cover the corner
    int firstPlays = 3;        // plays whose line-up shows the help unasked
    int plays = 0;             // plays snapped so far
    bool asked = false;        // shown on demand until asked again
    bool shown = false;

    void update() override;
    void toggle();

private:
    bool wasSnapped_ = false;
    options::Watched helpOption_{options::Option::HelpPanel};
};
