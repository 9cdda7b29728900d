// Touch screens: a control smaller than a fingertip still takes the presses
// around it, text never shrinks below a readable size, and the match's help
// names fingers and buttons rather than keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

using namespace platform;

namespace {

// A press counter that stands in for a game script, so a test can tell which control took a press
// by reading its count.
class Presses : public Component {
    GRIDIRON_COMPONENT(Presses)
public:
    int presses = 0;
    void hit() { ++presses; }
};
// The op name "hit" is what the binding string "Presses.hit" in control() refers to, so renaming
// the op or the class means changing that string too.
void Presses::describe(ClassBuilder<Presses>& c) {
    c.field("presses", &Presses::presses).op("hit", &Presses::hit);
}
GRIDIRON_DEFINE_COMPONENT(Presses, Component)

Presses& control(Scene& s, const std::string& name, glm::vec2 offset, glm::vec2 size, int layer = 0) {
    SceneObject& o = s.create(name);
    auto& r = o.add<UiRect>();
    r.anchor = {0.5f, 0.5f};
    r.offset = offset;
    r.size = size;
    r.layer = layer;
    auto& p = o.add<Presses>();
    o.add<Button>().binding = "Presses.hit";
    return p;
}

struct TouchFixture : ::testing::Test {
    Engine engine;
    Scene* scene = nullptr;
    // The scene is registered with an empty builder, so each test starts from a blank page and
    // adds just the controls it needs. Registration has to come before the load, which looks the
    // scene up by name.
    void SetUp() override {
        engine.registerScene("ui", [](Scene&) {});
        scene = &engine.loadSceneNow("ui");
    }
};

TEST_F(TouchFixture, SmallControlsTakePressesWithinAFingertip) {
    // Screen 1280 x 720 at scale 1: canvas units are pixels. Two 20-unit
    // controls 40 apart, a big one to the right, and a fingertip of 44.
    Presses& a = control(*scene, "a", {0, 0}, {20, 20});
    // Drawn, a covers x 630 to 650 and b 670 to 690. Grown to 44 pixels they cover 618 to 662 and
    // 658 to 702, so they overlap from 658 to 662 and the nearer centre decides: at 658 a is 18
    // away and b 22.
    Presses& b = control(*scene, "b", {40, 0}, {20, 20});
    // Already wider than 44, so its edge stays at 840 - 50 = 790 for both finger sizes: 791 hits
    // and 789 misses.
    Presses& big = control(*scene, "big", {200, 0}, {100, 100});
    UiSystem ui(1280, 720);
    struct Case {
        glm::vec2 p;
        Presses* withFinger;  // minTargetPixels 44
        Presses* without;     // laid out as drawn
    } cases[] = {
        {{640, 360}, &a, &a},       // on a
        {{655, 360}, &a, nullptr},  // 15 right of a's centre, off its drawn rect
        {{658, 360}, &a, nullptr},  // in both grown boxes, nearer a
        {{662, 360}, &b, nullptr},  // in both, nearer b
        {{640, 381}, &a, nullptr},  // just inside a's grown box below
        {{640, 383}, nullptr, nullptr}, {{791, 360}, &big, &big},  // big controls are as drawn
        {{789, 360}, nullptr, nullptr},
    };
    for (float finger : {44.0f, 0.0f}) {
        ui.minTargetPixels = finger;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(finger) + " at " + std::to_string(c.p.x) + "," +
                         std::to_string(c.p.y));
            Presses* expect = finger > 0 ? c.withFinger : c.without;
            // The counts run on through all cases and both finger sizes, so each press is judged
            // by the difference it makes. Checking all three controls also catches a press that
            // lands on two of them.
            int before[] = {a.presses, b.presses, big.presses};
            EXPECT_EQ(ui.pointerDown(*scene, c.p), expect != nullptr);
            Presses* all[] = {&a, &b, &big};
            for (int i = 0; i < 3; ++i) EXPECT_EQ(all[i]->presses - before[i], all[i] == expect ? 1 : 0) << i;
        }
    }
}

TEST_F(TouchFixture, AControlDrawnOverAnotherStillWinsOnItsOwnRect) {
    // "top" lies over the grown box of "small": a press on top's rect is top's.
    Presses& small = control(*scene, "small", {0, 0}, {20, 20});
    // On screen top covers x 655 to 685, and small's grown box reaches 662. The press at 656 is
    // therefore inside both, though outside small's drawn rect, which ends at 650.
    Presses& top = control(*scene, "top", {30, 0}, {30, 30}, 3);
    UiSystem ui(1280, 720);
    ui.minTargetPixels = 44.0f;
    ui.pointerDown(*scene, {656, 360});
    EXPECT_EQ(top.presses, 1);
    EXPECT_EQ(small.presses, 0);
    scene->findAny("top")->get<Button>()->interactable = false;
    ui.pointerDown(*scene, {656, 360});
    EXPECT_EQ(small.presses, 1) << "a disabled control gives way to the grown box below";
}

