// The scripted-session runner: every command, every PATH form, the exit codes
// and their messages, against a small fixture scene; and a few runs of the
// built gridiron-sim binary.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "state/globalScript.h"
#include "tools/sim/script.h"

using namespace platform;
using gridiron::sim::ScriptRunner;

namespace {

// A component with a field and an operation of every kind a script reaches.
class Gadget : public Component {
    // Supplies the in-class side of registration, including the declaration of describe that
    // Gadget::describe defines below. GRIDIRON_DEFINE_COMPONENT at namespace scope completes the
    // pair.
    GRIDIRON_COMPONENT(Gadget)
public:
    bool armed = false;
    int count = 0;
    // 0.1 has no exact binary form, so this value exercises both the tolerance in expect
    // comparisons and the shortest-form printing in dumps.
    float speed = 0.1f;
    std::string label = "idle";
    // An unset note reads as absent in a script and prints as null in a dump, which keeps it
    // distinct from an empty string.
    std::optional<std::string> note;
    glm::vec3 aim{1.0f, 2.0f, 3.0f};
    // Scripts assign this by object name, as in set box.buddy "panel", and it reads back and dumps
    // as that name. Unset, it compares equal to absent.
    ObjectRef buddy;
    bool started = false;
    bool rolling = false;  // draws from 1..9 every frame
    // Goes up by one per update, so after a scene line it equals the number of logic frames the
    // script has run since.
    int ticks = 0;

