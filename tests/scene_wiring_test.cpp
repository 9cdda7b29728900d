// The wiring check and the engine's assert: every registered scene of the
// game starts with every reference its components use set and every control
// bound, and the check names the object a scene builder got wrong.
#include <gtest/gtest.h>

#include <functional>

#include "platform/assert.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_check.h"
#include "platform/ui.h"
#include "platform/ui_system.h"
#include "scenes/registry.h"
#include "state/globalScript.h"

using namespace platform;

namespace {

#ifdef NDEBUG
// Tests that expect a failure pick their count from this flag, so the same tests hold in both
// kinds of build: one failure with asserts compiled in, none without.
constexpr bool kAsserts = false;
#else
constexpr bool kAsserts = true;
#endif

// Each entry starts on a new line, so the list reads as a block under gtest's own message.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s;
}

// Records failures instead of aborting, for as long as it lives.
struct AssertRecorder {
    // Must stay declared before scope: members are destroyed in reverse, so the handler is
    // uninstalled before the vector it writes to goes away. The handler holds this object's
    // address, so a recorder must not be copied or moved.
    std::vector<AssertFailure> failures;
    ScopedAssertHandler scope{[this](const AssertFailure& f) { failures.push_back(f); }};
};

// --- Every scene the game registers -------------------------------------------

std::vector<std::string> registeredScenes() {
    // gtest calls this while it builds its list of parameters, before any test body runs, so it
    // registers scenes and reads their names but loads none.
    Engine engine;
    scenes::registerAll(engine);
    return engine.sceneNames();
}

// The parameter is a scene name, so each registered scene becomes a test of its own and a newly
// registered one is covered with no change here.
class GameSceneWiring : public ::testing::TestWithParam<std::string> {};

TEST_P(GameSceneWiring, StartsWithEveryReferenceSetAndEveryControlBound) {
    // Each scene as a fresh launch would find the match state, whatever ran before.
    globalScript::restoreStartValues();
    // Declared before the engine, so it is listening when the scene starts and still there when
    // the engine is destroyed.
    AssertRecorder asserts;
    Engine engine;
    engine.log().echo = false;
    scenes::registerAll(engine);
    Scene& scene = engine.loadSceneNow(GetParam());
    ASSERT_EQ(scene.name(), GetParam());
    // The list of allowed gaps is read back from the engine after registerAll, so this direct
    // check and the engine's own one at scene start follow the same rules.
    std::vector<std::string> problems = findWiringProblems(scene, engine.optionalReferences());
    EXPECT_TRUE(problems.empty()) << joined(problems);
    // The engine's own check reports here, in debug builds. front() is evaluated only when the
    // expectation fails, that is, when there is an entry to show.
    EXPECT_TRUE(asserts.failures.empty()) << asserts.failures.front().message;
}

// The scene name doubles as the test name, so gtest accepts only letters, digits and underscores
// in it.
INSTANTIATE_TEST_SUITE_P(Registered, GameSceneWiring, ::testing::ValuesIn(registeredScenes()),
                         [](const auto& p) { return p.param; });

// Guards the sweep above against passing because the list lacks the scene that matters. The
// sweep's suite is called "Registered/GameSceneWiring", so this plain test can use the bare name.
TEST(GameSceneWiring, CoversTheMatchScene) {
    std::vector<std::string> names = registeredScenes();
    EXPECT_NE(std::find(names.begin(), names.end(), "Stadium"), names.end()) << joined(names);
}

// --- The check, on a small scene ------------------------------------------------

class WiredLamp : public Component {
    GRIDIRON_COMPONENT(WiredLamp)
public:
    ObjectRef power;   // must be set by the builder
    ObjectRef shade;   // optional
    ObjectRef socket;  // the lamp's own start hook binds it
    // Set to false, the start hook leaves socket empty, which is the case
    // "BoundAtStartButNotBound".
    bool bindsSocket = true;
    int lit = 0;
    void start() override {
        if (bindsSocket) socket = object().ref();
    }
    void toggle() { ++lit; }
    // Exists for its parameter: a control passes no arguments, so a binding that names this
    // operation has to be reported.
    void dim(int) {}
};
// The names given here are the ones that bindings, optional entries and problem texts use.
// bindsSocket is left out, so the check does not know it.
void WiredLamp::describe(ClassBuilder<WiredLamp>& c) {
    c.field("power", &WiredLamp::power)
        .field("shade", &WiredLamp::shade)
        .field("socket", &WiredLamp::socket)
        .field("lit", &WiredLamp::lit)
        .op("toggle", &WiredLamp::toggle)
        .op("dim", &WiredLamp::dim);
}
GRIDIRON_DEFINE_COMPONENT(WiredLamp, Component)

