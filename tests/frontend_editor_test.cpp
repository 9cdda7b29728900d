// The team editor: first launch, its windows, typed numbers, the skin-tone
// ring, the celebrations and their unlock, the typed name, what it stores
// (one file write per operation) and what a second launch reads back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>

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
#include "state/globalScript.h"

using G = globalScript;
using namespace platform;
namespace fs = std::filesystem;

namespace {

struct Editor : FrontEnd {
    fs::path dir;
    std::string store;

    void SetUp() override {
        static int counter = 0;
        dir = fs::path(::testing::TempDir()) /
              ("gridiron-editor-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = (dir / "settings.json").string();
        launch();
    }
    void TearDown() override {
        FrontEnd::TearDown();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A new process on the same settings file.
    void launch() {
        EngineDesc d = withAssets();
        d.settingsPath = store;
        FrontEnd::launch(std::move(d));
    }
    void openEditor() {
        engine->loadSceneNow("menuMyTeam");
        frames(1);
    }
    menuMyTeam& editor() {
        for (SceneObject* o : scene().objects())
            if (auto* m = o->get<menuMyTeam>()) return *m;
        throw std::runtime_error("no editor");
    }
    // A control the editor must have: missing is a failure, not hidden.
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    Settings& settings() { return engine->settings(); }
    std::string mainTexture(const Renderer* r) {
        auto t = r ? r->material.mainTexture() : nullptr;
        return t ? t->path : std::string("none");
    }
    // What the preview of `slot` shows: "7" for a one-digit decal, "5|4" for two.
    std::string drawn(int slot) {
        auto& u = *object("player" + std::to_string(slot)).get<uniformScript>();
        auto digit = [&](const Renderer* r) {
            std::string p = mainTexture(r);
            return p.empty() ? std::string("?") : p.substr(p.size() - 1);
        };
        if (u.rend1Object->activeSelf()) return digit(u.rend1);
        return digit(u.rend2) + "|" + digit(u.rend3);
    }
    void typeNumber(const std::string& text) { object("numberText").get<InputField>()->text = text; }
};

// --- First launch and the windows -------------------------------------------------------

TEST_F(Editor, FirstLaunchKeepsEveryStartValue) {
    openEditor();
    EXPECT_EQ(object("teamNameText").get<InputField>()->text, "Enter Name");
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
    EXPECT_FALSE(fs::exists(store)) << "reading writes nothing";
}

TEST_F(Editor, EachOperationShowsAndHidesItsWindows) {
    openEditor();
    const char* names[] = {"buttonStart", "windowCelebrations", "windowHelmets", "windowJerseyNumbers",
                           "buttonClose", "windowSkins",        "windowPlay"};
    // Per operation, for each object above: 1 shown, 0 hidden, - untouched.
    struct Case {
        const char* op;
        const char* after;
    };
    const Case cases[] = {
        {"closeWindows", "000000-"},   {"pickCelebrations", "-10010-"},  {"pickHelmet", "-01010-"},
        {"pickJersey", "-00010-"},     {"pickJerseyNumbers", "-00110-"}, {"pickSkinTone", "000011-"},
        {"openPlayWindow", "0000001"}, {"closePlayWindow", "0000000"},   {"setName", "1------"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        for (bool start : {false, true}) {
            for (const char* n : names) object(n).setActive(start);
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
        const std::size_t writes = settings().writes();
        invoke(*editor().classInfo().findOp("setNumber" + std::to_string(c.slot)), &editor(), {});
        EXPECT_EQ(G::numPlayer[c.slot], c.number);
        EXPECT_EQ((*G::numbers)[c.slot], c.number);
        EXPECT_EQ(Settings(store).getInt("savedNum" + std::to_string(c.slot), 0), c.number);
        EXPECT_EQ(settings().writes(), writes + 1);
        // A negative number keeps the one-digit decal's texture; 123 keeps the two-digit ones (from 10).
        EXPECT_EQ(drawn(c.slot), c.drawn);
    }
}

TEST_F(Editor, TextThatIsNoNumberChangesNothingAndWritesNothing) {
    openEditor();
    typeNumber("42");
    editor().setNumber(4);
    const std::size_t writes = settings().writes();
    ASSERT_EQ(Settings(store).getInt("savedNum4", 0), 42);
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
    ASSERT_EQ(button.slotInArray, 3);
    auto& preview = *object("player3").get<uniformScript>();
    const int ring[] = {1, 2, 3};  // from tone 3
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        const std::size_t writes = settings().writes();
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

TEST_F(Editor, AToneOutsideTheRingLeavesPicturesAloneUntilTheNextPress) {
    openEditor();
    editor().pickSkinTone();
    frames(1);
    for (int stored : {7, 0, -4}) {
        SCOPED_TRACE(stored);
        G::skinTone[5] = stored;
        (*G::skins)[5] = stored;
        const std::string before = mainTexture(object("player5").get<uniformScript>()->rendArms);
        frames(1);
        EXPECT_EQ(mainTexture(object("player5").get<uniformScript>()->rendArms), before);
        auto& sprite = object("buttonSkinToneRT").get<Image>()->sprite;
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->path, before);
        object("buttonSkinToneRT").get<buttonSkinTone>()->setSkinTone();
        EXPECT_EQ(G::skinTone[5], stored > 2 ? 1 : stored + 1);
    }
}

// --- Celebrations -------------------------------------------------------------------------

TEST_F(Editor, EveryCelebrationIsStoredInTheMatchStateAndPlayedOnThePreview) {
    for (bool unlocked2 : {true, false}) {
        SCOPED_TRACE(unlocked2);
        launch();
        G::unlockedCelebrations2 = unlocked2;
        openEditor();
        for (const frontend::Celebration& c : frontend::kCelebrations) {
            SCOPED_TRACE(c.name);
            G::unlockedCelebrations = false;
            G::celebrationName = "celebration1";
            editor().celebrationName = "celebration1";
            editor().animCelebration->play("idle");
            invoke(*editor().classInfo().findOp(c.operation), &editor(), {});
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
    for (const char* b : {"buttonCelebrationAd", "buttonCelebrationAd1", "buttonCelebrationAd2"})
        object(b).setActive(true);
    editor().pickCelebrations();
    frames(1);
    EXPECT_TRUE(object("buttonCelebrationAd").activeInHierarchy());
    EXPECT_TRUE(object("buttonCelebrationAd1").activeInHierarchy());
    EXPECT_TRUE(object("buttonCelebrationAd2").activeInHierarchy());
    object("buttonCelebrationAd").get<Button>()->press();  // unlockCelebrations
    EXPECT_TRUE(G::unlockedCelebrations);
    frames(1);
    EXPECT_FALSE(object("buttonCelebrationAd").activeSelf());
    EXPECT_TRUE(object("buttonCelebrationAd2").activeSelf());
    G::unlockedCelebrations2 = true;
    frames(1);
    EXPECT_FALSE(object("buttonCelebrationAd2").activeSelf());
    // Opening the window with the further celebrations unlocked hides the first control.
    G::unlockedCelebrations = false;
    object("buttonCelebrationAd").setActive(true);
    editor().pickCelebrations();
    EXPECT_FALSE(object("buttonCelebrationAd").activeSelf());
    EXPECT_EQ(editor().animCelebration->state(), "celebration1");
}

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
    editor().setName();
    EXPECT_TRUE(shown("buttonStart"));
    EXPECT_EQ(G::teamName, "Enter Name");
    EXPECT_EQ(Settings(store).getString("savedTeamName", ""), "Enter Name");
    const std::size_t writes = settings().writes();
    editor().loadPlayoffBracket();
    EXPECT_EQ(G::teamName, "Lions");
    EXPECT_EQ(Settings(store).getString("savedTeamName", ""), "Lions");
    EXPECT_EQ(settings().writes(), writes + 1) << "46 keys, one file write";
}

TEST_F(Editor, TypingIntoTheDefaultNameReplacesItAndANamedTeamKeepsItsName) {
    openEditor();
    UiSystem ui(1280, 720);
    auto& field = *object("teamNameText").get<InputField>();
    ScreenRect box = ui.screenRect(object("teamNameText"));
    const glm::vec2 onBox = box.min + 0.5f * box.size;
    ASSERT_TRUE(ui.pointerDown(scene(), onBox));
    EXPECT_EQ(field.text, "Enter Name") << "the field holds its default until typed over";
    ui.typeText(scene(), "Hawks");
    EXPECT_EQ(field.text, "Hawks");
    ui.key(scene(), "Enter");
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
        auto& field = *object("teamNameText").get<InputField>();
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
    EXPECT_EQ(Settings(store).getString("savedTeamNamePlayer", "none"), "none")
        << "stored when the editor is left";
}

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
