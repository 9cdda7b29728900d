// Driving the game with keys and a pad: the focus ring of menus and panels,
// the match keeping its own keys in a live play, and the pause that freezes
// the whole match.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "frontend/pauseMenu.h"
#include "frontend_fixture.h"
#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "playcalling/callTables.h"
#include "state/globalScript.h"

using G = globalScript;
using namespace platform;

namespace {

// Plays the game through the UI system the way a keyboard, a pad or a finger would, then reads the
// focused control, the shown windows and the match state. Keys launches an engine and builds a
// UiSystem on it; keys, pad buttons and taps all go through that object, and the focus is worked
// out again after each frame. The UiSystem is built on the engine, so it must be destroyed before
// the engine and built again after each launch. Walk runs every one of its tests once per device
// by turning an intent into a key or a pad button, and Taps sends pointer presses at the places
// where controls stand on the screen.
struct Keys : FrontEnd {
    std::unique_ptr<UiSystem> ui;
    void SetUp() override {
        launch();
        engine->setScreenSize(844 * 3, 390 * 3);
        ui = std::make_unique<UiSystem>(*engine);
    }
    void TearDown() override {
        ui.reset();
        FrontEnd::TearDown();
    }
    // Hides the base class's version: after each step the focus is refreshed too, so a control
    // that has just appeared or gone is taken into account before the next key.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine->stepFrame();
            ui->refreshFocus(scene());
        }
    }
    // Refreshes first, because a press can close a window without a frame having run. An empty
    // name means that nothing on screen takes the focus.
    std::string focused() {
        ui->refreshFocus(scene());
        Button* b = ui->focusedButton();
        return b ? b->object().name : "";
    }
    bool key(const std::string& k) { return ui->key(scene(), k); }
};

// The two lists run in step: after steps[i] the focus must be on landsOn[i], so they need the same
// length. A name repeated at the end of a row is the edge of the screen: a third Down in menuTime
// stays on button15minutes.
struct walk {
    const char* scene;
    const char* first;               // focused when the screen opens
    std::vector<const char*> steps;  // keys, then the control each lands on
    std::vector<const char*> landsOn;
};

// clang-format off
const walk kWalks[] = {
    {"menuMain", "buttonExhibition", {"Down", "Down", "Up", "Up", "Up"},
     {"buttonPlayoffs", "buttonMyTeam", "buttonPlayoffs", "buttonExhibition", "buttonExhibition"}},
    {"menuTeams", "helmetHomeChiefs", {"Right", "Down", "Left", "Up"},
     {"helmetHomeRaiders", "helmetHomeBuccaneers", "helmetHomeEagles", "helmetHomeChiefs"}},
    {"menuTime", "button5minutes", {"Down", "Down", "Down"},
     {"button10minutes", "button15minutes", "button15minutes"}},
    {"menuDifficulty", "buttonDifficulty1", {"Down", "Right"}, {"buttonDifficulty2", "buttonRules"}},
    {"menuPlayoffBracket", "buttonPlay", {"Up", "Up"}, {"buttonRules", "buttonBack"}},
};
// clang-format on

TEST_F(Keys, TheArrowsMoveTheFocusFromTheFirstControl) {
    for (const walk& w : kWalks) {
        SCOPED_TRACE(w.scene);
        engine->loadSceneNow(w.scene);
        frames(1);
        EXPECT_EQ(focused(), w.first);
        for (std::size_t i = 0; i < w.steps.size(); ++i) {
            // The key counts as taken even at an edge, where the focus stays put.
            EXPECT_TRUE(key(w.steps[i]));
            EXPECT_EQ(focused(), w.landsOn[i]) << "after " << w.steps[i];
        }
    }
}

TEST_F(Keys, EnterPressesTheFocusedControlAndEscapePressesBack) {
    engine->loadSceneNow("menuMain");
    frames(1);
    key("Down");
    EXPECT_TRUE(key("Enter"));
    EXPECT_TRUE(G::playoffs);
    // Must outlast the button sound and the scene change after it; 60 frames are one second at the
    // rate soundFrames() uses.
    frames(60);
    ASSERT_EQ(engine->sceneName(), "menuTeamsPlayoffs");
    EXPECT_TRUE(key("Space"));  // the first helmet
    EXPECT_EQ(G::teamNamePlayer, "Chiefs");
    EXPECT_TRUE(key("Escape"));
    frames(60);
    EXPECT_EQ(engine->sceneName(), "menuMain");
}

