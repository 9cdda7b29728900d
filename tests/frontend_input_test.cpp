// Driving the game with keys and a pad: the focus ring of menus and panels,
// the match keeping its own keys in a live play, and the pause that freezes
// the whole match.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/pauseMenu.h"
#include "frontend_fixture.h"
#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "state/globalScript.h"

using G = globalScript;
using namespace platform;

namespace {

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
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine->stepFrame();
            ui->refreshFocus(scene());
        }
    }
    std::string focused() {
        ui->refreshFocus(scene());
        Button* b = ui->focusedButton();
        return b ? b->object().name : "";
    }
    bool key(const std::string& k) { return ui->key(scene(), k); }
};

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
    {"menuDifficulty", "buttonDifficulty1", {"Down"}, {"buttonDifficulty2"}},
    {"menuPlayoffBracket", "buttonPlay", {"Up"}, {"buttonBack"}},
};
// clang-format on

TEST_F(Keys, TheArrowsMoveTheFocusFromTheFirstControl) {
    for (const walk& w : kWalks) {
        SCOPED_TRACE(w.scene);
        engine->loadSceneNow(w.scene);
        frames(1);
        EXPECT_EQ(focused(), w.first);
        for (std::size_t i = 0; i < w.steps.size(); ++i) {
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
    EXPECT_FALSE(key("Up")) << "the arrows steer: no widget takes them";
    auto* game = scene().findAny("GAME_SCRIPT")->get<gameScript>();
    G::kickReturn = false;
    G::gameTackled = false;
    game->buttonSnap->setActive(true);
    EXPECT_TRUE(key("Space"));
    EXPECT_TRUE(G::ballSnapped) << "Space snaps";
}

TEST_F(Keys, TheHotkeyOfThePauseControlNamesTwoKeys) {
    for (const char* k : {"Escape", "p", "P"}) {
        SCOPED_TRACE(k);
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
    G::kickReturn = false;
    G::gamePaused = false;
    G::time = 200.0f;
    game->windowBigHit->setActive(true);
    frames(5);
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
    engine->notifyFocusLost();
    frames(1);
    EXPECT_TRUE(engine->paused());
    G::scoreHome = 14;
    scene().findAny("buttonQuit")->get<Button>()->press();
    EXPECT_EQ(G::scoreHome, 0) << "the match state is reset";
    frames(60);
    EXPECT_EQ(engine->sceneName(), "menuMain");
    EXPECT_FALSE(engine->paused());
}

}  // namespace

namespace {

// On an 844 x 390 phone the canvas shows at min(844 / 1280, 390 / 720); a
// control must be 44 CSS pixels and a text 12 at that scale.
TEST_F(Keys, EveryFrontEndControlAndTextIsLargeEnoughOnAPhone) {
    const float scale = std::min(844.0f / 1280.0f, 390.0f / 720.0f);
    const char* scenes[] = {"menuMain",           "menuTeams",   "menuTeamsPlayoffs",
                            "menuMyTeam",         "menuTime",    "menuDifficulty",
                            "menuPlayoffBracket", "GameOverWin", "StadiumPaused"};
    // The match's own controls are laid out by the match; these are the front end's.
    auto ours = [](const SceneObject& o) {
        for (const SceneObject* p = &o; p; p = p->parent())
            for (const char* n : {"pausePanel", "buttonPause", "windowGameOver", "houseAdCard"})
                if (p->name == n) return true;
        return false;
    };
    for (const char* name : scenes) {
        SCOPED_TRACE(name);
        engine->loadSceneNow(name);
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
        EXPECT_GT(buttons, 0);
    }
}

}  // namespace