// An overlay over two controls: its own close control, and the opener
// beside it that showed it.
struct Overlay : TouchFixture {
    Presses* below = nullptr;
    Presses* above = nullptr;
    Presses* opener = nullptr;
    Presses* close = nullptr;
    SceneObject* window = nullptr;
    void SetUp() override {
        TouchFixture::SetUp();
        below = &control(*scene, "below", {-200, 0}, {100, 100});
        below->object().get<Button>()->hotkey = "X";
        opener = &control(*scene, "opener", {400, 200}, {100, 60}, 1);
        opener->object().get<Button>()->hotkey = "Tab";
        above = &control(*scene, "above", {400, -200}, {100, 60}, 9);
        window = &scene->create("window");
        auto& r = window->add<UiRect>();
        r.size = {300, 300};
        r.layer = 5;
        SceneObject& c = scene->create("close", window);
        auto& cr = c.add<UiRect>();
        cr.offset = {0, -100};
        cr.size = {100, 50};
        close = &c.add<Presses>();
        c.add<Button>().binding = "Presses.hit";
        auto& g = window->add<FocusGroup>();
        g.modal = true;
        // The control that Back stands for. The opener's tap, the opener's hotkey and the pad's B
        // are all expected to press it while the overlay is up.
        g.back = &c;
        g.opener = &opener->object();
    }
    int presses(const Presses* p) const { return p->presses; }
};

TEST_F(Overlay, HoldsTheTapsBesideItAndItsOpenerClosesIt) {
    UiSystem ui(1280, 720);
    // The point (440, 360) is the centre of "below", so without the modal group this tap would
    // count there.
    EXPECT_TRUE(ui.pointerDown(*scene, {440, 360})) << "a tap beside the window is taken";
    EXPECT_EQ(presses(below), 0) << "and reaches nothing behind it";
    EXPECT_TRUE(ui.pointerDown(*scene, {1040, 160}));
    EXPECT_EQ(presses(above), 1) << "a control drawn above the overlay still works";
    EXPECT_TRUE(ui.pointerDown(*scene, {1040, 560}));
    EXPECT_EQ(presses(opener), 0);
    EXPECT_EQ(presses(close), 1) << "the opener's tap closes the overlay";
    // Pressing close merely adds to its counter here, so the test has to hide the window itself.
    window->setActive(false);
    EXPECT_TRUE(ui.pointerDown(*scene, {440, 360}));
    EXPECT_EQ(presses(below), 1) << "with the overlay gone the tap lands again";
}

TEST_F(Overlay, HoldsTheKeysAndItsOpenersKeyClosesIt) {
    UiSystem ui(1280, 720);
    // Unlike a blocked tap, which is reported as taken, a blocked hotkey is reported as not
    // handled.
    EXPECT_FALSE(ui.key(*scene, "X")) << "a hotkey under the overlay does nothing";
    EXPECT_EQ(presses(below), 0);
    ui.refreshFocus(*scene);
    EXPECT_EQ(ui.focusedButton(), close->object().get<Button>()) << "the overlay takes the focus";
    EXPECT_TRUE(ui.key(*scene, "Left"));
    EXPECT_EQ(ui.focusedButton(), close->object().get<Button>()) << "no arrow leads behind it";
    EXPECT_TRUE(ui.key(*scene, "Tab"));
    EXPECT_EQ(presses(close), 1);
    EXPECT_EQ(presses(opener), 0);
    EXPECT_TRUE(ui.padButton(*scene, PadButton::B)) << "the pad's B is Back";
    // The count goes on from the Tab press, as the window is still up after it.
    EXPECT_EQ(presses(close), 2);
    window->setActive(false);
    EXPECT_TRUE(ui.key(*scene, "X"));
    EXPECT_EQ(presses(below), 1);
}

TEST_F(TouchFixture, AControlJustShownIgnoresATapMeantForThePageBefore) {
    Presses& old = control(*scene, "old", {-200, 0}, {100, 100});
    UiSystem ui(1280, 720);
    // The times are made up and handed to trackShown; pointerDown takes none, so a tap is judged
    // by the latest trackShown. This first call records "old" as shown before "fresh" exists.
    ui.trackShown(*scene, 9.0);
    Presses& fresh = control(*scene, "fresh", {200, 0}, {100, 100});
    ui.trackShown(*scene, 10.1);
    EXPECT_TRUE(ui.pointerDown(*scene, {840, 360})) << "taken, so the joystick does not start either";
    EXPECT_EQ(fresh.presses, 0);
    EXPECT_TRUE(ui.pointerDown(*scene, {440, 360}));
    EXPECT_EQ(old.presses, 1) << "a control that stayed up takes its taps";
    // "fresh" was first seen at 10.1, so this is 0.01 seconds past its settling time.
    ui.trackShown(*scene, 10.11 + ui.settleSeconds);
    ui.pointerDown(*scene, {840, 360});
    EXPECT_EQ(fresh.presses, 1) << "once settled it takes them";
    // Hidden and shown again is a new page.
    fresh.object().setActive(false);
    // This call has to come while the control is hidden. Without it the tracker would see the
    // control shown at both calls around the gap and would not start its settling time again.
    ui.trackShown(*scene, 11.0);
    fresh.object().setActive(true);
    // Shown again at 11.05 and tapped at that same time, so the count stays at 1.
    ui.trackShown(*scene, 11.05);
    ui.pointerDown(*scene, {840, 360});
    EXPECT_EQ(fresh.presses, 1);
}