TEST_F(Keys, TheStartControlTakesTheFocusWhenItAppears) {
    engine->loadSceneNow("menuTeams");
    frames(1);
    EXPECT_EQ(focused(), "helmetHomeChiefs");
    // Enter picks the focused Chiefs at home, which opens the visitor panel. One step right from
    // its first helmet is the Raiders, and picking them brings up the start control, which then
    // takes the focus by itself.
    key("Enter");
    frames(1);
    EXPECT_EQ(focused(), "helmetVisitorChiefs") << "the visitor panel opens on its first helmet";
    key("Right");
    key("Enter");
    EXPECT_EQ(G::teamNameComputer, "Raiders");
    frames(1);
    EXPECT_EQ(focused(), "buttonStart");
    key("Enter");
    frames(60);
    EXPECT_EQ(engine->sceneName(), "menuTime");
}

TEST_F(Keys, APadBackActsOnlyInsideAScreenThatTakesTheFocus) {
    engine->loadSceneNow("menuTime");
    frames(1);
    EXPECT_TRUE(key("Back"));
    frames(60);
    EXPECT_EQ(engine->sceneName(), "menuTeams");
    engine->loadSceneNow("Stadium");
    // With the opening panel hidden, nothing on screen takes the focus. The pad's Back then has no
    // control to press and must not fall through to the pause, although Escape does pause in the
    // same state.
    scene().findAny("menuMain")->setActive(false);  // the opening panel closed: a live match
    frames(1);
    EXPECT_EQ(focused(), "");
    EXPECT_FALSE(key("Back"));
    EXPECT_FALSE(engine->paused());
}

TEST_F(Keys, InALivePlayTheArrowsAndSpaceKeepTheirMatchMeaning) {
    engine->loadSceneNow("Stadium");
    frames(1);
    EXPECT_EQ(focused(), "buttonStart") << "the opening panel takes the focus";
    EXPECT_TRUE(key("Enter"));
    EXPECT_TRUE(G::gameStarted);
    frames(1);
    EXPECT_EQ(focused(), "");
    // False leaves the key unclaimed by the UI, so the match can use it for steering.
    EXPECT_FALSE(key("Up")) << "the arrows steer: no widget takes them";
    auto* game = scene().findAny("GAME_SCRIPT")->get<gameScript>();
    // Sets the state of a play about to start by hand, rather than playing up to it, so that Space
    // finds the snap control shown and ready.
    G::kickReturn = false;
    G::gameTackled = false;
    game->buttonSnap->setActive(true);
    EXPECT_TRUE(key("Space"));
    EXPECT_TRUE(G::ballSnapped) << "Space snaps";
}

TEST_F(Keys, TheHotkeyOfThePauseControlNamesTwoKeys) {
    for (const char* k : {"Escape", "p", "P"}) {
        SCOPED_TRACE(k);
        // Each key gets a newly loaded scene. Escape does two jobs here: it pauses while the match
        // is live and resumes while the panel is up.
        engine->loadSceneNow("Stadium");
        scene().findAny("menuMain")->setActive(false);
        frames(1);
        EXPECT_TRUE(key(k));
        EXPECT_TRUE(engine->paused());
        EXPECT_EQ(focused(), "buttonResume");
        EXPECT_TRUE(key("Escape")) << "Escape is Resume on the panel";
        EXPECT_FALSE(engine->paused());
    }
}

// --- Pause ------------------------------------------------------------------------------

