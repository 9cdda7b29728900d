// The front end's scenes: every transition of the scene graph, the loading
// guard, the button sound's wait, the helmet buttons, the team pictures and
// the stored settings the main menu and the editor read.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "frontend/buttonHelmet.h"
#include "frontend_fixture.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "state/globalScript.h"

using G = globalScript;
using namespace platform;

namespace {

// Drives the front-end scenes through an engine that each test launches anew: a scene is loaded at
// once, an operation is called or a button pressed, frames are stepped, and then the match state,
// the list of played sounds or the scene name is read. A scene change asked for by an operation
// happens only after the button sound, so tests step soundFrames() and a little more before they
// look at the scene name. The match state is static and outlives a scene load, so the loops over
// the arrow and helmet tables restore the start values for each row. Values that a scene reads
// while it loads must be written before the load.
struct Flow : FrontEnd {
    void SetUp() override { launch(); }
    // Reads the flag by its name through reflection, so one helper serves every class that has
    // such a field. The component must be in the loaded scene and the field must hold a bool;
    // std::get throws on another type.
    bool loading(const std::string& cls) {
        Component* c = component(cls);
        return std::get<bool>(c->classInfo().findField("LoadingInitiated")->get(c));
    }
    // The clip's length in frames at 60 a second, rounded up: a clip of 0.21 s gives 12.6 and so
    // 13 frames. A clip that isn't found gives 0, which the arrow test's first assertion turns
    // into a failure.
    int soundFrames() {
        auto clip = engine->resources().clip("Sounds/button");
        return clip ? int(std::ceil(clip->length() * 60.0f)) : 0;
    }
};

// --- Every arrow of the scene graph --------------------------------------------------

struct arrow {
    const char* from;
    const char* op;
    const char* to;
    void (*before)();  // the match state the arrow starts from; null: the launch state
    bool (*wrote)();   // what the arrow must have written before leaving
};

// clang-format off
const arrow kArrows[] = {
    {"menuMain", "menuMain.nextScene", "menuTeams", [] { G::playoffs = true; }, [] { return !G::playoffs; }},
    {"menuMain", "menuMain.nextScenePlayoffs", "menuTeamsPlayoffs", nullptr, [] { return G::playoffs; }},
    {"menuMain", "menuMain.nextSceneMyTeam", "menuMyTeam", [] { G::playoffs = true; }, [] { return G::playoffs; }},
    {"menuTeams", "menuTeams.nextScene", "menuTime", nullptr, nullptr},
    {"menuTeamsPlayoffs", "menuTeamsPlayoffs.nextScene", "menuPlayoffBracket", nullptr, nullptr},
    {"menuMyTeam", "menuMyTeam.nextScene", "menuTime", nullptr, nullptr},
    {"menuMyTeam", "menuMyTeam.loadPlayoffBracket", "menuPlayoffBracket", nullptr, nullptr},
    {"menuTime", "menuTime.setTime5minutes", "menuDifficulty", [] { G::time = 1; }, [] { return G::time == 300.0f; }},
    {"menuTime", "menuTime.setTime10minutes", "menuDifficulty", nullptr, [] { return G::time == 600.0f; }},
    {"menuTime", "menuTime.setTime15minutes", "menuDifficulty", nullptr, [] { return G::time == 900.0f; }},
    {"menuDifficulty", "menuDifficulty.setDifficulty1", "Stadium", [] { G::difficulty = 4; },
     [] { return G::difficulty == 1 && G::maxStamina == 200.0f; }},
    {"menuDifficulty", "menuDifficulty.setDifficulty2", "Stadium", nullptr,
     [] { return G::difficulty == 2 && G::maxStamina == 150.0f; }},
    {"menuDifficulty", "menuDifficulty.setDifficulty3", "Stadium", nullptr,
     [] { return G::difficulty == 3 && G::maxStamina == 125.0f; }},
    {"menuDifficulty", "menuDifficulty.setDifficulty4", "Stadium", nullptr,
     [] { return G::difficulty == 4 && G::maxStamina == 100.0f; }},
    {"menuPlayoffBracket", "menuPlayoffBracket.playGame", "Stadium", [] { G::playoffs = false; G::time = 900; G::teamNamePlayer = "Bills"; },
     [] { return G::playoffs && G::time == 300.0f && G::teamNameComputer == "Chiefs"; }},
    {"Stadium", "windowGameOver.nextScene", "menuMain", nullptr, nullptr},
    {"Stadium", "windowGameOver.goToPlayoffBracket", "menuPlayoffBracket", nullptr, nullptr},
    // The clock stands at 0 under the game-over window: the rematch gives back the length.
    {"Stadium", "windowGameOver.rematch", "Stadium", nullptr, [] { return G::time == 300.0f; }},
    // Back, an addition: to the scene each one is usually entered from.
    {"menuTeams", "menuTeams.back", "menuMain", nullptr, nullptr},
    {"menuTeamsPlayoffs", "menuTeamsPlayoffs.back", "menuMain", nullptr, nullptr},
    {"menuMyTeam", "menuMyTeam.back", "menuMain", nullptr, nullptr},
    {"menuTime", "menuTime.back", "menuTeams", nullptr, nullptr},
    {"menuDifficulty", "menuDifficulty.back", "menuTime", nullptr, nullptr},
    {"menuPlayoffBracket", "menuPlayoffBracket.back", "menuMain", nullptr, nullptr},
};
// clang-format on

TEST_F(Flow, EveryArrowWaitsForItsSoundThenLoadsItsScene) {
    const int wait = soundFrames();
    // The check one frame before the end needs room: with a wait of 1 it would step no frame at
    // all and show nothing about the delay.
    ASSERT_GT(wait, 3) << "the button sound must last a few frames";
    for (const arrow& a : kArrows) {
        SCOPED_TRACE(std::string(a.from) + " " + a.op);
        // A row writes static state that the next would inherit; the playoffs row, for one, leaves
        // G::playoffs true.
        G::restoreStartValues();
        engine->loadSceneNow(a.from);
        if (std::string(a.from) == "Stadium") {
            // The operations of these rows belong to the game-over window, so it is shown and
            // given a frame first. With the clock at 0, the 300 expected of the rematch can only
            // come from the rematch itself.
            G::time = 0.0f;
            scene().findAny("windowGameOver")->setActive(true);
            frames(1);
        }
        // Runs after the load, because a scene may write match state as it starts, as the main
        // menu does from the store.
        if (a.before) a.before();
        // One engine serves the whole table and its list of sounds keeps growing, so the row
        // compares against the size before its own call.
        const auto played = engine->audio().played.size();
        call(a.op);
        // The class is the part before the dot: "menuTime.back" gives "menuTime".
        std::string cls = std::string(a.op).substr(0, std::string(a.op).find('.'));
        // Checked before any frame is stepped: the guard has to be up as soon as the operation
        // returns, or a second press in the same frame would get through.
        EXPECT_TRUE(loading(cls));
        if (a.wrote) EXPECT_TRUE(a.wrote());
        EXPECT_EQ(engine->audio().played.size(), played + 1) << "the button sound plays once";
        // For a sound of 13 frames the old scene must still be there after 12, and the new one
        // after 15.
        frames(wait - 1);
        EXPECT_EQ(engine->sceneName(), a.from) << "changed before the button sound ended";
        frames(3);
        EXPECT_EQ(engine->sceneName(), a.to);
    }
}

TEST_F(Flow, ASecondPressDuringTheChangeStartsNothing) {
    engine->loadSceneNow("menuMain");
    call("menuMain.nextScene");
    call("menuMain.nextScenePlayoffs");  // still writes playoffs
    call("menuMain.nextSceneMyTeam");
    // The first call writes false and the second true, so true shows that a guarded press still
    // writes its choice, although it neither plays a sound nor loads a scene.
    EXPECT_TRUE(G::playoffs);
    EXPECT_EQ(engine->audio().played.size(), 1u);
    frames(soundFrames() + 2);
    EXPECT_EQ(engine->sceneName(), "menuTeams");
    // A second change would need its own sound's wait before it showed, so the test waits that
    // long again.
    frames(soundFrames() + 2);
    EXPECT_EQ(engine->sceneName(), "menuTeams") << "a second load ran after the first";
}

TEST_F(Flow, TheSceneChangeSoundIgnoresTheSoundSwitchButTheClickDoesNot) {
    G::soundFX = false;
    engine->loadSceneNow("menuTime");
    // With the switch off, the plain click adds nothing to the list, while the scene change below
    // still adds its sound. The counts run on across both scenes: 0, 1, then 2.
    call("menuTime.playSoundButton");
    EXPECT_EQ(engine->audio().played.size(), 0u);
    call("menuTime.setTime5minutes");
    EXPECT_EQ(engine->audio().played.size(), 1u);
    G::soundFX = true;
    engine->loadSceneNow("menuDifficulty");
    call("menuDifficulty.playSoundButton");
    EXPECT_EQ(engine->audio().played.size(), 2u);
}

TEST_F(Flow, BackFromTheGameLengthReturnsToTheEditorWhenEnteredFromIt) {
    engine->loadSceneNow("menuMyTeam");
    // The editor has to be left by its own operation. The table's row loads menuTime directly, and
    // there the same Back leads to menuTeams.
    call("menuMyTeam.nextScene");
    frames(soundFrames() + 2);
    ASSERT_EQ(engine->sceneName(), "menuTime");
    call("menuTime.back");
    frames(soundFrames() + 2);
    EXPECT_EQ(engine->sceneName(), "menuMyTeam");
}

// --- Helmet buttons ----------------------------------------------------------------

struct helmetCase {
    const char* scene;
    const char* button;  // object name
    bool playoffs;
    const char* player;  // expected teamNamePlayer
    const char* computer;
    int conference;
    // The first two are read only for exhibition rows; in playoff rows they are fillers. The third
    // is checked in each row.
    bool home, visitor, start;  // shown afterwards (menuTeams) / start (playoffs)
};

// clang-format off
const helmetCase kHelmets[] = {
    {"menuTeams", "helmetHomeSaints", false, "Saints", "Buccaneers", 1, false, true, false},
    {"menuTeams", "helmetVisitorBills", false, "Chiefs", "Bills", 1, true, true, true},
    {"menuTeamsPlayoffs", "helmetPlayoffsSeahawks", true, "Seahawks", "Buccaneers", 2, false, false, true},
    {"menuTeamsPlayoffs", "helmetPlayoffsRavens", true, "Ravens", "Buccaneers", 1, false, false, true},
};
// clang-format on

TEST_F(Flow, HelmetButtonsPickTeamsAndShowThePanels) {
    for (const helmetCase& h : kHelmets) {
        SCOPED_TRACE(h.button);
        G::restoreStartValues();
        // A value no row expects, so that both a write and a missing write show up: the playoff
        // rows must replace it with 1 or 2, the exhibition rows must leave it at 7.
        G::playoffConference = 7;
        G::playoffs = h.playoffs;
        engine->loadSceneNow(h.scene);
        frames(1);
        // A visitor helmet can be pressed once its panel is up.
        if (std::string(h.button).rfind("helmetVisitor", 0) == 0) call("menuTeams.setVisitorTeam");
        auto* b = scene().findAny(h.button)->get<Button>();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->press());
        // Each row checks both names, so the side that was not picked must keep its start value:
        // picking the Saints at home leaves the Buccaneers as the opponent.
        EXPECT_EQ(G::teamNamePlayer, h.player);
        EXPECT_EQ(G::teamNameComputer, h.computer);
        if (h.playoffs) {
            EXPECT_EQ(G::playoffConference, h.conference);
        } else {
            EXPECT_EQ(G::playoffConference, 7) << "an exhibition pick leaves the conference";
            EXPECT_EQ(shown("helmetContainer1"), h.home);
            EXPECT_EQ(shown("helmetContainer2"), h.visitor);
        }
        EXPECT_EQ(shown("buttonStart"), h.start);
    }
}

