// The interstitial ads service: initialise, load and show an ad unit with
// listeners, and ask whether an ad is ready. Providers deliver every callback
// later on the main thread (from tick), never from inside the request.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Why a load or a show failed; adsErrorName gives the name the log shows.
enum class AdsError {
    Unknown,
    NotInitialized,   // initialise has not succeeded
    InvalidArgument,  // an empty or unknown ad unit
    NoFill,           // nothing to show for the unit
    NotReady,         // show before the unit finished loading
    AlreadyShowing,   // another ad covers the screen
    PlayerError,      // the ad could not be played
    Internal,
};
const char* adsErrorName(AdsError error);  // "NOT_READY", ...

struct AdsListener {
    std::function<void(const std::string& unit)> onLoaded;
    std::function<void(const std::string& unit, AdsError error, const std::string& message)> onLoadFailed;
    std::function<void(const std::string& unit, AdsError error, const std::string& message)> onShowFailed;
    std::function<void(const std::string& unit)> onShowStart;
    std::function<void(const std::string& unit)> onShowClick;
    std::function<void(const std::string& unit)> onShowComplete;
};

class LocalAds;

class AdsService {
public:
    virtual ~AdsService() = default;
    virtual void initialize(const std::string& gameId, bool testMode,
                            std::function<void(bool ok, const std::string& error)> done) = 0;
    virtual bool isInitialized() const = 0;
    virtual void load(const std::string& unit, AdsListener listener) = 0;
    virtual void show(const std::string& unit, AdsListener listener) = 0;
    virtual bool isReady(const std::string& unit) const = 0;
    // The unit of the argument-less is-ready and show.
    virtual std::string defaultUnit() const { return {}; }
    bool defaultReady() const { return isReady(defaultUnit()); }
    void showDefault() { show(defaultUnit(), {}); }
    // Called by the engine once per logic frame (1/60 s).
    virtual void tick(float /*dt*/) {}
    // The house ads, where they serve: asked every frame, so no dynamic_cast.
    virtual LocalAds* asLocal() { return nullptr; }
};

}  // namespace platform
