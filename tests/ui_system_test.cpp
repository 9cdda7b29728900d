/*
 * Exercises canvas layout, pointer and key routing, text entry, rich text parsing and stick input,
 * all without stepping a frame. The UI tests put widgets in an empty scene, make a UiSystem for a
 * chosen pixel size and hand it points, keys or text. A press goes to the topmost usable button,
 * whose binding calls the PressCounter on the same object, while a held control shows up in the
 * engine's Input. The stick tests use an Input alone and call updateStick() after changing its
 * sources and before reading the result.
 */
#include "platform/ui_system.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"

using namespace platform;

namespace {

// Counts presses so a test can see which control a pointer or key reached.
class PressCounter : public Component {
    GRIDIRON_COMPONENT(PressCounter)
public:
    int presses = 0;
    void hit() { ++presses; }
};
// The names given here are the ones binding strings use: "PressCounter.hit" on a Button or an
// InputField runs hit(). Renaming the op means changing those strings as well.
void PressCounter::describe(ClassBuilder<PressCounter>& c) {
    c.field("presses", &PressCounter::presses).op("hit", &PressCounter::hit);
}
GRIDIRON_DEFINE_COMPONENT(PressCounter, Component)

SceneObject& widget(Scene& s, const std::string& name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                    SceneObject* parent = nullptr, int layer = 0) {
    // The pivot is left at its default, which the tests below rely on being the centre; a test
    // that needs an edge or corner sets it afterwards.
    SceneObject& o = s.create(name, parent);
    auto& r = o.add<UiRect>();
    r.anchor = anchor;
    r.offset = offset;
    r.size = size;
    r.layer = layer;
    return o;
}

// The counter and the button share one object, and the caller gets the counter back so it can
// compare presses before and after.
PressCounter& button(SceneObject& o, const std::string& hotkey = "") {
    auto& counter = o.add<PressCounter>();
    auto& b = o.add<Button>();
    b.binding = "PressCounter.hit";
    b.hotkey = hotkey;
    return counter;
}

struct UiFixture : ::testing::Test {
    Engine engine;
    Scene* scene = nullptr;
    void SetUp() override {
        // The scene's builder does nothing, so the only widgets in it are those each test creates.
        engine.registerScene("ui", [](Scene&) {});
        scene = &engine.loadSceneNow("ui");
    }
};

}  // namespace

