// When a display frame is drawn: the game rests when nothing moves. A still
// screen is not drawn again; while a menu, a panel or a window holds the
// focus (or the match is paused, or there is no 3D scene) an animated screen
// is drawn at most 30 times a second; a hidden page or a minimised window
// draws nothing. Only drawing rests: the logic frames run as ever.
#pragma once

namespace platform {

struct FrameRest {
    bool allowed = true;     // false: every frame is drawn (screenshots, benchmarks)
    bool hidden = false;     // the page is hidden or the window minimised
    bool resting = false;    // a menu, panel or window holds the focus, or nothing plays
    bool drewLast = false;   // the frame before this one was drawn
    double sinceDraw = 0.0;  // seconds since the last drawn frame

    // Whether this frame is worked out at all; one that is not keeps its
    // presentation time for the next one that is.
    bool worthPreparing() const;
    // Whether a worked-out frame is drawn: not when it would show what the
    // screen shows (`same`), unless the window lost its pixels (`lost`).
    bool draws(bool same, bool lost) const;
};

}  // namespace platform