TEST_F(Flow, EveryTeamOfTheHelmetButtonsHasItsPictures) {
    engine->loadSceneNow("menuTeams");
    int buttons = 0;
    for (SceneObject* o : scene().objects()) {
        auto* h = o->get<buttonHelmet>();
        if (!h) continue;
        ++buttons;
        for (const char* prefix :
             {"Textures/helmet", "Textures/Endzones/endzoneHome", "Textures/Endzones/endzoneVisitors"})
            EXPECT_TRUE(engine->resources().sprite(prefix + h->teamNamePlayer))
                << prefix << h->teamNamePlayer;
    }
    // Without the count, a scene with no helmet buttons would pass, since the loop would have
    // nothing to check.
    EXPECT_EQ(buttons, 28);
}

TEST_F(Flow, InTheEditorAHelmetChangesOnlyTheUsersTeam) {
    G::playoffs = true;
    engine->loadSceneNow("menuMyTeam");
    // The helmet is built by hand with a conference and an opponent that differ from the current
    // state. If the press took either of them over, the last two checks would see 2 or "Rams" in
    // place of 1 and "Buccaneers".
    SceneObject& o = scene().create("helmetEditorRams");
    auto& h = o.add<buttonHelmet>();
    h.teamNamePlayer = "Rams";
    h.conference = 2;
    h.team = 2;
    h.teamNameComputer = "Rams";
    h.teamSelect();
    EXPECT_EQ(G::teamNamePlayer, "Rams");
    EXPECT_EQ(G::teamNameComputer, "Buccaneers");
    EXPECT_EQ(G::playoffConference, 1);
}