// The scale is the smaller of width / 1280 and height / 720, and the root is the screen divided by
// it. At 1024x768 the ratios are 0.8 and about 1.07, so 0.8 wins and the root is 1280 by 960. The
// shorter side is thus the tighter ratio, not the smaller pixel count.
TEST(UiCanvasFit, ScalesToTheShorterSideAndWidensTheRoot) {
    struct Case {
        int w, h;
        float scale;
        glm::vec2 root;
    } cases[] = {
        {1280, 720, 1.0f, {1280, 720}},
        {2560, 1440, 2.0f, {1280, 720}},
        {844, 390, 390.0f / 720.0f, {844.0f * 720.0f / 390.0f, 720}},  // phone in landscape: wider root
        {1024, 768, 0.8f, {1280, 960}},                                // 4:3 tablet: taller root
    };
    for (const Case& c : cases) {
        UiSystem ui(c.w, c.h);
        EXPECT_FLOAT_EQ(ui.scale(), c.scale) << c.w << "x" << c.h;
        EXPECT_NEAR(ui.rootSize().x, c.root.x, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(ui.rootSize().y, c.root.y, 1e-3) << c.w << "x" << c.h;
    }
}

// A corner is the parent's corner plus anchor times parent size plus offset minus pivot times own
// size, with y growing downwards. The panel's x is 1280 - 20 - 400 = 860, and the child's y is 20
// + 200 - 10 - 50 = 160.
TEST_F(UiFixture, RectsFollowAnchorPivotParentAndScale) {
    SceneObject& panel = widget(*scene, "panel", {1, 0}, {-20, 20}, {400, 200});
    panel.get<UiRect>()->pivot = {1, 0};
    SceneObject& child = widget(*scene, "child", {0, 1}, {10, -10}, {100, 50}, &panel);
    child.get<UiRect>()->pivot = {0, 1};
    SceneObject& plain = scene->create("plain", &panel);  // no UiRect: covers its parent

    struct Case {
        int w, h;
        SceneObject* o;
        glm::vec2 min, size;
    } cases[] = {
        {1280, 720, &panel, {860, 20}, {400, 200}},
        {1280, 720, &child, {870, 160}, {100, 50}},
        {1280, 720, &plain, {860, 20}, {400, 200}},
        // Twice the pixels: everything doubles.
        {2560, 1440, &child, {1740, 320}, {200, 100}},
        // A phone: the panel stays hard against the right edge.
        {844,
         390,
         &panel,
         {844 - (20 + 400) * 390.0f / 720.0f, 20 * 390.0f / 720.0f},
         {400 * 390.0f / 720.0f, 200 * 390.0f / 720.0f}},
    };
    // Each case lays out the same objects with a UiSystem of another size, so a result must not
    // depend on the screen used before it.
    for (const Case& c : cases) {
        UiSystem ui(c.w, c.h);
        ScreenRect r = ui.screenRect(*c.o);
        EXPECT_NEAR(r.min.x, c.min.x, 1e-2) << c.o->name << " " << c.w;
        EXPECT_NEAR(r.min.y, c.min.y, 1e-2) << c.o->name << " " << c.w;
        EXPECT_NEAR(r.size.x, c.size.x, 1e-2) << c.o->name << " " << c.w;
        EXPECT_NEAR(r.size.y, c.size.y, 1e-2) << c.o->name << " " << c.w;
    }

    // A window that grows with its scale takes its children along.
    panel.scale = {0.5f, 0.5f, 1.0f};
    // The panel shrinks about its pivot, the top right corner, so its right edge stays at 1260 and
    // its left edge moves to 1060. The child's offset of 10 is halved as well, which puts it at
    // 1065.
    UiSystem ui(1280, 720);
    ScreenRect r = ui.screenRect(child);
    EXPECT_NEAR(r.size.x, 50, 1e-3);
    EXPECT_NEAR(r.min.x, 1260 - 200 + 5, 1e-3);
}

// The parent is off centre and the circle has an uneven anchor, so the placement has to be worked
// back through both. The point (-30, 900) is off every screen here and must not be clamped. Points
// follow one another without a reset, so an earlier placement must leave no trace.
TEST_F(UiFixture, PlaceAtScreenPutsThePivotOnThePoint) {
    SceneObject& parent = widget(*scene, "parent", {0.5f, 0.5f}, {100, -50}, {300, 300});
    SceneObject& circle = widget(*scene, "circle", {0.2f, 0.7f}, {0, 0}, {80, 80}, &parent);
    for (glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(844, 390), glm::ivec2(1024, 768)}) {
        UiSystem ui(screen.x, screen.y);
        for (glm::vec2 p : {glm::vec2(10, 10), glm::vec2(400, 300), glm::vec2(-30, 900)}) {
            ui.placeAtScreen(circle, p);
            ScreenRect r = ui.screenRect(circle);
            glm::vec2 centre = r.min + 0.5f * r.size;
            EXPECT_NEAR(centre.x, p.x, 1e-2);
            EXPECT_NEAR(centre.y, p.y, 1e-2);
        }
    }
}

