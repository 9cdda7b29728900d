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

#define WINDOW_STATS_FIELDS(X)                        \
    X(platform::ObjectRef, statsCompletions, {})      \
    X(platform::ObjectRef, statsFumbleRecoveries, {}) \
    X(platform::ObjectRef, statsInterceptions, {})    \
    X(platform::ObjectRef, statsPassYards, {})        \
    X(platform::ObjectRef, statsRushYards, {})        \
    X(platform::ObjectRef, statsSafeties, {})         \
    X(platform::ObjectRef, statsTackles, {})          \
    X(platform::ObjectRef, statsTotalYards, {})       \
    X(platform::ObjectRef, statsTouchdowns, {})       \
    X(platform::ObjectRef, statsYardsAllowed, {})

// The user team's statistics, redrawn every frame while shown.
class windowStats : public platform::Component {
    GRIDIRON_COMPONENT(windowStats)
public:
    WINDOW_STATS_FIELDS(GRIDIRON_DECLARE_FIELD)

    void openWindow();   // shows the window's own object
    void closeWindow();  // hides it
    void update() override;

private:
    bool liveWhenOpened_ = false;  // the ball was in play when last looked at
};
