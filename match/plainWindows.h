// The result windows that stay up until their control closes them.
#pragma once

#include "platform/component.h"
#include "platform/value.h"

class windowBigHit : public platform::Component {
    GRIDIRON_COMPONENT(windowBigHit)
public:
    void closeWindow();  // hides the window's own object
};

class windowInterception : public platform::Component {
    GRIDIRON_COMPONENT(windowInterception)
public:
    void closeWindow();  // hides the window's own object
};

// The user team's statistics, redrawn every frame while shown.
class windowStats : public platform::Component {
    GRIDIRON_COMPONENT(windowStats)
public:
    platform::ObjectRef statsCompletions, statsFumbleRecoveries, statsInterceptions, statsPassYards,
        statsRushYards, statsSafeties, statsTackles, statsTotalYards, statsTouchdowns, statsYardsAllowed;

    void openWindow();   // shows the window's own object
    void closeWindow();  // hides it
    void update() override;
};
