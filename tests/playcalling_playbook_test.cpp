// The playbook screens as built for the match: which windows each opening and
// closing operation switches, what every window holds, and the diagrams on
// its buttons.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "playcalling/callDiagram.h"
#include "playcalling/callTables.h"
#include "playcalling/diagram.h"
#include "playcalling/playBook.h"
#include "playcalling/playCalls.h"
#include "playcalling_fixture.h"
#include "scenes/stadium_playbook.h"
#include "state/globalScript.h"

namespace {

// Each name serves twice, as the field on playBook that refers to the window and as the name of
// the scene object. setAll() and states() walk this list, so a window left out of it would be
// neither prepared nor compared by the switching tests.
const char* const kWindows[] = {"windowSpecialTeams",
                                "windowKickOff",
                                "windowKickReturn",
                                "windowExtraPoint",
                                "windowExtraPointVisitors",
                                "windowDefense",
                                "windowDefenseFormations",
                                "windowDefensePlays",
                                "windowOffense",
                                "windowOffenseFormations",
                                "windowOffensePlays",
                                "windowEmptyPlays",
                                "windowIRtPlays",
                                "windowSpreadPlays",
                                "windowTripsPlays",
                                "windowTwinsPlays",
                                "windowSplitPlays",
                                "windowPowerILtPlays",
                                "windowShotgunPlays",
                                "windowMotionPlays",
                                "windowInstructions"};

// The windows that list the plays of a single formation, a subset of kWindows. After
// openPlaybookOffensePlays at most one of them may be showing.
const std::vector<std::string> kPlaysWindows = {
    "windowEmptyPlays", "windowIRtPlays",      "windowSpreadPlays",  "windowTripsPlays", "windowTwinsPlays",
    "windowSplitPlays", "windowPowerILtPlays", "windowShotgunPlays", "windowMotionPlays"};

// Builds the real playbook screens in a scene of their own. Tests put the windows in a known
// state, run a playBook operation by name or press a button, then read the windows' own active
// flags or the pictures on the buttons.
class Playbook : public ::testing::Test {
protected:
    // The global match state is reset before the scene is built and again in TearDown, because
    // tests here write to it, the formation above all.
    void SetUp() override {
        globalScript::restoreStartValues();
        engine.registerScene("book", [this](platform::Scene& s) {
            platform::SceneObject& book = s.create("playBook");
            scenes::buildPlaybook(s, book);
            // No match controller here: its calls are only recorded.
            s.findAny("playCalls")
                ->get<playCalls>()
                ->setLink(std::make_unique<pctest::Recorder>(controllerCalls));
        });
        scene = &engine.loadSceneNow("book");
        pb = scene->findAny("playBook")->get<playBook>();
    }
    void TearDown() override { globalScript::restoreStartValues(); }

    // Declared ahead of the engine, so it is destroyed after it and the Recorder's reference stays
    // valid while the scene goes away.
    std::vector<pctest::Call> controllerCalls;

    // Reads the reference through reflection, so a test can name a window by its field. The field
    // must be registered and hold an object reference. What is returned is the scene's own object,
    // not something inside the local value.
    platform::SceneObject& window(const std::string& field) {
        const platform::FieldInfo* f = playBook::staticClass().findField(field);
        EXPECT_NE(f, nullptr) << field;
        platform::Value v = f->get(pb);
        return *std::get<platform::ObjectRef>(v);
    }
    void setAll(bool on) {
        for (const char* w : kWindows) window(w).setActive(on);
    }
    // Takes each window's own flag, not whether it can be seen. A window under a hidden parent
    // therefore still reports true if its own flag is on.
    std::map<std::string, bool> states() {
        std::map<std::string, bool> m;
        for (const char* w : kWindows) m[w] = window(w).activeSelf();
        return m;
    }
    // The empty argument list matches a button press, so this suits operations without parameters.
    void call(const std::string& op) {
        const platform::OpInfo* info = playBook::staticClass().findOp(op);
        ASSERT_NE(info, nullptr) << op;
        platform::invoke(*info, pb, {});
    }
    // Buttons below a window, by binding.
    std::vector<std::string> bindings(platform::SceneObject& root) {
        // Walks the tree with an explicit stack, counting the root and hidden objects too. The
        // last child is visited first, so callers should not rely on the order of the result.
        std::vector<std::string> out;
        std::vector<platform::SceneObject*> stack{&root};
        while (!stack.empty()) {
            platform::SceneObject* o = stack.back();
            stack.pop_back();
            if (auto* b = o->get<platform::Button>()) out.push_back(b->binding);
            for (auto* c : o->children()) stack.push_back(c);
        }
        return out;
    }

