// The front end's motion: the fade a scene change plays inside the delayed
// load's wait (it must add no frame), the main menu's stadium (built only
// when a window draws, and drawn at the resting pace), and the reduced-motion
// option holding the camera and the controls still.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "frontend/menuMotion.h"
#include "frontend_fixture.h"
#include "platform/render.h"
#include "platform/render_rest.h"
#include "platform/scene_check.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "state/gameOptions.h"

using namespace platform;

namespace {

struct Motion : FrontEnd {
    sceneFade* fade() {
        SceneObject* o = scene().findAny("sceneFade");
        return o ? o->get<sceneFade>() : nullptr;
    }
    void setReducedMotion(bool on) {
        engine->settings().setInt(options::row(options::Option::ReducedMotion).key, on ? 1 : 0);
    }
};

// --- The fade within the delayed load ---------------------------------------------

struct change {
    const char* from;
    const char* control;  // the button pressed
    const char* to;
};
void PrintTo(const change& c, std::ostream* os) { *os << c.from << " " << c.control; }

class FadeCases : public Motion, public ::testing::WithParamInterface<change> {
protected:
    // Frames from the press until the next scene is up; `alphas` gets the
    // old scene's cover after each frame of the wait.
    int pressAndCount(bool withFade, std::vector<float>* alphas) {
        const change& c = GetParam();
        launch();
        engine->loadSceneNow(c.from);
        if (std::string(c.from) == "Stadium") {
            // The match over, its window up.
            globalScript::time = 0.0f;
            object("windowGameOver").setActive(true);
        }
        frames(2);
        // Out of the scene change's sight: it finds no cover to fade.
        if (!withFade) scene().findAny("sceneFade")->name = "noCover";
        Button* b = object(c.control).get<Button>();
        EXPECT_TRUE(b && b->press());
        int n = 0;
        while (engine->sceneName() == c.from && n < 300) {
            frames(1);
            ++n;
            if (alphas && engine->sceneName() == c.from) alphas->push_back(fade()->alpha());
        }
        EXPECT_EQ(engine->sceneName(), c.to);
        return n;
    }
};

TEST_P(FadeCases, TheFadeOutFillsTheDesignedWaitAndAddsNoFrame) {
    std::vector<float> alphas;
    const int faded = pressAndCount(true, &alphas);
    const int plain = pressAndCount(false, nullptr);
    EXPECT_EQ(faded, plain) << "the fade must not lengthen the scene change";
    ASSERT_GE(alphas.size(), 3u) << "the designed wait lasts a few frames";
    for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_GT(alphas[i], alphas[i - 1]) << "frame " << i;
    EXPECT_GT(alphas.front(), 0.0f);
    EXPECT_LT(alphas[alphas.size() / 2], 0.9f) << "a fade, not a cut";
    EXPECT_GE(alphas.back(), 0.95f) << "dark by the time the load starts";
}

TEST_P(FadeCases, TheNextSceneClearsInAQuarterSecond) {
    pressAndCount(true, nullptr);
    sceneFade* in = fade();
    ASSERT_NE(in, nullptr);
    EXPECT_GT(in->alpha(), 0.8f) << "the next scene starts dark";
    auto* cover = in->object().get<Image>();
    EXPECT_TRUE(cover->enabled());
    frames(int(std::ceil(in->clearSeconds * 60.0f)) + 1);
    EXPECT_EQ(in->alpha(), 0.0f);
    EXPECT_FALSE(cover->enabled()) << "a clear cover is not drawn";
}

TEST_P(FadeCases, TheNextScenesControlsAnswerDuringTheFadeIn) {
    pressAndCount(true, nullptr);
    ASSERT_GT(fade()->alpha(), 0.5f);
    SceneObject* control = scene().findAny("buttonBack");
    if (!control) control = scene().findAny("buttonExhibition");
    ASSERT_NE(control, nullptr);
    control->get<Button>()->press();
    frames(60);
    EXPECT_NE(engine->sceneName(), GetParam().to) << "a press under the fade goes on to its scene";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Changes, FadeCases, ::testing::Values(
    change{"menuMain",     "buttonExhibition", "menuTeams"},
    change{"menuMain",     "buttonOptions",    "menuOptions"},
    change{"menuMain",     "buttonMyTeam",     "menuMyTeam"},
    change{"menuTeams",    "buttonBack",       "menuMain"},
    change{"menuOptions",  "buttonBack",       "menuMain"},
    change{"Stadium",      "buttonMainMenu",   "menuMain"}),
    [](const auto& p) { return caseName(p.param.from, p.param.control); });
// clang-format on

// --- The main menu's stadium -------------------------------------------------------

TEST_F(Motion, AHeadlessMainMenuBuildsNoStadium) {
    launch();
    engine->loadSceneNow("menuMain");
    EXPECT_EQ(scene().findAny("menuCamera"), nullptr);
    EXPECT_EQ(scene().findAny("stadium"), nullptr);
    EXPECT_EQ(scene().findAny("menuPanel"), nullptr);
    for (SceneObject* o : scene().objects()) EXPECT_EQ(o->get<Renderer>(), nullptr) << o->name;
}

// The window's pace: every display frame of `hz` for a second, the screen
// changing each time, drawn as the window decides.
int drawsInASecond(double hz, bool resting, bool hidden) {
    int drawn = 0;
    bool drewLast = false;
    double lastDraw = -1.0;
    for (int i = 0; i < int(hz); ++i) {
        const double now = i / hz;
        FrameRest f;
        f.hidden = hidden;
        f.resting = resting;
        f.drewLast = drewLast;
        f.sinceDraw = lastDraw < 0.0 ? 1.0 : now - lastDraw;
        const bool draws = f.worthPreparing() && f.draws(false, false);
        if (f.worthPreparing() || hidden) drewLast = draws;
        if (draws) {
            ++drawn;
            lastDraw = now;
        }
    }
    return drawn;
}

TEST_F(Motion, TheLiveMenuMovesAndRestsAtThirtyFramesASecond) {
    launch();
    engine->setDrawsScenes(true);
    engine->loadSceneNow("menuMain");
    SceneObject& cam = object("menuCamera");
    ASSERT_NE(cam.get<Camera>(), nullptr);
    EXPECT_TRUE(cam.get<Camera>()->isMain);
    EXPECT_NE(scene().findAny("standsLeftCrowd1"), nullptr) << "the stands and their crowd";
    const glm::vec3 from = cam.position;
    frames(60);
    EXPECT_GT(glm::length(cam.position - from), 0.5f) << "the camera drifts";
    // The window rests a screen while a focus group holds it, so the moving
    // menu is drawn at the resting pace, and not at all on a hidden page.
    const UiSystem ui(*engine);
    ASSERT_NE(ui.activeGroup(scene()), nullptr);
    for (double hz : {60.0, 120.0, 144.0}) {
        SCOPED_TRACE(hz);
        const int drawn = drawsInASecond(hz, true, false);
        EXPECT_LE(drawn, 30);
        EXPECT_GE(drawn, 28) << "still an animated screen";
        EXPECT_EQ(drawsInASecond(hz, true, true), 0);
    }
}

TEST_F(Motion, TheDrawnMainMenuHasEveryReferenceSetAndEveryControlBound) {
    launch();
    engine->setDrawsScenes(true);
    engine->loadSceneNow("menuMain");
    ASSERT_NE(scene().findAny("menuCamera"), nullptr);
    std::vector<std::string> problems = findWiringProblems(scene(), engine->optionalReferences());
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
}

TEST_F(Motion, TheMenuStadiumGoesWithTheMenu) {
    launch();
    engine->setDrawsScenes(true);
    engine->loadSceneNow("menuMain");
    const ObjectRef cam = &object("menuCamera");
    const ObjectRef stands = &object("stadium");
    call("menuMain.nextScene");
    frames(30);
    ASSERT_EQ(engine->sceneName(), "menuTeams");
    EXPECT_FALSE(cam) << "the camera was freed with its scene";
    EXPECT_FALSE(stands);
    for (SceneObject* o : scene().objects()) EXPECT_EQ(o->get<Renderer>(), nullptr) << o->name;
}

// --- Reduced motion ---------------------------------------------------------------

struct motionCase {
    const char* name;
    bool reduced;
};
void PrintTo(const motionCase& c, std::ostream* os) { *os << c.name; }
class ReducedMotionCases : public Motion, public ::testing::WithParamInterface<motionCase> {};

TEST_P(ReducedMotionCases, CameraAndControlsMoveOnlyWithoutReducedMotion) {
    const bool moves = !GetParam().reduced;
    launch();
    engine->setDrawsScenes(true);
    setReducedMotion(GetParam().reduced);
    engine->loadSceneNow("menuMain");
    SceneObject& cam = object("menuCamera");
    const glm::vec3 from = cam.position;

    UiSystem ui(*engine);
    auto focusOn = [&] {
        ui.refreshFocus(scene());
        ui.markFocus(true);
        frames(20);
    };
    focusOn();
    EXPECT_EQ(glm::length(cam.position - from) > 0.1f, moves) << "the camera's drift";
    const char* const rows[] = {"buttonExhibition", "buttonPlayoffs", "buttonMyTeam", "buttonOptions"};
    auto scaleOf = [&](const char* name) { return object(name).scale.x; };
    EXPECT_EQ(scaleOf(rows[0]) > 1.05f, moves) << "the focused control rises";
    EXPECT_FLOAT_EQ(scaleOf(rows[1]), 1.0f);
    // The focus moves on: the first settles back, the second rises.
    ui.key(scene(), "Down");
    focusOn();
    EXPECT_FLOAT_EQ(scaleOf(rows[0]), 1.0f);
    EXPECT_EQ(scaleOf(rows[1]) > 1.05f, moves);
    EXPECT_FALSE(object(rows[0]).get<Button>()->focusShown);
    // Hiding the ring (a touch) lowers it.
    ui.markFocus(false);
    frames(20);
    EXPECT_FLOAT_EQ(scaleOf(rows[1]), 1.0f);
    // A press sinks the control for a moment, then it comes back.
    object(rows[3]).get<Button>()->press();
    frames(3);
    EXPECT_EQ(scaleOf(rows[3]) < 0.97f, moves) << "the press-in";
    if (!moves) EXPECT_FLOAT_EQ(scaleOf(rows[3]), 1.0f);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Options, ReducedMotionCases, ::testing::Values(
    motionCase{"motion", false},
    motionCase{"reducedMotion", true}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST_F(Motion, ReducedMotionSetInTheMenuStopsTheCameraWhereItIs) {
    launch();
    engine->setDrawsScenes(true);
    engine->loadSceneNow("menuMain");
    SceneObject& cam = object("menuCamera");
    frames(30);
    setReducedMotion(true);
    frames(1);
    const glm::vec3 held = cam.position;
    frames(60);
    EXPECT_EQ(cam.position, held);
    setReducedMotion(false);
    frames(30);
    EXPECT_NE(cam.position, held);
}

}  // namespace