TEST_F(UiFixture, PointerPressesTheTopmostActiveButton) {
    // Three overlapping buttons around the centre; "high" sits on a higher layer
    // but was made first; "late" shares the low layer and was made last.
    SceneObject& high = widget(*scene, "high", {0.5f, 0.5f}, {0, 0}, {200, 200}, nullptr, 2);
    // Across, low spans 440 to 840, late 690 to 890 and high 540 to 740, so x 700 lies in all
    // three.
    SceneObject& low = widget(*scene, "low", {0.5f, 0.5f}, {0, 0}, {400, 400});
    SceneObject& late = widget(*scene, "late", {0.5f, 0.5f}, {150, 0}, {200, 200});
    // The window has no button of its own. It is there to lend layer 5 to its child, whose own
    // layer is 0 and would lose to "over" on layer 3.
    SceneObject& window = widget(*scene, "window", {0.5f, 0.5f}, {-400, 0}, {200, 200}, nullptr, 5);
    SceneObject& inWindow = widget(*scene, "inWindow", {0.5f, 0.5f}, {0, 0}, {100, 100}, &window);
    SceneObject& over = widget(*scene, "over", {0.5f, 0.5f}, {-400, 0}, {100, 100}, nullptr, 3);
    PressCounter& cHigh = button(high);
    PressCounter& cLow = button(low);
    PressCounter& cLate = button(late);
    PressCounter& cIn = button(inWindow);
    PressCounter& cOver = button(over);

    UiSystem ui(1280, 720);
    struct Case {
        glm::vec2 p;
        PressCounter* expect;  // null: nothing takes it
    } cases[] = {
        {{640, 360}, &cHigh},                      // higher layer beats later creation
        {{700, 360}, &cHigh},                      // both high and late here
        {{800, 450}, &cLate},                      // late over low
        {{460, 360}, &cLow},  {{240, 360}, &cIn},  // the child takes its window's layer, above "over"
        {{20, 20}, nullptr},
    };
    for (const Case& c : cases) {
        // All five counters are compared around each press, which catches a press that reaches two
        // buttons or one button twice.
        int before[] = {cHigh.presses, cLow.presses, cLate.presses, cIn.presses, cOver.presses};
        bool took = ui.pointerDown(*scene, c.p);
        EXPECT_EQ(took, c.expect != nullptr) << c.p.x << "," << c.p.y;
        int after[] = {cHigh.presses, cLow.presses, cLate.presses, cIn.presses, cOver.presses};
        PressCounter* counters[] = {&cHigh, &cLow, &cLate, &cIn, &cOver};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(after[i] - before[i], counters[i] == c.expect ? 1 : 0)
                << c.p.x << "," << c.p.y << " #" << i;
    }

    // Hidden or disabled controls let the press through to what lies below.
    high.setActive(false);
    EXPECT_EQ(ui.buttonAt(*scene, {640, 360}), low.get<Button>());
    // With high hidden and low disabled nothing is left at x 640, since late begins at 690.
    low.get<Button>()->interactable = false;
    EXPECT_EQ(ui.buttonAt(*scene, {640, 360}), nullptr);
    // Hiding the window takes its child out of play too, though the child's own active flag is not
    // touched here.
    window.setActive(false);
    EXPECT_EQ(ui.buttonAt(*scene, {240, 360}), over.get<Button>());
}

// Holds are tracked by pointer id, so the control is released when the last pointer on it lifts,
// not the first.
TEST_F(UiFixture, HeldControlLastsWhileAPointerRestsOnItsButton) {
    SceneObject& sprint = widget(*scene, "sprint", {0.5f, 0.5f}, {0, 0}, {200, 200});
    sprint.add<Button>().holdControl = "sprint";
    Input& in = engine.input();
    UiSystem ui(1280, 720);

    EXPECT_TRUE(ui.pointerDown(*scene, {640, 360}, 1, in));
    EXPECT_TRUE(in.held("sprint"));
    EXPECT_TRUE(ui.pointerDown(*scene, {650, 360}, 2, in));  // a second finger on it
    ui.pointerUp(1, in);
    EXPECT_TRUE(in.held("sprint")) << "the other finger still holds it";
    ui.pointerUp(2, in);
    EXPECT_FALSE(in.held("sprint"));

    // A press elsewhere holds nothing; a hidden button lets go of its hold.
    EXPECT_FALSE(ui.pointerDown(*scene, {20, 20}, 3, in));
    EXPECT_FALSE(in.held("sprint"));
    ui.pointerDown(*scene, {640, 360}, 4, in);
    sprint.setActive(false);
    // Pointer 4 has not been lifted, so the hold has to end without a pointerUp. The test
    // refreshes the holds before it reads the control.
    ui.refreshHolds(in);
    EXPECT_FALSE(in.held("sprint"));
    EXPECT_FALSE(engine.log().contains("binding")) << "a held control has nothing to call";
}

