// The resolution the 3D scene is drawn at, chosen while the game runs from
// the measured time between display frames; the interface is always drawn at
// the full resolution on top.
//
// Resolutions are counted in scene pixels per logical pixel (a CSS pixel in
// the browser, a screen coordinate on the desktop), from the floor (1) to
// the ceiling (the device pixel ratio), in steps of about 15% a side, so one
// step changes the picture's sharpness a little and never its framing. A
// step down comes when frames miss the display's refresh for half a second;
// a step up is tried once frames have kept it for a while, and a step that
// fails again is tried less and less often, so the scale does not swing
// back and forth.
#pragma once

#include <vector>

namespace platform {

class SceneResolution {
public:
    // The frame budget: the display's refresh of 60 a second.
    static constexpr double kBudget = 1.0 / 60.0;

    SceneResolution() { setRange(1.0f, 1.0f); }
    // The floor and ceiling in scene pixels per logical pixel; a ceiling
    // under the floor is both. A new range starts at its ceiling.
    void setRange(float floor, float ceiling);
    // One display frame drawn straight after the one before: the seconds
    // since that one began. A stall of more than 1/4 s (a scene load) only
    // breaks the measure, as interrupt does.
    void frame(double interval);
    // Frames were not drawn back to back (the game rested, the page was hidden).
    void interrupt();

    float ratio() const { return levels_[level_]; }
    // Of the full drawing buffer, per side: 1 at the ceiling.
    float fraction() const { return levels_[level_] / levels_.front(); }
    // The steps from the ceiling (first) down to the floor (last).
    const std::vector<float>& levels() const { return levels_; }
    int level() const { return level_; }

private:
    void moveTo(int level);
    double mean(std::size_t count) const;

    std::vector<float> levels_;
    std::vector<double> wait_;    // per level: seconds of good frames before trying it
    std::vector<double> recent_;  // the last intervals, newest last
    int level_ = 0;
    double sinceChange_ = 0.0;  // seconds of measured frames at this level
    double sinceRise_ = 1e9;    // seconds since the last step up
    int risenTo_ = -1;          // the level that step up reached
};

}  // namespace platform
