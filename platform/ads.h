// The interstitial ads service: initialise, load and show an ad unit with
// listeners, and ask whether an ad is ready.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct AdsListener {
    std::function<void(const std::string& unit)> onLoaded;
    std::function<void(const std::string& unit, const std::string& error)> onLoadFailed;
    std::function<void(const std::string& unit, const std::string& error)> onShowFailed;
    std::function<void(const std::string& unit)> onShowStart;
    std::function<void(const std::string& unit)> onShowClick;
    std::function<void(const std::string& unit)> onShowComplete;
};

class AdsService {
public:
    virtual ~AdsService() = default;
    virtual void initialize(const std::string& gameId, bool testMode,
                            std::function<void(bool ok, const std::string& error)> done) = 0;
    virtual bool isInitialized() const = 0;
    virtual void load(const std::string& unit, AdsListener listener) = 0;
    virtual void show(const std::string& unit, AdsListener listener) = 0;
    virtual bool isReady(const std::string& unit) const = 0;
};

}  // namespace platform
