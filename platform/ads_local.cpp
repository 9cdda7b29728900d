/*
 * Simulates an ad service with frame counters and a queue of callbacks. Requests change unit
 * states at once but put their answers on the queue; tick counts down the loading units and the
 * current show, posts what finished, then runs the queue, so no listener is called from inside
 * load, show or click. A unit goes from idle, through loading if it has to wait, to ready. A show
 * uses it up, and with keepReady starts its next load.
 */
#include "platform/ads_local.h"

#include <algorithm>

namespace platform {

// initialized_ turns true only when tick runs the queued event, so a load or show made before that
// is refused as not initialised. An empty id leaves the stored settings alone.
void LocalAds::initialize(const std::string& gameId, bool testMode,
                          std::function<void(bool, const std::string&)> done) {
    if (gameId.empty()) {
        post([done] {
            if (done) done(false, "no game id");
        });
        return;
    }
    gameId_ = gameId;
    testMode_ = testMode;
    post([this, done] {
        initialized_ = true;
        if (done) done(true, "");
    });
}

void LocalAds::load(const std::string& unit, AdsListener l) {
    auto fail = [this, unit, l](AdsError e, std::string message) {
        post([=] {
            if (l.onLoadFailed) l.onLoadFailed(unit, e, message);
        });
    };
    // Recorded before the checks, so a load refused for lack of initialisation still sets
    // defaultUnit.
    if (!unit.empty()) lastLoaded_ = unit;
    if (!initialized_) return fail(AdsError::NotInitialized, "the ads service is not initialised");
    if (unit.empty()) return fail(AdsError::InvalidArgument, "no ad unit given");
    Unit& u = units_[unit];
    switch (u.state) {
        case UnitState::Ready:
            post([unit, l] {
                if (l.onLoaded) l.onLoaded(unit);
            });
            break;
        case UnitState::Loading:
            // Joins the load under way without restarting its timer; tick answers the waiting
            // listeners together.
            u.waiting.push_back(std::move(l));
            break;
        case UnitState::Idle:
            if (keepReady && !failLoads) {
                u.state = UnitState::Ready;
                post([unit, l] {
                    if (l.onLoaded) l.onLoaded(unit);
                });
                break;
            }
            u.state = UnitState::Loading;
            u.framesLeft = std::max(1, loadFrames);
            u.waiting = {std::move(l)};
            break;
    }
}

void LocalAds::show(const std::string& unit, AdsListener l) {
    auto fail = [this, unit, l](AdsError e, std::string message) {
        post([=] {
            if (l.onShowFailed) l.onShowFailed(unit, e, message);
        });
    };
    if (!initialized_) return fail(AdsError::NotInitialized, "the ads service is not initialised");
    if (unit.empty()) return fail(AdsError::InvalidArgument, "no ad unit given");
    if (showing_) return fail(AdsError::AlreadyShowing, "another ad is showing");
    auto it = units_.find(unit);
    // With keepReady a unit never seen before counts as loaded, as in isReady.
    if (keepReady && it == units_.end()) it = units_.emplace(unit, Unit{UnitState::Ready, 0, {}}).first;
    if (it == units_.end() || it->second.state != UnitState::Ready)
        return fail(AdsError::NotReady, "ad unit " + unit + " has not finished loading");
    // Tested before the state changes, so a forced failure leaves the unit ready.
    if (failShows) return fail(*failShows, "the house ad could not be played");
    it->second.state = UnitState::Idle;  // a shown ad is used up
    if (keepReady) {
        it->second.state = UnitState::Loading;  // the next one
        it->second.framesLeft = std::max(1, loadFrames);
    }
    showing_ = Showing{unit, l, std::max(1, showFrames)};
    post([unit, l] {
        if (l.onShowStart) l.onShowStart(unit);
    });
}

bool LocalAds::isReady(const std::string& unit) const {
    auto it = units_.find(unit);
    if (keepReady && it == units_.end()) return initialized_ && !unit.empty();
    return initialized_ && it != units_.end() && it->second.state == UnitState::Ready;
}

void LocalAds::dismiss() {
    // One frame is left, so the next tick ends the ad by the usual path and onShowComplete is
    // still called.
    if (showing_) showing_->framesLeft = 1;
}

float LocalAds::progress() const {
    if (!showing_) return 0.0f;
    int total = std::max(1, showFrames);
    // With showFrames at 120, 90 frames left give 1 - 90/120 = 0.25.
    return 1.0f - float(showing_->framesLeft) / float(total);
}

void LocalAds::click() {
    if (!showing_) return;
    post([unit = showing_->unit, l = showing_->listener] {
        if (l.onShowClick) l.onShowClick(unit);
    });
}

void LocalAds::tick(float) {
    // Timers first; their results queue behind the answers to earlier requests.
    for (auto& [name, u] : units_) {
        // Only loading units are counted down: a count of 30 reaches zero on the 30th tick.
        if (u.state != UnitState::Loading || --u.framesLeft > 0) continue;
        std::vector<AdsListener> waiting = std::move(u.waiting);
        u.waiting.clear();
        if (failLoads) {
            u.state = UnitState::Idle;
            for (auto& l : waiting)
                post([unit = name, l, e = *failLoads] {
                    if (l.onLoadFailed) l.onLoadFailed(unit, e, "no house ad to fill the unit");
                });
        } else {
            u.state = UnitState::Ready;
            for (auto& l : waiting)
                post([unit = name, l] {
                    if (l.onLoaded) l.onLoaded(unit);
                });
        }
    }
    if (showing_ && --showing_->framesLeft <= 0) {
        post([unit = showing_->unit, l = showing_->listener] {
            if (l.onShowComplete) l.onShowComplete(unit);
        });
        // Cleared before the queue runs, so onShowComplete may start another show.
        showing_.reset();
    }
    // Requests made from inside a callback are answered on the next frame.
    // Most frames have none: an empty deque still costs two allocations.
    if (events_.empty()) return;
    std::deque<std::function<void()>> now;
    // Callbacks may post, and growing a deque while looping over it would invalidate the loop's
    // iterators.
    now.swap(events_);
    for (auto& e : now) e();
}

}  // namespace platform