TEST_F(UiFixture, HotkeysPressTheTopmostMatchingButton) {
    SceneObject& snap = widget(*scene, "snap", {0.5f, 0.1f}, {0, 0}, {200, 80});
    SceneObject& x = widget(*scene, "circleX", {0.3f, 0.5f}, {0, 0}, {80, 80});
    SceneObject& xAbove = widget(*scene, "dialogX", {0.3f, 0.5f}, {0, 0}, {80, 80}, nullptr, 4);
    PressCounter& cSnap = button(snap, "Space");
    PressCounter& cX = button(x, "X");
    PressCounter& cXAbove = button(xAbove, "X");

    UiSystem ui(1280, 720);
    // The hotkey was given as "Space", so this also shows that key names match whatever their
    // case.
    EXPECT_TRUE(ui.key(*scene, "space"));
    EXPECT_EQ(cSnap.presses, 1);
    EXPECT_TRUE(ui.key(*scene, "X"));
    EXPECT_EQ(cXAbove.presses, 1);
    EXPECT_EQ(cX.presses, 0);
    // The lower button with the same hotkey takes over once the upper one is hidden; both were
    // usable before, and just the topmost was pressed.
    xAbove.setActive(false);
    EXPECT_TRUE(ui.key(*scene, "X"));
    EXPECT_EQ(cX.presses, 1);
    EXPECT_FALSE(ui.key(*scene, "Q"));
    snap.setActive(false);
    EXPECT_FALSE(ui.key(*scene, "Space"));
    EXPECT_EQ(cSnap.presses, 1);
}

TEST_F(UiFixture, TextGoesToTheFocusedFieldWithinItsLimit) {
    SceneObject& nameBox = widget(*scene, "nameBox", {0.5f, 0.5f}, {0, 0}, {300, 60});
    auto& field = nameBox.add<InputField>();
    field.characterLimit = 5;
    // Sits on the field's own object so that onEndEdit can find it, and counts how often editing
    // ended.
    auto& ended = nameBox.add<PressCounter>();
    field.onEndEdit = "PressCounter.hit";
    SceneObject& go = widget(*scene, "go", {0.5f, 0.2f}, {0, 0}, {100, 60});
    PressCounter& cGo = button(go, "G");

    UiSystem ui(1280, 720);
    ui.typeText(*scene, "ignored");  // nothing focused
    EXPECT_EQ(field.text, "");
    EXPECT_TRUE(ui.pointerDown(*scene, {640, 360}));
    EXPECT_TRUE(field.focused);
    ui.typeText(*scene, "Gi");
    // "Gi" and these five characters make seven, so the last two are dropped and "Giant" remains.
    ui.typeText(*scene, "ant\xC3\xA9s");  // "antés": the limit counts characters
    EXPECT_EQ(field.text, "Giant");
    EXPECT_TRUE(ui.key(*scene, "G"));  // a hotkey while typing is just typing
    EXPECT_EQ(cGo.presses, 0);
    ui.key(*scene, "Backspace");
    ui.typeText(*scene, "\xC3\xA9");
    EXPECT_EQ(field.text, "Gian\xC3\xA9");
    // The accented letter takes two bytes in UTF-8, and one Backspace has to remove both; taking
    // one byte would leave broken text behind.
    ui.key(*scene, "Backspace");
    EXPECT_EQ(field.text, "Gian");
    ui.key(*scene, "Enter");
    EXPECT_FALSE(field.focused);
    EXPECT_EQ(ended.presses, 1);

    // A press elsewhere also ends editing, and still reaches the control there.
    ui.pointerDown(*scene, {640, 360});
    // The button's centre is at 0.2 * 720 = 144. This single press does both jobs: it ends the
    // edit, for the second time in all, and presses the button.
    ui.pointerDown(*scene, {640, 144});
    EXPECT_FALSE(field.focused);
    EXPECT_EQ(ended.presses, 2);
    EXPECT_EQ(cGo.presses, 1);
}

