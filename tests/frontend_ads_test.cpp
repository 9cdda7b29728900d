// The interstitial ads of the match: one request when a try window closes
// (none after a safety), the log lines in order, the ad unit chosen from the
// platform, the failure paths, and the house card the local provider shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/promoAds.h"
#include "frontend_fixture.h"
#include "match/gameScript.h"
#include "platform/ads_local.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "state/globalScript.h"

using G = globalScript;
using namespace platform;

namespace {

struct Ads : FrontEnd {
    LocalAds* local = nullptr;
    gameScript* game = nullptr;
    void start(const std::string& platformName = "Headless", bool viaMenu = false) {
        EngineDesc d;
        d.platformName = platformName;
        auto ads = std::make_unique<LocalAds>();
        local = ads.get();
        d.ads = std::move(ads);
        launch(std::move(d));
        if (viaMenu) {
            engine->loadSceneNow("menuMain");
            frames(2);
        }
        engine->loadSceneNow("Stadium");
        game = engine->scene()->findAny("GAME_SCRIPT")->get<gameScript>();
        G::kickReturn = false;
        frames(2);
    }
    std::vector<std::string> adLines(std::size_t from = 0) const {
        std::vector<std::string> out;
        const auto& lines = engine->log().lines();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].find("Ad") != std::string::npos || lines[i].find("ad ") != std::string::npos)
                out.push_back(lines[i]);
        return out;
    }
    // Shows a result window as the match would and lets its 2 s run out.
    void runWindow(ObjectRef gameScript::*window) {
        G::lineOfScrimmage = 97.0f;
        G::conversionAttempt = G::safety = G::extraPoint = true;
        (game->*window)->setActive(true);
        frames(130);
    }
    // The first card comes with the try's window, which loads the ad; it is
    // left to show out, so the next call shows a card at once.
    void showFirstCard() {
        card = engine->scene()->findAny("houseAdCard");
        runWindow(&gameScript::extraPointGoodWindow);
        frames(1);
        ASSERT_TRUE(card->activeSelf());
        frames(130);
    }
    // Shows the next card, reads its tip and lets it show out (the next ad loads).
    void nextTip(std::string& tip) {
        game->ShowInterstitialAd();
        frames(1);
        ASSERT_TRUE(card->activeSelf());
        tip = card->findChild("houseAdTip")->get<Text>()->text;
        frames(130);
    }
    SceneObject* card = nullptr;
};

TEST_F(Ads, EveryTryWindowAsksForOneAdAndASafetyForNone) {
    struct Case {
        ObjectRef gameScript::*window;
        bool ad;
    };
    const Case cases[] = {
        {&gameScript::extraPointGoodWindow, true},        {&gameScript::extraPointNoGoodWindow, true},
        {&gameScript::windowConversionGood, true},        {&gameScript::windowConversionNoGood, true},
        {&gameScript::extraPointGoodWindowDefense, true}, {&gameScript::safetyWindow, false},
        {&gameScript::safetyDefenseWindow, false},
    };
    for (const Case& c : cases) {
        start();
        SCOPED_TRACE((game->*c.window)->name);
        // The mark is taken after start(), so lines logged while the scene loads do not count.
        // start() also gives each case a new LocalAds, with no ad left showing from the case
        // before.
        const std::size_t from = engine->log().lines().size();
        runWindow(c.window);
        // Stays empty for a safety, so a single ad line there fails the comparison.
        std::vector<std::string> want;
        if (c.ad)
            want = {"Loading Ad: Interstitial_Android", "Showing Ad: Interstitial_Android",
                    "Interstitial ad trying to show!"};
        EXPECT_EQ(adLines(from), want);
        EXPECT_EQ(local->showing(), c.ad) << "the house ad shows at once";
        EXPECT_TRUE(game->playBook->activeSelf()) << "the next call is open";
    }
}

TEST_F(Ads, TheUnitFollowsThePlatform) {
    // Only "iOS" has a unit of its own; the other four names share the Android one.
    const std::pair<const char*, const char*> cases[] = {
        {"iOS", "Interstitial_iOS"},          {"Android", "Interstitial_Android"},
        {"Browser", "Interstitial_Android"},  {"Linux", "Interstitial_Android"},
        {"Headless", "Interstitial_Android"},
    };
    for (auto [platformName, unit] : cases) {
        SCOPED_TRACE(platformName);
        start(platformName);
        EXPECT_EQ(game->promoAdsObject->get<promoAdsShow>()->adUnitId(), unit);
    }
}

TEST_F(Ads, TheMatchInitialisesTheServiceOnlyWhenTheMenuHasNot) {
    // With the menu loaded first, the match's ad object must carry no initialization component.
    // The second start() makes a new LocalAds and skips the menu, so there the component must
    // exist and the service must still end up initialized.
    start("Headless", true);
    EXPECT_TRUE(local->isInitialized());
    EXPECT_EQ(local->gameId(), "5184301");
    EXPECT_EQ(game->promoAdsObject->get<promoAdsInitialization>(), nullptr);
    start("Headless", false);
    EXPECT_NE(game->promoAdsObject->get<promoAdsInitialization>(), nullptr);
    EXPECT_TRUE(local->isInitialized());
}