    platform::Engine engine;
    platform::Scene* scene = nullptr;
    playBook* pb = nullptr;
};

}  // namespace

// The other tests look windows up by these names, so a field wired to the wrong window is caught
// here first.
TEST_F(Playbook, EveryWindowFieldIsSetToAWindowOfItsName) {
    for (const char* w : kWindows) EXPECT_EQ(window(w).name, w);
}

// Each case lists the windows an operation must show and hide. A window in neither list has to
// keep the state it had before the call.
TEST_F(Playbook, OpeningAndClosingSwitchExactlyTheirWindows) {
    struct Case {
        const char* op;
        std::vector<std::string> shows, hides;
    };
    const std::vector<Case> cases = {
        {"openPlaybookOffense",
         {"windowOffense", "windowOffenseFormations"},
         {"windowDefense", "windowOffensePlays", "windowSpecialTeams"}},
        {"openPlaybookDefense",
         {"windowDefense", "windowDefenseFormations"},
         {"windowOffense", "windowSpecialTeams", "windowOffenseFormations", "windowOffensePlays",
          "windowDefensePlays"}},
        {"openPlaybookDefensePlays", {"windowDefensePlays"}, {"windowDefenseFormations"}},
        {"openPlaybookSpecialTeams", {"windowSpecialTeams"}, {"windowOffense", "windowDefense"}},
        {"openKickReturn",
         {"windowSpecialTeams", "windowKickReturn"},
         {"windowExtraPoint", "windowExtraPointVisitors", "windowKickOff"}},
        {"openExtraPoint",
         {"windowSpecialTeams", "windowExtraPoint"},
         {"windowKickReturn", "windowExtraPointVisitors", "windowKickOff"}},
        {"openExtraPointVisitors",
         {"windowSpecialTeams", "windowExtraPointVisitors"},
         {"windowKickReturn", "windowExtraPoint", "windowKickOff"}},
        {"openKickOff",
         {"windowSpecialTeams", "windowKickOff"},
         {"windowKickReturn", "windowExtraPoint", "windowExtraPointVisitors"}},
        {"openInstructions", {"windowInstructions"}, {}},
        {"closeInstructions", {}, {"windowInstructions"}},
        {"closePlayBook", {}, {"windowOffense", "windowSpecialTeams"}},
    };
    for (const Case& c : cases) {
        // Both starting states are needed. From all hidden, a missing hide would go unnoticed, and
        // from all shown, a missing show would. Running both also exposes a window switched
        // without being listed.
        for (bool start : {false, true}) {
            SCOPED_TRACE(std::string(c.op) + (start ? " from all shown" : " from all hidden"));
            setAll(start);
            // setAll() does not touch the playBook object itself, so it is switched on here.
            // Otherwise the check that closePlayBook hides it would prove nothing.
            scene->findAny("playBook")->setActive(true);
            call(c.op);
            std::map<std::string, bool> want;
            // The expectation starts as a copy of the starting state, and the two lists are then
            // laid over it. For openInstructions from all hidden, that leaves windowInstructions
            // as the sole true entry.
            for (const char* w : kWindows) want[w] = start;
            for (const auto& w : c.shows) want[w] = true;
            for (const auto& w : c.hides) want[w] = false;
            EXPECT_EQ(states(), want);
            EXPECT_EQ(scene->findAny("playBook")->activeSelf(), std::string(c.op) != "closePlayBook");
        }
    }
}

