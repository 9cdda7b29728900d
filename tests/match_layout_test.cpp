// The match screen laid out on a desktop and a phone in each state of a
// match: no two visible elements overlap unless one is an overlay that dims
// what is behind it, no text runs out of its box, and on the phone every
// control keeps a fingertip's box of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "match/keyHelp.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "platform/ui_layout.h"
#include "platform/ui_system.h"
#include "platform/utf8.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

using namespace platform;

namespace {

struct screenRow {
    const char* name;
    int cssWidth, cssHeight;
    float dpr;
    bool touch;
};
struct stateRow {
    const char* name;
    const char* scene;
    int frames;                  // frames run before the look
    const char* call = nullptr;  // then a play call of playCalls, as its card would
    int callFrames = 0;          // and the frames after it
};

// clang-format off
constexpr screenRow kScreens[] = {
    {"Desktop", 1280, 720, 1.0f, false},
    {"Phone", 844, 390, 2.0f, true},
};
constexpr stateRow kStates[] = {
    {"PreSnap", "StadiumFormation", 10},
    {"LivePlay", "StadiumRun", 60},
    {"Pass", "StadiumPass", 110},
    {"PassRings", "StadiumPass", 60},
    {"Defense", "StadiumDefense", 90},
    {"Kick", "StadiumKickReturn", 30},
    {"DefenseLate", "StadiumDefense", 200},
    {"DefenseLater", "StadiumDefense", 300},
    {"KickLate", "StadiumKickReturn", 200},
    {"Touchdown", "StadiumTouchdown", 40},
    {"TryCall", "StadiumTouchdown", 600},
    {"Try", "StadiumTouchdown", 600, "extraPointKick", 60},
    {"Callout", "StadiumCallouts", 30},
    {"Paused", "StadiumPaused", 10},
    {"Stats", "StadiumStats", 10},
    {"StatsPro", "StadiumStatsPro", 10},
    {"GameOver", "GameOverWin", 10},
    {"GameOverRematch", "GameOverLoss", 10},
};
// clang-format on

void PrintTo(const screenRow& r, std::ostream* os) { *os << r.name; }
void PrintTo(const stateRow& r, std::ostream* os) { *os << r.name; }

using element = LayoutElement;

bool within(const SceneObject* o, const SceneObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

const SceneObject* rootOf(const SceneObject* o) {
    while (o->parent() && o->parent()->get<UiRect>()) o = o->parent();
    return o;
}

// The player's options a case is laid out with (stored before the scene loads).
struct optionsRow {
    const char* name;
    int textSize = 100;
    int leftHanded = 0;
    int largeButtons = 0;
};

// A fresh engine with the scene `name` for the Chiefs, run `frames` frames.
Scene& loadDemo(std::optional<Engine>& engine, const std::string& name, int frames,
                glm::ivec2 screenSize = {1280, 720}, Input::Device device = Input::Device::Keys,
                const optionsRow& chosen = {""}) {
    globalScript::restoreStartValues();
    globalScript::teamNamePlayer = "Chiefs";
    EngineDesc d;
    d.assetRoot = GRIDIRON_ASSET_DIR;
    engine.emplace(std::move(d));
    engine->log().echo = false;
    engine->settings().setInt("gridironTextSize", chosen.textSize);
    engine->settings().setInt("gridironLeftHanded", chosen.leftHanded);
    engine->settings().setInt("gridironLargeButtons", chosen.largeButtons);
    engine->setScreenSize(screenSize.x, screenSize.y);
    engine->input().device = device;
    scenes::registerAll(*engine);
    Scene& scene = engine->loadSceneNow(name);
    for (int i = 0; i < frames; ++i) engine->stepFrame();
    return scene;
}

// clang-format off
constexpr optionsRow kOptions[] = {
    {""},
    {"Text150LeftHanded", 150, 1, 0},
    {"Text125LargeButtons", 125, 0, 1},
};
// The options screen, held to the match's rules.
constexpr stateRow kMenus[] = {
    {"MenuOptions", "menuOptions", 5},
};
// clang-format on
void PrintTo(const optionsRow& r, std::ostream* os) { *os << (*r.name ? r.name : "Defaults"); }

using Case = std::tuple<screenRow, stateRow, optionsRow>;

class MatchLayout : public ::testing::TestWithParam<Case> {
protected:
    std::optional<Engine> engine;
    Scene* scene = nullptr;
    std::optional<UiSystem> ui;
    screenRow screen{};

    void SetUp() override {
        screen = std::get<0>(GetParam());
        const stateRow state = std::get<1>(GetParam());
        const int w = int(screen.cssWidth * screen.dpr), h = int(screen.cssHeight * screen.dpr);
        scene = &loadDemo(engine, state.scene, state.frames, {w, h},
                          screen.touch ? Input::Device::Touch : Input::Device::Keys, std::get<2>(GetParam()));
        if (state.call) {
            SceneObject* calls = scene->findAny("playCalls");
            ASSERT_NE(calls, nullptr);
            ASSERT_TRUE(callBinding(*calls, std::string("playCalls.") + state.call));
            for (int i = 0; i < state.callFrames; ++i) engine->stepFrame();
        }
        ui.emplace(w, h);
        ui->minTargetPixels = screen.touch ? 44.0f * screen.dpr : 0.0f;
        ui->minTextPixels = screen.touch ? 12.0f * screen.dpr : 0.0f;
    }
    void TearDown() override { globalScript::restoreStartValues(); }

    std::vector<element> visible() const { return visibleLayout(*scene, *ui, screen.touch); }
    bool coversScreen(const element& e) const {
        return e.rect.min.x <= 0.5f && e.rect.min.y <= 0.5f &&
               e.rect.max().x >= engine->screenWidth() - 0.5f &&
               e.rect.max().y >= engine->screenHeight() - 0.5f;
    }
    // A plate's rect less its frame, where a text laid on it must keep.
    ScreenRect inset(const element& e) const {
        const float border = e.framed ? kFrameBorder * ui->scale() : 0.0f;
        return {e.rect.min + glm::vec2(border), e.rect.size - glm::vec2(2.0f * border)};
    }
    std::string describe(const element& e) const {
        std::ostringstream s;
        s << e.object->name << " [" << e.rect.min.x << "," << e.rect.min.y << " " << e.rect.size.x << "x"
          << e.rect.size.y << "]";
        return s.str();
    }
};

TEST_P(MatchLayout, NoTwoVisibleElementsOverlap) {
    const std::vector<element> shown = visible();
    ASSERT_FALSE(shown.empty());
    const FocusGroup* modal = ui->modalGroup(*scene);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const element& a = shown[i];  // drawn first
            const element& b = shown[j];
            if (overlapArea(a.rect, b.rect) < 4.0f) continue;
            // One widget and its parts; a dimming overlay and what it dims.
            if (rootOf(a.object) == rootOf(b.object) || coversScreen(a) || coversScreen(b)) continue;
            bool dimmed = false;
            for (std::size_t k = i + 1; k <= j && !dimmed; ++k) dimmed = coversScreen(shown[k]);
            if (dimmed) continue;
            if (modal && within(b.object, &modal->object()) && !within(a.object, &modal->object())) continue;
            // A text laid on a plate of its own.
            if (a.image && !a.button && b.text && !b.image && !b.button && holds(inset(a), b.rect)) continue;
            ADD_FAILURE() << describe(a) << " and " << describe(b) << " overlap";
        }
}

TEST_P(MatchLayout, EveryTextFitsItsBox) {
    for (const element& e : visible()) {
        if (!e.text) continue;
        const Text& t = *e.object->get<Text>();
        // A text drawn on its own panel keeps off the panel's border.
        const float border = e.framed ? kFrameBorder * ui->scale() : 0.0f;
        const glm::vec2 room = e.rect.size - glm::vec2(2.0f * border);
        const glm::vec2 block = estimateTextBlock(t, t.shown(screen.touch), room.x, *ui);
        EXPECT_LE(block.x, room.x + 1.0f) << describe(e) << " is too narrow for its text";
        EXPECT_LE(block.y, room.y + 1.0f) << describe(e) << " is too low for its text";
        // A text on a plate keeps inside the plate.
        if (e.object->get<UiRect>()->standsOutside) continue;
        for (const SceneObject* p = e.object->parent(); p; p = p->parent())
            if (const Image* im = p->get<Image>(); im && im->enabled() && im->color.a > 0.05f)
                EXPECT_TRUE(holds(ui->screenRect(*p), e.rect)) << describe(e) << " runs out of " << p->name;
    }
}

// A fingertip's box around each control is its own: where two boxes meet,
// the nearer centre takes the press, so each keeps less than a fingertip.
using PhoneLayout = MatchLayout;

TEST_P(PhoneLayout, EveryControlKeepsAFingertipOfItsOwn) {
    std::vector<element> controls;
    for (const element& e : visible())
        if (e.button && e.object->get<Button>()->interactable) controls.push_back(e);
    const FocusGroup* modal = ui->modalGroup(*scene);
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const element& a = controls[i];
            const element& b = controls[j];
            if (modal && within(b.object, &modal->object()) != within(a.object, &modal->object())) continue;
            EXPECT_LT(overlapArea(ui->targetRect(*a.object), ui->targetRect(*b.object)), 4.0f)
                << describe(a) << " and " << describe(b) << " share presses";
        }
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name +
           std::get<2>(info.param).name;
}

