// The result windows of the "Stadium" scene: how long each stays up and what
// it sets up when it closes.
#include <gtest/gtest.h>

#include <memory>

#include "case_names.h"
#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

using G = globalScript;
using namespace platform;

namespace {

// Runs the real "Stadium" scene one frame at a time, so a window's own timer or button closes it
// just as in play. A test activates a window, steps frames, then reads the globalScript statics
// that the closing leaves behind. Those statics outlive the engine, so they go back to their start
// values on both sides of every test.
struct Windows : ::testing::Test {
    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;
    gameScript* game = nullptr;
    gameScript& controller() { return *game; }  // for calls by member pointer
    void SetUp() override {
        G::restoreStartValues();
        engine = std::make_unique<Engine>();
        engine->log().echo = false;
        scenes::registerAll(*engine);
        scene = &engine->loadSceneNow("Stadium");
        game = scene->findAny("GAME_SCRIPT")->get<gameScript>();
        // Set after the scene has loaded, so it overrides whatever the start values and the load
        // left there. The windows are then tested from an ordinary down.
        G::kickReturn = false;
    }
    void TearDown() override { G::restoreStartValues(); }
    void frames(int n) {
        // The tests count 60 frames to the second: 119 frames fall just short of 2 s, 125 lie just
        // past it.
        for (int i = 0; i < n; ++i) engine->stepFrame();
    }
    int adRequests() const {
        int n = 0;
        // Adds 1 for each log line equal to the whole message. The engine, and with it the log, is
        // new for each test, so the count covers this test alone.
        for (const auto& l : engine->log().lines()) n += l == "Interstitial ad trying to show!";
        return n;
    }
};

}  // namespace

namespace {
// One window and the state expected once it has closed. Possession changes in every row: whoever
// scored, or gave up the safety, is on the other side of the ball afterwards.
struct TryAndSafetyWindowsSetUpTheKickAfterTwoSecondsCase {
    ObjectRef gameScript::*window;
    bool startOnOffense;
    float expectSpot;
    bool expectOnOffense;  // false: the user's defense kicks off
    int expectAds;
};
const TryAndSafetyWindowsSetUpTheKickAfterTwoSecondsCase
    kTryAndSafetyWindowsSetUpTheKickAfterTwoSecondsCases[] = {
        {&gameScript::extraPointGoodWindow, true, 35.0f, false, 1},
        {&gameScript::extraPointNoGoodWindow, true, 35.0f, false, 1},
        {&gameScript::windowConversionGood, true, 35.0f, false, 1},
        {&gameScript::windowConversionNoGood, true, 35.0f, false, 1},
        {&gameScript::extraPointGoodWindowDefense, false, 65.0f, true, 1},
        {&gameScript::safetyDefenseWindow, true, 35.0f, false, 0},
        {&gameScript::safetyWindow, false, 65.0f, true, 0},
};
}  // namespace

// Windows already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base. The parameter is an index into the table, which
// prints as a plain number where a member pointer would not.
class WindowsTryAndSafetyWindowsSetUpTheKickAfterTwoSeconds
    : public Windows,
      public ::testing::WithParamInterface<std::size_t> {};