// The operation reads globalScript::formation and opens the plays window whose name matches. A
// value that matches nothing must leave the nine plays windows closed while their common frame
// still opens.
TEST_F(Playbook, ThePlaysWindowFollowsTheFormationName) {
    struct Case {
        std::optional<std::string> formation;
        const char* shown;  // null: only the empty frame
    };
    std::vector<Case> cases;
    // The matching cases come from the playbook's own table, so a formation added there is tested
    // too. Its field names are used here as C strings and must therefore be zero-terminated.
    for (const auto& w : playBook::playsWindows())
        cases.push_back({std::string(w.formation), w.field.data()});
    cases.push_back({"34", nullptr});  // a front's name
    cases.push_back({"", nullptr});
    cases.push_back({std::nullopt, nullptr});
    cases.push_back({"irt", nullptr});  // names compare exactly
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formation.value_or("(absent)"));
        // Starting from all shown means the windows of the other formations must actually be
        // closed by the call.
        setAll(true);
        // The formation has to be set before the call, which takes it from the global state rather
        // than from an argument.
        globalScript::formation = c.formation;
        call("openPlaybookOffensePlays");
        EXPECT_TRUE(window("windowOffensePlays").activeSelf());
        EXPECT_FALSE(window("windowOffenseFormations").activeSelf());
        // The null test comes first because comparing a std::string with a null pointer is
        // undefined.
        for (const std::string& w : kPlaysWindows)
            EXPECT_EQ(window(w).activeSelf(), c.shown && w == c.shown) << w;
        EXPECT_TRUE(window("windowDefense").activeSelf()) << "other groups are left alone";
    }
}

// Collects the playCalls bindings under each window and compares them with the calls that belong
// there. The plays windows are then checked against the play catalogue.
TEST_F(Playbook, EachWindowHoldsTheCallsOfItsSituation) {
    auto calls = [&](const char* w) {
        std::set<std::string> s;
        // The prefix "playCalls." is 10 characters long, so "playCalls.punt" becomes "punt".
        // Buttons bound to another class, such as those that open or close windows, are passed
        // over.
        for (const std::string& b : bindings(window(w)))
            if (b.rfind("playCalls.", 0) == 0) s.insert(b.substr(10));
        return s;
    };
    // Punt and field goal sit beside the nine formations, because they are chosen in place of one.
    EXPECT_EQ(calls("windowOffenseFormations"),
              (std::set<std::string>{"formationIRt", "formationSplitLt", "formationEmpty", "formationSpread",
                                     "formationTrips", "formationTwins", "formationPowerILt",
                                     "formationShotgun", "formationMotion", "punt", "fieldGoal"}));
    EXPECT_EQ(calls("windowDefenseFormations"),
              (std::set<std::string>{"front34", "front43", "front61", "frontBear", "front3manRush",
                                     "frontGoaline", "frontOverloadRt"}));
    EXPECT_EQ(calls("windowDefensePlays"), (std::set<std::string>{"cov1", "cov2", "cov3", "cov4", "edgeTwist",
                                                                  "allOutBlitz", "zoneBlitz"}));
    EXPECT_EQ(calls("windowKickReturn"),
              (std::set<std::string>{"kickReturnLeft", "kickReturnMiddle", "kickReturnRight",
                                     "kickReturnWallLeft", "kickReturnWallRight", "kickReturnCrossBlocks"}));
    EXPECT_EQ(calls("windowKickOff"), (std::set<std::string>{"kickOff", "kickOffLt", "kickOffOnsideKick"}));
    EXPECT_EQ(calls("windowExtraPoint"), (std::set<std::string>{"extraPointKick", "conversionAttempt"}));
    EXPECT_EQ(calls("windowExtraPointVisitors"), (std::set<std::string>{"fgBlock"}));

    // All 54 plays reachable, each once, in the window of the formation it is drawn in.
    std::map<std::string, std::string> whereListed;
    for (const auto& w : playBook::playsWindows())
        for (const std::string& c : calls(w.field.data())) {
            // calls() returns a set, so what this count detects is a play that appears in the
            // windows of two formations.
            EXPECT_EQ(whereListed.count(c), 0u) << c << " listed twice";
            whereListed[c] = std::string(w.formation);
        }
    EXPECT_EQ(whereListed.size(), 54u);
    // A play found in no window gets an empty string from operator[], which then differs from its
    // window name, so a missing play is reported by its operation.
    for (const auto& p : playcalling::plays()) EXPECT_EQ(whereListed[std::string(p.op)], p.window) << p.op;
}