// Presses on a desktop come from a mouse, which needs no fingertip's box.
INSTANTIATE_TEST_SUITE_P(Touch, PhoneLayout,
                         ::testing::Combine(::testing::Values(kScreens[1]), ::testing::ValuesIn(kStates),
                                            ::testing::ValuesIn(kOptions)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Screens, MatchLayout,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kStates),
                                            ::testing::ValuesIn(kOptions)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Menus, MatchLayout,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kMenus),
                                            ::testing::ValuesIn(kOptions)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(MenusTouch, PhoneLayout,
                         ::testing::Combine(::testing::Values(kScreens[1]), ::testing::ValuesIn(kMenus),
                                            ::testing::ValuesIn(kOptions)),
                         caseName);

// Every screen at a larger text size: its texts grow, and none is cut off
// that is whole at 100% (the menus were laid out at that size).
struct screenTextRow {
    const char* name;
    const char* scene;
};
// clang-format off
constexpr screenTextRow kTextScreens[] = {
    {"MenuMain", "menuMain"},           {"MenuTeams", "menuTeams"},
    {"MenuTeamsPlayoffs", "menuTeamsPlayoffs"},
    {"MenuTime", "menuTime"},           {"MenuDifficulty", "menuDifficulty"},
    {"MenuMyTeam", "menuMyTeam"},       {"MenuPlayoffBracket", "menuPlayoffBracket"},
    {"MenuOptions", "menuOptions"},     {"Stadium", "StadiumFormation"},
};
// clang-format on
void PrintTo(const screenTextRow& r, std::ostream* os) { *os << r.name; }

