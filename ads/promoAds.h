// The three ads components: promoAdsInitialization starts the ads service
// once, promoAdsShow loads and shows its ad unit and logs what the service
// reports, promoAds shows the default ad if one is ready.
#pragma once

#include <string>

#include "platform/ads.h"
#include "platform/component.h"

class promoAdsInitialization : public platform::Component {
    GRIDIRON_COMPONENT(promoAdsInitialization)
public:
    void start() override;  // gameId = the Android id; initialise with it and testMode
    bool testMode = false;

private:
    std::string gameId;
};

class promoAdsShow : public platform::Component {
    GRIDIRON_COMPONENT(promoAdsShow)
public:
    // The unit is fixed on creation from the platform the game runs on.
    explicit promoAdsShow(const std::string& platformName = {});
    void LoadAd();  // logs, loads, then ShowAd at once
    void ShowAd();
    const std::string& adUnitId() const { return _adUnitId; }

private:
    // The listener passed with every request: only its two failure callbacks
    // act, each with a log line; they write to the engine's log, which
    // outlives the component.
    platform::AdsListener listener();
    std::string _androidAdUnitId;
    std::string _iOsAdUnitId;
    std::string _adUnitId;
};

class promoAds : public platform::Component {
    GRIDIRON_COMPONENT(promoAds)
public:
    void ShowInterstitialAd();
};