// The base class's optional entries cover it.
class WiredDeskLamp : public WiredLamp {
    GRIDIRON_COMPONENT(WiredDeskLamp)
};
// Adds nothing: the fields come from the base class, yet problems are reported under the derived
// name, as in "WiredDeskLamp.power".
void WiredDeskLamp::describe(ClassBuilder<WiredDeskLamp>&) {}
GRIDIRON_DEFINE_COMPONENT(WiredDeskLamp, WiredLamp)

const std::vector<OptionalReference> kOptional{{"WiredLamp", "shade"}, {"WiredLamp", "socket", true}};

// A lamp with its power, a switch under a panel pressing it, and an input field.
struct Lab {
    // Plain pointers into the scene, which owns the objects; they are good while the builder runs
    // and must not outlive the scene.
    SceneObject* lamp = nullptr;
    SceneObject* swtch = nullptr;
    SceneObject* field = nullptr;
};
Lab buildLab(Scene& s) {
    Lab lab;
    SceneObject& mains = s.create("mains");
    lab.lamp = &s.create("lamp");
    lab.lamp->add<WiredLamp>().power = &mains;
    // The switch sits below a parent, so its problems are reported under the path "panel/switch".
    lab.swtch = &s.create("switch", &s.create("panel"));
    auto& b = lab.swtch->add<Button>();
    b.target = lab.lamp;
    b.binding = "WiredLamp.toggle";
    lab.field = &s.create("field");
    // The input field's binding names no target and is looked up on its own object, so that object
    // carries a lamp. The lamp needs power too, or the correctly wired case would report it.
    lab.field->add<WiredLamp>().power = &mains;
    lab.field->add<InputField>().onEndEdit = "WiredLamp.toggle";
    return lab;
}

struct WiringCase {
    const char* name;
    // Runs inside the scene builder, after the correct wiring and before any start hook, so one
    // change to a good scene is all that differs.
    std::function<void(Scene&, Lab&)> mistake;
    const char* problem;  // "": none
};

// gtest finds this by name and prints the case's name; otherwise it would dump the raw bytes of
// the struct.
void PrintTo(const WiringCase& c, std::ostream* os) { *os << c.name; }

class WiringCheck : public ::testing::TestWithParam<WiringCase> {
protected:
    std::vector<std::string> problemsOf(const WiringCase& c) {
        engine.log().echo = false;
        // Handing over this list is also what switches on the engine's own check, whose result
        // lands in asserts.
        engine.setOptionalReferences(kOptional);
        // The builder keeps c by reference, which holds because the scene is loaded before this
        // function returns.
        engine.registerScene("lab", [&c](Scene& s) {
            Lab lab = buildLab(s);
            c.mistake(s, lab);
        });
        return findWiringProblems(engine.loadSceneNow("lab"), kOptional);
    }
    // Declared ahead of the engine so that the recorder is installed first and removed last.
    AssertRecorder asserts;  // the engine's own check at scene start
    Engine engine;
};

TEST_P(WiringCheck, NamesTheObjectAndWhatIsWrong) {
    const WiringCase& c = GetParam();
    std::vector<std::string> problems = problemsOf(c);
    if (!*c.problem) {
        EXPECT_TRUE(problems.empty()) << joined(problems);
        EXPECT_TRUE(asserts.failures.empty());
        return;
    }
    // Exactly one problem: a single mistake must not bring others along, for instance a bad
    // component name and a missing operation for the same binding.
    ASSERT_EQ(problems.size(), 1u) << joined(problems);
    EXPECT_EQ(problems[0], c.problem);
    // Debug builds stop at the start of a scene so wired; release builds never check.
    ASSERT_EQ(asserts.failures.size(), kAsserts ? 1u : 0u);
    // The engine wraps the problem in a longer message that also names the scene, hence a search
    // and not an equality.
    if (kAsserts) EXPECT_NE(asserts.failures[0].message.find(c.problem), std::string::npos);
}

Button& switchOf(Lab& lab) { return *lab.swtch->get<Button>(); }