TEST_F(Keys, NothingMovesWhilePaused) {
    engine->loadSceneNow("Stadium");
    auto* game = scene().findAny("GAME_SCRIPT")->get<gameScript>();
    auto* pause = scene().findAny("PAUSE")->get<pauseMenu>();
    G::gameStarted = true;
    scene().findAny("menuMain")->setActive(false);
    frames(240);  // the camera's flight, the kick-off call
    // Puts the match in a state where the clock can run. If it stood still anyway, an unchanged
    // time would say nothing about the pause; the last check proves that it does run.
    G::kickReturn = false;
    G::gamePaused = false;
    G::time = 200.0f;
    game->windowBigHit->setActive(true);
    frames(5);
    // Four numbers for each object, its world position and its own active flag, and the match
    // clock at the end. Comparing the lists also catches an object created or removed, as their
    // lengths would differ. The floats are compared exactly, since no logic should have touched
    // them.
    auto snapshot = [&] {
        std::vector<float> s;
        for (SceneObject* o : scene().objects()) {
            glm::vec3 p = o->worldPosition();
            s.insert(s.end(), {p.x, p.y, p.z, o->activeSelf() ? 1.0f : 0.0f});
        }
        s.push_back(G::time);
        return s;
    };
    const auto framesBefore = scene().frameCount();
    pause->pause();
    // Taken after the pause, because pausing itself shows the panel and would change the active
    // flags. The frame count is read before it, as pausing must not run a frame either.
    const auto before = snapshot();
    frames(300);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(scene().frameCount(), framesBefore) << "no logic frame ran";
    EXPECT_TRUE(game->windowBigHit->activeSelf());
    EXPECT_TRUE(scene().findAny("pausePanel")->activeSelf());
    EXPECT_FALSE(G::gamePaused) << "the match state's own pause flag keeps its meaning";
    pause->resume();
    frames(30);
    EXPECT_LT(G::time, 200.0f) << "the clock runs again";
}

TEST_F(Keys, LosingTheFocusPausesAndQuitLeavesForTheMainMenu) {
    engine->loadSceneNow("Stadium");
    frames(2);
    EXPECT_FALSE(engine->paused());
    // The pause is checked one frame after the notice, not at once.
    engine->notifyFocusLost();
    frames(1);
    EXPECT_TRUE(engine->paused());
    G::scoreHome = 14;
    scene().findAny("buttonQuit")->get<Button>()->press();
    // The reset happens in the press itself, before the scene changes. The change must then go
    // through although the engine was paused, and the pause must not carry over into the main
    // menu.
    EXPECT_EQ(G::scoreHome, 0) << "the match state is reset";
    frames(60);
    EXPECT_EQ(engine->sceneName(), "menuMain");
    EXPECT_FALSE(engine->paused());
}

// --- Every window by keyboard alone and by pad alone ------------------------------------

// What the player means, and how each device says it.
enum class Act { Press, Back, Stats, Pause, Up, Down, Left, Right };
struct Device {
    const char* name;
    bool pad;
};
const Device kDevices[] = {{"keyboard", false}, {"pad", true}};
// GoogleTest finds this by the argument's type, so it has to stay in Device's namespace. Without
// it, failure messages would show the parameter as raw bytes.
void PrintTo(const Device& d, std::ostream* os) { *os << d.name; }

struct Walk : Keys, ::testing::WithParamInterface<Device> {
    // The UiSystem goes first, because launch() destroys the engine it was built on. The rest
    // repeats SetUp, for tests that need a new process for each row.
    void relaunch() {
        ui.reset();
        launch();
        engine->setScreenSize(844 * 3, 390 * 3);
        ui = std::make_unique<UiSystem>(*engine);
    }
    // Both tables are indexed by the value of Act, so their entries must keep the enum's order:
    // Stats is 2 and gives the right stick or Tab. A new value needs an entry at the same place in
    // each.
    bool act(Act a) {
        if (GetParam().pad) {
            // clang-format off
            const PadButton kPad[] = {PadButton::A, PadButton::B, PadButton::RightStick, PadButton::Start,
                                      PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right};
            // clang-format on
            return ui->padButton(scene(), kPad[static_cast<int>(a)]);
        }
        const char* kKeys[] = {"Enter", "Escape", "Tab", "P", "Up", "Down", "Left", "Right"};
        return key(kKeys[static_cast<int>(a)]);
    }
    // Moves the focus until it rests on `name`; false when no arrow reaches it.
    bool focusOn(const std::string& name) {
        // Sweeps up, right, down and left, with at most 12 moves each way, and stops moving as
        // soon as the target is met. The order is fixed, so a control reached only by another mix
        // of turns would not be found.
        for (Act a : {Act::Up, Act::Right, Act::Down, Act::Left})
            for (int i = 0; i < 12 && focused() != name; ++i) act(a);
        return focused() == name;
    }
    // Under the group now up: the names of the buttons the arrows reach.
    std::vector<std::string> reachable() {
        std::vector<std::string> out;
        // With no group up the list stays empty, so comparing it with a list of names fails
        // instead of crashing.
        if (FocusGroup* g = ui->activeGroup(scene()))
            for (Button* b : ui->groupButtons(scene(), *g)) out.push_back(b->object().name);
        return out;
    }
    // Every arrow from every reachable control stays on what is shown and
    // not under `overlay` (when set) unless inside it.
    void arrowsStayOnShownControls(const char* overlay) {
        // One walk of six moves, each starting where the last one landed. A failed assertion ends
        // only this helper, and the calling test goes on.
        for (Act a : {Act::Up, Act::Down, Act::Left, Act::Right, Act::Up, Act::Left}) {
            act(a);
            const std::string f = focused();
            ASSERT_NE(f, "") << "the focus left the screen";
            SceneObject& o = object(f);
            EXPECT_TRUE(o.activeInHierarchy()) << f;
            if (overlay) {
                bool inside = false;
                // Climbs from the control through its parents, the control itself included, so a
                // button at any depth inside the overlay counts as inside.
                for (SceneObject* p = &o; p; p = p->parent()) inside |= p->name == overlay;
                EXPECT_TRUE(inside) << f << " lies behind " << overlay;
            }
        }
    }
    // A new process opens "Stadium" and starts the match.
    void startMatch() {
        // Starting afresh clears any window, pause or pick left over from an earlier pass, so
        // callers can use this inside a loop. Its assertions end only this helper.
        relaunch();
        engine->loadSceneNow("Stadium");
        frames(1);
        ASSERT_EQ(focused(), "buttonStart");
        act(Act::Press);
        ASSERT_TRUE(G::gameStarted);
        frames(240);  // the camera's flight, the kick-off call
        ASSERT_TRUE(shown("playBook"));
    }
};