// A binding is plain text, so a misspelt one would still compile. This test looks up each binding
// under the playbook, including those in windows that are hidden.
TEST_F(Playbook, EveryButtonReachesAnOperation) {
    // Resolved as a press resolves it: the class on the button's target.
    std::vector<platform::Button*> buttons;
    std::vector<platform::SceneObject*> stack{scene->findAny("playBook")};
    while (!stack.empty()) {
        platform::SceneObject* o = stack.back();
        stack.pop_back();
        if (auto* b = o->get<platform::Button>()) buttons.push_back(b);
        for (auto* c : o->children()) stack.push_back(c);
    }
    // Keeps the loop below from passing on an empty list if the walk found no buttons.
    EXPECT_GT(buttons.size(), 100u);
    for (platform::Button* b : buttons) {
        // The text before the first dot is the class and the rest is the operation:
        // "playCalls.punt" splits into "playCalls" and "punt".
        const auto dot = b->binding.find('.');
        ASSERT_NE(dot, std::string::npos) << b->binding;
        ASSERT_TRUE(b->target) << b->binding;
        // The class must be present on the button's target object; existing elsewhere in the scene
        // is not enough.
        platform::Component* c = b->target->getByClass(b->binding.substr(0, dot));
        ASSERT_NE(c, nullptr) << b->binding;
        const platform::OpInfo* op = c->classInfo().findOp(b->binding.substr(dot + 1));
        ASSERT_NE(op, nullptr) << b->binding;
        // A press has no arguments to give, so an operation that expects some could not be run
        // from a button.
        EXPECT_TRUE(op->params.empty()) << b->binding;
    }
}

// Goes through real button presses rather than operations called by name, so the binding, its
// target and the link from playCalls back to the playbook are tested together.
TEST_F(Playbook, PressingAFormationButtonOpensItsPlays) {
    scene->findAny("playBook")->setActive(true);
    globalScript::lineOfScrimmage = 40.0f;
    call("openPlaybookOffense");
    ASSERT_TRUE(scene->findAny("button_formationTwins")->get<platform::Button>()->press());
    // value_or turns an absent formation into a failed comparison instead of an exception.
    EXPECT_EQ(globalScript::formation.value_or(""), "twins");
    // activeInHierarchy also needs each parent to be shown, which is why the playbook and its
    // offense window are opened before the press.
    EXPECT_TRUE(window("windowTwinsPlays").activeInHierarchy());
    EXPECT_FALSE(window("windowOffenseFormations").activeSelf());
    // Back returns to the formations.
    ASSERT_TRUE(scene->findAny("windowTwinsPlaysBack")->get<platform::Button>()->press());
    EXPECT_TRUE(window("windowOffenseFormations").activeInHierarchy());
}

