// The local ads provider: a house interstitial shown by the game itself, so
// the ads path runs the same on every build and in tests. Loading takes
// loadFrames frames, a shown ad covers the screen for showFrames frames
// (about two seconds), and a shown ad is used up: the next show needs a new
// load. Every callback is delivered from tick, in request order.
//
// The renderer draws the house ad while showing() is true, as a full-screen
// panel with progress() as its countdown, and calls click() when it is tapped.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/ads.h"

namespace platform {

class LocalAds : public AdsService {
public:
    LocalAds* asLocal() override { return this; }
    int loadFrames = 30;
    int showFrames = 120;
    // House ads are on hand: every unit is ready from the initialisation on,
    // and a show starts loading the unit's next ad at once, so the game's
    // load-then-show succeeds. Off: a unit loads only when asked.
    bool keepReady = true;
    // Tests: make every load or show fail with this error until cleared.
    std::optional<AdsError> failLoads;
    std::optional<AdsError> failShows;

    void initialize(const std::string& gameId, bool testMode,
                    std::function<void(bool ok, const std::string& error)> done) override;
    bool isInitialized() const override { return initialized_; }
    void load(const std::string& unit, AdsListener listener) override;
    void show(const std::string& unit, AdsListener listener) override;
    bool isReady(const std::string& unit) const override;
    // The unit most recently asked to load.
    std::string defaultUnit() const override { return lastLoaded_; }
    void tick(float dt) override;

    // For the renderer.
    bool showing() const { return showing_.has_value(); }
    float progress() const;  // 0 when the ad starts, 1 when it ends
    std::string showingUnit() const { return showing_ ? showing_->unit : std::string(); }
    bool testMode() const { return testMode_; }
    const std::string& gameId() const { return gameId_; }
    void click();
    // Ends the ad now (a tap or a key on the house card), as if it had run out.
    void dismiss();

private:
    enum class UnitState { Idle, Loading, Ready };
    struct Unit {
        UnitState state = UnitState::Idle;
        int framesLeft = 0;
        std::vector<AdsListener> waiting;
    };
    struct Showing {
        std::string unit;
        AdsListener listener;
        int framesLeft;
    };
    void post(std::function<void()> event) { events_.push_back(std::move(event)); }

    bool initialized_ = false;
    bool testMode_ = false;
    std::string gameId_;
    std::string lastLoaded_;
    std::map<std::string, Unit> units_;
    std::optional<Showing> showing_;
    std::deque<std::function<void()>> events_;
};

}  // namespace platform
