#include "platform/haptics.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform::haptics {

namespace {
bool enabled_ = true;
std::uint64_t pulses_ = 0;
}  // namespace

#ifdef __EMSCRIPTEN__
// The page counts them too, for the browser check.
// clang-format off
EM_JS(void, gridiron_vibrate, (int ms), {
    Module.gridironVibrations = (Module.gridironVibrations || 0) + 1;
    // Node.js (the simulator's build) has no navigator.
    if (typeof navigator !== "undefined" && navigator.vibrate) navigator.vibrate(ms);
});
// clang-format on
#endif

void setEnabled(bool on) { enabled_ = on; }
bool enabled() { return enabled_; }

void pulse(int milliseconds) {
    if (!enabled_ || milliseconds <= 0) return;
    ++pulses_;
#ifdef __EMSCRIPTEN__
    gridiron_vibrate(milliseconds);
#endif
}

std::uint64_t pulses() { return pulses_; }

}  // namespace platform::haptics