// Diagrams are made when needed: after the window is opened and one frame has run, its buttons
// have pictures, while those of another formation's window have none.
TEST_F(Playbook, ButtonsShowTheirDiagramOnceShown) {
    scene->findAny("playBook")->setActive(true);
    globalScript::formation = "IRt";
    call("openPlaybookOffense");
    call("openPlaybookOffensePlays");
    // The pictures are looked for after a frame has been stepped, not straight after the window
    // opens.
    engine.stepFrame();
    // Counts the plays that passed the window filter, so that a renamed window cannot make the
    // loop pass by skipping every row.
    int drawn = 0;
    for (const auto& p : playcalling::plays()) {
        if (p.window != "IRt") continue;
        platform::SceneObject* pic = scene->findAny("diagram_" + std::string(p.op));
        ASSERT_NE(pic, nullptr) << p.op;
        const auto& sprite = pic->get<platform::Image>()->sprite;
        ASSERT_TRUE(sprite) << p.op;
        // Four bytes are stored per pixel, so a picture of 100 by 50 would need 20000.
        EXPECT_EQ(sprite->pixels().size(), static_cast<std::size_t>(sprite->width * sprite->height * 4));
        ++drawn;
    }
    EXPECT_GT(drawn, 0);
    // A window not yet shown has not been drawn.
    EXPECT_FALSE(scene->findAny("diagram_pass54")->get<platform::Image>()->sprite);
}

// Follows one formation button through shown, hidden, shown again and closed with the whole
// playbook. The picture must be released each time it is hidden and come back the same.
TEST_F(Playbook, AClosedWindowLetsGoOfItsDiagramsAndDrawsThemAgainWhenShown) {
    scene->findAny("playBook")->setActive(true);
    call("openPlaybookOffense");
    engine.stepFrame();
    platform::Image* pic = scene->findAny("diagram_formationTwins")->get<platform::Image>();
    ASSERT_TRUE(pic->sprite);
    // The tint is kept so that the redrawn button can be compared with its first appearance.
    const glm::vec4 painted = pic->color;
    // A weak pointer does not keep the texture alive, so expired() proves that the last owner has
    // let go of it, not merely that this image has.
    std::weak_ptr<platform::Texture> first = pic->sprite;
    // The plays window replaces the formations: their pictures go.
    globalScript::formation = "twins";
    call("openPlaybookOffensePlays");
    // Checked before the next frame: hiding the window releases the picture at once.
    EXPECT_FALSE(pic->sprite);
    EXPECT_TRUE(first.expired());
    engine.stepFrame();
    EXPECT_FALSE(pic->sprite);  // hidden windows draw nothing
    call("openPlaybookOffense");
    engine.stepFrame();
    ASSERT_TRUE(pic->sprite);
    // The texture's path is "diagram:" followed by the call name, which shows that the button got
    // its own picture back.
    EXPECT_EQ(pic->sprite->path, "diagram:formationTwins");
    EXPECT_EQ(pic->color, painted);
    // Closing the whole playbook reaches the buttons inside it too.
    call("closePlayBook");
    // closePlayBook hides objects above this button and leaves the formations window's own flag
    // alone, so the release has to follow from a parent being hidden.
    EXPECT_FALSE(pic->sprite);
}

// Works on copies of catalogue rows, so the edits do not reach the shared tables or other tests.
TEST(PlaybookDiagrams, ComeFromTheTableRows) {
    // Moving a receiver in a formation row moves his dot; giving a receiver
    // another route changes his path.
    playcalling::FormationRow row = *playcalling::findFormation("formationIRt");
    const auto before = playcalling::formationDiagram(row);
    // The row's backs have their own numbering, in which WR1 is index 3. The diagram's players are
    // indexed by the position constants instead.
    row.backs[3].x += 4.0f;  // WR1
    const auto after = playcalling::formationDiagram(row);
    ASSERT_EQ(before.players.size(), 11u);
    EXPECT_GT(after.players[playcalling::WR1].at.x, before.players[playcalling::WR1].at.x);
    // The other ten dots must stay exactly where they were, so moving one receiver may not shift
    // or rescale the rest.
    for (std::size_t i = 0; i < 11; ++i)
        if (i != playcalling::WR1) EXPECT_EQ(after.players[i].at, before.players[i].at) << i;

    playcalling::PlayRow play = *playcalling::findPlay("pass54");
    const auto curl = playcalling::playDiagram(play);
    play.names[playcalling::WR3] = "go";
    const auto go = playcalling::playDiagram(play);
    // A new route replaces the old path rather than adding one: the number of strokes stays the
    // same while their shapes differ.
    EXPECT_EQ(curl.strokes.size(), go.strokes.size());
    EXPECT_NE(curl.strokes, go.strokes);
}