TEST_P(Walk, EveryMenuOpensOnItsFirstControlAndBackLeavesIt) {
    struct screen {
        const char* scene;
        const char* first;
        const char* backTo;  // "" : the first screen, nothing behind it
    };
    const screen kScreens[] = {
        {"menuMain", "buttonExhibition", ""},
        {"menuTeams", "helmetHomeChiefs", "menuMain"},
        {"menuTeamsPlayoffs", "helmetPlayoffsChiefs", "menuMain"},
        {"menuMyTeam", "buttonHelmets", "menuMain"},
        {"menuTime", "button5minutes", "menuTeams"},
        {"menuDifficulty", "buttonDifficulty1", "menuTime"},
        {"menuPlayoffBracket", "buttonPlay", "menuMain"},
    };
    for (const screen& s : kScreens) {
        SCOPED_TRACE(s.scene);
        relaunch();
        engine->loadSceneNow(s.scene);
        frames(1);
        EXPECT_EQ(focused(), s.first);
        // Moves the focus away from the first control before Back is sent, so Back has to work
        // from wherever the walk ended.
        arrowsStayOnShownControls(nullptr);
        act(Act::Back);
        frames(60);
        // An empty backTo expects the scene to stay as it is: Back on the main menu leads nowhere.
        EXPECT_EQ(engine->sceneName(), *s.backTo ? s.backTo : s.scene);
    }
}

TEST_P(Walk, TheVisitorPanelStepsBackToTheHomeTeamsBeforeTheScreenIsLeft) {
    engine->loadSceneNow("menuTeams");
    frames(1);
    act(Act::Press);
    frames(1);
    ASSERT_TRUE(shown("helmetContainer2"));
    EXPECT_EQ(focused(), "helmetVisitorChiefs");
    // Back undoes one step at a time: the first returns to the home helmets within the scene, and
    // only the second leaves for the main menu.
    act(Act::Back);
    frames(1);
    EXPECT_TRUE(shown("helmetContainer1"));
    EXPECT_FALSE(shown("helmetContainer2"));
    EXPECT_EQ(focused(), "helmetHomeChiefs");
    act(Act::Back);
    frames(60);
    EXPECT_EQ(engine->sceneName(), "menuMain");
}

TEST_P(Walk, EachTeamEditorWindowClosesBeforeTheEditorIsLeft) {
    engine->loadSceneNow("menuMyTeam");
    frames(1);
    for (const char* opener : {"buttonHelmets", "buttonNumbers", "buttonSkins", "buttonCelebrations"}) {
        SCOPED_TRACE(opener);
        ASSERT_TRUE(focusOn(opener));
        act(Act::Press);
        frames(1);
        // The same name is checked for all four windows, so it tells that one of them is open, not
        // which one.
        EXPECT_TRUE(shown("buttonClose"));
        act(Act::Back);
        frames(1);
        EXPECT_FALSE(shown("buttonClose"));
        EXPECT_EQ(engine->sceneName(), "menuMyTeam");
    }
    ASSERT_TRUE(focusOn("buttonSetName"));
    act(Act::Press);  // shows the play control
    frames(1);
    ASSERT_TRUE(focusOn("buttonStart"));
    act(Act::Press);
    frames(1);
    ASSERT_TRUE(shown("windowPlay"));
    act(Act::Back);
    frames(1);
    EXPECT_FALSE(shown("windowPlay"));
    // With the last window closed, the next Back leaves the editor. In the loop above, each Back
    // was used up by the open window.
    act(Act::Back);
    frames(60);
    EXPECT_EQ(engine->sceneName(), "menuMain");
}

