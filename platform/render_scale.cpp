#include "platform/render_scale.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kStep = 0.85f;            // the shortest a side gets from one step to the next
constexpr std::size_t kShortWindow = 30;  // half a second of frames at full pace decides a step down
constexpr std::size_t kFewest = 8;        // ... or as many as came in half a second, if at least these
constexpr double kShortSpan = 0.5;
constexpr std::size_t kLongWindow = 120;  // two seconds of good frames allow a step up
constexpr double kMissing = 1.15;         // mean interval over the budget that steps down
constexpr double kKeeping = 1.05;         // ... and under which a step up may be tried
constexpr double kStall = 0.25;
constexpr double kFirstWait = 2.0;  // seconds at a level before the next step up is tried
constexpr double kLongestWait = 64.0;
constexpr double kFailedWithin = 5.0;  // a step down this soon after a step up: that step failed

}  // namespace

void SceneResolution::setRange(float floor, float ceiling) {
    ceiling = std::max(ceiling, 0.01f);
    floor = std::clamp(floor, 0.01f, ceiling);
    // Evenly spaced steps (in proportion), none larger than kStep.
    const int steps =
        floor < ceiling ? int(std::ceil(std::log(floor / ceiling) / std::log(kStep) - 1e-4)) : 0;
    levels_.assign(1, ceiling);
    for (int i = 1; i <= steps; ++i)
        levels_.push_back(ceiling * std::pow(floor / ceiling, float(i) / float(steps)));
    wait_.assign(levels_.size(), kFirstWait);
    level_ = 0;
    risenTo_ = -1;
    sinceRise_ = 1e9;
    interrupt();
}

void SceneResolution::interrupt() { recent_.clear(); }

double SceneResolution::mean(std::size_t count) const {
    count = std::min(count, recent_.size());
    double sum = 0.0;
    for (std::size_t i = recent_.size() - count; i < recent_.size(); ++i) sum += recent_[i];
    return count ? sum / double(count) : 0.0;
}

void SceneResolution::moveTo(int level) {
    const bool rising = level < level_;
    level_ = level;
    recent_.clear();
    sinceChange_ = 0.0;
    if (rising) {
        risenTo_ = level;
        sinceRise_ = 0.0;
    }
}

void SceneResolution::frame(double interval) {
    if (interval > kStall || interval <= 0.0) {
        interrupt();
        return;
    }
    recent_.push_back(interval);
    if (recent_.size() > kLongWindow) recent_.erase(recent_.begin());
    sinceChange_ += interval;
    sinceRise_ += interval;
    const int lowest = int(levels_.size()) - 1;

    // Slow frames decide as soon as fast ones would: by half a second.
    const bool decided =
        recent_.size() >= kShortWindow ||
        (recent_.size() >= kFewest && mean(kShortWindow) * double(recent_.size()) >= kShortSpan);
    if (decided && level_ < lowest) {
        const double m = mean(kShortWindow);
        if (m > kBudget * kMissing) {
            // The pixels to shed, as if the whole frame were pixel work: each
            // step takes about 28% of them; at most three steps at once.
            const double area = std::log(kBudget / m) / std::log(double(kStep) * kStep);
            const int steps = std::clamp(int(std::ceil(area - 0.25)), 1, 3);
            if (level_ == risenTo_ && sinceRise_ < kFailedWithin)
                wait_[level_] = std::min(wait_[level_] * 2.0, kLongestWait);
            moveTo(std::min(level_ + steps, lowest));
            return;
        }
    }
    if (level_ > 0 && recent_.size() >= kLongWindow && sinceChange_ >= wait_[level_ - 1] &&
        mean(kLongWindow) <= kBudget * kKeeping)
        moveTo(level_ - 1);
}

}  // namespace platform