    // The path test expects started to be true directly after the scene line with no frames in
    // between, so loading a scene has to run start before the next command.
    void start() override { started = true; }
    void update() override {
        ++ticks;
        // The upper bound is exclusive, so results run from 1 to 9. A rolling gadget takes one
        // draw per frame, which lets the tests match queued draws to frames.
        if (rolling) count = engine().random().range(1, 10);
    }
    void ping() { ++count; }
    // One parameter of each kind, int, float, bool and string in that order. The argument errors
    // below quote these positions, so reordering them changes the expected messages.
    void configure(int n, float s, bool a, std::string l) {
        count = n;
        speed = s;
        armed = a;
        label = std::move(l);
    }
    // Takes a single draw at the moment of the call, where rolling takes one in each update.
    void roll() { count = engine().random().range(1, 10); }
    void pick(ObjectRef other) { buddy = other; }
    void makeRoster() {
        // The roster is optional and reads as absent until this runs. The braces zero all 23
        // entries, so the 88 at index 3 shows that a dump keeps array positions.
        globalScript::numbers = std::array<int, 23>{};
        (*globalScript::numbers)[3] = 88;
    }
};
// The strings here are the names scripts use in paths and calls, and the keys that appear in
// dumps. The readOnly entry has no member behind it: doubled is worked out from count at each
// read, so a count of 4 reads as 8, and setting it is an error.
void Gadget::describe(ClassBuilder<Gadget>& c) {
    c.field("armed", &Gadget::armed)
        .field("count", &Gadget::count)
        .field("speed", &Gadget::speed)
        .field("label", &Gadget::label)
        .field("note", &Gadget::note)
        .field("aim", &Gadget::aim)
        .field("buddy", &Gadget::buddy)
        .field("started", &Gadget::started)
        .field("rolling", &Gadget::rolling)
        .field("ticks", &Gadget::ticks)
        .readOnly("doubled", ValueType::Int, [](const Gadget& g) { return Value(g.count * 2); })
        .op("ping", &Gadget::ping)
        .op("configure", &Gadget::configure)
        .op("roll", &Gadget::roll)
        .op("pick", &Gadget::pick)
        .op("makeRoster", &Gadget::makeRoster);
}
GRIDIRON_DEFINE_COMPONENT(Gadget, Component)

// Shares the field name "count" with Gadget.
class Meter : public Component {
    GRIDIRON_COMPONENT(Meter)
public:
    // Starts at 7 where Gadget's count starts at 0, so a test can tell which of the two a path
    // reached.
    int count = 7;
    // A step of 10 cannot be mistaken for Gadget's ping, which adds 1: two bumps take 7 to 17 and
    // then 27.
    void bump() { count += 10; }
};
void Meter::describe(ClassBuilder<Meter>& c) { c.field("count", &Meter::count).op("bump", &Meter::bump); }
GRIDIRON_DEFINE_COMPONENT(Meter, Component)

// Carried by two objects, so its class name does not name an object.
class Twin : public Component {
    GRIDIRON_COMPONENT(Twin)
public:
    // Set to 1 on twinA and 2 on twinB, which tells the two carriers apart.
    int side = 0;
};
void Twin::describe(ClassBuilder<Twin>& c) { c.field("side", &Twin::side); }
GRIDIRON_DEFINE_COMPONENT(Twin, Component)

void buildLab(Scene& s) {
    // Both Gadget and Meter sit on this object and both have a count. The plain path box.count
    // means Gadget's, while box.Meter.count is needed to reach the other.
    SceneObject& box = s.create("box");
    box.tag = "Player";
    box.position = {1.0f, 0.0f, 2.0f};
    box.euler.y = 90.0f;
    box.add<Gadget>();
    box.add<Meter>();
    box.add<Text>().text = "hello";
    // Gives the box a state and parameters of both kinds, float and bool. Objects without an
    // Animator reject param paths and have no state key in a dump.
    box.add<Animator>().play("preSnapQB");
    box.get<Animator>()->setFloat("speed", 2.5f);
    box.get<Animator>()->setBool("running", true);

    // The panel carries an Image but no Text of its own. Its child caption holds the text, so
    // panel.text has to reach down to the child for both reading and writing.
    SceneObject& panel = s.create("panel");
    auto sprite = std::make_shared<Texture>();
    sprite->path = "Sprites/panelA";
    panel.add<Image>().sprite = sprite;
    SceneObject& caption = s.create("caption", &panel);
    caption.add<Text>().text = "Snap";

    // Tagged Player like the box but switched off, so scene.count.Player is 1 and not 2. Its child
    // inner is never deactivated itself, yet reads as inactive because its parent is.
    SceneObject& hidden = s.create("hidden");
    hidden.tag = "Player";
    s.create("inner", &hidden);
    hidden.setActive(false);

    // Two parts with one name under different parents.
    s.create("helmet", &s.create("left"));
    // The tag marks which helmet was found: right/helmet must read "Right", which the left one
    // would not.
    s.create("helmet", &s.create("right")).tag = "Right";

    s.create("twinA").add<Twin>().side = 1;
    s.create("twinB").add<Twin>().side = 2;
}

// What one script run leaves behind: its exit code, and its normal and error output kept apart so
// a test can require either to be empty.
struct Outcome {
    int code = 0;
    std::string out;
    std::string err;
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    // Registration only makes the scenes known by name. No scene is loaded until a script runs a
    // scene line, so a test can also exercise the runner without one.
    ScriptRunnerTest() {
        engine.log().echo = false;
        engine.registerScene("lab", buildLab);
        engine.registerScene("empty", [](Scene& s) { s.create("only"); });
    }
    // Builds a new runner for each call but keeps the fixture's engine, so held input, queued
    // draws and the loaded scene can carry over from one run to the next within a test. Error
    // messages start with the name t.gs passed here.
    Outcome run(const std::string& text) {
        std::ostringstream out, err;
        ScriptRunner runner(engine, out, err);
        Outcome r;
        r.code = runner.run(text, "t.gs");
        r.out = out.str();
        r.err = err.str();
        return r;
    }
    // Needs a loaded scene with a box in it, so a script must have run scene lab first. Call it
    // afresh after each run: every scene line builds a new box, and a reference kept from before
    // would point at the old one.
    Gadget& gadget() { return *engine.scene()->findAny("box")->get<Gadget>(); }
    // Googletest constructs a new fixture per test, so engine state is shared by the runs inside
    // one test but not between tests.
    Engine engine;
};

// --- Malformed scripts (exit 2) ---------------------------------------------

TEST_F(ScriptRunnerTest, MalformedLinesAreReportedWithLineAndReason) {
    struct Case {
        std::string line;
        std::string reason;
    };
    // Each reason is a fragment of the expected message, not the whole. The large seconds values
    // cross different numeric limits at 60 frames a second: 1e17 gives 6e18 frames, which fits a
    // 64-bit integer, 2e17 gives 1.2e19, which does not, and 3e38 times 60 is past the largest
    // float. All three must still end in the same limit message.
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"frames", "usage: frames N"},
        {"frames 1.5", "not a whole number"},
        {"frames -2", "0 or more"},
        {"seconds soon", "not a number"},
        {"seconds -1", "0 or more"},
        {"stick 1", "usage: stick X Y"},
        {"stick left 1", "not a number"},
        {"draws", "usage: draws"},
        {"draws 1 2.5", "not a whole number"},
        {"call box", "not OBJ.OP"},
        {"call box.ping sideways", "argument 'sideways'"},
        {"call box.configure \"open", "unterminated string"},
        {"set box.count", "usage: set PATH VALUE"},
        {"set box.label hello", "not a value"},
        {"set box.position 1 2", "one value (or three numbers)"},
        {"set box..count 1", "not a PATH"},
        {"expect box.count", "usage: expect"},
        {"expect box.count =~ 3", "not one of"},
        {"expect box.armed < true", "only numbers and strings can be ordered"},
        {"expect box.note > absent", "only numbers and strings can be ordered"},
        {"expect box.label == \"a\\q\"", "unknown escape"},
        {"expect box.label == \"a\"b", "followed by a space"},
        {"dump box panel", "usage: dump [OBJ]"},
        {"scene", "usage: scene NAME"},
        {"hold", "usage: hold NAME"},
        {"release 3", "word or a double-quoted string"},
        {"5 frames", "must start with a command"},
        {"frames 12abc", "not a number"},
        // Over ten minutes of game time in one step.
        {"frames 36001", "frames takes at most 36000"},
        {"frames 99999999999", "not a whole number"},
        {"seconds 600.01", "seconds takes at most 600"},
        {"seconds 1e17", "seconds takes at most 600"},
        {"seconds 2e17", "seconds takes at most 600"},
        {"seconds 3e38", "seconds takes at most 600"},
        {"draws 2147483648", "not a whole number an int can hold"},
        {"draws 1 -2147483649", "not a whole number an int can hold"},
    };
    for (const Case& c : cases) {
        // The good lines before the bad one never run: nothing is dumped.
        Outcome r = run("# a comment\n\ndump\n" + c.line + "\nframes 1\n");
        EXPECT_EQ(r.code, 2) << c.line;
        EXPECT_EQ(r.out, "") << c.line;
        EXPECT_NE(r.err.find("t.gs:4: malformed:"), std::string::npos) << c.line << " -> " << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.line << " -> " << r.err;
    }
    // Covers all the cases at once, since they share one engine: neither the bad steps nor the
    // good frames 1 after them advanced it.
    EXPECT_EQ(engine.frameCount(), 0u);
}

// --- PATH reads ----------------------------------------------------------------

