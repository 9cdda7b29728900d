/*
 * Drives the local ad provider, and an engine that owns one, with hand-counted frames, so that the
 * outcome and the timing of ad requests can both be checked. AdsRun writes provider callbacks into
 * a journal as frame number plus event. A request made between two ticks is answered in a later
 * tick, which is why the tests call load or show first, then advance frames, then compare the
 * journal. Most timing tests switch keepReady off to make a load take its 30 frames. The last two
 * tests cover platform names from browser agents and from the engine description.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads_local.h"
#include "platform/engine.h"
#include "platform/identity.h"

using namespace platform;

namespace {

// Runs a LocalAds frame by frame and writes every callback with its frame.
struct AdsRun {
    LocalAds ads;
    std::vector<std::string> journal;
    // Counts ticks since the last reset. It goes up before the tick, so a callback delivered in
    // the first tick is written with 1.
    int frame = 0;

    // Builds a fresh set of callbacks that write to this one journal. The callbacks hold a pointer
    // to this AdsRun, so it must stay in place and outlive every request made with them.
    AdsListener listener() {
        AdsListener l;
        auto note = [this](const std::string& s) { journal.push_back(std::to_string(frame) + " " + s); };
        l.onLoaded = [note](const std::string& u) { note("loaded " + u); };
        l.onLoadFailed = [note](const std::string& u, AdsError e, const std::string&) {
            note("loadFailed " + u + " " + adsErrorName(e));
        };
        l.onShowFailed = [note](const std::string& u, AdsError e, const std::string&) {
            note("showFailed " + u + " " + adsErrorName(e));
        };
        l.onShowStart = [note](const std::string& u) { note("start " + u); };
        l.onShowClick = [note](const std::string& u) { note("click " + u); };
        l.onShowComplete = [note](const std::string& u) { note("complete " + u); };
        return l;
    }
    // Initialisation needs one tick to report back. The counter then returns to zero, so journal
    // numbers count from the first request and not from the setup frame. The ASSERT leaves only
    // this helper, and a test that calls it carries on after a failure.
    void initialize() {
        bool ok = false;
        ads.initialize("1234567", false, [&](bool r, const std::string&) { ok = r; });
        frames(1);
        ASSERT_TRUE(ok);
        frame = 0;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            ads.tick(1.0f / 60.0f);
        }
    }
};

using Journal = std::vector<std::string>;
// A std::string and not a bare literal, so that the tests can build expected lines with + from a
// literal such as "30 loaded ".
const std::string kUnit = "Interstitial_Android";

}  // namespace

// The load is asked for at frame 0 and arrives at 30. The show asked for at 30 starts in the next
// tick, 31, and completes at 150, which is 120 frames after the request. That is why 60 frames
// give a progress of one half, and why a click made after frame 90 is written with 91. The last
// ten frames would reveal a callback that came late or twice.
TEST(LocalAds, LoadThenShowSucceedsInOrder) {
    AdsRun r;
    r.ads.keepReady = false;  // a unit that loads on request
    r.initialize();
    r.ads.load(kUnit, r.listener());
    EXPECT_FALSE(r.ads.isReady(kUnit));
    r.frames(30);
    EXPECT_TRUE(r.ads.isReady(kUnit));
    r.ads.show(kUnit, r.listener());
    EXPECT_TRUE(r.ads.showing());
    EXPECT_FALSE(r.ads.isReady(kUnit));  // used up by the show
    r.frames(60);
    EXPECT_NEAR(r.ads.progress(), 0.5f, 0.01f);
    r.ads.click();
    r.frames(60);
    EXPECT_FALSE(r.ads.showing());
    r.frames(10);
    EXPECT_EQ(r.journal, (Journal{"30 loaded " + kUnit, "31 start " + kUnit, "91 click " + kUnit,
                                  "150 complete " + kUnit}));
}

// The early show is refused one frame later without cancelling the load, which still arrives at
// frame 30.
TEST(LocalAds, ShowBeforeReadyFailsAndTheLoadStillCompletes) {
    // The game's own sequence: load, then show at once without waiting.
    AdsRun r;
    r.ads.keepReady = false;
    r.initialize();
    r.ads.load(kUnit, r.listener());
    r.ads.show(kUnit, r.listener());
    EXPECT_FALSE(r.ads.showing());
    r.frames(40);
    EXPECT_EQ(r.journal, (Journal{"1 showFailed " + kUnit + " NOT_READY", "30 loaded " + kUnit}));
    // The next request finds the ad loaded and shows it.
    r.journal.clear();
    // The counter stands at 40 and the ad is already loaded, so this load does not wait another 30
    // frames. Both answers come in tick 41, with the loaded callback ahead of the start.
    r.ads.load(kUnit, r.listener());
    r.ads.show(kUnit, r.listener());
    r.frames(1);
    EXPECT_EQ(r.journal, (Journal{"41 loaded " + kUnit, "41 start " + kUnit}));
}

// Leaves keepReady at its default, so a unit is ready after initialisation without a load. Two
// rounds run because the second can only pass if a new ad became ready after the first was used
// up.
TEST(LocalAds, HouseAdsAreReadyFromTheStartAndTheNextLoadsAfterAShow) {
    AdsRun r;
    EXPECT_FALSE(r.ads.isReady(kUnit)) << "nothing before the initialisation";
    r.initialize();
    EXPECT_TRUE(r.ads.isReady(kUnit));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        r.journal.clear();
        r.ads.load(kUnit, r.listener());
        r.ads.show(kUnit, r.listener());  // at once, as the game asks
        EXPECT_TRUE(r.ads.showing());
        EXPECT_FALSE(r.ads.isReady(kUnit));
        r.frames(1);
        EXPECT_EQ(r.journal.size(), 2u);
        // Drops the frame number before comparing, since it differs by round: the start comes at
        // frame 1 in the first round and at 43 in the second, after 1 + 1 + 40 more frames.
        EXPECT_EQ(r.journal[1].substr(r.journal[1].find(' ') + 1), "start " + kUnit);
        r.ads.dismiss();
        r.frames(1);
        EXPECT_FALSE(r.ads.showing()) << "a tap ends it early";
        r.frames(40);
        EXPECT_TRUE(r.ads.isReady(kUnit)) << "the next ad has loaded";
    }
}

// Each case runs the same script of a load at frame 0, a show at frame 30 and then 130 more
// frames. A refused load is reported at 1 when the provider is not initialised, but at 30 when
// there is no fill, because that failure takes as long as a load.
TEST(LocalAds, FailuresReachTheListeners) {
    struct Case {
        const char* what;
        bool initialise;
        // An empty value lets the request go through; a set value is the error that the listener
        // must receive.
        std::optional<AdsError> failLoads, failShows;
        bool showWhileShowing;
        Journal expected;
    };
    const Case cases[] = {
        {"load failure",
         true,
         AdsError::NoFill,
         std::nullopt,
         false,
         {"30 loadFailed " + kUnit + " NO_FILL", "31 showFailed " + kUnit + " NOT_READY"}},
        {"show failure",
         true,
         std::nullopt,
         AdsError::PlayerError,
         false,
         {"30 loaded " + kUnit, "31 showFailed " + kUnit + " PLAYER_ERROR"}},
        {"not initialised",
         false,
         std::nullopt,
         std::nullopt,
         false,
         {"1 loadFailed " + kUnit + " NOT_INITIALIZED", "31 showFailed " + kUnit + " NOT_INITIALIZED"}},
        {"second show while showing",
         true,
         std::nullopt,
         std::nullopt,
         true,
         {"30 loaded " + kUnit, "31 start " + kUnit, "31 showFailed " + kUnit + " ALREADY_SHOWING",
          "150 complete " + kUnit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsRun r;
        r.ads.keepReady = false;  // the timings of a unit that loads on request
        if (c.initialise) r.initialize();
        r.ads.failLoads = c.failLoads;
        r.ads.failShows = c.failShows;
        r.ads.load(kUnit, r.listener());
        r.frames(30);
        r.ads.show(kUnit, r.listener());
        // Made in the same frame as the first show, so both are answered in tick 31 in the order
        // of the requests. The refusal must not disturb the ad that is running, which still
        // completes at 150.
        if (c.showWhileShowing) r.ads.show(kUnit, r.listener());
        // Runs from frame 30 to 160, past the completion at 150, so that the whole ad fits in the
        // journal.
        r.frames(130);
        EXPECT_EQ(r.journal, c.expected);
        EXPECT_FALSE(r.ads.showing());
    }
}

// Both requests are made before the first tick and stay unanswered until then. The one without a
// game id fails first, and its failure must not stop the valid one behind it.
TEST(LocalAds, InitialisationIsDeliveredOnTheNextFrame) {
    LocalAds ads;
    std::vector<std::string> seen;
    ads.initialize("", false,
                   [&](bool ok, const std::string& e) { seen.push_back(ok ? "ok" : "fail " + e); });
    ads.initialize("7654321", true, [&](bool ok, const std::string&) { seen.push_back(ok ? "ok" : "fail"); });
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(ads.isInitialized());
    ads.tick(1.0f / 60.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"fail no game id", "ok"}));
    EXPECT_TRUE(ads.isInitialized());
    EXPECT_TRUE(ads.testMode());
}

// Initialisation alone gives no default unit, although named units are ready by then. Loading a
// unit makes it the default, and showDefault then works without being told a name.
TEST(LocalAds, DefaultUnitIsTheLastLoaded) {
    AdsRun r;
    r.initialize();
    EXPECT_FALSE(r.ads.defaultReady());
    r.ads.load("Interstitial_iOS", r.listener());
    r.frames(30);
    EXPECT_EQ(r.ads.defaultUnit(), "Interstitial_iOS");
    EXPECT_TRUE(r.ads.defaultReady());
    r.ads.showDefault();
    EXPECT_EQ(r.ads.showingUnit(), "Interstitial_iOS");
}

TEST(LocalAds, EngineTicksItsProviderEveryFrame) {
    auto owned = std::make_unique<LocalAds>();
    // Taken before the move, because the engine owns the provider afterwards. The pointer is valid
    // only while the engine lives.
    LocalAds* ads = owned.get();
    ads->keepReady = false;  // a load that takes its 30 frames
    EngineDesc desc;
    desc.ads = std::move(owned);
    Engine engine(std::move(desc));
    bool initialised = false;
    engine.ads().initialize("1234567", false, [&](bool ok, const std::string&) { initialised = ok; });
    engine.stepFrame();
    EXPECT_TRUE(initialised);
    bool loaded = false;
    AdsListener l;
    l.onLoaded = [&](const std::string&) { loaded = true; };
    engine.ads().load(kUnit, l);
    // Stops one frame short of the load time, so that a tick skipped or doubled by the engine
    // shows up as a load at the wrong frame.
    for (int i = 0; i < 29; ++i) engine.stepFrame();
    EXPECT_FALSE(loaded);
    engine.stepFrame();
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(ads->isReady(kUnit));
}

// The two Macintosh rows have the same agent text and differ only in touch points: 5 gives iOS and
// 0 gives Browser. The Android row also contains "Linux", so that word alone must not decide the
// answer.
TEST(PlatformIdentity, UserAgentsMapToPlatformNames) {
    struct Case {
        const char* agent;
        int touchPoints;
        const char* name;
    };
    const Case cases[] = {
        {"Mozilla/5.0 (iPhone; CPU iPhone OS 17_1 like Mac OS X) AppleWebKit/605.1.15", 5, "iOS"},
        {"Mozilla/5.0 (iPad; CPU OS 16_0 like Mac OS X)", 5, "iOS"},
        {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15", 5, "iOS"},  // iPadOS
        {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15", 0, "Browser"},
        {"Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 Chrome/120 Mobile", 5, "Android"},
        {"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 HeadlessChrome/120", 0, "Browser"},
        {"", 0, "Browser"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.agent);
        EXPECT_EQ(platformNameForUserAgent(c.agent, c.touchPoints), c.name);
    }
    EXPECT_TRUE(isApplePlatform("iOS"));
    EXPECT_FALSE(isApplePlatform("Android"));
    EXPECT_TRUE(isMobilePlatform("Android"));
    EXPECT_FALSE(isMobilePlatform("Linux"));
}

// A description left as it is gives "Headless", a name that was set is used as given, and an
// emptied name asks for detection.
TEST(PlatformIdentity, EngineNameIsGivenOrDetected) {
    EXPECT_EQ(Engine().platformName(), "Headless");
    EngineDesc named;
    named.platformName = "iOS";
    EXPECT_EQ(Engine(std::move(named)).platformName(), "iOS");
    EngineDesc detect;
    detect.platformName.clear();
    EXPECT_EQ(Engine(std::move(detect)).platformName(), hostPlatformName());
    EXPECT_EQ(hostPlatformName(), "Linux");  // the native build runs on the desktop
}
