/*
 * Connects game objects to the engine's ads service through three components that hold no state in
 * common. promoAdsInitialization hands the service its game id on start. promoAdsShow works with
 * one named unit, copied at construction from one of two id members, which must stay declared
 * before _adUnitId because members are initialised in declaration order. promoAds names no unit
 * and uses the service's default ad.
 */
#include "ads/promoAds.h"

#include "ads/adsConfig.h"
#include "platform/engine.h"
#include "platform/identity.h"
#include "platform/log.h"

void promoAdsInitialization::describe(platform::ClassBuilder<promoAdsInitialization>& c) {
    c.field("testMode", &promoAdsInitialization::testMode);
}
GRIDIRON_DEFINE_COMPONENT(promoAdsInitialization, platform::Component)

void promoAdsShow::describe(platform::ClassBuilder<promoAdsShow>& c) {
    c.readOnly("_adUnitId", platform::ValueType::String,
               [](const promoAdsShow& p) { return platform::Value(p._adUnitId); })
        .op("LoadAd", &promoAdsShow::LoadAd)
        .op("ShowAd", &promoAdsShow::ShowAd);
}
GRIDIRON_DEFINE_COMPONENT(promoAdsShow, platform::Component)

void promoAds::describe(platform::ClassBuilder<promoAds>& c) {
    c.op("ShowInterstitialAd", &promoAds::ShowInterstitialAd);
}
GRIDIRON_DEFINE_COMPONENT(promoAds, platform::Component)

// --- promoAdsInitialization ----------------------------------------------------------

void promoAdsInitialization::start() {
    gameId = ads::kAndroidGameId;
    engine().ads().initialize(gameId, testMode, nullptr);
}

// --- promoAdsShow --------------------------------------------------------------------

promoAdsShow::promoAdsShow(const std::string& platformName)
    : _androidAdUnitId(ads::kAndroidAdUnit),
      _iOsAdUnitId(ads::kIOSAdUnit),
      _adUnitId(platform::isApplePlatform(platformName) ? _iOsAdUnitId : _androidAdUnitId) {}

platform::AdsListener promoAdsShow::listener() {
    // The callbacks capture the log pointer and not this, so one that runs after the component is
    // destroyed reads none of its members.
    platform::Log* log = &engine().log();
    platform::AdsListener l;
    l.onLoadFailed = [log](const std::string& unit, platform::AdsError e, const std::string& message) {
        log->write("Error loading Ad Unit: " + unit + " - " + platform::adsErrorName(e) + " - " + message);
    };
    l.onShowFailed = [log](const std::string& unit, platform::AdsError e, const std::string& message) {
        log->write("Error showing Ad Unit " + unit + ": " + platform::adsErrorName(e) + " - " + message);
    };
    return l;
}

void promoAdsShow::LoadAd() {
    engine().log().write("Loading Ad: " + _adUnitId);
    engine().ads().load(_adUnitId, listener());
    // The show request does not depend on the load's outcome: a load failure only reaches the log
    // through the listener, so a failure line for each request is possible.
    ShowAd();
}

void promoAdsShow::ShowAd() {
    engine().log().write("Showing Ad: " + _adUnitId);
    engine().ads().show(_adUnitId, listener());
}

// --- promoAds --------------------------------------------------------------------------

void promoAds::ShowInterstitialAd() {
    platform::AdsService& service = engine().ads();
    // When nothing is ready the call ends with a log line; it starts no load and does not try
    // again later.
    if (service.defaultReady())
        service.showDefault();
    else
        engine().log().write("Interstitial ad not ready at the moment! Please try again later!");
}