TEST(RichText, SplitsStyledRuns) {
    const glm::vec4 white(1.0f);
    auto runs =
        parseRichText("Down <b>1st</b> & <color=#ff8000><size=40>10</size></color><i>!</i>", 20.0f, white);
    // Asserted, not just expected, because the lines below index up to run 4.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Down ");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].text, "1st");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].text, " & ");
    EXPECT_EQ(runs[3].text, "10");
    EXPECT_FLOAT_EQ(runs[3].size, 40.0f);
    EXPECT_FLOAT_EQ(runs[3].color.r, 1.0f);
    // Colour bytes are divided by 255: hex 80 is 128, which gives about 0.502.
    EXPECT_NEAR(runs[3].color.g, 128.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(runs[3].color.b, 0.0f);
    EXPECT_TRUE(runs[4].italic);
    // The closing size tag brings back the base size of 20 passed to the parser.
    EXPECT_FLOAT_EQ(runs[4].size, 20.0f);

    struct Case {
        const char* in;
        const char* shown;
    } literal[] = {
        {"a < b", "a < b"},
        {"<color=red>x", "<color=red>x"},
        {"<size=big>x", "<size=big>x"},
        {"<u>x</u>", "<u>x</u>"},
        {"x</b>y", "xy"},
        {"<b>unclosed", "unclosed"},
    };
    // An unknown tag or a bad value stays visible as text, while a stray closing tag or an
    // unclosed known one vanishes. The runs are joined because how the text is split does not
    // matter here.
    for (const Case& c : literal) {
        std::string joined;
        for (const TextRun& r : parseRichText(c.in, 20.0f, white)) joined += r.text;
        EXPECT_EQ(joined, c.shown) << c.in;
    }
}

// Two keys at right angles are scaled to length 1, so each axis gets 1 / sqrt(2), about 0.7071,
// and a diagonal is no faster than a straight push.
TEST(InputSources, StrongestSourceSteers) {
    Input in;
    in.setKey("W", true);
    in.setKey("D", true);
    in.updateStick();
    EXPECT_NEAR(in.stick.x, 0.7071f, 1e-3);
    EXPECT_NEAR(in.stick.y, 0.7071f, 1e-3);
    in.setKey("W", false);
    in.setKey("D", false);
    in.pad = {0.1f, -0.1f};  // inside the dead zone
    in.updateStick();
    EXPECT_EQ(in.stick, glm::vec2(0.0f));
    in.pad = {-0.6f, 0.0f};
    in.updateStick();
    // Outside the dead zone the pad's value passes through as it is: -0.6 is not stretched to make
    // up for the zone.
    EXPECT_EQ(in.stick, glm::vec2(-0.6f, 0.0f));
    in.setKey("Up", true);  // full deflection beats a half-pushed pad
    in.updateStick();
    // The pad is still at -0.6, yet its sideways push is not mixed in: the stronger source
    // replaces the weaker one.
    EXPECT_EQ(in.stick, glm::vec2(0.0f, 1.0f));
    auto pressed = in.takePressedKeys();
    // Presses are listed in the order they came, including keys released since, and taking the
    // list empties it.
    EXPECT_EQ(pressed, (std::vector<std::string>{"W", "D", "Up"}));
    EXPECT_TRUE(in.takePressedKeys().empty());
}

TEST(InputSources, VirtualJoystickFollowsTheThumbOnTheLeftHalf) {
    Input in;
    in.joystick.radius = 100.0f;
    EXPECT_FALSE(in.touchBegin(1, {700, 100}, 1280));  // right half: not the stick
    // The stick is centred where the thumb lands, here (200, 150), not at a fixed spot. Moving 50
    // to the right with a radius of 100 therefore gives 0.5.
    EXPECT_TRUE(in.touchBegin(2, {200, 150}, 1280));
    EXPECT_FALSE(in.touchBegin(3, {100, 100}, 1280));  // a second thumb does not steal it
    // Finger 3 was refused, so neither its moves nor its lift below may affect the stick that
    // finger 2 owns.
    in.touchMove(3, {0, 0});
    in.touchMove(2, {250, 150});
    in.updateStick();
    EXPECT_NEAR(in.stick.x, 0.5f, 1e-5);
    EXPECT_NEAR(in.stick.y, 0.0f, 1e-5);
    // The thumb is 300 from the centre, three times the radius, so the stick stops at 1 and the
    // knob is drawn 100 away, at (200, 250). A larger touch y means forward here.
    in.touchMove(2, {200, 450});  // past the ring: clamped to full forward
    in.updateStick();
    EXPECT_NEAR(in.stick.y, 1.0f, 1e-5);
    EXPECT_EQ(in.joystick.knob, glm::vec2(200, 250));
    in.touchEnd(3);
    EXPECT_TRUE(in.joystick.active);
    in.touchEnd(2);
    in.updateStick();
    EXPECT_EQ(in.stick, glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(in.joystick.radius, 100.0f);
}