TEST_F(ScriptRunnerTest, EveryPathFormReadsTheLiveState) {
    // Number comparisons allow a small tolerance, including the ordered ones. With speed at 0.1,
    // both >= 0.1009 and <= 0.0991 hold although they are 0.0009 off. An animator parameter that
    // was never set reads as false, while a missing text, sprite or optional value reads as
    // absent.
    Outcome r = run(R"(scene lab
expect scene.name == "lab"
expect scene.count.Player == 1
expect scene.count.Nobody == 0
expect box.position.x == 1
expect box.position.z == 2
expect box.position == 1 0 2
expect box.yaw == 90
expect box.active == true
expect hidden.active == false
expect inner.active == false
expect box.tag == "Player"
expect box.text == "hello"
expect panel.text == "Snap"
expect caption.text == "Snap"
expect twinA.text == absent
expect panel.sprite == "Sprites/panelA"
expect box.sprite == absent
expect box.state == "preSnapQB"
expect box.param.speed == 2.5
expect box.param.running == true
expect box.param.neverSet == false
expect box.started == true
expect box.speed == 0.1
expect box.speed > 0.09
expect box.speed < 0.11
expect box.speed >= 0.1009
expect box.speed <= 0.0991
expect box.label == "idle"
expect box.label < "idlf"
expect box.note == absent
expect box.label != absent
expect box.aim.y == 2
expect box.buddy == absent
expect box.doubled == 0
expect box.count == 0
expect box.Meter.count == 7
expect box.Gadget.count == 0
expect Meter.count == 7
expect Gadget.label == "idle"
expect right/helmet.tag == "Right"
expect twinA.side == 1
expect globalScript.time == 300
expect globalScript.teamNamePlayer == "Chiefs"
expect globalScript.formation == absent
expect globalScript.numbers.3 == absent
expect globalScript.numPlayer12 == 97
)");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

TEST_F(ScriptRunnerTest, FailedExpectNamesLinePathExpectedAndActual) {
    struct Case {
        std::string expect;
        std::string message;
    };
    // The speed rows mark the other side of the tolerance: 0.1004 counts as equal to 0.1, so !=
    // fails, while 0.102 is too far away for >= to hold. Comparing values of different types, such
    // as a string with 3, is a failed expect with exit 1 and not a malformed line.
    const Case cases[] = {
        {"expect box.count == 3", "box.count == 3, actual 0"},
        {"expect box.speed != 0.1004", "box.speed != 0.1004, actual 0.1"},
        {"expect box.speed >= 0.102", "box.speed >= 0.102, actual 0.1"},
        {"expect box.label == \"busy\"", "box.label == \"busy\", actual \"idle\""},
        {"expect box.note == \"x\"", "box.note == \"x\", actual absent"},
        {"expect box.label == absent", "box.label == absent, actual \"idle\""},
        {"expect box.armed == true", "box.armed == true, actual false"},
        {"expect box.label == 3", "box.label == 3, actual \"idle\""},
        {"expect box.position == 1 0 2.01", "box.position == 1 0 2.01, actual 1 0 2"},
        {"expect scene.count.Player > 1", "scene.count.Player > 1, actual 1"},
        {"expect globalScript.down == 4", "globalScript.down == 4, actual 0"},
    };
    for (const Case& c : cases) {
        Outcome r = run("scene lab\n" + c.expect + "\nset box.count 99\n");
        EXPECT_EQ(r.code, 1) << c.expect;
        EXPECT_NE(r.err.find("t.gs:2: expect failed: " + c.message), std::string::npos)
            << c.expect << " -> " << r.err;
        EXPECT_EQ(gadget().count, 0) << "lines after a failed expect must not run";
    }
}

// --- Writes and calls ------------------------------------------------------------

TEST_F(ScriptRunnerTest, SetWritesEveryWritablePathForm) {
    // Each write is read back by a later expect, so the order of lines matters. The box is made
    // active again before its tag changes, because scene.count leaves out inactive objects.
    // Writing one component keeps the others: aim set to 9 8 7 and then x to -1 gives -1 8 7.
    Outcome r = run(R"(scene lab
set box.position 4 0.5 -6
expect box.position.y == 0.5
set box.position.z 30
expect box.position == 4 0.5 30
set box.yaw 180
expect box.yaw == 180
set box.active false
expect box.active == false
expect scene.count.Player == 0
set box.active true
set box.tag "Enemy"
expect scene.count.Enemy == 1
set box.text "bye \"you\"\tnow"
expect box.text == "bye \"you\"\tnow"
set panel.text "Go"
expect caption.text == "Go"
set box.state "running"
expect box.state == "running"
set box.param.speed 7
set box.param.diving true
expect box.param.speed == 7
expect box.param.diving == true
set box.count 5
expect box.count == 5
expect box.Meter.count == 7
set box.Meter.count 8
expect Meter.count == 8
set box.speed 3
expect box.speed == 3
set box.note "memo"
expect box.note == "memo"
set box.note absent
expect box.note == absent
set box.aim 9 8 7
set box.aim.x -1
expect box.aim == -1 8 7
set box.buddy "panel"
expect box.buddy == "panel"
set Gadget.armed true
expect box.armed == true
set twinB.side 5
expect twinB.side == 5
set globalScript.time 12.5
expect globalScript.time == 12.5
set globalScript.formation "shotgunRt"
expect globalScript.formation == "shotgunRt"
)");
    EXPECT_EQ(r.code, 0) << r.err;
    // Looks at the stored value directly: writing absent must empty the optional, not store some
    // text in it.
    EXPECT_EQ(gadget().note, std::nullopt);
    // The globals keep what the script wrote after the run returns, so tests can inspect them from
    // C++.
    EXPECT_EQ(globalScript::time, 12.5f);
}

TEST_F(ScriptRunnerTest, CallRunsTypedOperationsByObjectOrClassName) {
    Outcome r = run(R"(scene lab
call box.ping
call Gadget.ping
expect box.count == 2
call box.Meter.bump
expect box.Meter.count == 17
call Meter.bump
expect Meter.count == 27
call gadget.ping
)");
    // Class names are exact: "gadget" names nothing.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("t.gs:9: no object or component class named 'gadget'"), std::string::npos) << r.err;

    // The scene line builds a new box, so the pings of the first run do not show in the count
    // checked here.
    r = run("scene lab\ncall box.configure 4 2 true \"go long\"\ncall box.pick \"twinB\"\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(gadget().count, 4);
    EXPECT_FLOAT_EQ(gadget().speed, 2.0f);  // an int widens to a float parameter
    EXPECT_TRUE(gadget().armed);
    EXPECT_EQ(gadget().label, "go long");
    // Stops the test here if the reference is empty, because the next line dereferences it.
    ASSERT_TRUE(gadget().buddy);
    EXPECT_EQ(gadget().buddy->name, "twinB");
}

TEST_F(ScriptRunnerTest, GlobalScriptIsReachableWithOrWithoutAScene) {
    // The first seven lines run with no scene loaded, where scene.name is absent and tag counts
    // are 0 instead of errors. gamePaused is set to false first so that reading true afterwards
    // proves the reset ran.
    Outcome r = run(R"(set globalScript.down 3
set globalScript.gamePaused false
call globalScript.resetGlobalVars
expect globalScript.down == 0
expect globalScript.gamePaused == true
expect scene.name == absent
expect scene.count.Player == 0
scene empty
set globalScript.time 60
call globalScript.resetGlobalVars
expect globalScript.time == 300
)");
    EXPECT_EQ(r.code, 0) << r.err;
    // Every run starts from a fresh process's values.
    globalScript::scoreHome = 14;
    // The 14 was written from C++ between two runs, and this script has no scene or reset line, so
    // starting the run is what must bring the score back to 0.
    r = run("expect globalScript.scoreHome == 0\n");
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(ScriptRunnerTest, RuntimeErrorsStopWithTheLineAndExitOne) {
    struct Case {
        std::string line;
        std::string message;
    };
    // These lines all parse and fail when they are carried out. Naming a component narrows the
    // search without falling back: box.Meter.ping fails even though Gadget on the same object has
    // a ping. Conversion goes one way, so the int 2 is accepted for a float parameter, but 1.5 is
    // refused for an int and 3 for a bool.
    const Case cases[] = {
        {"scene Nowhere", "unknown scene 'Nowhere'"},
        {"call ghost.ping", "no object or component class named 'ghost'"},
        {"call box.fly", "'box' has no operation 'fly'"},
        {"call box.Twin.ping", "'box' has no component 'Twin'"},
        {"call box.Meter.ping", "'box' has no operation 'ping'"},
        {"call box.configure 1 2", "call failed: configure takes 4 argument(s), got 2"},
        {"call box.configure 1 2 3 \"x\"", "configure: argument 3 must be bool, got int"},
        {"call box.configure 1.5 2 true \"x\"", "argument 1 must be int, got float"},
        {"call box.pick \"ghost\"", "no object named 'ghost'"},
        {"call Twin.side", "'Twin' is carried by 2 objects"},
        {"call globalScript.fly", "'globalScript' has no operation 'fly'"},
        {"expect box.weight == 1", "'box' has no field 'weight'"},
        {"expect box.Meter.label == \"x\"", "'box' has no field 'label'"},
        {"expect globalScript.weather == 1", "globalScript has no field 'weather'"},
        {"expect scene.size == 1", "scene has no 'size'"},
        {"expect box.position.w == 1", "position takes .x, .y or .z"},
        {"expect panel.param.x == 1", "'panel' has no animator"},
        {"set box.doubled 4", "'box.doubled' is read-only"},
        {"set box.sprite \"x\"", "read-only"},
        {"set scene.name \"x\"", "read-only"},
        {"set box.count \"many\"", "'box.count' takes int, got string"},
        {"set box.count 1.5", "'box.count' takes int, got float"},
        {"set box.active 1", "takes true or false"},
        {"set box.position 3", "takes three numbers"},
        {"set box.buddy \"ghost\"", "no object named 'ghost'"},
        {"set twinA.text \"x\"", "'twinA' has no text widget"},
        {"set globalScript.down \"x\"", "'globalScript.down' takes int"},
        {"dump ghost", "no object or component class named 'ghost'"},
    };
    for (const Case& c : cases) {
        Outcome r = run("scene lab\n" + c.line + "\ncall box.ping\n");
        EXPECT_EQ(r.code, 1) << c.line;
        // rfind with position 0 matches at the start of the string alone, so this requires the
        // message to begin with the script name and line.
        EXPECT_EQ(r.err.rfind("t.gs:2: ", 0), 0u) << c.line << " -> " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.line << " -> " << r.err;
        EXPECT_EQ(gadget().count, 0) << c.line << ": lines after an error must not run";
    }
}

// An int field or parameter takes every int and nothing past one: a whole
// number outside the range is a malformed value, not a wrapped one.
TEST_F(ScriptRunnerTest, WholeNumbersOutsideAnIntAreRefusedWithExitTwo) {
    struct Case {
        std::string line;
        std::string message;
    };
    // The ints end at 2147483647 and -2147483648, and the first two rows are one step past each
    // end. Exponent and decimal spellings such as 1e10 and 2147483648.0 are held to the same
    // range.
    const Case cases[] = {
        {"set globalScript.playoffRound 2147483648", "'globalScript.playoffRound' takes an int"},
        {"set globalScript.playoffRound -2147483649", "'globalScript.playoffRound' takes an int"},
        {"set box.count 4294967296", "'box.count' takes an int"},
        {"set box.count 1e10", "'box.count' takes an int"},
        {"set box.count -3e9", "'box.count' takes an int"},
        {"set box.Meter.count 2147483648.0", "'box.Meter.count' takes an int"},
        {"call box.configure 2147483648 2 true \"x\"", "argument 1 of 'box.configure' takes an int"},
    };
    for (const Case& c : cases) {
        Outcome r = run("scene lab\n" + c.line + "\ncall box.ping\n");
        EXPECT_EQ(r.code, 2) << c.line;
        EXPECT_EQ(r.err.rfind("t.gs:2: malformed: ", 0), 0u) << c.line << " -> " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.line << " -> " << r.err;
        EXPECT_EQ(gadget().count, 0) << c.line << ": lines after a refused value must not run";
        // Both counts on the box are checked, because one row aims at Meter's and the others at
        // Gadget's. playoffRound must likewise still hold its starting value of 1.
        EXPECT_EQ(engine.scene()->findAny("box")->get<Meter>()->count, 7) << c.line;
        EXPECT_EQ(globalScript::playoffRound, 1) << c.line;
    }
}

TEST_F(ScriptRunnerTest, TheEndsOfAnIntsRangeAreAccepted) {
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus sign is applied. 2147483520 is the largest float below 2147483648, floats of that
    // size being 128 apart, so it is the highest whole number that survives a trip through a
    // float.
    const std::pair<std::string, int> cases[] = {
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483520.0", 2147483520},
        {"-2147483648.0", -2147483647 - 1},
        {"-0", 0},
        {"+17", 17},
    };
    for (auto& [text, want] : cases) {
        // Sends the same text down three routes: an object field, a global and a call parameter.
        // configure runs last and stores its argument in count, so the count read below is the one
        // that came through the call.
        Outcome r = run("scene lab\nset box.count " + text + "\nset globalScript.playoffRound " + text +
                        "\ncall box.configure " + text + " 1 true \"x\"\n");
        ASSERT_EQ(r.code, 0) << text << ": " << r.err;
        EXPECT_EQ(gadget().count, want) << text;
        EXPECT_EQ(globalScript::playoffRound, want) << text;
    }
}

// --- Input, time and chance --------------------------------------------------

TEST_F(ScriptRunnerTest, StickHoldAndReleaseDriveTheInput) {
    // Input commands need no scene. Releasing pass must leave sprint held, so the two names are
    // tracked independently.
    Outcome r = run("stick 0.5 -0.25\nhold sprint\nhold pass\nrelease pass\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_FLOAT_EQ(engine.input().stick.x, 0.5f);
    EXPECT_FLOAT_EQ(engine.input().stick.y, -0.25f);
    EXPECT_TRUE(engine.input().held("sprint"));
    EXPECT_FALSE(engine.input().held("pass"));
    // Stick values outside -1 to 1 are clamped to the nearer end and the line still succeeds, so 3
    // becomes 1 and -7 becomes -1.
    r = run("stick 3 -7\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_FLOAT_EQ(engine.input().stick.x, 1.0f);
    EXPECT_FLOAT_EQ(engine.input().stick.y, -1.0f);
}

TEST_F(ScriptRunnerTest, FramesAndSecondsAdvanceLogicFrames) {
    // Seconds become frames at 60 a second, rounded to the nearest whole frame: 0.01 gives 0.6 and
    // runs 1 frame, while 0.008 gives 0.48 and runs none.
    const std::pair<std::string, int> cases[] = {
        {"frames 0", 0},     {"frames 7", 7},     {"seconds 1", 60},    {"seconds 0.5", 30},
        {"seconds 0.01", 1}, {"seconds 0.2", 12}, {"seconds 0.008", 0},
    };
    for (auto& [line, frames] : cases) {
        Outcome r = run("scene lab\n" + line + "\n");
        ASSERT_EQ(r.code, 0) << r.err;
        // Each script loads the lab again, so ticks starts from 0 and counts this case's frames
        // alone.
        EXPECT_EQ(gadget().ticks, frames) << line;
    }
    Outcome r = run("scene lab\nframes 3\nexpect box.ticks == 3\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // The runs above already advanced this engine, so the dumped frame number is compared with the
    // engine's own counter and not with 3.
    EXPECT_EQ(nlohmann::json::parse(r.out)["frame"], engine.frameCount());
}

TEST_F(ScriptRunnerTest, TenMinutesIsTheLongestStep) {
    // Only parses, so no frames are run. 600.008 seconds is 36000.48 frames, which rounds to 36000
    // and is allowed, whereas the 600.01 refused above is 36000.6 and rounds to 36001.
    gridiron::sim::ParsedScript parsed =
        gridiron::sim::parseScript("frames 36000\nseconds 600\nseconds 600.008\n");
    // A streamed message is evaluated only when the assertion fails, so reading the error's reason
    // here does not touch an empty error.
    ASSERT_FALSE(parsed.error) << parsed.error->reason;
    ASSERT_EQ(parsed.commands.size(), 3u);
    for (const auto& c : parsed.commands) EXPECT_EQ(c.frames, 36000) << "line " << c.line;
}

// The budget counts every frames and seconds line of the script, and a script
// past it is refused whole, before its first line runs.
TEST_F(ScriptRunnerTest, AScriptsFramesAreBudgetedBeforeItRuns) {
    // The frame sums and line numbers below are worked out for this exact budget. Changing the
    // constant means recalculating both, so the test stops here if it differs.
    ASSERT_EQ(gridiron::sim::kMaxScriptFrames, 2000000);
    std::string full;
    for (int i = 0; i < 27; ++i) full += "frames 36000\nseconds 600\n";  // 1,944,000
    full += "frames 36000\nframes 20000\n";                              // 2,000,000
    gridiron::sim::ParsedScript parsed = gridiron::sim::parseScript(full);
    ASSERT_FALSE(parsed.error) << parsed.error->reason;

    const std::pair<std::string, int> over[] = {{"frames 1\n", 57}, {"dump\nseconds 0.02\n", 58}};
    for (auto& [tail, line] : over) {
        parsed = gridiron::sim::parseScript(full + tail);
        ASSERT_TRUE(parsed.error) << tail;
        EXPECT_EQ(parsed.error->line, line) << tail;
        EXPECT_NE(parsed.error->reason.find("more than 2000000"), std::string::npos) << parsed.error->reason;
        // The dump placed in front would print if any line ran. It also moves every later line
        // down by one, hence line + 1 in the expected message.
        Outcome r = run("dump\n" + full + tail);
        EXPECT_EQ(r.code, 2) << tail;
        EXPECT_EQ(r.out, "") << tail;
        EXPECT_NE(r.err.find("t.gs:" + std::to_string(line + 1) + ": malformed:"), std::string::npos)
            << r.err;
    }
    EXPECT_EQ(engine.frameCount(), 0u);
}

// Every character the tokenizer reads as space, alone or mixed, makes a blank line.
TEST_F(ScriptRunnerTest, LinesOfOnlySpaceCharactersAreBlank) {
    // Each blank is used twice, before and after the frames line. If one were taken for a command
    // the script would be malformed and exit with 2.
    for (const char* blank : {"\v", "\f", "\r", "\v\v\v", "\f\r", "\r\r", " \t\v\f\r ", "\v# a comment"}) {
        // PrintToString writes control characters as escapes, so a failure shows which blank was
        // in use.
        SCOPED_TRACE(testing::PrintToString(std::string(blank)));
        Outcome r =
            run(std::string("scene lab\n") + blank + "\nframes 1\n" + blank + "\nexpect box.ticks == 1\n");
        EXPECT_EQ(r.code, 0) << r.err;
    }
}

// Texts set from a script may hold any bytes; dumps and failure messages print
// each byte that is not UTF-8 as U+FFFD and stay valid JSON.
TEST_F(ScriptRunnerTest, InvalidUtf8PrintsAsReplacementCharacters) {
    // These three bytes are U+FFFD encoded in UTF-8.
    const std::string bad = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string shown;
    };
    // Replacement is per byte, not per broken sequence: the cut-off pair e2 82 becomes two marks
    // and the four bytes past U+10FFFF become four. A plain character after a broken sequence is
    // kept, as the bracket in the third row shows.
    const Case cases[] = {
        {"\xff", bad},
        {"a\xc3", "a" + bad},                                              // cut off at the end
        {"\xe2\x82(", bad + bad + "("},                                    // cut off before a plain byte
        {"\xc0\xaf", bad + bad},                                           // overlong "/"
        {"\xed\xa0\x80", bad + bad + bad},                                 // a surrogate
        {"\xf4\x90\x80\x80", bad + bad + bad + bad},                       // past U+10FFFF
        {"\x80\xbf", bad + bad},                                           // continuation bytes alone
        {"caf\xc3\xa9 \xf0\x9f\x8f\x88", "caf\xc3\xa9 \xf0\x9f\x8f\x88"},  // well formed: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        Outcome r = run("scene lab\nset box.label \"" + c.text + "\"\ndump box\ndump\n");
        ASSERT_EQ(r.code, 0) << r.err;
        // Each dump is a single line, so the first line read is the box and the second is the
        // whole state.
        std::istringstream lines(r.out);
        std::string one, all;
        std::getline(lines, one);
        std::getline(lines, all);
        nlohmann::json box = nlohmann::json::parse(one);
        EXPECT_EQ(box["Gadget"]["label"], c.shown) << one;
        // parse throws on text that is not valid JSON, and invalid UTF-8 counts as such, so this
        // covers the full dump as well as the single object.
        EXPECT_NO_THROW(nlohmann::json::parse(all));

        // The comparison sees the bytes as stored; the message shows them readable.
        EXPECT_EQ(
            run("scene lab\nset box.label \"" + c.text + "\"\nexpect box.label == \"" + c.text + "\"\n").code,
            0);
        // The value never equals "x", so the expect fails on purpose and brings the stored bytes
        // into the error text.
        r = run("scene lab\nset box.label \"" + c.text + "\"\nexpect box.label == \"x\"\n");
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("actual \"" + c.shown + "\""), std::string::npos) << r.err;
    }
}

// What --script names must be a readable regular file of at most 1 MiB.
TEST_F(ScriptRunnerTest, ScriptFilesMustBeSmallRegularFiles) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    auto dir = std::filesystem::temp_directory_path() / ("gridiron-script-files-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Returns the path so that a file can be created inside the case table. The unnamed stream is
    // destroyed at the end of its statement, which flushes and closes the file before anyone reads
    // it.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream((dir / name).string(), std::ios::binary) << text;
        return (dir / name).string();
    };
    // Exactly 1,048,576 characters of '#', which makes one long comment: a valid script that does
    // nothing. With a newline added it is one byte over the limit, so the two files test both
    // sides of the boundary.
    const std::string limit(1 << 20, '#');
    struct Case {
        std::string path;
        int code;
        std::string message;
    };
    // The directory and /dev/zero both exist but are not regular files. /dev/zero never reaches an
    // end, so it has to be turned away by its kind and not by reading it to find its size.
    const Case cases[] = {
        {dir.string(), 2, "not a regular file"},
        {"/dev/zero", 2, "not a regular file"},
        {(dir / "missing.gs").string(), 2, "cannot read the script"},
        {write("big.gs", limit + "\n"), 2, "larger than 1024 KiB"},
        {write("limit.gs", limit), 0, ""},
        {write("ok.gs", "scene lab\nframes 2\nexpect box.ticks == 2\n"), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::ostringstream out, err;
        EXPECT_EQ(gridiron::sim::runScriptFile(engine, c.path, out, err), c.code) << err.str();
        // An empty message stands for success, where nothing at all may be written to the error
        // stream. Otherwise the message must follow the path it concerns.
        if (c.message.empty())
            EXPECT_EQ(err.str(), "");
        else
            EXPECT_NE(err.str().find(c.path + ": " + c.message), std::string::npos) << err.str();
    }
    std::filesystem::remove_all(dir);
}

TEST_F(ScriptRunnerTest, ForcedDrawsAreTakenInOrder) {
    // roll takes the 4 first. rolling is switched on after that, so the two frames take 9 and then
    // 1, one draw each.
    Outcome r = run(R"(scene lab
draws 4 9 1
call box.roll
expect box.count == 4
set box.rolling true
frames 1
expect box.count == 9
frames 1
expect box.count == 1
)");
    EXPECT_EQ(r.code, 0) << r.err;
    // The three draws were used by exactly three takers, with none left in the queue.
    EXPECT_EQ(engine.random().forcedPending(), 0u);
}

TEST_F(ScriptRunnerTest, ForcedDrawOutsideItsRangeFailsTheLineThatTakesIt) {
    struct Case {
        std::string script;
        int line;
    };
    const Case cases[] = {
        {"scene lab\ndraws 10\ncall box.roll\n", 3},
        {"scene lab\nset box.rolling true\ndraws 5 0\nframes 1\nexpect box.count == 5\nframes 3\n", 6},
    };
    for (const Case& c : cases) {
        // Queued draws live in the engine, which outlasts a run, so a leftover from one case would
        // be the first value taken by the next.
        engine.random().clearForced();
        Outcome r = run(c.script);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("t.gs:" + std::to_string(c.line) + ": forced draw rejected:"), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("[1, 10)"), std::string::npos) << r.err;
    }
}

// --- Dumps --------------------------------------------------------------------

TEST_F(ScriptRunnerTest, DumpPrintsTheWholeStateOnOneLine) {
    // makeRoster and the buddy line fill values that are otherwise null, so the dump shows both a
    // filled and an empty form of the optional data.
    Outcome r = run("scene lab\ncall box.makeRoster\nset box.buddy \"panel\"\nframes 2\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // The trailing newline is the only one allowed, so each dump can be read as one line of JSON.
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["scene"], "lab");
    EXPECT_EQ(j["frame"], 2);
    EXPECT_EQ(j["globalScript"]["time"], 300.0);
    EXPECT_EQ(j["globalScript"]["teamNameComputer"], "Buccaneers");
    // Optional globals that hold nothing still have their key, with null as the value.
    EXPECT_TRUE(j["globalScript"]["formation"].is_null());
    EXPECT_EQ(j["globalScript"]["numPlayer12"], 97);
    ASSERT_TRUE(j["globalScript"]["numbers"].is_array());
    EXPECT_EQ(j["globalScript"]["numbers"].size(), 23u);
    EXPECT_EQ(j["globalScript"]["numbers"][3], 88);
    EXPECT_TRUE(j["globalScript"]["skins"].is_null());

    const auto& box = j["objects"]["box"];
    EXPECT_EQ(box["active"], true);
    EXPECT_EQ(box["tag"], "Player");
    EXPECT_EQ(box["position"], nlohmann::json::parse("[1.0, 0.0, 2.0]"));
    EXPECT_EQ(box["yaw"], 90.0);
    EXPECT_EQ(box["text"], "hello");
    EXPECT_EQ(box["state"], "preSnapQB");
    EXPECT_EQ(box["params"]["speed"], 2.5);
    EXPECT_EQ(box["params"]["running"], true);
    EXPECT_EQ(box["Gadget"]["label"], "idle");
    EXPECT_TRUE(box["Gadget"]["note"].is_null());
    EXPECT_EQ(box["Gadget"]["buddy"], "panel");
    EXPECT_EQ(box["Gadget"]["aim"], nlohmann::json::parse("[1.0, 2.0, 3.0]"));
    EXPECT_EQ(box["Gadget"]["ticks"], 2);
    EXPECT_EQ(box["Meter"]["count"], 7);
    EXPECT_EQ(j["objects"]["panel"]["Image"]["sprite"], "Sprites/panelA");
    // No Animator means the key is left out altogether, unlike an empty optional, which is printed
    // as null.
    EXPECT_FALSE(j["objects"]["panel"].contains("state"));
    EXPECT_EQ(j["objects"]["hidden"]["active"], false);
    // Parts that share a name are keyed by their parent.
    EXPECT_EQ(j["objects"]["right/helmet"]["tag"], "Right");
    EXPECT_TRUE(j["objects"].contains("left/helmet"));
    // Floats print in their shortest form, not as widened doubles.
    EXPECT_NE(r.out.find("\"speed\":0.1,"), std::string::npos) << r.out;
}

TEST_F(ScriptRunnerTest, DumpOfOneObjectPrintsOnlyThatObject) {
    // A class name selects the object that carries it, so dump Meter prints the entire box, Gadget
    // included.
    Outcome r = run("scene lab\ndump caption\ndump Meter\ndump globalScript\n");
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::string caption, meter, global;
    std::getline(lines, caption);
    std::getline(lines, meter);
    std::getline(lines, global);
    auto c = nlohmann::json::parse(caption);
    EXPECT_EQ(c["text"], "Snap");
    // A single object is printed bare, without the scene-wide wrapper that holds the objects key.
    EXPECT_FALSE(c.contains("objects"));
    EXPECT_EQ(nlohmann::json::parse(meter)["Gadget"]["count"], 0);
    EXPECT_EQ(nlohmann::json::parse(global)["scoreHome"], 0);
}

// The rolling gadget takes 20 unforced draws, so equal output depends on two separately
// constructed engines producing the same random sequence.
TEST_F(ScriptRunnerTest, SameScriptSameOutput) {
    const std::string script = "scene lab\nset box.rolling true\nframes 20\ndump box\n";
    Outcome a = run(script);
    Engine other;
    other.registerScene("lab", buildLab);
    std::ostringstream out, err;
    ScriptRunner(other, out, err).run(script, "t.gs");
    EXPECT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, out.str());
}

// --- The built binary ---------------------------------------------------------

struct Process {
    // Stays at -1 when the program could not be started or did not exit normally, a value no real
    // exit status can take.
    int code = -1;
    std::string out;
};

// The arguments are pasted into a shell command, so the shell splits them at spaces. 2>&1 folds
// the error stream into the output, which lets the tests look for messages and dumps in one
// string. GRIDIRON_SIM must be a string literal naming the binary.
Process runSim(const std::string& args) {
    Process p;
    FILE* pipe = popen((std::string(GRIDIRON_SIM) + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return p;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) p.out.append(buf, n);
    // pclose waits for the child and returns a wait status, not the exit code itself. The code has
    // to be extracted, and it exists only if the process exited normally and was not killed by a
    // signal.
    int status = pclose(pipe);
    p.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return p;
}

// One folder per test process for the scripts the tests write, removed when the process ends so runs
// leave nothing behind in the temporary directory.
const std::filesystem::path& tempFolder() {
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("gridiron-script-test-" + std::to_string(getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder() {
            // Failures go into this error code and are dropped. The overload without it throws on
            // failure, and an exception leaving a destructor would end the process.
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    // A function-local static is built on the first call, so the folder is not created unless a
    // test writes a script. Its destructor runs at normal process exit.
    static const Folder folder;
    return folder.path;
}

// Writing the same name again replaces the earlier content. The stream closes at the end of its
// statement, so the file is complete before the binary is started on it.
std::string writeTemp(const std::string& name, const std::string& text) {
    auto path = tempFolder() / name;
    std::ofstream(path) << text;
    return path.string();
}

TEST(SimBinary, ExitCodesAndOutput) {
    struct Case {
        std::string script;
        int code;
        std::string output;
    };
    // Runs through the three exit codes: 0 for success, 1 for a failed expect or a runtime error,
    // 2 for a malformed script. Output and error text arrive in one stream, so a single fragment
    // per case is enough.
    const Case cases[] = {
        {"set globalScript.down 2\nexpect globalScript.down == 2\ndump globalScript\n", 0, "\"down\":2,"},
        {"expect globalScript.down == 2\n", 1, "ok.gs:1: expect failed"},
        {"scene noSuchScene\n", 1, "unknown scene 'noSuchScene'"},
        {"frames 1\nwobble\n", 2, "ok.gs:2: malformed: unknown command 'wobble'"},
    };
    for (const Case& c : cases) {
        Process p = runSim("--script " + writeTemp("ok.gs", c.script) + " --seed 7");
        EXPECT_EQ(p.code, c.code) << c.script << p.out;
        EXPECT_NE(p.out.find(c.output), std::string::npos) << p.out;
    }
}

TEST(SimBinary, BadOptionsPrintUsage) {
    // The --from rows cover values that need their own checks: nan compares false with everything,
    // so a plain range test can let it through, and 0 and 100 are both refused.
    for (const char* args : {"", "--script", "--seed x --script a.gs", "--runs 5 --script a.gs", "--bogus 1",
                             "--runs 1 --from nan", "--runs 1 --from -nan", "--runs 1 --from inf",
                             "--runs 1 --from 0", "--runs 1 --from 100"}) {
        Process p = runSim(args);
        EXPECT_EQ(p.code, 2) << args;
        EXPECT_NE(p.out.find("usage: gridiron-sim"), std::string::npos) << args << p.out;
    }
    // An unreadable script shares exit code 2 with bad options but is reported with its own
    // message.
    Process p = runSim("--script /nonexistent/x.gs");
    EXPECT_EQ(p.code, 2);
    EXPECT_NE(p.out.find("cannot read the script"), std::string::npos) << p.out;
}

TEST(SimBinary, HelpAndUnknownOptions) {
    // Help counts as success even when it follows another option, and the usage text must be the
    // very start of the output.
    for (const char* args : {"--help", "-h", "--runs 5 --help"}) {
        Process p = runSim(args);
        EXPECT_EQ(p.code, 0) << args;
        EXPECT_EQ(p.out.rfind("usage: gridiron-sim", 0), 0u) << args << p.out;
    }
    const std::pair<const char*, const char*> unknown[] = {
        {"--bogus", "unknown option --bogus"},
        {"--runs 1 --nope", "unknown option --nope"},
        {"-x 3", "unknown option -x"},
    };
    // An unknown option has to be named in the output along with the usage text, also when a valid
    // option comes before it.
    for (auto& [args, message] : unknown) {
        Process p = runSim(args);
        EXPECT_EQ(p.code, 2) << args;
        EXPECT_NE(p.out.find(message), std::string::npos) << args << p.out;
        EXPECT_NE(p.out.find("usage: gridiron-sim"), std::string::npos) << args << p.out;
    }
}

TEST(SimBinary, RunsTheCheckedInScripts) {
    // GRIDIRON_SCRIPT_DIR must be a string literal for the folder of scripts. On failure the
    // program's output is printed, which includes the line that stopped the script.
    Process p = runSim(std::string("--script ") + GRIDIRON_SCRIPT_DIR + "/globalScript_basics.gs");
    EXPECT_EQ(p.code, 0) << p.out;
}

}  // namespace