TEST_P(Walk, TheStatisticsHoldTheKeysAndCloseByTheirOwnControlOrBack) {
    startMatch();
    // The window is opened twice, to be closed once by the control that opened it and once by
    // Back. The second pass also shows that it can be opened again after being closed.
    for (Act close : {Act::Stats, Act::Back}) {
        SCOPED_TRACE(static_cast<int>(close));
        ASSERT_TRUE(act(Act::Stats));
        ASSERT_TRUE(shown("windowStats"));
        EXPECT_EQ(focused(), "windowStatsClose");
        EXPECT_EQ(reachable(), std::vector<std::string>{"windowStatsClose"})
            << "the cards behind are out of reach";
        arrowsStayOnShownControls("windowStats");
        // Sent as a key in the pad run as well, because it tests the match's hotkeys and not the
        // device.
        EXPECT_FALSE(key("X")) << "no hotkey of the match reaches under the window";
        act(close);
        EXPECT_FALSE(shown("windowStats"));
        EXPECT_FALSE(engine->paused()) << "closing the window opens nothing else";
        frames(1);
        EXPECT_NE(focused(), "") << "the playbook has the keys again";
    }
}

TEST_P(Walk, ThePlaybookHelpHoldsTheKeysAndClosesByItsOwnControlOrBack) {
    startMatch();
    for (Act close : {Act::Press, Act::Back}) {
        ASSERT_TRUE(focusOn("buttonInstructions"));
        act(Act::Press);
        ASSERT_TRUE(shown("windowInstructions"));
        EXPECT_EQ(focused(), "windowInstructionsClose");
        arrowsStayOnShownControls("windowInstructions");
        // Remembered so that a press that went through to the playbook would show: it could call
        // the kick while the help still covered the cards.
        const bool kickCalled = G::kickReturnKicked;
        act(close);
        EXPECT_FALSE(shown("windowInstructions"));
        EXPECT_TRUE(shown("playBook")) << "nothing was picked unseen";
        EXPECT_EQ(G::kickReturnKicked, kickCalled);
        EXPECT_FALSE(engine->paused());
    }
}

TEST_P(Walk, APlaysPageStepsBackToItsFormationsAndThePauseClosesAsItOpened) {
    startMatch();
    // Opens the page by its operation, because the match begins with the kick-off call and would
    // reach the offense only later.
    call("playBook.openPlaybookOffense");
    frames(1);
    ASSERT_TRUE(shown("windowOffenseFormations"));
    act(Act::Press);  // the focused formation
    frames(1);
    ASSERT_FALSE(shown("windowOffenseFormations"));
    act(Act::Back);
    frames(1);
    EXPECT_TRUE(shown("windowOffenseFormations")) << "Back on a plays page is its BACK";
    EXPECT_FALSE(engine->paused());

    ASSERT_TRUE(act(Act::Pause));
    ASSERT_TRUE(engine->paused());
    EXPECT_EQ(focused(), "buttonResume");
    arrowsStayOnShownControls("pausePanel");
    // The same control pauses and resumes. The second round then closes the panel with Back, so
    // both ways out are covered.
    act(Act::Pause);
    EXPECT_FALSE(engine->paused()) << "the control that paused resumes";
    act(Act::Pause);
    act(Act::Back);
    EXPECT_FALSE(engine->paused());
}

