// statsAdditions: the two statistics the stats window shows that no result
// adds to: "Yards allowed" (the computer's gains on its downs from scrimmage,
// kick returns left out) and "Safeties" (safeties the user's defense scores).
// It reads the match state each frame, as the callouts do.
#pragma once

#include "match/playWatch.h"
#include "platform/component.h"

class statsAdditions : public platform::Component {
    GRIDIRON_COMPONENT(statsAdditions)
public:
    void update() override;

private:
    playWatch watch_;
};

// What one ended play adds: yards allowed and safeties.
struct statsAddition {
    int yardsAllowed = 0;
    int safeties = 0;
};
statsAddition statsAdditionFor(const playResult& r);
