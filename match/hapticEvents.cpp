/*
 * Compares the big-hit flag and the total score with the last frame's and pulses when one rises,
 * while a tackle pulses at once.
 */
#include "match/hapticEvents.h"

#include "platform/haptics.h"
#include "state/globalScript.h"

using G = globalScript;

void hapticEvents::describe(platform::ClassBuilder<hapticEvents>& c) {
    c.readOnly("pulses", platform::ValueType::Int,
               [](const hapticEvents&) { return platform::Value(int(platform::haptics::pulses())); });
}
GRIDIRON_DEFINE_COMPONENT(hapticEvents, platform::Component)

void hapticEvents::tackled() { platform::haptics::pulse(kTackleMs); }

void hapticEvents::start() {
    // Starting from the current values keeps points already scored from setting off a pulse.
    bigHit_ = G::bigHit;
    score_ = G::scoreHome + G::scoreVisitor;
}

void hapticEvents::update() {
    // The sum catches points by either side.
    const int score = G::scoreHome + G::scoreVisitor;
    // One pulse a frame, the longer of what happened in it.
    int ms = 0;
    if (G::bigHit && !bigHit_) ms = kBigHitMs;
    if (score > score_) ms = kScoreMs;
    bigHit_ = G::bigHit;
    score_ = score;
    if (ms > 0) platform::haptics::pulse(ms);
}