struct NameBox : TouchFixture {
    InputField* field = nullptr;
    void SetUp() override {
        TouchFixture::SetUp();
        SceneObject& o = scene->create("name");
        auto& r = o.add<UiRect>();
        r.size = {400, 60};
        field = &o.add<InputField>();
        // Focusing the field selects its text when it equals this string, and the next accepted
        // character then replaces it. Any other text is kept and typing adds to its end.
        field->selectOnFocus = "Enter Name";
        field->characterLimit = 20;
    }
};

TEST_F(NameBox, TheDefaultNameIsSelectedOnFocusSoTypingReplacesIt) {
    struct Case {
        const char* before;
        std::vector<std::string> input;  // "<Key>" is a key, anything else typed text
        const char* after;
    } cases[] = {
        {"Enter Name", {"<Shift>", "H", "awks"}, "Hawks"},
        {"Enter Name", {"<Backspace>", "Jets"}, "Jets"},
        {"Enter Name", {"\x01", "R"}, "R"},         // a refused character leaves the selection
        {"Rams", {"<Shift>", "X"}, "RamsX"},        // a name of the user's own is not selected
        {"Enter Name", {"<Enter>"}, "Enter Name"},  // the text stays until typed over
    };
    UiSystem ui(1280, 720);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // The text is set before the press because the choice to select is made when the field
        // takes the focus.
        field->setText(c.before);
        ASSERT_TRUE(ui.pointerDown(*scene, {640, 360}));
        ASSERT_TRUE(field->focused);
        EXPECT_EQ(field->text, c.before);
        for (const std::string& in : c.input) {
            // The brackets are cut off to get the key's name: "<Shift>" has 7 characters, and
            // substr(1, 5) gives "Shift". An input must not be empty, since front() reads its
            // first character.
            if (in.front() == '<')
                ui.key(*scene, in.substr(1, in.size() - 2));
            else
                ui.typeText(*scene, in);
        }
        EXPECT_EQ(field->text, c.after);
        // The field covers x 440 to 840 and y 330 to 390, so this point is outside it. Ending the
        // edit here lets the next case start with a new focus.
        ui.pointerDown(*scene, {10, 10});  // elsewhere: editing ends
        EXPECT_FALSE(field->focused);
        EXPECT_FALSE(field->selected);
    }
}

TEST(TouchText, NeverUnderTheSmallestSize) {
    // A phone of 844 x 390 CSS pixels at two device pixels each.
    UiSystem ui(1688, 780);
    // The checks below hold for a scale from 0.6 to about 1.33: 18 units must come out at or under
    // the 24-pixel floor, and 40 units at or above it.
    const float scale = ui.scale();
    ui.minTextPixels = 24.0f;
    EXPECT_FLOAT_EQ(ui.textPixels(18.0f), 24.0f) << "18 canvas units would be " << 18.0f * scale;
    EXPECT_FLOAT_EQ(ui.textPixels(40.0f), 40.0f * scale);
    // Zero turns the floor off, so small text follows the scale again.
    ui.minTextPixels = 0.0f;
    EXPECT_FLOAT_EQ(ui.textPixels(18.0f), 18.0f * scale);
}

TEST(TouchHelp, TheMatchHelpNamesButtonsNotKeysOnATouchScreen) {
    // The match state is static and shared by the tests in this program, so it is reset before the
    // scene is built from it and again at the end.
    globalScript::restoreStartValues();
    EngineDesc desc;
    desc.assetRoot = GRIDIRON_ASSET_DIR;
    Engine engine(std::move(desc));
    engine.log().echo = false;
    scenes::registerAll(engine);
    Scene& scene = engine.loadSceneNow("Stadium");
    const Text* help = scene.findAny("helpPanel")->get<Text>();
    ASSERT_NE(help, nullptr);
    const std::string desk = help->shown(false), touch = help->shown(true);
    // Shows that the search word does occur in the desktop text, so its absence from the touch
    // text means something.
    EXPECT_NE(desk.find("WASD"), std::string::npos);
    // The single letters carry their colon because a bare E or Q could match inside ordinary
    // words.
    for (const char* key : {"WASD", "arrow", "Space", "Shift", "keys", "Tab", ": E", ": Q"})
        EXPECT_EQ(touch.find(key), std::string::npos) << key;
    // An empty touch text would pass the loop above, so the touch wording is also required to be
    // there.
    for (const char* words : {"thumb", "SNAP", "SPRINT", "X / Y / Z"})
        EXPECT_NE(touch.find(words), std::string::npos) << words;
    globalScript::restoreStartValues();
}

}  // namespace