INSTANTIATE_TEST_SUITE_P(
    Cases, WiringCheck,
    ::testing::Values(
        WiringCase{"Wired", [](Scene&, Lab&) {}, ""},
        WiringCase{"UnsetReference", [](Scene&, Lab& l) { l.lamp->get<WiredLamp>()->power = nullptr; },
                   "lamp: WiredLamp.power is not set"},
        WiringCase{"ReferenceToADestroyedObject",
                   [](Scene& s, Lab& l) {
                       SceneObject& fuse = s.create("fuse");
                       // The reference is set and its object then destroyed, so it counts as
                       // unset, just like one never assigned.
                       l.lamp->get<WiredLamp>()->power = &fuse;
                       s.destroy(fuse);
                   },
                   "lamp: WiredLamp.power is not set"},
        WiringCase{"DerivedClassKeepsTheBaseOptionals",
                   [](Scene& s, Lab&) { s.create("desk").add<WiredDeskLamp>().power = s.findAny("mains"); },
                   ""},
        WiringCase{"DerivedClassIsChecked", [](Scene& s, Lab&) { s.create("desk").add<WiredDeskLamp>(); },
                   "desk: WiredDeskLamp.power is not set"},
        WiringCase{"BoundAtStartWaitsForTheStart",
                   [](Scene& s, Lab&) {
                       // An inactive object has not had its start hook run, so socket is still
                       // empty. The entry marked as bound at start allows that until the object
                       // starts.
                       SceneObject& spare = s.create("spare");
                       spare.add<WiredLamp>().power = s.findAny("mains");
                       spare.setActive(false);
                   },
                   ""},
        WiringCase{"BoundAtStartButNotBound",
                   [](Scene&, Lab& l) { l.lamp->get<WiredLamp>()->bindsSocket = false; },
                   "lamp: WiredLamp.socket is not set"},
        WiringCase{"BindingWithoutADot", [](Scene&, Lab& l) { switchOf(l).binding = "toggle"; },
                   "panel/switch: Button binding 'toggle' is not component.operation"},
        WiringCase{"BindingWithNothingToDo", [](Scene&, Lab& l) { switchOf(l).binding = ""; },
                   "panel/switch: Button binding '' is not component.operation"},
        WiringCase{"HeldControlBindsNothing",
                   [](Scene&, Lab& l) {
                       // An empty binding is a mistake on a plain button, but one that names a
                       // held control has nothing to call.
                       switchOf(l).binding = "";
                       switchOf(l).holdControl = "sprint";
                   },
                   ""},
        WiringCase{"BindingToAMissingComponent",
                   [](Scene&, Lab& l) { switchOf(l).binding = "WiredBulb.toggle"; },
                   "panel/switch: Button binding 'WiredBulb.toggle': 'lamp' has no component WiredBulb"},
        WiringCase{"BindingToAMissingOperation",
                   [](Scene&, Lab& l) { switchOf(l).binding = "WiredLamp.explode"; },
                   "panel/switch: Button binding 'WiredLamp.explode': WiredLamp has no operation explode"},
        WiringCase{"BindingToAnOperationWithArguments",
                   [](Scene&, Lab& l) { switchOf(l).binding = "WiredLamp.dim"; },
                   "panel/switch: Button binding 'WiredLamp.dim': dim takes arguments"},
        WiringCase{
            "UntargetedButtonCallsItsOwnObject", [](Scene&, Lab& l) { switchOf(l).target = nullptr; },
            "panel/switch: Button binding 'WiredLamp.toggle': 'panel/switch' has no component WiredLamp"},
        WiringCase{"InputFieldBinding",
                   [](Scene&, Lab& l) { l.field->get<InputField>()->onEndEdit = "WiredLamp.nope"; },
                   "field: InputField binding 'WiredLamp.nope': WiredLamp has no operation nope"}),
    [](const auto& p) { return std::string(p.param.name); });

// An engine the game has not given its optional references checks nothing.
TEST(WiringAtSceneStart, OnlyAnEngineGivenTheOptionalReferencesChecks) {
    AssertRecorder asserts;
    Engine engine;
    engine.registerScene("partial", [](Scene& s) { s.create("lamp").add<WiredLamp>(); });
    engine.loadSceneNow("partial");
    // The frame is stepped as well, because scenes can also be checked after their first frame;
    // both moments must stay silent.
    engine.stepFrame();
    EXPECT_TRUE(asserts.failures.empty());
}

