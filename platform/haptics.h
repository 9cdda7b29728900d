// Short vibrations on a phone for the hits and scores of a match: the
// Vibration API where the browser has it, nothing elsewhere. The player's
// switch turns them off; every pulse asked for is counted, so tests see them.
#pragma once

#include <cstdint>

namespace platform::haptics {

void setEnabled(bool on);
bool enabled();
// One pulse of `milliseconds` (when enabled).
void pulse(int milliseconds);
// Pulses given since the process started (while enabled).
std::uint64_t pulses();

}  // namespace platform::haptics