TEST_P(Walk, AResultWindowThatWaitsForItsOkHoldsTheKeysUntilClosed) {
    for (const char* window : {"windowBigHit", "windowInterception", "windowFumble"})
        for (Act close : {Act::Press, Act::Back}) {
            SCOPED_TRACE(std::string(window) + (close == Act::Back ? " / back" : " / press"));
            startMatch();
            // Shows the window directly instead of playing until a hit or a turnover happens. Its
            // button is found by a naming rule: "windowFumble" has "windowFumbleClose".
            object(window).setActive(true);
            frames(1);
            EXPECT_EQ(focused(), std::string(window) + "Close");
            arrowsStayOnShownControls(window);
            EXPECT_FALSE(key("Tab")) << "no control under the window";
            EXPECT_FALSE(shown("windowStats"));
            act(close);
            EXPECT_FALSE(shown(window));
            EXPECT_FALSE(engine->paused());
            EXPECT_TRUE(shown("playBook")) << "no call was picked";
        }
}

TEST_P(Walk, TheGameOverWindowFocusesTheMostLikelyWayOn) {
    struct result {
        bool playoffs;
        int home, visitor;
        const char* first;
    };
    // In the playoffs a home win leads on to the bracket and a loss to the main menu. Outside them
    // the rematch comes first, whichever side won.
    const result kResults[] = {{true, 21, 7, "buttonPlayoffs"},
                               {true, 7, 21, "buttonMainMenu"},
                               {false, 21, 7, "buttonRematch"},
                               {false, 7, 21, "buttonRematch"}};
    for (const result& r : kResults) {
        SCOPED_TRACE(r.first);
        relaunch();
        engine->loadSceneNow("Stadium");
        scene().findAny("menuMain")->setActive(false);
        G::playoffs = r.playoffs;
        G::playoffRound = 1;
        G::scoreHome = r.home;
        G::scoreVisitor = r.visitor;
        G::time = 0.0f;
        // Shown last, so that the scores, the round and the playoff flag are in place when the
        // window picks its first control.
        scene().findAny("windowGameOver")->setActive(true);
        frames(2);
        EXPECT_EQ(focused(), r.first);
        arrowsStayOnShownControls("windowGameOver");
    }
}

// Taps on a phone: the statistics window holds them, and a page just opened
// ignores a tap meant for the one before.
struct Taps : Keys {
    // The middle of the control on the screen: a corner at (100, 40) and a size of (60, 20) give
    // (130, 50).
    glm::vec2 centre(const std::string& name) {
        ScreenRect r = ui->screenRect(object(name));
        return r.min + 0.5f * r.size;
    }
    // A shown call card of the playbook that lies clear of `window`.
    std::string cardBeside(const std::string& window) {
        // Only looks to the left and right: a card counts as clear when it ends before the window
        // begins or begins after the window ends. Cards on hidden pages are skipped, and an empty
        // name means that none was found, which the caller has to check.
        ScreenRect w = ui->screenRect(object(window));
        for (SceneObject* o : scene().activeObjects())
            if (o->name.rfind("button_", 0) == 0 && o->get<Button>()) {
                ScreenRect r = ui->screenRect(*o);
                if (r.max().x < w.min.x || r.min.x > w.max().x) return o->name;
            }
        return "";
    }
};

TEST_F(Taps, TheStatisticsHoldTheTapsBesideThemAndTheirControlClosesThem) {
    engine->loadSceneNow("Stadium");
    frames(1);
    key("Enter");
    frames(240);
    ASSERT_TRUE(shown("windowKickReturn"));
    ASSERT_TRUE(ui->pointerDown(scene(), centre("buttonStats")));
    ASSERT_TRUE(shown("windowStats"));
    const std::string card = cardBeside("windowStats");
    ASSERT_NE(card, "");
    // True means the UI took the tap, not that it did anything: the card behind stays unpicked and
    // the statistics stay open. The same point is tapped again below, once the window is closed,
    // to show that the card itself works.
    EXPECT_TRUE(ui->pointerDown(scene(), centre(card)));
    EXPECT_TRUE(shown("windowKickReturn")) << card << " was picked behind the window";
    EXPECT_TRUE(shown("windowStats"));
    ui->pointerDown(scene(), centre("buttonStats"));
    EXPECT_FALSE(shown("windowStats")) << "the tap that opened the window closes it";
    ui->pointerDown(scene(), centre(card));
    EXPECT_FALSE(shown("windowKickReturn")) << "the same tap picks the call once the window is gone";
}