// A scene loaded between frames is checked once its first frame has run.
TEST(WiringAtSceneStart, ScenesLoadedBetweenFramesAreCheckedAfterTheirFirstFrame) {
    AssertRecorder asserts;
    Engine engine;
    engine.setOptionalReferences(kOptional);
    engine.registerScene("bad", [](Scene& s) { s.create("lamp").add<WiredLamp>(); });
    // Loading this way does not start the check at once: nothing is recorded until a frame has
    // run.
    engine.loadScene("bad");
    EXPECT_TRUE(asserts.failures.empty());
    engine.stepFrame();
    // The second frame shows that the check is not repeated: the count below stays at one.
    engine.stepFrame();
    ASSERT_EQ(asserts.failures.size(), kAsserts ? 1u : 0u);
    if (kAsserts) {
        EXPECT_NE(asserts.failures[0].message.find("scene 'bad'"), std::string::npos);
        EXPECT_NE(asserts.failures[0].message.find("lamp: WiredLamp.power is not set"), std::string::npos);
    }
}

// A broken binding is the builder's mistake: no log line on each press.
TEST(WiringAtPress, ABrokenBindingIsNotLoggedOnEveryPress) {
    Engine engine;
    engine.log().echo = false;
    engine.registerScene("ui", [](Scene& s) { s.create("b").add<Button>().binding = "Nothing.here"; });
    // The inner recorder lives only while the scene loads, so anything reported then is kept apart
    // from the presses counted below.
    Scene& scene = [&]() -> Scene& {
        AssertRecorder startCheck;
        return engine.loadSceneNow("ui");
    }();
    AssertRecorder asserts;
    Button& b = *scene.findAny("b")->get<Button>();
    // Each press fails and asserts again, three in all in a debug build, while the log stays free
    // of the binding's name.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(b.press());
    EXPECT_FALSE(engine.log().contains("Nothing.here"));
    ASSERT_EQ(asserts.failures.size(), kAsserts ? 3u : 0u);
    if (kAsserts)
        EXPECT_EQ(asserts.failures[0].message,
                  "b: Button binding 'Nothing.here': 'b' has no component Nothing");
}

// --- The assert ------------------------------------------------------------------

TEST(Assert, TheInstalledHandlerSeesTheFailureAndTheOneBeforeReturns) {
    std::vector<std::string> outer, inner;
    ScopedAssertHandler o([&](const AssertFailure& f) { outer.push_back(f.message); });
    {
        ScopedAssertHandler i([&](const AssertFailure& f) {
            inner.push_back(std::string(f.condition) + "|" + f.message + "|" + f.file + ":" +
                            std::to_string(f.line));
        });
        // Only the innermost handler is called; the outer one does not see this failure.
        assertFailed("a > b", "a is small", "lab.cpp", 12);
    }
    // The inner handler went out of scope, so the outer one is back in place.
    assertFailed("c", "second", "lab.cpp", 13);
    EXPECT_EQ(inner, std::vector<std::string>{"a > b|a is small|lab.cpp:12"});
    EXPECT_EQ(outer, std::vector<std::string>{"second"});
}

TEST(Assert, TheMacroChecksOnlyInDebugBuilds) {
    AssertRecorder asserts;
    int evaluated = 0;
    // Counts evaluations, to show that a release build does not even evaluate the condition. A
    // condition must therefore have no side effect that the program needs.
    auto holds = [&](bool v) {
        ++evaluated;
        return v;
    };
    GRIDIRON_ASSERT(holds(true), "never");
    // Must stay directly above the failing assert, whose line number it predicts.
    const int failing = __LINE__ + 1;
    GRIDIRON_ASSERT(holds(false), "the second " + std::string("check"));
    EXPECT_EQ(evaluated, kAsserts ? 2 : 0);
    (void)failing;
    ASSERT_EQ(asserts.failures.size(), kAsserts ? 1u : 0u);
    if (kAsserts) {
        EXPECT_STREQ(asserts.failures[0].condition, "holds(false)");
        EXPECT_EQ(asserts.failures[0].message, "the second check");
        EXPECT_EQ(asserts.failures[0].line, failing);
    }
}

TEST(AssertDeathTest, TheDefaultHandlerPrintsAndAborts) {
    // A null handler selects the built-in one, which prints and aborts.
    ScopedAssertHandler fallback(nullptr);  // the default, whatever another test left
    // The call runs in a child process, so the abort does not end the test run. The expected text
    // is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(assertFailed("ok()", "the lamp has no power", "lab.cpp", 7),
                 "lab.cpp:7: assertion failed: ok\\(\\): the lamp has no power");
}

}  // namespace