using TextCase = std::tuple<screenTextRow, int>;
class ScreenTextSize : public ::testing::TestWithParam<TextCase> {
protected:
    struct look {
        std::vector<std::string> cut;        // texts that run out of their box
        std::map<std::string, float> sizes;  // font size by object name
    };
    look lookAt(int textSize) {
        std::optional<Engine> engine;
        const screenRow phone = kScreens[1];
        const glm::ivec2 px(int(phone.cssWidth * phone.dpr), int(phone.cssHeight * phone.dpr));
        Scene& scene =
            loadDemo(engine, std::get<0>(GetParam()).scene, 5, px, Input::Device::Touch, {"", textSize});
        UiSystem ui(px.x, px.y);
        ui.minTextPixels = 12.0f * phone.dpr;
        look l;
        for (const element& e : visibleLayout(scene, ui, true)) {
            if (!e.text) continue;
            const Text& t = *e.object->get<Text>();
            const float border = e.framed ? kFrameBorder * ui.scale() : 0.0f;
            const glm::vec2 room = e.rect.size - glm::vec2(2.0f * border);
            const glm::vec2 block = estimateTextBlock(t, t.shown(true), room.x, ui);
            if (block.x > room.x + 1.0f || block.y > room.y + 1.0f) l.cut.push_back(e.object->name);
            l.sizes[e.object->name] = t.fontSize;
        }
        globalScript::restoreStartValues();
        return l;
    }
};

TEST_P(ScreenTextSize, TextsGrowAndNoneIsCutThatFitsAtFullSize) {
    const look normal = lookAt(100);
    const look larger = lookAt(std::get<1>(GetParam()));
    ASSERT_FALSE(normal.sizes.empty());
    for (const std::string& name : larger.cut)
        EXPECT_NE(std::find(normal.cut.begin(), normal.cut.end(), name), normal.cut.end())
            << name << " is cut off only at the larger size";
    int grown = 0;
    for (const auto& [name, size] : larger.sizes) {
        auto it = normal.sizes.find(name);
        if (it == normal.sizes.end()) continue;
        EXPECT_GE(size, it->second) << name << " shrank";
        EXPECT_LE(size, it->second * std::get<1>(GetParam()) / 100.0f + 0.01f) << name << " grew too much";
        grown += size > it->second + 0.01f;
    }
    EXPECT_GT(grown, 0) << "no text grew";
}