TEST_F(Ads, AFailedAdLeavesALogLineAndTheNextCallOpen) {
    struct Case {
        const char* what;
        std::optional<AdsError> failLoads, failShows;
        std::vector<std::string> tail;  // after the three request lines
    };
    // In the load case the show request is refused as NOT_READY before the load reports NO_FILL,
    // which is why the show error stands first in the tail.
    const Case cases[] = {
        {"show fails",
         std::nullopt,
         AdsError::PlayerError,
         {"Error showing Ad Unit Interstitial_Android: PLAYER_ERROR - the house ad could not be played"}},
        {"load fails",
         AdsError::NoFill,
         std::nullopt,
         {"Error showing Ad Unit Interstitial_Android: NOT_READY - ad unit Interstitial_Android has not "
          "finished "
          "loading",
          "Error loading Ad Unit: Interstitial_Android - NO_FILL - no house ad to fill the unit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        // Must come after start(), which replaces the LocalAds, and before the window asks for its
        // ad.
        local->failLoads = c.failLoads;
        local->failShows = c.failShows;
        const std::size_t from = engine->log().lines().size();
        runWindow(&gameScript::extraPointGoodWindow);
        // Extra frames for failures that are reported later than the request itself.
        frames(40);
        std::vector<std::string> want = {"Loading Ad: Interstitial_Android",
                                         "Showing Ad: Interstitial_Android",
                                         "Interstitial ad trying to show!"};
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(adLines(from), want);
        EXPECT_FALSE(local->showing());
        // The result is used without a null check: findAny has to return the card even while it is
        // inactive.
        EXPECT_FALSE(engine->scene()->findAny("houseAdCard")->activeSelf());
        EXPECT_TRUE(game->playBook->activeSelf());
        EXPECT_FALSE(game->extraPointGoodWindow->activeSelf());
    }
}

TEST_F(Ads, TheHouseCardCoversTheGameUntilItEndsOrIsTapped) {
    start();
    card = engine->scene()->findAny("houseAdCard");
    runWindow(&gameScript::extraPointGoodWindow);
    frames(1);
    EXPECT_TRUE(card->activeSelf());
    EXPECT_FALSE(card->findChild("houseAdTip")->get<Text>()->text.empty());
    frames(130);
    EXPECT_FALSE(card->activeSelf()) << "about two seconds";
    // The next one, tapped away.
    game->ShowInterstitialAd();
    frames(1);
    ASSERT_TRUE(card->activeSelf());
    EXPECT_TRUE(card->get<Button>()->press());
    frames(2);
    EXPECT_FALSE(card->activeSelf());
    EXPECT_FALSE(local->showing());
}

// The card's tips name the controls of the input in use: no keys on a
// phone or a pad, no buttons of a pad on the keyboard.
TEST_F(Ads, TheHouseCardsTipsNameTheControlsOfTheInputInUse) {
    struct row {
        Input::Device device;
        std::vector<std::string> never;
        std::string somewhere;
    };
    const row rows[] = {
        {Input::Device::Keys, {"tap", "RB", "LB", "Start"}, "Shift"},
        {Input::Device::Touch, {"press X", "Shift", "Q ", "press E", "Escape"}, "SPRINT"},
        {Input::Device::Gamepad, {"tap", "Shift", "Q ", "press E", "Escape"}, "RB"},
    };
    start();
    ASSERT_NO_FATAL_FAILURE(showFirstCard());
    for (const row& r : rows) {
        SCOPED_TRACE(int(r.device));
        engine->input().device = r.device;
        std::string all;
        for (int i = 0; i < 6; ++i) {
            std::string tip;
            ASSERT_NO_FATAL_FAILURE(nextTip(tip));
            all += tip + "\n";
        }
        for (const std::string& word : r.never)
            EXPECT_EQ(all.find(word), std::string::npos) << word << " in\n" << all;
        EXPECT_NE(all.find(r.somewhere), std::string::npos) << all;
    }
}

// A tip that names a yard line names the one the game plays from: the
// two-point try's line is where the game sets the ball after a touchdown.
TEST_F(Ads, TheHouseCardsTryTipNamesTheTrysYardLine) {
    start();
    ASSERT_NO_FATAL_FAILURE(showFirstCard());
    std::string tryTip;
    for (int i = 0; i < 6 && tryTip.empty(); ++i) {
        std::string t;
        ASSERT_NO_FATAL_FAILURE(nextTip(t));
        if (t.find("Go For Two") != std::string::npos) tryTip = t;
    }
    ASSERT_FALSE(tryTip.empty());
    const std::size_t at = tryTip.find("from the ");
    ASSERT_NE(at, std::string::npos) << tryTip;
    const int named = std::stoi(tryTip.substr(at + 9));
    // The user's touchdown window hands over to the try.
    globalScript::showTouchdownOffense = true;
    frames(1);
    EXPECT_FLOAT_EQ(100.0f - globalScript::lineOfScrimmage, float(named)) << tryTip;
}

TEST_F(Ads, PromoAdsShowsOnlyAReadyAd) {
    start();
    auto* p = game->promoAdsObject->get<promoAds>();
    p->ShowInterstitialAd();  // nothing loaded yet: no default unit
    EXPECT_EQ(engine->log().lines().back(),
              "Interstitial ad not ready at the moment! Please try again later!");
    local->load("Interstitial_Android", {});
    // A frame passes between load and show so that the load can finish; the first call above was
    // refused because nothing had been loaded.
    frames(1);
    p->ShowInterstitialAd();
    EXPECT_TRUE(local->showing());
}

}  // namespace