TEST_F(Flow, TheHelmetsAndSignsFollowEveryPickAndAMissingSpriteShowsTheOwnPicture) {
    engine->loadSceneNow("menuTeams");
    frames(1);
    auto image = [&](const char* name) { return scene().findAny(name)->get<Image>(); };
    auto sprite = [&](const std::string& path) { return engine->resources().sprite(path); };
    EXPECT_EQ(image("signPlayer")->overrideSprite, sprite("Textures/Endzones/endzoneHomeChiefs"));
    EXPECT_EQ(image("helmetPlayer")->overrideSprite, sprite("Textures/helmetChiefs"));
    // Picking the home team brings up the visitor panel within the same call, so the visitor
    // helmet can be pressed with no frame between. The pictures do need the frame that follows.
    scene().findAny("helmetHomePackers")->get<Button>()->press();
    scene().findAny("helmetVisitorRavens")->get<Button>()->press();
    frames(1);
    // Each banner and the helmet beside it name the same team.
    EXPECT_EQ(image("signPlayer")->overrideSprite, sprite("Textures/Endzones/endzoneHomePackers"));
    EXPECT_EQ(image("helmetPlayer")->overrideSprite, sprite("Textures/helmetPackers"));
    EXPECT_EQ(image("signComputer")->overrideSprite, sprite("Textures/Endzones/endzoneVisitorsRavens"));
    EXPECT_EQ(image("helmetComputer")->overrideSprite, sprite("Textures/helmetRavens"));
    // A name with no picture must clear the override rather than keep the last team's; without
    // one, the image shows its own sprite.
    G::teamNamePlayer = "Nobody";
    frames(1);
    EXPECT_FALSE(image("signPlayer")->overrideSprite);
    EXPECT_FALSE(image("helmetPlayer")->overrideSprite);

    G::playoffs = true;
    engine->loadSceneNow("menuTeamsPlayoffs");
    frames(1);
    scene().findAny("helmetPlayoffsSteelers")->get<Button>()->press();
    frames(1);
    EXPECT_EQ(image("helmetPlayer")->overrideSprite, sprite("Textures/helmetSteelers"));
    EXPECT_EQ(image("signPlayer")->overrideSprite, sprite("Textures/Endzones/endzoneHomeSteelers"));
}

