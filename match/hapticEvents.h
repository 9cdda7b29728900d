// hapticEvents: a short vibration when a tackle ends a play (the match calls
// tackled() as it takes the tackle in), a longer one on a big hit and the
// longest when anyone scores (watched in the match state). platform/haptics
// pulses them; the player's switch turns them off.
#pragma once

#include "platform/component.h"

class hapticEvents : public platform::Component {
    GRIDIRON_COMPONENT(hapticEvents)
public:
    // Pulse lengths, in milliseconds.
    static constexpr int kTackleMs = 40;
    static constexpr int kBigHitMs = 120;
    static constexpr int kScoreMs = 250;

    static void tackled();
    void start() override;
    void update() override;

private:
    bool bigHit_ = false;
    int score_ = 0;
};