// Looks up a diagram for each formation, play and coverage, so a new table row without one fails
// here by name.
TEST(PlaybookDiagrams, EveryCallHasOne) {
    for (const auto& f : playcalling::formations()) EXPECT_TRUE(playcalling::diagramFor(f.op)) << f.op;
    for (const auto& p : playcalling::plays()) {
        auto d = playcalling::diagramFor(p.op);
        ASSERT_TRUE(d) << p.op;
        EXPECT_EQ(d->players.size(), 11u) << p.op;
        // Every player but the returners and holders draws a path.
        EXPECT_GE(d->strokes.size(), 9u) << p.op;
        // A pass play must show at least two rings, so at most one of its three circles may be
        // missing from the picture.
        if (p.pass) EXPECT_GE(d->rings.size(), 2u) << p.op;
    }
    for (const auto& c : playcalling::coverages()) EXPECT_TRUE(playcalling::diagramFor(c.op)) << c.op;
    // An unknown call gives an empty result rather than a blank picture or an exception.
    EXPECT_FALSE(playcalling::diagramFor("noSuchCall"));
}

// The two-point choice: the offense set at the line, the goal line ahead of
// it and the carry over it.
TEST(PlaybookDiagrams, TheTwoPointChoiceShowsTheOffenseTakingTheBallOverTheGoalLine) {
    auto d = playcalling::diagramFor("conversionAttempt");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->players.size(), 11u);
    // The count is asserted because the next lines index both strokes: first the goal line, then
    // the carry.
    ASSERT_EQ(d->strokes.size(), 2u);
    const auto& goal = d->strokes[0];
    const auto& carry = d->strokes[1];
    EXPECT_NEAR(goal.points.front().y, goal.points.back().y, 1e-4f) << "the goal line runs across";
    // A larger y is further upfield in a diagram, so ahead means greater than lineY.
    EXPECT_GT(goal.points.front().y, d->lineY) << "ahead of the line of scrimmage";
    EXPECT_EQ(carry.end, playcalling::DiagramStroke::End::Arrow);
    // Start below and end above the goal line's height together prove that the carry crosses it.
    EXPECT_LT(carry.points.front().y, goal.points.front().y);
    EXPECT_GT(carry.points.back().y, goal.points.front().y) << "the carry ends beyond the goal line";
    for (const auto& p : d->players) {
        EXPECT_LT(p.at.y, goal.points.front().y) << "every player short of the goal line";
        // Across the picture, positions run from 0 to 1, so these bounds keep each dot inside the
        // frame.
        EXPECT_GE(p.at.x, 0.0f);
        EXPECT_LE(p.at.x, 1.0f);
    }
    EXPECT_NE(d->strokes, playcalling::diagramFor("extraPointKick")->strokes);
}

// Compares the two ways to get a diagram: the shared one that fittedDiagram hands out and the
// separate copy from diagramFor. One play, one front and one kick stand for the different kinds of
// call.
TEST(PlaybookDiagrams, SharedDiagramDrawsAsItsCopy) {
    // The fitted diagram a window shares draws the picture a copy of it draws,
    // and one name always gives the same diagram.
    for (const char* call : {"pass99Go", "front43", "extraPointKick"}) {
        SCOPED_TRACE(call);
        auto shared = playcalling::fittedDiagram(call);
        ASSERT_TRUE(shared);
        // This compares pointers, so the second request must return the same object and not just
        // an equal one.
        EXPECT_EQ(shared, playcalling::fittedDiagram(call));
        const auto copy = playcalling::diagramFor(call);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->strokes, shared->strokes);
        // The two textures get different names, which must have no effect on their pixels.
        auto fromShared = playcalling::renderDiagram(shared, 128, 96, "a");
        auto fromCopy = playcalling::renderDiagram(*copy, 128, 96, "b");
        EXPECT_EQ(fromShared->pixels(), fromCopy->pixels());
    }
    EXPECT_FALSE(playcalling::fittedDiagram("noSuchCall"));
}