TEST_F(Taps, APageJustOpenedIgnoresATapMeantForThePageBefore) {
    engine->loadSceneNow("Stadium");
    scene().findAny("menuMain")->setActive(false);
    frames(1);
    // The test supplies the clock, in seconds. At 20.0 the page isn't up yet, and the call at 20.1
    // is the first to see it, so the tap right after is taken but ignored. At 20.5 the page has
    // been up long enough and the same tap picks the formation.
    ui->trackShown(scene(), 20.0);
    object("playBook").setActive(true);
    call("playBook.openPlaybookOffense");
    frames(1);
    ASSERT_TRUE(shown("windowOffenseFormations"));
    // Built from the first entry of the formation table, so the test follows the table if its
    // order or names change.
    const std::string card = "button_" + std::string(playcalling::formations().front().op);
    ui->trackShown(scene(), 20.1);
    EXPECT_TRUE(ui->pointerDown(scene(), centre(card)));
    frames(1);
    EXPECT_TRUE(shown("windowOffenseFormations")) << "a tap 0.1 s after the page opened picks nothing";
    ui->trackShown(scene(), 20.5);
    ui->pointerDown(scene(), centre(card));
    frames(1);
    EXPECT_FALSE(shown("windowOffenseFormations")) << "a tap on the settled page picks the formation";
}

TEST_F(Keys, TheStatisticsMakeWayWhenTheNextPlayGoesLive) {
    engine->loadSceneNow("Stadium");
    scene().findAny("menuMain")->setActive(false);
    frames(1);
    auto& live = G::ballSnapped;
    // What closes the window is the ball going live, not its being live. Opened between plays, the
    // window goes with the next snap; opened during a play, it stays through the end of that play
    // and goes with the snap after it.
    for (bool liveAtOpen : {false, true}) {
        SCOPED_TRACE(liveAtOpen);
        live = liveAtOpen;
        call("windowStats.openWindow");
        frames(3);
        EXPECT_TRUE(shown("windowStats")) << "up until the ball goes live";
        if (liveAtOpen) {
            live = false;  // the play ends, the next is called
            frames(1);
            EXPECT_TRUE(shown("windowStats"));
        }
        live = true;
        frames(1);
        EXPECT_FALSE(shown("windowStats"));
    }
}

// Names each run after its device, such as a test name ending in "/pad". GoogleTest needs these
// names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ByEachDevice, Walk, ::testing::ValuesIn(kDevices),
                         [](const auto& d) { return std::string(d.param.name); });

}  // namespace

namespace {

// On an 844 x 390 phone the canvas shows at min(844 / 1280, 390 / 720); a
// control must be 44 CSS pixels and a text 12 at that scale.
TEST_F(Keys, EveryFrontEndControlAndTextIsLargeEnoughOnAPhone) {
    // The smaller ratio wins: 844 / 1280 is about 0.659 and 390 / 720 about 0.542. At 0.542 a
    // control needs about 81.3 canvas units each way to reach 44 pixels, and a text a font size of
    // about 22.2 to reach 12.
    const float scale = std::min(844.0f / 1280.0f, 390.0f / 720.0f);
    const char* scenes[] = {"menuMain",           "menuTeams",   "menuTeamsPlayoffs",
                            "menuMyTeam",         "menuTime",    "menuDifficulty",
                            "menuPlayoffBracket", "GameOverWin", "StadiumPaused"};
    // The match's own controls are laid out by the match; these are the front end's.
    auto ours = [](const SceneObject& o) {
        // Looks at the object and then at each of its parents, so everything inside one of the
        // named panels counts, however deep it lies.
        for (const SceneObject* p = &o; p; p = p->parent())
            for (const char* n : {"pausePanel", "buttonPause", "windowGameOver", "houseAdCard"})
                if (p->name == n) return true;
        return false;
    };
    for (const char* name : scenes) {
        SCOPED_TRACE(name);
        engine->loadSceneNow(name);
        // Only scenes with the match in them are filtered; in the menus every control and text is
        // measured.
        const bool match = engine->scene()->findAny("GAME_SCRIPT") != nullptr;
        int buttons = 0;
        for (SceneObject* o : scene().objects()) {
            if (match && !ours(*o)) continue;
            auto* r = o->get<UiRect>();
            if (!r) continue;
            if (o->get<Button>()) {
                ++buttons;
                EXPECT_GE(r->size.x * scale, 44.0f) << o->name;
                EXPECT_GE(r->size.y * scale, 44.0f) << o->name;
            }
            if (auto* t = o->get<Text>()) EXPECT_GE(t->fontSize * scale, 12.0f) << o->name;
        }
        // Fails a scene in which no button was measured, for example because a panel was renamed
        // and the filter no longer finds it.
        EXPECT_GT(buttons, 0);
    }
}

}  // namespace
