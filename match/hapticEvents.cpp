#include "match/hapticEvents.h"

#include "platform/haptics.h"
#include "state/globalScript.h"

using G = globalScript;

void hapticEvents::describe(platform::ClassBuilder<hapticEvents>& c) {
    c.field("tackleMs", &hapticEvents::tackleMs)
        .field("bigHitMs", &hapticEvents::bigHitMs)
        .field("scoreMs", &hapticEvents::scoreMs);
}
GRIDIRON_DEFINE_COMPONENT(hapticEvents, platform::Component)

void hapticEvents::start() {
    tackled_ = G::gameTackled;
    bigHit_ = G::bigHit;
    score_ = G::scoreHome + G::scoreVisitor;
}

void hapticEvents::update() {
    const int score = G::scoreHome + G::scoreVisitor;
    // One pulse a frame, the strongest of what happened in it.
    int ms = 0;
    if (G::gameTackled && !tackled_) ms = tackleMs;
    if (G::bigHit && !bigHit_) ms = bigHitMs;
    if (score > score_) ms = scoreMs;
    tackled_ = G::gameTackled;
    bigHit_ = G::bigHit;
    score_ = score;
    if (ms > 0) platform::haptics::pulse(ms);
}
