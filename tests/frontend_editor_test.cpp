// The team editor: first launch, its windows, typed numbers, the skin-tone
// ring, the celebrations and their unlock, the typed name, what it stores
// (one file write per operation) and what a second launch reads back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "assets/asset_paths.h"
#include "frontend/buttonSkinTone.h"
#include "frontend/menuMyTeam.h"
#include "frontend/uniformScript.h"
#include "frontend_fixture.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "players/roster.h"
#include "state/globalScript.h"

using G = globalScript;
using namespace platform;
namespace fs = std::filesystem;

namespace {

// Runs each editor test against a real settings file in a directory of its own. SetUp creates the
// directory and launches the engine on it. A test then opens the menuMyTeam scene, drives the
// editor through buttons, fields or named operations, and compares three places: the static state
// in globalScript, the objects in the scene and the stored file. Calling launch() again in
// mid-test stands for closing and restarting the game, because the path in `store` stays the same
// until TearDown deletes the directory.
struct Editor : FrontEnd {
    // Owned by the fixture: created empty in SetUp and deleted with everything in it in TearDown.
    fs::path dir;
    std::string store;

    // The process id keeps test processes running side by side apart, and the static counter keeps
    // tests within one process apart. The directory is cleared before use because a process id can
    // come round again and leave an old settings file in the way, which would break every
    // first-launch expectation.
    void SetUp() override {
        static int counter = 0;
        dir = fs::path(::testing::TempDir()) /
              ("gridiron-editor-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = (dir / "settings.json").string();
        launch();
    }
    // The base fixture is torn down first and the directory removed after it. The error_code
    // overload of remove_all reports a failed delete through `ec` instead of throwing out of
    // TearDown.
    void TearDown() override {
        FrontEnd::TearDown();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A new process on the same settings file.
    void launch() {
        // This launch() hides the base one of the same name, so the base version has to be called
        // with its qualifier; without it the call would not match this parameterless overload.
        EngineDesc d = withAssets();
        d.settingsPath = store;
        FrontEnd::launch(std::move(d));
    }
    void openEditor() {
        engine->loadSceneNow("menuMyTeam");
        frames(1);
    }
    // Searches the scene for the first object carrying the component. It throws when there is
    // none, so callers can use the reference without a null check. The reference belongs to the
    // current scene: ask again after a launch or a scene load.
    menuMyTeam& editor() {
        for (SceneObject* o : scene().objects())
            if (auto* m = o->get<menuMyTeam>()) return *m;
        throw std::runtime_error("no editor");
    }
    // A control the editor must have: missing is a failure, not hidden.
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    Settings& settings() { return engine->settings(); }
    // Gives the path of the renderer's main texture, or "none" when the renderer or its texture is
    // missing, so a comparison fails with readable text instead of dereferencing null.
    std::string mainTexture(const Renderer* r) {
        auto t = r ? r->material.mainTexture() : nullptr;
        return t ? t->path : std::string("none");
    }
    // What the preview of `slot` shows: "7" for a one-digit decal, "5|4" for two.
    std::string drawn(int slot) {
        // The digit is taken from the last character of the decal's texture path. A missing
        // texture gives "none" and so reads as "e", which can't be mistaken for a number.
        auto& u = *object("player" + std::to_string(slot)).get<uniformScript>();
        auto digit = [&](const Renderer* r) {
            std::string p = mainTexture(r);
            return p.empty() ? std::string("?") : p.substr(p.size() - 1);
        };
        // Whether the one-digit object is active decides which decals count, so the result also
        // shows which of the two layouts the preview has switched to.
        if (u.rend1Object->activeSelf()) return digit(u.rend1);
        return digit(u.rend2) + "|" + digit(u.rend3);
    }
    // Sets the field's text directly, without focus or key handling, so the number tests exercise
    // only the parsing done by the setNumber operations. Nothing is taken over until one of those
    // is called.
    void typeNumber(const std::string& text) { object("numberText").get<InputField>()->text = text; }
};

// --- First launch and the windows -------------------------------------------------------

TEST_F(Editor, FirstLaunchKeepsEveryStartValue) {
    openEditor();
    EXPECT_EQ(object("teamNameText").get<InputField>()->text, "Enter Name");
    // Slots run from 1 to 22 while these tables start at 0, hence the `slot - 1` below. Slot 12,
    // for example, reads entry 11 and expects 97, drawn as "9|7".
    const int numbers[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 97, 99, 96, 54, 55, 52, 58, 37, 27, 22, 21};
    const int tones[] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 1, 3, 1, 2, 3, 1, 2, 3};
    for (int slot = 1; slot <= 22; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(G::numPlayer[slot], numbers[slot - 1]);
        EXPECT_EQ((*G::numbers)[slot], numbers[slot - 1]);
        EXPECT_EQ(G::skinTone[slot], tones[slot - 1]);
        EXPECT_EQ((*G::skins)[slot], tones[slot - 1]);
        const int n = numbers[slot - 1];
        EXPECT_EQ(drawn(slot),
                  n < 10 ? std::to_string(n) : std::to_string(n / 10) + "|" + std::to_string(n % 10));
        auto& u = *object("player" + std::to_string(slot)).get<uniformScript>();
        EXPECT_EQ(mainTexture(u.rendArms), "Textures/Arms/SkinTone" + std::to_string(tones[slot - 1]));
    }
    for (const char* hidden : {"buttonClose", "buttonStart", "windowCelebrations", "windowHelmets",
                               "windowJerseyNumbers", "windowSkins", "windowPlay"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_EQ(editor().celebrationName, "celebration1");
    ASSERT_NE(editor().animCelebration, nullptr);
    EXPECT_EQ(&editor().animCelebration->object(), &object("player6"));
    // Checked last, after the scene has loaded and run a frame, so a start value saved back by any
    // of those steps would show up as a file.
    EXPECT_FALSE(fs::exists(store)) << "reading writes nothing";
}

// Runs each operation twice, once with every object hidden beforehand and once with every object
// shown. One start state would not be enough: from hidden alone, an object the operation hides
// looks the same as one it leaves alone.
TEST_F(Editor, EachOperationShowsAndHidesItsWindows) {
    openEditor();
    const char* names[] = {"buttonStart", "windowCelebrations", "windowHelmets", "windowJerseyNumbers",
                           "buttonClose", "windowSkins",        "windowPlay"};
    // Per operation, for each object above: 1 shown, 0 hidden, - untouched.
    struct Case {
        const char* op;
        const char* after;
    };
    // Character i of `after` belongs to names[i]. For pickHelmet, "-01010-" means the start button
    // and the play window keep their state, the helmet window and the close button are shown, and
    // the celebration, number and skin windows are hidden.
    const Case cases[] = {
        {"closeWindows", "000000-"},   {"pickCelebrations", "-10010-"},  {"pickHelmet", "-01010-"},
        {"pickJersey", "-00010-"},     {"pickJerseyNumbers", "-00110-"}, {"pickSkinTone", "000011-"},
        {"openPlayWindow", "0000001"}, {"closePlayWindow", "0000000"},   {"setName", "1------"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        for (bool start : {false, true}) {
            for (const char* n : names) object(n).setActive(start);
            // Looks the operation up by its name in the class's table, so the test also covers the
            // name being registered there.
            invoke(*editor().classInfo().findOp(c.op), &editor(), {});
            for (int i = 0; i < 7; ++i) {
                const char want = c.after[i];
                const bool expected = want == '-' ? start : want == '1';
                EXPECT_EQ(object(names[i]).activeSelf(), expected) << names[i] << " from " << start;
            }
        }
    }
}

// --- Numbers ------------------------------------------------------------------------------

TEST_F(Editor, ATypedNumberGoesToItsSlotTheArrayThePreviewAndTheStoreInOneWrite) {
    openEditor();
    struct Case {
        const char* text;
        int slot, number;
        const char* drawn;
    };
    // The rows run in order on one open editor, and some depend on it: 123 in slot 6 shows "1|0"
    // only because the row before it put 10 there. The outer rows are the limits of int, and " +7
    // " shows that surrounding spaces and a plus sign are accepted.
    const Case cases[] = {
        {"54", 3, 54, "5|4"},
        {" +7 ", 9, 7, "7"},
        {"0", 12, 0, "0"},
        {"-3", 22, -3, "1"},
        {"10", 6, 10, "1|0"},
        {"123", 6, 123, "1|0"},
        // The first number of 100 or more shows the two-digit decals as the scene gave them.
        {"2147483647", 1, INT_MAX, "9|9"},
        {"-2147483648", 2, INT_MIN, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        typeNumber(c.text);
        // Taken after typing and before the operation, so the difference counts the file writes of
        // that one operation.
        const std::size_t writes = settings().writes();
        invoke(*editor().classInfo().findOp("setNumber" + std::to_string(c.slot)), &editor(), {});
        EXPECT_EQ(G::numPlayer[c.slot], c.number);
        EXPECT_EQ((*G::numbers)[c.slot], c.number);
        // A second Settings object reads the file afresh, so this proves the number reached the
        // disk and not just the engine's copy in memory.
        EXPECT_EQ(Settings(store).getInt("savedNum" + std::to_string(c.slot), 0), c.number);
        EXPECT_EQ(settings().writes(), writes + 1);
        // A negative number keeps the one-digit decal's texture; 123 keeps the two-digit ones (from 10).
        EXPECT_EQ(drawn(c.slot), c.drawn);
    }
}

TEST_F(Editor, TextThatIsNoNumberChangesNothingAndWritesNothing) {
    openEditor();
    // A valid 42 goes in first so that every kind of damage shows: a reset to 0, a partial parse
    // such as 7 from "7a", or a fall back to the start value would each differ from 42.
    typeNumber("42");
    editor().setNumber(4);
    const std::size_t writes = settings().writes();
    ASSERT_EQ(Settings(store).getInt("savedNum4", 0), 42);
    // The two long numbers lie one step outside the range of int on either side, so they must be
    // refused, not wrapped or clamped. The list also holds a digit from another script, which must
    // not count as a number.
    for (const char* bad :
         {"", "   ", "abc", "0x10", "1 2", "7a", "+-1", "2147483648", "-2147483649", "٣", "1e3"}) {
        SCOPED_TRACE(bad);
        typeNumber(bad);
        editor().setNumber(4);
        EXPECT_EQ(G::numPlayer[4], 42);
        EXPECT_EQ((*G::numbers)[4], 42);
        EXPECT_EQ(drawn(4), "4|2");
        EXPECT_EQ(settings().writes(), writes);
    }
}

// --- Skin tones ----------------------------------------------------------------------------

TEST_F(Editor, TheSkinToneRingWritesEachPressAndThePreviewFollowsLive) {
    openEditor();
    editor().pickSkinTone();
    auto& button = *object("buttonSkinToneC").get<buttonSkinTone>();
    // The expectations below index slot 3 directly, so a button wired to another slot stops the
    // test here instead of failing in confusing ways later.
    ASSERT_EQ(button.slotInArray, 3);
    auto& preview = *object("player3").get<uniformScript>();
    const int ring[] = {1, 2, 3};  // from tone 3
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        const std::size_t writes = settings().writes();
        // The press changes the state and the file at once, which is why those are checked before
        // any frame runs. The textures are checked after frames(1), since the preview is expected
        // to pick the tone up from the shared state.
        object("buttonSkinToneC").get<Button>()->press();
        EXPECT_EQ(G::skinTone[3], ring[press]);
        EXPECT_EQ((*G::skins)[3], ring[press]);
        EXPECT_EQ(settings().writes(), writes + 1);
        EXPECT_EQ(Settings(store).getInt("savedSkinTone3", 0), ring[press]);
        EXPECT_EQ(Settings(store).getInt("savedNum12", 0), 97) << "the numbers are written with the tones";
        frames(1);
        const std::string tone = "Textures/Arms/SkinTone" + std::to_string(ring[press]);
        EXPECT_EQ(mainTexture(preview.rendArms), tone);
        EXPECT_EQ(mainTexture(preview.rendFace), tone);
        EXPECT_EQ(mainTexture(preview.rendHands), tone);
        auto& sprite = object("buttonSkinToneC").get<Image>()->sprite;
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->path, tone);
    }
    EXPECT_EQ(G::skinTone[3], 3) << "three presses come back to the first tone";
}

// Puts values into the state that no press can produce, as a damaged or edited settings file
// might. With no picture for them, the preview and the button must keep the last one they had.
TEST_F(Editor, AToneOutsideTheRingLeavesPicturesAloneUntilTheNextPress) {
    openEditor();
    editor().pickSkinTone();
    frames(1);
    for (int stored : {7, 0, -4}) {
        SCOPED_TRACE(stored);
        // Both arrays are set together because the game keeps the tone in two places, and the
        // other tests expect them to agree.
        G::skinTone[5] = stored;
        (*G::skins)[5] = stored;
        const std::string before = mainTexture(object("player5").get<uniformScript>()->rendArms);
        frames(1);
        EXPECT_EQ(mainTexture(object("player5").get<uniformScript>()->rendArms), before);
        auto& sprite = object("buttonSkinToneRT").get<Image>()->sprite;
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->path, before);
        object("buttonSkinToneRT").get<buttonSkinTone>()->setSkinTone();
        // Anything above 2 wraps to 1 and anything else goes up by one: 7 becomes 1, 0 becomes 1
        // and -4 becomes -3. A low value may therefore need several presses to get back into the
        // ring.
        EXPECT_EQ(G::skinTone[5], stored > 2 ? 1 : stored + 1);
    }
}

// --- Celebrations -------------------------------------------------------------------------

TEST_F(Editor, EveryCelebrationIsStoredInTheMatchStateAndPlayedOnThePreview) {
    // Goes through the whole celebration table with the further celebrations unlocked and then
    // locked. Ungated entries must be taken both times, gated ones only in the first round.
    for (bool unlocked2 : {true, false}) {
        SCOPED_TRACE(unlocked2);
        launch();
        G::unlockedCelebrations2 = unlocked2;
        openEditor();
        for (const frontend::Celebration& c : frontend::kCelebrations) {
            SCOPED_TRACE(c.name);
            // All four places a celebration can touch are reset before each entry, so nothing
            // carries over from the one before. Starting the animator from "idle" matters for an
            // entry named celebration1: its name checks would pass even if nothing happened, and
            // only the flag and the animator's state tell the difference.
            G::unlockedCelebrations = false;
            G::celebrationName = "celebration1";
            editor().celebrationName = "celebration1";
            editor().animCelebration->play("idle");
            invoke(*editor().classInfo().findOp(c.operation), &editor(), {});
            // A refused celebration must leave all of these as they were reset; taking the name
            // without the animation, or the reverse, fails.
            const bool takes = !c.gated || unlocked2;
            EXPECT_EQ(G::unlockedCelebrations, takes);
            EXPECT_EQ(G::celebrationName, takes ? c.name : "celebration1");
            EXPECT_EQ(editor().celebrationName, takes ? c.name : "celebration1");
            EXPECT_EQ(editor().animCelebration->state(), takes ? c.name : "idle");
        }
    }
}

TEST_F(Editor, TheUnlockControlsHideWhileTheirFlagsHold) {
    openEditor();
    G::unlockedCelebrations2 = false;
    G::unlockedCelebrations1 = false;
    // The controls are switched on by hand so that a later hidden state can only come from the
    // flags. The window has to be opened as well, since activeInHierarchy also depends on the
    // parents.
    for (const char* b : {"buttonCelebrationAd", "buttonCelebrationAd1", "buttonCelebrationAd2"})
        object(b).setActive(true);
    editor().pickCelebrations();
    frames(1);
    EXPECT_TRUE(object("buttonCelebrationAd").activeInHierarchy());
    EXPECT_TRUE(object("buttonCelebrationAd1").activeInHierarchy());
    EXPECT_TRUE(object("buttonCelebrationAd2").activeInHierarchy());
    object("buttonCelebrationAd").get<Button>()->press();  // unlockCelebrations
    EXPECT_TRUE(G::unlockedCelebrations);
    // Pressing sets the flag at once, but the control is hidden by the per-frame check, so a frame
    // has to pass. The third control stays because it follows unlockedCelebrations2, which is
    // still false.
    frames(1);
    EXPECT_FALSE(object("buttonCelebrationAd").activeSelf());
    EXPECT_TRUE(object("buttonCelebrationAd2").activeSelf());
    G::unlockedCelebrations2 = true;
    frames(1);
    EXPECT_FALSE(object("buttonCelebrationAd2").activeSelf());
    // Opening the window with the further celebrations unlocked hides the first control.
    G::unlockedCelebrations = false;
    object("buttonCelebrationAd").setActive(true);
    // No frame runs between this call and the check, so the hiding must happen inside
    // pickCelebrations itself. unlockedCelebrations2 is still true from above, while
    // unlockedCelebrations has been cleared so that it can't be the cause.
    editor().pickCelebrations();
    EXPECT_FALSE(object("buttonCelebrationAd").activeSelf());
    EXPECT_EQ(editor().animCelebration->state(), "celebration1");
}

// Changes the celebration, a number and both names in one session and restarts. The celebration
// and its unlock flag must come back at their start values, while the names and the number come
// back from the file.
TEST_F(Editor, TheCelebrationIsNotStoredButTheTeamIs) {
    openEditor();
    invoke(*editor().classInfo().findOp("setCelebrationDab"), &editor(), {});
    typeNumber("73");
    editor().setNumber(7);
    object("teamNameText").get<InputField>()->text = "Wolves";
    G::teamNamePlayer = "Rams";
    editor().nextScene();
    launch();
    engine->loadSceneNow("menuMain");
    EXPECT_EQ(G::celebrationName, "celebration1");
    EXPECT_FALSE(G::unlockedCelebrations);
    EXPECT_EQ(G::teamName, "Wolves");
    EXPECT_EQ(G::teamNamePlayer, "Rams");
    EXPECT_EQ(G::numPlayer[7], 73);
}

// --- Name, helmet and the next launch --------------------------------------------------------

TEST_F(Editor, TheTypedNameIsTakenOnlyOnLeaving) {
    openEditor();
    object("teamNameText").get<InputField>()->text = "Lions";
    // setName shows the start button and saves the state as it stands, so the file receives the
    // old "Enter Name" and not the typed text. The text moves into G::teamName when the editor is
    // left, here through loadPlayoffBracket.
    editor().setName();
    EXPECT_TRUE(shown("buttonStart"));
    EXPECT_EQ(G::teamName, "Enter Name");
    EXPECT_EQ(Settings(store).getString("savedTeamName", ""), "Enter Name");
    const std::size_t writes = settings().writes();
    editor().loadPlayoffBracket();
    EXPECT_EQ(G::teamName, "Lions");
    EXPECT_EQ(Settings(store).getString("savedTeamName", ""), "Lions");
    // The 46 keys match 22 numbers, 22 skin tones and the two names, savedTeamName and
    // savedTeamNamePlayer.
    EXPECT_EQ(settings().writes(), writes + 1) << "46 keys, one file write";
}

TEST_F(Editor, TypingIntoTheDefaultNameReplacesItAndANamedTeamKeepsItsName) {
    openEditor();
    // Drives the field through real pointer and key input, because replacing the default is
    // behaviour of typing and would be missed by setting the text directly.
    UiSystem ui(1280, 720);
    auto& field = *object("teamNameText").get<InputField>();
    ScreenRect box = ui.screenRect(object("teamNameText"));
    const glm::vec2 onBox = box.min + 0.5f * box.size;
    ASSERT_TRUE(ui.pointerDown(scene(), onBox));
    EXPECT_EQ(field.text, "Enter Name") << "the field holds its default until typed over";
    ui.typeText(scene(), "Hawks");
    EXPECT_EQ(field.text, "Hawks");
    ui.key(scene(), "Enter");
    // Enter ended the first edit, so the field needs a second click before it takes text again.
    // This time the name is no longer the default, and the typed letter is added at the end.
    ASSERT_TRUE(ui.pointerDown(scene(), onBox));
    ui.typeText(scene(), "s");
    EXPECT_EQ(field.text, "Hawkss") << "a name of the user's own is typed onto";
    editor().nextScene();
    EXPECT_EQ(G::teamName, "Hawkss");
}

TEST_F(Editor, TheNameFieldTakesTwentyCharactersTheFontDraws) {
    openEditor();
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Besides the plain cases, the rows cover C0 and C1 control characters, a four-byte character,
    // and broken UTF-8, where the stray bytes go but both spaces around them stay. In the last
    // row, 22 two-byte letters are cut to 20, which take 40 bytes; a limit counted in bytes would
    // keep only ten.
    const Case cases[] = {
        {"Ærø Łódź Ŧeam", "Ærø Łódź Ŧeam"},            // Latin-1 and Latin Extended-A
        {"Tokyo 東京", "Tokyo "},                      // no CJK in the font
        {"Go\x01 \tBig\x7f\xc2\x85Red", "Go BigRed"},  // controls are stripped
        {"Emoji \xf0\x9f\x8f\x88!", "Emoji !"},
        {"bad \xff\xc3 bytes", "bad  bytes"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
        {"ĀāĂăĄąĆćĈĉĊċČčĎďĐđĒēĔĕ", "ĀāĂăĄąĆćĈĉĊċČčĎďĐđĒē"},  // twenty characters, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Looked up anew in each pass because the relaunch below replaces the scene that owned the
        // previous field.
        auto& field = *object("teamNameText").get<InputField>();
        // From the second pass on, the field opens with the name kept by the pass before, and
        // typing would add to it. Focus is set directly, as no click is made here.
        field.text.clear();
        field.focused = true;
        UiSystem ui(1280, 720);
        ui.typeText(scene(), c.typed);
        field.focused = false;
        EXPECT_EQ(field.text, c.kept);
        // What the field kept goes through the store and back byte for byte.
        editor().nextScene();
        launch();
        engine->loadSceneNow("menuMain");
        EXPECT_EQ(G::teamName, c.kept);
        openEditor();
        EXPECT_EQ(object("teamNameText").get<InputField>()->text, c.kept);
    }
}

TEST_F(Editor, APreviewFollowsAHelmetChangeInTheNextFrame) {
    openEditor();
    // These pointers stay valid through the test because the scene is not reloaded; the same
    // renderers are read before and after the helmet is chosen.
    auto* jersey = object("player15").findChild("Jersey")->get<Renderer>();
    auto* helmet = object("player15").findChild("helmet")->get<Renderer>();
    EXPECT_EQ(mainTexture(jersey), "Textures/jerseys/jerseyChiefs");
    editor().pickHelmet();
    object("helmetEditorPackers").get<Button>()->press();
    EXPECT_EQ(G::teamNamePlayer, "Packers");
    EXPECT_EQ(G::teamNameComputer, "Buccaneers");
    frames(1);
    EXPECT_EQ(mainTexture(jersey), "Textures/jerseys/jerseyPackers");
    EXPECT_EQ(mainTexture(helmet), "Textures/helmets/helmetPackers");
    // The fallback "none" comes back only when the key is absent, so this shows that choosing a
    // helmet does not save it by itself.
    EXPECT_EQ(Settings(store).getString("savedTeamNamePlayer", "none"), "none")
        << "stored when the editor is left";
}

// Stores a different number in every slot, so two slots swapped or shifted on the way to the file
// or back would be noticed. The values run from 4 to 88 and cover both decal layouts: slots 1 and
// 2 have one digit, the others two.
TEST_F(Editor, EverythingStoredComesBackAtTheNextLaunch) {
    openEditor();
    editor().pickJerseyNumbers();
    for (int slot = 1; slot <= 22; ++slot) {
        typeNumber(std::to_string(slot * 4));
        editor().setNumber(slot);
    }
    editor().pickSkinTone();
    object("buttonSkinToneQB").get<Button>()->press();   // slot 6: 3 -> 1
    object("buttonSkinToneDB2").get<Button>()->press();  // slot 22: 3 -> 1
    object("buttonSkinToneDB2").get<Button>()->press();  // 1 -> 2
    editor().pickHelmet();
    object("helmetEditorSeahawks").get<Button>()->press();
    object("teamNameText").get<InputField>()->text = "Night Owls";
    editor().nextScene();

    launch();
    engine->loadSceneNow("menuMain");
    EXPECT_EQ(G::teamName, "Night Owls");
    EXPECT_EQ(G::teamNamePlayer, "Seahawks");
    for (int slot = 1; slot <= 22; ++slot) {
        EXPECT_EQ(G::numPlayer[slot], slot * 4) << slot;
        EXPECT_EQ((*G::numbers)[slot], slot * 4) << slot;
    }
    EXPECT_EQ(G::skinTone[6], 1);
    EXPECT_EQ(G::skinTone[22], 2);
    EXPECT_EQ((*G::skins)[22], 2);
    EXPECT_EQ(G::skinTone[21], 2) << "untouched slots keep their start tone";
    // The editor shows them too, and so do the match players.
    openEditor();
    EXPECT_EQ(drawn(22), "8|8");
    EXPECT_EQ(object("teamNameText").get<InputField>()->text, "Night Owls");
}

}  // namespace

// --- The current choices, the previews' captions, the swatches' labels -----------------

namespace {

// WCAG's contrast ratio of two relative luminances.
float contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// `name` becomes part of the test's name, so it must be unique in the table and hold only
// characters GoogleTest allows there.
struct swatchCase {
    const char* name;
    std::array<unsigned char, 3> rgb;
};
// clang-format off
const swatchCase kSwatches[] = {
    {"Tone1", assets::kSkinToneRgb[0]}, {"Tone2", assets::kSkinToneRgb[1]}, {"Tone3", assets::kSkinToneRgb[2]},
    {"White", {255, 255, 255}}, {"Black", {0, 0, 0}}, {"MidGrey", {119, 119, 119}}, {"PureBlue", {0, 0, 255}},
    {"Yellow", {255, 220, 0}},
};
// clang-format on

void PrintTo(const swatchCase& c, std::ostream* os) { *os << c.name; }

// Needs no engine or scene: the label colour is computed from the swatch's RGB alone.
struct SwatchLabel : ::testing::TestWithParam<swatchCase> {};

}  // namespace

TEST_P(SwatchLabel, TakesTheColourThatStandsOutMore) {
    const swatchCase& c = GetParam();
    const float swatch = relativeLuminance(c.rgb);
    const glm::vec4 label = labelColourOn(c.rgb);
    // Treats the label as either black or white, judged by its red channel, and compares the
    // contrast of that choice with the opposite one. MidGrey is the close case: its luminance is
    // about 0.18, giving roughly 4.7 against black but 4.48 against white, so the wrong choice
    // would fall below 4.5.
    const bool dark = label.r < 0.5f;
    const float chosen = contrast(swatch, dark ? 0.0f : 1.0f), other = contrast(swatch, dark ? 1.0f : 0.0f);
    EXPECT_GE(chosen, other);
    EXPECT_GE(chosen, 4.5f) << "readable as body text";
    EXPECT_EQ(label.a, 1.0f);
}
INSTANTIATE_TEST_SUITE_P(Editor, SwatchLabel, ::testing::ValuesIn(kSwatches),
                         [](const auto& c) { return std::string(c.param.name); });

// Slot 6 starts at tone 3, so three presses visit tones 1, 2 and 3 and each swatch colour is
// checked once.
TEST_F(Editor, ASwatchLabelFollowsItsTone) {
    openEditor();
    call("menuMyTeam.pickSkinTone");
    auto& tone = *object("buttonSkinToneQB").get<buttonSkinTone>();  // slot 6
    for (int press = 0; press < 3; ++press) {
        tone.setSkinTone();
        frames(1);
        const int t = G::skinTone[6];
        SCOPED_TRACE(t);
        // Tones count from 1 and the colour table from 0, hence `t - 1`.
        const glm::vec4 want = labelColourOn(assets::kSkinToneRgb[static_cast<std::size_t>(t - 1)]);
        EXPECT_EQ(object("buttonSkinToneQBLabel").get<Text>()->color, want);
    }
    EXPECT_NE(labelColourOn(assets::kSkinToneRgb[0]), labelColourOn(assets::kSkinToneRgb[2]))
        << "the lightest and darkest tones take different labels";
}

TEST_F(Editor, TheWornHelmetAndTheChosenCelebrationAreMarked) {
    openEditor();
    // Returns every option whose mark is visible, in list order. Comparing the whole list to a
    // single name catches a mark that was not cleared as well as one that never appeared.
    auto marked = [&](const std::string& prefix, const std::vector<std::string>& options) {
        std::vector<std::string> on;
        for (const std::string& o : options)
            if (shown(prefix + o + "Chosen")) on.push_back(o);
        return on;
    };
    const std::vector<std::string> teams = {"Chiefs", "Rams", "Saints", "Eagles"};
    const std::vector<std::string> moves = {"Celebration1", "CelebrationDab", "CelebrationSpin"};
    call("menuMyTeam.pickHelmet");
    frames(1);
    EXPECT_EQ(marked("helmetEditor", teams), std::vector<std::string>{"Chiefs"});
    object("helmetEditorRams").get<Button>()->press();
    frames(1);
    EXPECT_EQ(marked("helmetEditor", teams), std::vector<std::string>{"Rams"});

    call("menuMyTeam.pickCelebrations");
    frames(1);
    EXPECT_EQ(marked("button", moves), std::vector<std::string>{"Celebration1"});
    call("menuMyTeam.setCelebrationDab");
    frames(1);
    EXPECT_EQ(marked("button", moves), std::vector<std::string>{"CelebrationDab"});
    // A gated celebration that cannot be chosen moves no mark.
    G::unlockedCelebrations2 = false;
    call("menuMyTeam.setCelebrationHulk");
    frames(1);
    EXPECT_EQ(marked("button", moves), std::vector<std::string>{"CelebrationDab"});
}

// Checks text, placement and visibility of all 22 captions at a fixed screen size, since the 30
// pixel tolerance only has meaning at a known resolution.
TEST_F(Editor, EveryPreviewIsCaptionedWithItsPositionAndNumberOverItsModel) {
    engine->setScreenSize(1280, 720);
    openEditor();
    typeNumber("12");
    call("menuMyTeam.setNumber6");
    frames(1);
    UiSystem ui(*engine);
    Camera* cam = mainCamera(scene());
    ASSERT_NE(cam, nullptr);
    std::vector<ScreenRect> boxes;
    for (int slot = 1; slot <= 22; ++slot) {
        SCOPED_TRACE(slot);
        SceneObject& label = object("previewLabel" + std::to_string(slot));
        // Slot 6 expects the literal 12 that was typed, not what the state holds, so the caption
        // must really follow the edit.
        const std::string want =
            std::string(players::userSlot(slot).position) + "\n" +
            std::to_string(slot == 6 ? 12 : G::numPlayer[static_cast<std::size_t>(slot)]);
        EXPECT_EQ(label.get<Text>()->text, want);
        // Centred on its model across the screen, within a third of their spacing.
        const ScreenRect box = ui.screenRect(label);
        // Projects the model's world position through the main camera into the same screen pixels
        // the UI boxes use, which makes the two centres comparable.
        const glm::vec3 model = cam->worldToScreen(object("player" + std::to_string(slot)).worldPosition());
        EXPECT_NEAR(box.min.x + 0.5f * box.size.x, model.x, 30.0f);
        // Compares with the captions of earlier slots only; the box joins the list afterwards, so
        // each pair is tested once and no box against itself. The strict comparisons let boxes
        // share an edge.
        for (const ScreenRect& b : boxes)
            EXPECT_FALSE(box.min.x < b.max().x && b.min.x < box.max().x && box.min.y < b.max().y &&
                         b.min.y < box.max().y)
                << "two captions overlap";
        boxes.push_back(box);
    }
    // Put away under an open window, back when it closes.
    call("menuMyTeam.pickHelmet");
    frames(1);
    // The caption is put away by making its colour transparent, not by deactivating the object, so
    // alpha is what has to be checked.
    EXPECT_EQ(object("previewLabel1").get<Text>()->color.a, 0.0f);
    call("menuMyTeam.closeWindows");
    frames(1);
    EXPECT_EQ(object("previewLabel1").get<Text>()->color.a, 1.0f);
}

namespace {
struct screenCase {
    const char* name;
    int width, height;
};
const screenCase kEditorScreens[] = {{"Desktop", 1280, 720}, {"Phone", 1688, 780}};
void PrintTo(const screenCase& c, std::ostream* os) { *os << c.name; }
// Adds the parameter to the Editor fixture through WithParamInterface. TestWithParam would bring
// in a second ::testing::Test base, as Editor already has one through FrontEnd.
struct EditorScreen : Editor, ::testing::WithParamInterface<screenCase> {};
}  // namespace

// The back button must be clear of every window. A window may reach over the close button, but
// only if it does not lie on a higher layer, so that the button stays on top.
TEST_P(EditorScreen, NoWindowCoversBackOrClose) {
    // The size is set before the scene is opened and the UiSystem built, so the layout is measured
    // for the screen under test.
    engine->setScreenSize(GetParam().width, GetParam().height);
    openEditor();
    UiSystem ui(*engine);
    const ScreenRect back = ui.screenRect(object("buttonBack"));
    const ScreenRect close = ui.screenRect(object("buttonClose"));
    auto overlaps = [](const ScreenRect& a, const ScreenRect& b) {
        return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
    };
    for (const char* w : {"windowCelebrations", "windowHelmets", "windowJerseyNumbers", "windowSkins"}) {
        SCOPED_TRACE(w);
        EXPECT_FALSE(overlaps(ui.screenRect(object(w)), back));
        EXPECT_FALSE(overlaps(ui.screenRect(object(w)), close) &&
                     ui.effectiveLayer(object(w)) > ui.effectiveLayer(object("buttonClose")));
    }
}
INSTANTIATE_TEST_SUITE_P(Editor, EditorScreen, ::testing::ValuesIn(kEditorScreens),
                         [](const auto& c) { return std::string(c.param.name); });