// --- Stored settings -------------------------------------------------------------------

TEST_F(Flow, TheMainMenuRenewsTheArraysAndReadsTheStore) {
    Settings& store = engine->settings();
    store.setInt("savedNum5", 88);
    store.setInt("savedSkinTone22", 1);
    store.setString("savedTeamNamePlayer", "Rams");
    store.setInt("savedPlayoffRound", 3);
    // Number 6 has no stored value, so the load keeps the field's 44, while number 5 is taken from
    // the store.
    G::numPlayer[6] = 44;
    // Fills the old array with 9s, so that any 9 found after the load would mean the array had
    // been kept instead of built again.
    G::numbers.emplace().fill(9);
    engine->loadSceneNow("menuMain");
    EXPECT_EQ(G::numPlayer[5], 88);
    EXPECT_EQ((*G::numbers)[5], 88);
    EXPECT_EQ((*G::numbers)[6], 44) << "copied from the field, not kept from the old array";
    EXPECT_EQ((*G::numbers)[0], 0);
    EXPECT_EQ((*G::skins)[22], 1);
    EXPECT_EQ((*G::skins)[21], 2);
    EXPECT_EQ(G::teamNamePlayer, "Rams");
    EXPECT_EQ(G::teamName, "Enter Name");
    EXPECT_EQ(G::playoffRound, 3);
}

TEST_F(Flow, AStoredRoundOutsideTheRunStartsTheRunOver) {
    for (int stored : {0, 5, -2, 1000}) {
        SCOPED_TRACE(stored);
        engine->settings().setInt("savedPlayoffRound", stored);
        // Starts from a valid round, so that 1 can only come from the load. The values 0 and 5 are
        // refused here, while the test above shows a stored 3 being kept.
        G::playoffRound = 3;
        engine->loadSceneNow("menuMain");
        EXPECT_EQ(G::playoffRound, 1);
    }
}

TEST_F(Flow, TheEditorStoresTheTypedNameOnEveryLeave) {
    engine->loadSceneNow("menuMyTeam");
    auto* field = scene().findAny("teamNameText")->get<InputField>();
    EXPECT_EQ(field->text, "Enter Name");
    field->setText("Lions");
    G::teamNamePlayer = "Saints";
    call("menuMyTeam.loadPlayoffBracket");
    field->setText("Tigers");
    call("menuMyTeam.nextScene");  // guarded, but the name is still taken and stored
    EXPECT_EQ(engine->settings().getString("savedTeamName", ""), "Tigers");
    EXPECT_EQ(engine->settings().getString("savedTeamNamePlayer", ""), "Saints");
    // The test never touches the numbers or skin tones, and the fallback is 0, so 97 and 3 show
    // that leaving the editor stores the whole team and not just the names.
    EXPECT_EQ(engine->settings().getInt("savedNum12", 0), 97);
    EXPECT_EQ(engine->settings().getInt("savedSkinTone3", 0), 3);
    frames(soundFrames() + 2);
    // The second call stored its name but did not redirect the change: the first call's target
    // wins.
    EXPECT_EQ(engine->sceneName(), "menuPlayoffBracket");
}

}  // namespace