INSTANTIATE_TEST_SUITE_P(Phone, ScreenTextSize,
                         ::testing::Combine(::testing::ValuesIn(kTextScreens), ::testing::Values(125, 150)),
                         [](const ::testing::TestParamInfo<TextCase>& param) {
                             return std::string(std::get<0>(param.param).name) +
                                    std::to_string(std::get<1>(param.param));
                         });

}  // namespace

namespace {

// The key help: up over the first plays and whenever asked for, by its key
// or its control; away for the opening panel and the playbook's pages.
struct KeyHelp : ::testing::Test {
    std::optional<Engine> engine;
    Scene* scene = nullptr;
    void load(const std::string& name, int frames) { scene = &loadDemo(engine, name, frames); }
    bool helpUp() const {
        return scene->findAny("helpPanel")->activeInHierarchy() &&
               scene->findAny("helpPlate")->activeInHierarchy();
    }
    void TearDown() override { globalScript::restoreStartValues(); }
};

TEST_F(KeyHelp, StaysAwayWhileTheOpeningPanelIsUp) {
    load("Stadium", 5);
    ASSERT_TRUE(scene->findAny("menuMain")->activeInHierarchy());
    EXPECT_FALSE(helpUp());
    EXPECT_FALSE(scene->findAny("helpPanel")->activeSelf());
}

TEST_F(KeyHelp, ShowsBeforeTheFirstSnapAndGoesOnItsKey) {
    load("StadiumFormation", 5);
    EXPECT_TRUE(helpUp());
    UiSystem ui(*engine);
    ASSERT_TRUE(ui.key(*scene, "H"));
    engine->stepFrame();
    EXPECT_FALSE(helpUp());
    // Asked away, it stays away for the rest of the first plays too.
    engine->stepFrame();
    EXPECT_FALSE(helpUp());
    ASSERT_TRUE(ui.key(*scene, "H"));
    engine->stepFrame();
    EXPECT_TRUE(helpUp());
}

TEST_F(KeyHelp, ItsControlTogglesItOnATouchScreen) {
    load("StadiumFormation", 5);
    UiSystem ui(*engine);
    SceneObject& control = *scene->findAny("buttonHelp");
    const ScreenRect r = ui.screenRect(control);
    const glm::vec2 centre = r.min + 0.5f * r.size;
    for (bool upAfter : {false, true}) {
        ASSERT_TRUE(ui.pointerDown(*scene, centre));
        engine->stepFrame();
        EXPECT_EQ(helpUp(), upAfter);
    }
}

TEST_F(KeyHelp, StandsBesideATip) {
    load("StadiumFormation", 5);
    EXPECT_TRUE(scene->findAny("tipPanel")->activeInHierarchy());
    EXPECT_TRUE(helpUp());
}

TEST_F(KeyHelp, StepsAsideForThePlaybookEvenWhenAskedFor) {
    load("StadiumTouchdown", 600);  // the try's page
    ASSERT_TRUE(scene->findAny("windowExtraPoint")->activeInHierarchy());
    auto* help = scene->findAny("keyHelp")->get<keyHelp>();
    if (!help->asked) help->toggle();
    engine->stepFrame();
    EXPECT_TRUE(help->asked);
    EXPECT_FALSE(helpUp());
}

TEST_F(KeyHelp, LeavesTheHuddlesAfterTheFirstPlays) {
    load("StadiumFormation", 5);
    auto* help = scene->findAny("keyHelp")->get<keyHelp>();
    ASSERT_TRUE(help->shown);
    help->plays = help->firstPlays;
    engine->stepFrame();
    EXPECT_FALSE(helpUp());
}

}  // namespace

namespace {

using ThumbOnAPage = KeyHelp;

// A thumb put down on the playbook's page means the page: the stick is not
// drawn over it. On the field beside no page it is the stick.
TEST_F(ThumbOnAPage, OnlyTheOpaquePageHoldsTheThumb) {
    load("StadiumTouchdown", 600);
    UiSystem ui(*engine);
    SceneObject* page = scene->findAny("windowExtraPoint");
    ASSERT_TRUE(page && page->activeInHierarchy());
    const ScreenRect r = ui.screenRect(*page);
    EXPECT_TRUE(onOpaquePage(*scene, ui, r.min + glm::vec2(10.0f)));
    EXPECT_FALSE(onOpaquePage(*scene, ui, r.min - glm::vec2(5.0f)));
    load("StadiumFormation", 5);
    UiSystem field(*engine);
    EXPECT_FALSE(onOpaquePage(*scene, field, glm::vec2(200.0f, 200.0f)));
}

}  // namespace