// Sorts the pixels of one picture into three colour groups and asks for a minimum of each, so
// small changes in line width or smoothing do not break the test.
TEST(PlaybookDiagrams, RasterIsOpaqueAndKeepsItsInksApart) {
    // A pass play on a field: the route ink, the offense's dots and the field
    // green must all be present in the picture.
    auto tex = playcalling::renderDiagram(*playcalling::diagramFor("pass99Go"), 256, 192, "t");
    ASSERT_EQ(tex->width, 256);
    ASSERT_EQ(tex->height, 192);
    // This must stay ahead of the call to pixels(), which does the drawing and would fill the
    // buffer.
    EXPECT_TRUE(tex->rgba.empty()) << "drawn only when first shown";
    int yellow = 0, white = 0, green = 0;
    const std::vector<unsigned char>& px = tex->pixels();
    ASSERT_EQ(px.size(), 256u * 192u * 4u);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        const int r = px[i], g = px[i + 1], b = px[i + 2];
        EXPECT_EQ(px[i + 3], 255);
        // The blue limit separates yellow from white: 255, 220, 40 counts as yellow and 255, 255,
        // 255 as white. A pixel such as 40, 120, 50 is green, since 120 exceeds both others by
        // more than 40. Blended edge pixels may fall in no group.
        if (r > 230 && g > 190 && b < 80)
            ++yellow;
        else if (r > 230 && g > 230 && b > 230)
            ++white;
        else if (g > r + 40 && g > b + 40)
            ++green;
    }
    EXPECT_GT(yellow, 300);
    EXPECT_GT(white, 200);
    // The field has to cover more than half of the picture, which is 24576 of its 49152 pixels.
    EXPECT_GT(green, 256 * 192 / 2);
}

// A pass play's target rings carry the letters of the controls that throw
// there, WR1 to X, WR2 to Y, WR3 to Z, and the letters are drawn beside them.
TEST(PlaybookDiagrams, PassTargetsCarryTheirControlsLetters) {
    int letters = 0;
    for (const auto& p : playcalling::plays()) {
        if (!p.pass) continue;
        auto d = playcalling::diagramFor(p.op);
        ASSERT_TRUE(d) << p.op;
        // Gathers the letters in ring order, taking rings in the target ink and leaving out any
        // other kind.
        std::string seen;
        for (const auto& r : d->rings)
            if (r.ink == playcalling::Ink::Target) seen += r.letter;
        // A circle off the picture is left out, never a letter given twice or out of order.
        EXPECT_FALSE(seen.empty()) << p.op;
        // find accepts unbroken runs such as "X", "YZ" or "XYZ". "XZ", where the middle circle is
        // off the picture, has to be allowed separately, while "YX" and "XX" fail. An empty string
        // would be found too, hence the check before this one.
        EXPECT_TRUE(std::string("XYZ").find(seen) != std::string::npos || seen == "XZ")
            << p.op << " " << seen;
        letters += int(seen.size());
    }
    EXPECT_GT(letters, 0);

    // The letters add target ink to the picture beside the rings.
    auto withLetters = *playcalling::diagramFor("pass99Go");
    auto without = withLetters;
    // A zero letter draws nothing, so the two pictures differ in the letters alone.
    for (auto& r : without.rings) r.letter = 0;
    // Uses the same limits for yellow as the raster test above.
    auto yellowPixels = [](const playcalling::Diagram& d) {
        auto tex = playcalling::renderDiagram(d, 256, 192, "t");
        const std::vector<unsigned char>& px = tex->pixels();
        int n = 0;
        for (std::size_t i = 0; i < px.size(); i += 4)
            if (px[i] > 230 && px[i + 1] > 190 && px[i + 2] < 80) ++n;
        return n;
    };
    // The margin of 40 pixels asks for letters of visible size, not a few stray pixels.
    EXPECT_GT(yellowPixels(withLetters), yellowPixels(without) + 40);
}