TEST_P(WindowsTryAndSafetyWindowsSetUpTheKickAfterTwoSeconds,
       TryAndSafetyWindowsSetUpTheKickAfterTwoSeconds) {
    const TryAndSafetyWindowsSetUpTheKickAfterTwoSecondsCase& c =
        kTryAndSafetyWindowsSetUpTheKickAfterTwoSecondsCases[GetParam()];
    if (!c.startOnOffense) game->changeToDefense();
    // Every value here differs from what the closing must leave: 97 is neither 35 nor 65, and each
    // flag starts opposite to its expected end. A window that closed without doing its work would
    // therefore fail.
    G::lineOfScrimmage = 97.0f;
    G::gamePaused = false;
    G::ballSnapped = true;
    G::conversionAttempt = true;
    G::safety = true;
    G::extraPoint = true;
    // The parentheses are needed because .get() binds tighter than .* and would otherwise apply to
    // the member pointer itself.
    SceneObject* w = (controller().*c.window).get();
    w->setActive(true);
    frames(119);
    EXPECT_TRUE(w->activeSelf()) << w->name << " stays up for 2 s";
    EXPECT_FALSE(G::gamePaused) << w->name << ": the clock runs during a try window";
    // 119 + 6 = 125 frames, about 2.08 s. The few extra frames leave room for the close to land
    // slightly after the 2 s mark.
    frames(6);
    EXPECT_FALSE(w->activeSelf()) << w->name;
    EXPECT_FLOAT_EQ(G::lineOfScrimmage, c.expectSpot) << w->name;
    EXPECT_EQ(G::onOffense, c.expectOnOffense) << w->name;
    EXPECT_TRUE(G::gamePaused);
    EXPECT_FALSE(G::ballSnapped);
    EXPECT_FALSE(G::conversionAttempt);
    EXPECT_FALSE(G::safety);
    EXPECT_FALSE(G::extraPoint);
    EXPECT_TRUE(game->playBook->activeSelf()) << w->name;
    // The conversion and extra point windows ask for one ad each, the two safety windows for none.
    EXPECT_EQ(adRequests(), c.expectAds) << w->name;
    // The kicking team is on the field: the user's defense kicks off.
    EXPECT_EQ(game->playerLB2->activeSelf(), !c.expectOnOffense) << w->name;
    EXPECT_EQ(game->playerQB->activeSelf(), c.expectOnOffense) << w->name;
}

// The windows of the cases above, in their order, to name them.
const char* const kTryAndSafetyWindowNames[] = {
    "extraPointGood",        "extraPointNoGood", "conversionGood", "conversionNoGood",
    "extraPointGoodDefense", "safetyDefense",    "safety"};
// Catches a row added to only one of the tables. It cannot see a changed order, which would only
// put wrong names on the cases.
static_assert(std::size(kTryAndSafetyWindowNames) ==
              std::size(kTryAndSafetyWindowsSetUpTheKickAfterTwoSecondsCases));

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsTryAndSafetyWindowsSetUpTheKickAfterTwoSeconds,
    ::testing::Range<std::size_t>(0, std::size(kTryAndSafetyWindowsSetUpTheKickAfterTwoSecondsCases)),
    [](const auto& p) { return caseName(kTryAndSafetyWindowNames[p.param]); });

namespace {
// The offense's touchdown leads to the user's own try from 97. The defense's puts the line at 3,
// with no conversion attempt for the user.
struct TouchdownWindowsOpenTheTryAfterThreeSecondsCase {
    ObjectRef gameScript::*window;
    float expectSpot;
    bool expectConversion;
};
const TouchdownWindowsOpenTheTryAfterThreeSecondsCase kTouchdownWindowsOpenTheTryAfterThreeSecondsCases[] = {
    {&gameScript::windowTouchdownOffense, 97.0f, true}, {&gameScript::windowTouchdownDefense, 3.0f, false}};
}  // namespace

class WindowsTouchdownWindowsOpenTheTryAfterThreeSeconds : public Windows,
                                                           public ::testing::WithParamInterface<std::size_t> {
};

TEST_P(WindowsTouchdownWindowsOpenTheTryAfterThreeSeconds, TouchdownWindowsOpenTheTryAfterThreeSeconds) {
    const TouchdownWindowsOpenTheTryAfterThreeSecondsCase& c =
        kTouchdownWindowsOpenTheTryAfterThreeSecondsCases[GetParam()];
    G::touchdown = true;
    SceneObject* w = (controller().*c.window).get();
    w->setActive(true);
    // 170 frames are about 2.83 s and the 20 below bring it to 190, about 3.17 s, so the close
    // must fall around the 3 s mark.
    frames(170);
    EXPECT_TRUE(w->activeSelf()) << w->name;
    frames(20);
    EXPECT_FALSE(w->activeSelf()) << w->name;
    EXPECT_FLOAT_EQ(G::lineOfScrimmage, c.expectSpot);
    EXPECT_EQ(G::conversionAttempt, c.expectConversion);
    EXPECT_FALSE(G::touchdown);
    EXPECT_TRUE(game->playBook->activeSelf());
    EXPECT_EQ(adRequests(), 0);
}

