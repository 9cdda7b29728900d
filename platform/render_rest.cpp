#include "platform/render_rest.h"

namespace platform {

namespace {
// A 60 Hz display's frames come every 16.7 ms: a frame a little under 1/30 s
// after the last drawn one is the second after it, and is drawn.
constexpr double kRestingGap = 1.0 / 30.0 - 0.004;
}  // namespace

bool FrameRest::worthPreparing() const {
    if (!allowed) return true;
    if (hidden) return false;
    return !(resting && drewLast && sinceDraw < kRestingGap);
}

bool FrameRest::draws(bool same, bool lost) const {
    if (!allowed) return true;
    return lost || !drewLast || !same;
}

}  // namespace platform
