// The menus' sounds: the UI system tells the engine's hook of every focus move
// and press a person makes, and the game's hook picks the sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/asset_paths.h"
#include "frontend/uiSounds.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

using namespace platform;
using Kind = UiEvent::Kind;

namespace {

// A control that plays a sound of its own when pressed, or not.
class SoundingControl : public Component {
    GRIDIRON_COMPONENT(SoundingControl)
public:
    AudioClip clip;
    void quiet() {}
    void loud() { engine().audio().playAtLevel(clip, 1.0f); }
};
void SoundingControl::describe(ClassBuilder<SoundingControl>& c) {
    c.op("quiet", &SoundingControl::quiet).op("loud", &SoundingControl::loud);
}
GRIDIRON_DEFINE_COMPONENT(SoundingControl, Component)

// A menu of three controls in a row inside a focus group, and one control of
// the match outside it; every event the hook hears is kept.
struct MenuEvents : ::testing::Test {
    Engine engine;
    Scene* scene = nullptr;
    std::vector<UiEvent> heard;
    UiSystem ui{1280, 720};

    SceneObject& control(const std::string& name, float x, const std::string& op, SceneObject* parent) {
        SceneObject& o = scene->create(name, parent);
        auto& r = o.add<UiRect>();
        r.offset = {x, 0.0f};
        r.size = {100.0f, 60.0f};
        o.add<SoundingControl>();
        auto& b = o.add<Button>();
        b.binding = "SoundingControl." + op;
        b.label = name == "buttonStart" ? "Start" : name;
        return o;
    }
    void SetUp() override {
        engine.log().echo = false;
        engine.registerScene("menu", [](Scene&) {});
        scene = &engine.loadSceneNow("menu");
        SceneObject& menu = scene->create("menu");
        menu.add<UiRect>().size = {1280.0f, 720.0f};
        menu.add<FocusGroup>();
        control("helmet1", -300.0f, "quiet", &menu);
        control("helmet2", 0.0f, "loud", &menu);
        control("buttonStart", 300.0f, "quiet", &menu);
        control("buttonSnap", 0.0f, "quiet", nullptr).get<UiRect>()->offset = {0.0f, -300.0f};
        scene->findAny("buttonSnap")->get<Button>()->hotkey = "Space";
        engine.setUiHook([this](const UiEvent& e) { heard.push_back(e); });
    }
    glm::vec2 centreOf(const std::string& name) {
        ScreenRect r = ui.screenRect(*scene->findAny(name));
        return r.min + r.size * 0.5f;
    }
};

}  // namespace

TEST_F(MenuEvents, FocusMovesAndPressesReachTheHookOnceEach) {
    ui.refreshFocus(*scene);
    ui.key(*scene, "Right");
    ui.key(*scene, "Right");
    ui.key(*scene, "Right");  // nothing further right: no move, no event
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].kind, Kind::Focus);
    EXPECT_EQ(heard[0].name, "helmet2");
    EXPECT_EQ(heard[1].name, "buttonStart");
    heard.clear();
    ui.key(*scene, "Enter");                         // the focused start
    ui.pointerDown(*scene, centreOf("helmet1"));     // a tap on a quiet pick
    ui.pointerDown(*scene, centreOf("helmet2"));     // a tap on a control with a sound of its own
    ui.pointerDown(*scene, centreOf("buttonSnap"));  // a tap outside the menu
    ui.pointerDown(*scene, {5.0f, 5.0f});            // a tap on nothing
    struct Want {
        const char* name;
        bool inMenu, sounded;
        const char* label;
    };
    const Want wants[] = {{"buttonStart", true, false, "Start"},
                          {"helmet1", true, false, "helmet1"},
                          {"helmet2", true, true, "helmet2"},
                          {"buttonSnap", false, false, "buttonSnap"}};
    ASSERT_EQ(heard.size(), std::size(wants));
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(wants[i].name);
        EXPECT_EQ(heard[i].kind, Kind::Press);
        EXPECT_EQ(heard[i].name, wants[i].name);
        EXPECT_EQ(heard[i].inMenu, wants[i].inMenu);
        EXPECT_EQ(heard[i].sounded, wants[i].sounded);
        EXPECT_EQ(heard[i].label, wants[i].label);
    }
    // A script's press is no person's: the hook does not hear it.
    heard.clear();
    scene->findAny("helmet1")->get<Button>()->press();
    EXPECT_TRUE(heard.empty());
}

TEST(MenuSounds, EachEventPicksItsSound) {
    struct Case {
        const char* what;
        UiEvent e;
        std::string_view sound;
    };
    const Case cases[] = {
        {"a focus move", {Kind::Focus, "helmetHome3", "", true, false}, assets::kSoundUiFocus},
        {"a helmet pick", {Kind::Press, "helmetHome3", "", true, false}, assets::kSoundUiPick},
        {"a playbook call that sounds", {Kind::Press, "buttonRun", "Run", true, true}, {}},
        {"a screen's Start", {Kind::Press, "buttonStart", "Start", true, true}, assets::kSoundUiStart},
        {"the match's PLAY", {Kind::Press, "buttonBegin", "PLAY", true, false}, assets::kSoundUiStart},
        {"the bracket's Play", {Kind::Press, "buttonPlay", "Play", true, false}, assets::kSoundUiStart},
        {"a control of the live match", {Kind::Press, "buttonX", "X", false, false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(frontend::uiSoundFor(c.e), c.sound);
    }
}

// The game's hook, on a real menu: a helmet pick and a focus move sound
// through the device, not with the match's sound gate off.
TEST(MenuSounds, TheGamesMenusSoundThroughTheDevice) {
    globalScript::restoreStartValues();
    EngineDesc d;
    d.assetRoot = GRIDIRON_ASSET_DIR;
    Engine engine(std::move(d));
    engine.log().echo = false;
    scenes::registerAll(engine);
    Scene& scene = engine.loadSceneNow("menuTeams");
    engine.stepFrame();
    UiSystem ui(engine);
    ui.refreshFocus(scene);
    auto& played = engine.audio().played;
    played.clear();
    ui.key(scene, "Down");
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().first, assets::kSoundUiFocus);
    Button* focused = ui.focusedButton();
    ASSERT_TRUE(focused);
    ASSERT_NE(focused->object().name, "buttonStart");
    played.clear();
    ui.key(scene, "Enter");
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().first, assets::kSoundUiPick) << focused->object().name;
    globalScript::soundFX = false;
    played.clear();
    ui.key(scene, "Down");
    EXPECT_TRUE(played.empty());
    globalScript::restoreStartValues();
}