const char* const kTouchdownWindowNames[] = {"touchdownOffense", "touchdownDefense"};
static_assert(std::size(kTouchdownWindowNames) ==
              std::size(kTouchdownWindowsOpenTheTryAfterThreeSecondsCases));

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsTouchdownWindowsOpenTheTryAfterThreeSeconds,
    ::testing::Range<std::size_t>(0, std::size(kTouchdownWindowsOpenTheTryAfterThreeSecondsCases)),
    [](const auto& p) { return caseName(kTouchdownWindowNames[p.param]); });

TEST_F(Windows, TouchdownTextDropsOntoTheBigScreenAndBounces) {
    SceneObject* w = game->windowTouchdownOffense.get();
    w->setActive(true);
    frames(1);
    SceneObject* text = w->findChild("touchdownText");
    SceneObject* jumbotron = w->findChild("jumbotron");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(jumbotron, nullptr);
    // The text starts 600 above the big screen's centre. After the first drop of 60 it has 680
    // left to reach 140 below the centre, twelve steps at that speed, so the 21 frames run here
    // are past the fall.
    const float top = jumbotron->position.y + 600.0f;
    EXPECT_FLOAT_EQ(text->position.y, top - 60.0f) << "first frame: starts above, drops 60";
    frames(20);
    float settled = text->position.y;
    // The extra 6 allows for the frame being caught at the upper end of a bounce.
    EXPECT_LE(settled, jumbotron->position.y - 140.0f + 6.0f);
    frames(1);
    EXPECT_NEAR(std::abs(text->position.y - settled), 6.0f, 1e-3f) << "bounces by 6";
}

TEST_F(Windows, PlainWindowsCloseOnTheirControl) {
    for (ObjectRef gameScript::*f :
         {&gameScript::windowBigHit, &gameScript::windowInterception, &gameScript::windowFumble}) {
        SceneObject* w = (controller().*f).get();
        w->setActive(true);
        // Ten seconds, far beyond the 2 s and 3 s after which the timed windows close.
        frames(600);
        EXPECT_TRUE(w->activeSelf()) << w->name << " waits for its control";
        // The control is found by the window's own name with "Close" added, so renaming one
        // without the other breaks this lookup.
        SceneObject* close = w->findChild(w->name + "Close");
        ASSERT_NE(close, nullptr);
        EXPECT_TRUE(close->get<Button>()->press()) << w->name;
        EXPECT_FALSE(w->activeSelf()) << w->name;
    }
}

TEST_F(Windows, StatsWindowShowsTheTeamsFiguresWhileOpen) {
    SceneObject* w = scene->findAny("windowStats");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->activeSelf());
    ASSERT_TRUE(scene->findAny("buttonStats")->get<Button>()->press());
    EXPECT_TRUE(w->activeSelf());
    frames(1);
    auto text = [&](const char* n) { return scene->findAny(n)->get<Text>()->text; };
    EXPECT_EQ(text("statsCompletions"), "0/0");
    G::statsCompletions = 7;
    G::statsPassAttempts = 12;
    G::statsRushYards = 48;
    G::statsTackles = 5;
    // The window copies the figures into its texts as frames run, so new values show only after a
    // step.
    frames(1);
    EXPECT_EQ(text("statsCompletions"), "7/12");
    EXPECT_EQ(text("statsRushYards"), "48");
    EXPECT_EQ(text("statsTackles"), "5");
    // No value was set for this one, so it shows that the other figures do not spill into it.
    EXPECT_EQ(text("statsYardsAllowed"), "0");
    ASSERT_TRUE(scene->findAny("windowStatsClose")->get<Button>()->press());
    EXPECT_FALSE(w->activeSelf());
}
