// hapticEvents: a short vibration when a tackle ends a play, a longer one on
// a big hit and the longest when anyone scores (platform/haptics, which the
// player's switch turns off). It only watches the match state.
#pragma once

#include "platform/component.h"

class hapticEvents : public platform::Component {
    GRIDIRON_COMPONENT(hapticEvents)
public:
    // Pulse lengths, in milliseconds.
    int tackleMs = 40;
    int bigHitMs = 120;
    int scoreMs = 250;

    void start() override;
    void update() override;

private:
    bool tackled_ = false, bigHit_ = false;
    int score_ = 0;
};
