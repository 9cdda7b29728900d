// What the player reads during a match: the callout of every result, the
// situation label, the extra statistics, the lines across the field, the
// edge pointer and the first-time tips. The callouts and the label are
// checked as a table of scripted sessions on the real "Stadium" scene.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "bots/bots.h"
#include "bots/session.h"
#include "match/ballPointer.h"
#include "match/gameScript.h"
#include "match/playWatch.h"
#include "match/resultCallout.h"
#include "match/statsAdditions.h"
#include "match/tips.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "playcalling/callTables.h"
#include "playcalling/displayNames.h"
#include "playcalling/playBook.h"
#include "scenes/registry.h"
#include "state/globalScript.h"
#include "tools/sim/downs.h"
#include "tools/sim/script.h"
#include "tools/sim/sim.h"

using namespace platform;
using G = globalScript;

namespace {

// Base of the scripted tests: one engine on the real assets serves every script a test runs, while
// the match state sits in static members of globalScript that outlive the engine. A test that runs
// several scripts therefore has to restore that state itself between them, and stored settings
// carry over from one script to the next.
struct StadiumScripts : ::testing::Test {
    // assetDesc is static because it runs while this member is being initialised, before the rest
    // of the fixture exists.
    Engine engine{assetDesc()};
    static EngineDesc assetDesc() {
        EngineDesc d;
        d.assetRoot = GRIDIRON_ASSET_DIR;
        return d;
    }
    // The state is restored before anything is registered, so a test doesn't begin from what an
    // earlier one in the same process left in the static fields.
    void SetUp() override {
        globalScript::restoreStartValues();
        engine.log().echo = false;
        scenes::registerAll(engine);
    }
    // The same static fields are put back once more at the end, for tests in this process that
    // don't use the fixture.
    void TearDown() override { globalScript::restoreStartValues(); }
    // Exit code of the session; failures go to `err`.
    int run(const std::string& text, std::string& err) {
        // `out` is captured and dropped, so what a test sees is the exit code and the text in
        // `err`. Each call builds a fresh runner, but on the shared engine. A code of 0 is what
        // the tests take as success.
        std::ostringstream out, e;
        gridiron::sim::ScriptRunner runner(engine, out, e);
        int code = runner.run(text, "case.gs");
        err = e.str();
        return code;
    }
};

// --- Script pieces --------------------------------------------------------------------------

// The user's offense lined up at `los` on `down`, the ball snapped.
std::string userSnap(float los, float lineToGain, int down, const std::string& extra = "") {
    // Writes the lines in the order the script runs them. The kick return flag is cleared first
    // because the start values leave the match on the opening kick return. `extra` comes after the
    // huddle call and before the unpausing, so a flag such as passPlay is already set when the
    // ball is snapped. The last frame lets the scene run once with the ball in play, before a case
    // writes its result. `extra` must end with a newline, or it would join the next command.
    std::ostringstream s;
    s << "set globalScript.kickReturn false\n"
      << "set globalScript.lineOfScrimmage " << los << "\n"
      << "set globalScript.lineToGain " << lineToGain << "\n"
      << "set globalScript.down " << down << "\n"
      << "call gameScript.huddlePlayerOffense " << los << "\n"
      << extra << "set globalScript.gamePaused false\n"
      << "set globalScript.startingYardage " << los << "\n"
      << "set globalScript.ballSnapped true\n"
      << "frames 1\n";
    return s.str();
}

// The computer's offense lined up at `los`, the ball snapped.
std::string computerSnap(float los, float lineToGain, int down) {
    // The computer attacks toward z 0, so its line to gain is a smaller number than its spot: from
    // 60 it needs 50. changeToDefense runs before the line to gain and the down are written, so
    // the case's own values stand whatever that call sets.
    std::ostringstream s;
    s << "set globalScript.kickReturn false\n"
      << "set globalScript.lineOfScrimmage " << los << "\n"
      << "call gameScript.changeToDefense\n"
      << "set globalScript.lineToGain " << lineToGain << "\n"
      << "set globalScript.down " << down << "\n"
      << "set globalScript.gamePaused false\n"
      << "set globalScript.startingYardage " << los << "\n"
      << "set globalScript.ballSnapped true\n"
      << "frames 1\n";
    return s.str();
}

// `carrier` downed at z, as his run reports it.
std::string downedAt(const std::string& carrier, float z) {
    // Moves the carrier, names him as ballCarrier and makes z the new line of scrimmage before the
    // tackle flag goes up, so the spot is in place when the frames run. Yards come from the old
    // and new spot: a snap at 35 and z 47.2 give 12.2, called as +12. It needs a snapped play
    // before it, from userSnap, computerSnap or a kick.
    std::ostringstream s;
    s << "set " << carrier << ".position 0 0 " << z << "\n"
      << "set gameScript.ballCarrier \"" << carrier << "\"\n"
      << "set globalScript.lineOfScrimmage " << z << "\n"
      << "set globalScript.ballSnapped false\n"
      << "set globalScript.gameTackled true\n"
      << "frames 2\n";
    return s.str();
}

// One scripted play and what the player should read after it. `callout` and `label` are pasted
// into expect lines between quotes. `more` may be left out of a row; it is then empty and adds
// nothing, otherwise it holds whole script lines, each ending with a newline.
struct ResultCase {
    const char* name;
    std::string play;     // from the loaded scene to the settled result
    const char* callout;  // resultCallout.text
    const char* label;    // situationLabel.text after the result
    std::string more;     // further expectations
};

}  // namespace

// Calls classifyPlay and calloutText on two hand-made snapshots with no engine or scene, so the
// rounding at the edge between a sack and no gain is checked apart from the scripts.
TEST(Callouts, APassPlayIsASackOnlyWhenItLosesAWholeYard) {
    // The user's quarterback downed with the ball near the line of 35: the
    // loss is rounded half to even before it is called.
    const std::pair<float, const char*> cases[] = {
        {35.0f, "No gain"},  {34.6f, "No gain"},  {34.5f, "No gain"},
        {34.4f, "Sack, -1"}, {33.5f, "Sack, -2"}, {35.4f, "No gain"},
    };
    // 34.5 is a loss of 0.5, which rounds to the even 0 and reads as no gain; 34.4 loses 0.6 and
    // rounds to -1, a sack; 33.5 loses 1.5 and rounds to the even -2. The loop variable downedAt
    // hides the script helper of the same name here.
    for (auto [downedAt, text] : cases) {
        matchSnapshot atSnap;
        atSnap.lineOfScrimmage = 35.0f;
        atSnap.lineToGain = 45.0f;
        atSnap.down = 2;
        atSnap.passPlay = true;
        // Copied from the snapshot at the snap, so the two differ in nothing but the down and the
        // spot set below.
        matchSnapshot now = atSnap;
        now.down = 3;
        now.lineOfScrimmage = downedAt;
        EXPECT_EQ(calloutText(classifyPlay(atSnap, now, false)), text) << downedAt;
    }
}

// Each row becomes one complete session on a freshly loaded scene. The callout is checked for its
// text and for being given once, the label for the spot after the play.
TEST_F(StadiumScripts, EveryResultHasItsCalloutAndTheLabelNamesTheNextSpot) {
    // Spots run from 0 at the user's goal line to 100 at the computer's, and the label keeps the
    // user's point of view on defense too: 54 reads as opp 46 because 100 - 54 is 46, and 38 as
    // own 38. The user's yards are new spot minus old, the computer's old minus new: 60 to 38 is
    // 22, past the line at 50 and so a first down. In the safety by the user's defense, 95 to
    // 100.5 is a loss of 5.5, which half to even makes -6 yards allowed.
    const ResultCase cases[] = {
        {"first down", userSnap(35, 45, 1) + downedAt("playerTB", 47.2f), "First down, +12",
         "Ball on own 47"},
        {"short gain", userSnap(35, 45, 1) + downedAt("playerTB", 39.4f), "Gain of 4", "Ball on own 39",
         "expect scoreboardDistance.text == \"6\"\n"},
        {"no gain", userSnap(60, 70, 2) + downedAt("playerTB", 60.2f), "No gain", "Ball on opp 40"},
        {"loss", userSnap(35, 45, 1) + downedAt("playerTB", 33.0f), "Loss of 2", "Ball on own 33"},
        {"sack", userSnap(35, 45, 2, "set globalScript.passPlay true\n") + downedAt("playerQB", 29.0f),
         "Sack, -6", "Ball on own 29"},
        {"pass play stopped at the line",
         userSnap(35, 45, 2, "set globalScript.passPlay true\n") + downedAt("playerQB", 35.0f), "No gain",
         "Ball on own 35"},
        {"scramble for a gain on a pass play",
         userSnap(35, 45, 2, "set globalScript.passPlay true\n") + downedAt("playerQB", 38.0f), "Gain of 3",
         "Ball on own 38"},
        {"incomplete",
         userSnap(35, 45, 1, "set globalScript.passPlay true\n") +
             "set globalScript.statsPassAttempts 1\ncall gameScript.incompletePass\nframes 1\n",
         "Incomplete", "Ball on own 35", "expect globalScript.down == 2\n"},
        {"turnover on downs", userSnap(35, 45, 4) + downedAt("playerTB", 40.0f), "Turnover on downs",
         "Ball on own 40", "expect globalScript.onOffense == false\n"},
        {"touchdown",
         userSnap(80, 90, 1) +
             "set globalScript.touchdown true\nset globalScript.ballSnapped true\nframes 2\n",
         "Touchdown", "Chiefs score",
         "expect globalScript.scoreHome == 6\nexpect scoreboardDown.text == \"Touchdown\"\n"},
        {"safety against the user", userSnap(5, 15, 1) + downedAt("playerTB", -0.5f), "Safety", "",
         "expect scoreboardDown.text == \"Safety\"\nexpect globalScript.scoreVisitor == 2\nexpect "
         "globalScript.statsSafeties == 0\n"},
        {"kick return",
         "set globalScript.lineOfScrimmage 65\nset globalScript.gamePaused false\n"
         "set globalScript.ballSnapped true\nframes 1\n" +
             downedAt("playerTB", 28.0f),
         "Return to own 28", "Ball on own 28",
         "expect scoreboardDown.text == \"1st &\"\nexpect scoreboardDistance.text == \"10\"\n"},
        {"touchback on a kick return",
         "set globalScript.lineOfScrimmage 65\nset globalScript.gamePaused false\n"
         "set globalScript.ballSnapped true\nframes 1\n" +
             downedAt("playerTB", 25.0f),
         "Touchback", "Ball on own 25"},
        {"two-point try stopped",
         userSnap(97, 107, 1, "set globalScript.conversionAttempt true\n") + downedAt("playerTB", 99.0f),
         "Two-point try failed", "Chiefs ball",
         "expect scoreboardDown.text == \"Two-point try\"\nexpect scoreboardDistance.text == \"\"\n"},
        // The user's defense.
        {"computer gain", computerSnap(60, 50, 1) + downedAt("computerTB", 54.0f), "Gain of 6",
         "Ball on opp 46", "expect globalScript.statsYardsAllowed == 6\n"},
        {"computer first down", computerSnap(60, 50, 2) + downedAt("computerTB", 38.0f), "First down, +22",
         "Ball on own 38", "expect globalScript.statsYardsAllowed == 22\n"},
        {"computer stopped on fourth down", computerSnap(30, 20, 4) + downedAt("computerTB", 27.0f),
         "Turnover on downs", "Ball on own 27",
         "expect globalScript.onOffense == true\nexpect globalScript.statsYardsAllowed == 3\n"},
        {"safety by the user's defense", computerSnap(95, 85, 1) + downedAt("computerTB", 100.5f), "Safety",
         "",
         "expect globalScript.scoreHome == 2\nexpect globalScript.statsSafeties == 1\n"
         // The stats window shows what it counts.
         "call buttonStats.press\nframes 1\nexpect statsSafeties.text == \"1\"\n"
         "expect statsYardsAllowed.text == \"-6\"\ncall windowStatsClose.press\n"},
        {"interception", computerSnap(50, 40, 2) + "call gameScript.interception\nframes 1\n", "Interception",
         "Ball on 50", "expect globalScript.statsInterceptions == 1\n"},
        {"fumble",
         computerSnap(50, 40, 2) +
             "set globalScript.lineOfScrimmage 44\ncall gameScript.fumbleBall\nframes 1\n",
         "Fumble", "Ball on own 44"},
        {"computer touchdown",
         computerSnap(8, 0, 1) +
             "set globalScript.touchdown true\nset globalScript.ballSnapped true\nframes 2\n",
         "Touchdown", "Buccaneers score", "expect globalScript.statsYardsAllowed == 8\n"},
        // Extra points are read from the kick's flight.
        {"extra point good",
         "set globalScript.kickReturn false\nset globalScript.extraPoint true\n"
         "set globalScript.extraPointKicked true\nframes 1\n"
         "set globalScript.scoreHome 7\nset globalScript.extraPointKicked false\nframes 1\n",
         "Extra point good", "Chiefs ball"},
        {"extra point no good",
         "set globalScript.kickReturn false\nset globalScript.extraPoint true\n"
         "set globalScript.extraPointKicked true\nframes 1\n"
         "set globalScript.extraPointKicked false\nframes 1\n",
         "Extra point no good", "Chiefs ball"},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is loaded again by each script, but the static match state would carry the
        // score, down and statistics of the last row into this one.
        globalScript::restoreStartValues();
        // The first expectation proves the callout is hidden before the play, so what is seen
        // afterwards belongs to it. The row's own expectations come before the wait, while the
        // result is fresh. The count is read again after three seconds, since a callout that came
        // and went in between would not show in `shown`.
        std::string script =
            "scene Stadium\nexpect resultCallout.shown == false\n" + c.play +
            "expect resultCallout.shown == true\n"
            "expect resultCallout.count == 1\n"
            "expect resultCallout.text == \"" +
            c.callout + "\"\nexpect situationLabel.text == \"" + c.label + "\"\n" + c.more +
            // Gone after a while, and no second callout for the same play.
            "seconds 3\nexpect resultCallout.shown == false\nexpect resultCallout.count == 1\n";
        std::string err;
        EXPECT_EQ(run(script, err), 0) << err;
    }
}

// The scoreboard's down and distance and the label beside it read as one
// line: the down and distance only on a scrimmage down, the kick or try named
// in their place otherwise, and the label never saying either again.
TEST_F(StadiumScripts, TheSituationLineNamesTheDownOrTheKindOfPlayAndTheSpot) {
    // `setup` is script text run straight after the scene loads; the other three are the exact
    // texts expected. An empty `distance` means the field must be blank, not that it goes
    // unchecked.
    struct Case {
        const char* setup;
        const char* down;
        const char* distance;
        const char* label;
    };
    // All rows but the first clear kickReturn, because the start state is the opening kick return
    // that the first row checks. Goal replaces the distance once the line to gain reaches 100 for
    // the user or falls to 0 or below for the computer: 102, 100 and -3 show it, while 99.5 from
    // 88 is 11.5 yards and reads 12. Spots are rounded before the side is chosen: 49.5 becomes 50
    // and belongs to neither half, 48.5 becomes 48, and 77.5 becomes 78, which is opp 22.
    const Case cases[] = {
        // Before the first series: the opening kick return.
        {"", "Kick return", "", "Buccaneers kick off"},
        {"set globalScript.kickReturn false\nset globalScript.kickOff true\nset globalScript.lineOfScrimmage "
         "35\n",
         "Kick-off", "", "Chiefs kick off"},
        {"set globalScript.kickReturn false\nset globalScript.extraPoint true\nset "
         "globalScript.lineOfScrimmage 97\n",
         "Extra point", "", "Chiefs ball"},
        // A kick in flight names the try though nothing else has set it.
        {"set globalScript.kickReturn false\nset globalScript.down 1\nset globalScript.lineOfScrimmage 97\n"
         "set globalScript.extraPointKicked true\n",
         "Extra point", "", "Chiefs ball"},
        // A stale down from the last series does not show through a try.
        {"set globalScript.kickReturn false\nset globalScript.conversionAttempt true\n"
         "set globalScript.lineOfScrimmage 97\nset globalScript.down 3\nset globalScript.lineToGain 107\n",
         "Two-point try", "", "Chiefs ball"},
        {"set globalScript.kickReturn false\nset globalScript.onOffense false\nset globalScript.extraPoint "
         "true\n"
         "set globalScript.down 3\nset globalScript.lineOfScrimmage 3\n",
         "Extra point", "", "Buccaneers ball"},
        {"set globalScript.kickReturn false\nset globalScript.down 2\nset globalScript.touchdown true\n",
         "Touchdown", "", "Chiefs score"},
        // Goal to go: the line to gain on or past the goal line.
        {"set globalScript.kickReturn false\nset globalScript.down 1\nset globalScript.lineOfScrimmage 92\n"
         "set globalScript.lineToGain 102\n",
         "1st &", "Goal", "Ball on opp 8"},
        {"set globalScript.kickReturn false\nset globalScript.down 3\nset globalScript.lineOfScrimmage 96\n"
         "set globalScript.lineToGain 100\n",
         "3rd &", "Goal", "Ball on opp 4"},
        {"set globalScript.kickReturn false\nset globalScript.down 2\nset globalScript.lineOfScrimmage 88\n"
         "set globalScript.lineToGain 99.5\n",
         "2nd &", "12", "Ball on opp 12"},
        {"set globalScript.kickReturn false\nset globalScript.onOffense false\nset globalScript.down 1\n"
         "set globalScript.lineOfScrimmage 7\nset globalScript.lineToGain -3\n",
         "1st &", "Goal", "Ball on own 7"},
        {"set globalScript.kickReturn false\nset globalScript.onOffense false\nset globalScript.down 4\n"
         "set globalScript.lineOfScrimmage 40\nset globalScript.lineToGain 33\n",
         "4th &", "7", "Ball on own 40"},
        // Field positions on both halves, yards rounded half to even as the distance is.
        {"set globalScript.kickReturn false\nset globalScript.down 1\nset globalScript.lineOfScrimmage 35\n"
         "set globalScript.lineToGain 45\n",
         "1st &", "10", "Ball on own 35"},
        {"set globalScript.kickReturn false\nset globalScript.down 1\nset globalScript.lineOfScrimmage 78\n"
         "set globalScript.lineToGain 88\n",
         "1st &", "10", "Ball on opp 22"},
        {"set globalScript.kickReturn false\nset globalScript.down 1\nset globalScript.lineOfScrimmage 50.4\n"
         "set globalScript.lineToGain 60.4\n",
         "1st &", "10", "Ball on 50"},
        {"set globalScript.kickReturn false\nset globalScript.down 1\nset globalScript.lineOfScrimmage 49.5\n"
         "set globalScript.lineToGain 59.5\n",
         "1st &", "10", "Ball on 50"},
        {"set globalScript.kickReturn false\nset globalScript.down 1\nset globalScript.lineOfScrimmage 48.5\n"
         "set globalScript.lineToGain 58.5\n",
         "1st &", "10", "Ball on own 48"},
        {"set globalScript.kickReturn false\nset globalScript.down 1\nset globalScript.lineOfScrimmage 77.5\n"
         "set globalScript.lineToGain 87.5\n",
         "1st &", "10", "Ball on opp 22"},
        {"set globalScript.kickReturn false\nset globalScript.down 1\nset globalScript.lineOfScrimmage 2.6\n"
         "set globalScript.lineToGain 12.6\n",
         "1st &", "10", "Ball on own 3"},
    };
    for (const Case& c : cases) {
        // Several rows share the same down text, so the trace carries the label as well to tell
        // them apart.
        SCOPED_TRACE(std::string(c.down) + " " + c.label);
        // Rows set just the fields they need, so the rest must come from the start values and not
        // from the row before.
        globalScript::restoreStartValues();
        std::string err;
        // One frame is enough for the texts to follow the state. `setup` ends with a newline or is
        // empty, which keeps the frames command on a line of its own.
        EXPECT_EQ(
            run(std::string("scene Stadium\n") + c.setup + "frames 1\nexpect scoreboardDown.text == \"" +
                    c.down + "\"\nexpect scoreboardDistance.text == \"" + c.distance +
                    "\"\nexpect situationLabel.text == \"" + c.label + "\"\n",
                err),
            0)
            << err;
    }
}

// A play that ends in the huddle without a result the state can name (the
// try window closing, a stalled down) calls nothing out twice.
TEST_F(StadiumScripts, AScoreIsCalledOutOnceThoughTheCelebrationRunsOn) {
    // The touchdown flag stays set while the celebration runs. Four seconds is longer than the
    // three after which the callout is gone in the results table, so a callout raised again by the
    // flag would push the count to 2.
    std::string err;
    EXPECT_EQ(run("scene Stadium\n" + userSnap(80, 90, 1) +
                      "set globalScript.touchdown true\nset globalScript.ballSnapped true\nframes 2\n"
                      "expect resultCallout.text == \"Touchdown\"\n"
                      "set globalScript.showTouchdownOffense true\nseconds 4\n"
                      "expect resultCallout.count == 1\n",
                  err),
              0)
        << err;
}

// --- The lines across the field ------------------------------------------------------------

TEST_F(StadiumScripts, TheLinesFollowTheSpotAndTheLineToGainShowsOnlyOnDowns) {
    // The first expectations hold before any play: the spot is the kick's 65, and the line to gain
    // is hidden since there is no scrimmage down yet.
    std::string err;
    // After the run from 35 to 39 the line to gain is still 45, because no first down was made,
    // and its marker stands at the same z. A line to gain of 104 is drawn at 100. Setting kickOff
    // then hides the line although lineToGain still has a value, so the kind of play decides and
    // not the number.
    EXPECT_EQ(run("scene Stadium\n"
                  "frames 1\n"
                  "expect lineOfScrimmageLine.position.z == 65\n"
                  "expect lineToGainLine.active == false\n"
                  "expect yardlinePole.position.z == 65\n" +
                      userSnap(35, 45, 1) + downedAt("playerTB", 39.0f) +
                      "frames 1\n"
                      "expect lineOfScrimmageLine.position.z == 39\n"
                      "expect lineToGainLine.active == true\n"
                      "expect lineToGainLine.position.z == 45\n"
                      "expect firstDownMarker.position.z == 45\n"
                      // Goal to go: the line stops at the goal line.
                      "set globalScript.lineToGain 104\nframes 1\n"
                      "expect lineToGainLine.position.z == 100\n"
                      "set globalScript.kickOff true\nframes 1\n"
                      "expect lineToGainLine.active == false\n",
                  err),
              0)
        << err;
}

// --- The edge pointer --------------------------------------------------------------------------

TEST(BallPointer, StandsOnTheEdgeTowardTheTarget) {
    // The view is 100 by 50 with y growing upward, and `c` is its centre, from which the direction
    // to the target is taken.
    const glm::vec2 lo{0, 0}, hi{100, 50}, c{50, 25};
    struct Case {
        // `target` may lie far outside the view; `at` is the point expected on the border.
        glm::vec2 target, at;
        // 0 is the top edge, 1 the bottom, 2 the left and 3 the right.
        int edge;
    };
    // In the last row the way from (50, 25) to (150, -75) falls as fast as it goes right. It
    // reaches y 0 after 25 units, at x 75, and would need 50 units to reach x 100, so the bottom
    // edge is the answer.
    const Case cases[] = {
        {{50, -100}, {50, 0}, 1},   // straight below
        {{50, 400}, {50, 50}, 0},   // straight above
        {{-300, 25}, {0, 25}, 2},   // left
        {{500, 25}, {100, 25}, 3},  // right
        {{150, -75}, {75, 0}, 1},   // down and to the right: meets the bottom first
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.target.x << "," << k.target.y);
        // The edge must match exactly, while the point comes out of float arithmetic and gets a
        // small tolerance.
        edgePoint e = pointerEdge(c, k.target, lo, hi);
        EXPECT_EQ(e.edge, k.edge);
        EXPECT_NEAR(e.at.x, k.at.x, 1e-3f);
        EXPECT_NEAR(e.at.y, k.at.y, 1e-3f);
    }
}

// The arrow slides along its edge off the controls there, or stays put when
// it meets none or when the whole edge is taken.
TEST(BallPointerPlace, SlidesAlongItsEdgeOffTheControls) {
    using Boxes = std::vector<std::pair<glm::vec2, glm::vec2>>;
    // `lo` and `hi` bound where the arrow may stand, already inset from a 1280 by 720 screen;
    // `arrow` and `label` are sizes, not positions.
    const glm::vec2 lo(44, 44), hi(1236, 600), arrow(32, 32), label(60, 18);
    // Two boxes, each given by its low and high corner, stacked at the right edge with a gap of 40
    // between them.
    const Boxes stats{{{1140, 568}, {1260, 612}}, {{1140, 484}, {1260, 528}}};
    struct Case {
        // Where the arrow stands before the controls are considered.
        glm::vec2 at;
        int edge;
        Boxes controls;
        // Movement is along the edge: on the right edge x stays 1236, on the bottom edge y stays
        // 44.
        glm::vec2 want;
    };
    // From 500 the arrow stands on the box that spans 484 to 528. The box above it reaches 612,
    // beyond the limit of 600, so there is no room over both, and it goes down to 452, 32 below
    // the lower box. At the bottom, 784 is 64 past the control's end at 720; the same slide to the
    // left would give 496, also within the limits, so the row fixes the side taken. In the last
    // row the control covers the edge from 44 to 600 and the arrow keeps its place.
    const Case cases[] = {
        {{1236, 300}, 3, stats, {1236, 300}},                // clear where it stands
        {{1236, 500}, 3, stats, {1236, 452}},                // below STATS and SOUND
        {{640, 44}, 1, {{{560, 0}, {720, 80}}}, {784, 44}},  // past a control at the bottom, the label too
        {{1236, 300}, 3, {{{1100, 0}, {1280, 720}}}, {1236, 300}},  // nowhere clear
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.at.x << "," << k.at.y);
        const glm::vec2 got = pointerClearOf(k.at, k.edge, lo, hi, arrow, label, k.controls);
        EXPECT_NEAR(got.x, k.want.x, 1e-3f);
        EXPECT_NEAR(got.y, k.want.y, 1e-3f);
    }
}

// On defense the camera follows playerLB2; a carrier running past him toward
// the user's goal leaves the screen at the bottom and the pointer shows him.
TEST_F(StadiumScripts, TheComputersCarrierBehindTheCameraGetsAPointerWithHisDistance) {
    // The user defends the goal at z 0, so a ball at a smaller z than playerLB2 is behind him.
    std::string err;
    // The 30 frames give the camera time to settle on LB2 at z 45 before the ball is placed. A
    // ball one yard behind him is still in view and needs no pointer. At (3, 25) it is 20 yards
    // behind along the field, or about 20.2 in a straight line, and both read 20. Pausing must
    // hide the arrow object as well as clear `shown`.
    EXPECT_EQ(run("scene Stadium\n"
                  "set globalScript.gameStarted true\nset globalScript.cameraSet true\n" +
                      computerSnap(50, 40, 1) +
                      "set playerLB2.position 0 0 45\n"
                      "frames 30\n"
                      "set FOOTBALL.position 2 1 44\n"
                      "frames 1\n"
                      "expect ballPointer.shown == false\n"
                      "set FOOTBALL.position 3 1 25\n"
                      "frames 1\n"
                      "expect ballPointer.shown == true\n"
                      "expect ballPointer/arrow.active == true\n"
                      "expect ballPointer.yards == 20\n"
                      "expect ballPointer/distance.text == \"20 yd\"\n"
                      // Between plays there is nothing to point at.
                      "set globalScript.gamePaused true\nframes 1\n"
                      "expect ballPointer.shown == false\n"
                      "expect ballPointer/arrow.active == false\n",
                  err),
              0)
        << err;
}

// --- Tips --------------------------------------------------------------------------------------

TEST_F(StadiumScripts, EachTipShowsOnceAndIsStored) {
    std::string err;
    // Which tips were seen is kept in the stored settings, so values from an earlier run would
    // keep the first tip from showing.
    engine.settings().deleteAll();
    // `tips.seen` has one bit for each kind: the kick return is kind 0 and adds 1, the offense is
    // kind 1 and adds 2, hence 1 and later 3. The bit is set as soon as the tip appears, before it
    // is closed. Pausing and unpausing after the dismissal imitates the next play call, which must
    // not bring the same tip back.
    const std::string firstMatch =
        "scene Stadium\n"
        "set globalScript.gameStarted true\n"
        "frames 1\n"
        "expect tips.shown == false\n"
        // The opening kick in the air: the kick-return tip, until the returner is down.
        "set globalScript.gamePaused false\nset globalScript.ballSnapped true\n"
        "set globalScript.kickReturnKicked true\nframes 1\n"
        "expect tips.shown == true\n"
        "expect tips.current == 0\n"
        "expect tipPanel.active == true\n"
        "expect tipPanel.text == \"Kick return: you steer the returner. Run up the field with WASD or the "
        "arrows, "
        "hold Shift to sprint.\"\n"
        "expect tips.seen == 1\n"
        "set globalScript.kickReturnKicked false\n" +
        downedAt("playerTB", 28.0f) +
        "expect tips.shown == false\n"
        // The first down on offense, once the play is called.
        "set globalScript.gamePaused false\nframes 1\n"
        "expect tips.current == 1\n"
        // A tap closes it; it does not come back.
        "call tips.dismiss\nframes 1\n"
        "expect tips.shown == false\n"
        "set globalScript.gamePaused true\nframes 1\nset globalScript.gamePaused false\nframes 1\n"
        "expect tips.shown == false\n"
        "expect tips.seen == 3\n";
    EXPECT_EQ(run(firstMatch, err), 0) << err;
    // Read from the settings and not from the component, because this value is what a later match
    // starts from. A missing key gives 0 and fails.
    EXPECT_EQ(engine.settings().getInt("gridironTipsSeen", 0), 3);

    // A later match on the same install: the kick return passes without a word,
    // the first pass play has its own tip, named for the player's touch screen.
    globalScript::restoreStartValues();
    // The match state was restored above but the settings were not, which is what makes this a
    // second match on the same install. The device is set before the script runs, since the
    // wording of the tip depends on it.
    engine.input().device = Input::Device::Touch;
    // The offense tip was seen in the first match, so the pass play gets kind 3 here and not kind
    // 1. The kick return sets the same flags as before and must stay silent.
    EXPECT_EQ(
        run("scene Stadium\n"
            "set globalScript.gameStarted true\n"
            "set globalScript.gamePaused false\nset globalScript.ballSnapped true\n"
            "set globalScript.kickReturnKicked true\nframes 1\n"
            "expect tips.shown == false\n"
            "set globalScript.kickReturnKicked false\n" +
                downedAt("playerTB", 28.0f) +
                "set globalScript.passPlay true\nset globalScript.gamePaused false\nframes 1\n"
                "expect tips.current == 3\n"
                "expect tipPanel.text == \"Pass play: tap SNAP, then tap X, Y or Z on a yellow circle to "
                "throw there.\"\n",
            err),
        0)
        << err;
    // Kinds 0, 1 and 3 give 1 + 2 + 8 = 11. The bit of the defensive tip, 4, stays clear because
    // the user was not on defense in either match.
    EXPECT_EQ(engine.settings().getInt("gridironTipsSeen", 0), 1 | 2 | 8);
}

// On defense the computer's carrier runs toward the bottom of the screen: the
// tip stands high there, low on every other play.
TEST_F(StadiumScripts, TheDefensiveTipStandsHighTheOthersLow) {
    // Without this, a defensive or offensive tip already stored as seen would not appear and there
    // would be no panel position to check.
    engine.settings().deleteAll();
    std::string err;
    // An assertion and not an expectation, because the lines below read the panel and mean nothing
    // if the tip did not show.
    ASSERT_EQ(run("scene Stadium\nset globalScript.gameStarted true\n" + computerSnap(50, 40, 1) +
                      "expect tips.current == 2\n",
                  err),
              0)
        << err;
    auto* rect = engine.scene()->findAny("tipPanel")->get<UiRect>();
    // An anchor of 1 is the top of the screen, so the offset has to be negative to bring the panel
    // down into view; at the bottom, anchor 0, it has to be positive.
    EXPECT_EQ(rect->anchor.y, 1.0f);
    EXPECT_LT(rect->offset.y, 0.0f);
    ASSERT_EQ(run("scene Stadium\nset globalScript.gameStarted true\n" + userSnap(35, 45, 1) +
                      "expect tips.current == 1\n",
                  err),
              0)
        << err;
    // Looked up again because the second script loaded the scene anew, and the earlier pointer
    // belongs to the panel of the scene before.
    rect = engine.scene()->findAny("tipPanel")->get<UiRect>();
    EXPECT_EQ(rect->anchor.y, 0.0f);
    EXPECT_GT(rect->offset.y, 0.0f);
}

TEST(Tips, EveryKindHasALineForEveryInput) {
    // Running to KindCount brings a newly added kind into the check by itself; it fails until that
    // kind has a line for each of the three devices.
    for (int kind = 0; kind < tips::KindCount; ++kind)
        for (Input::Device d : {Input::Device::Keys, Input::Device::Touch, Input::Device::Gamepad}) {
            SCOPED_TRACE(testing::Message() << kind << " " << int(d));
            EXPECT_FALSE(tipText(kind, d).empty());
        }
    // Each input names its own controls.
    EXPECT_NE(tipText(tips::Offense, Input::Device::Keys).find("Space"), std::string::npos);
    EXPECT_NE(tipText(tips::Offense, Input::Device::Touch).find("SNAP"), std::string::npos);
    EXPECT_NE(tipText(tips::Offense, Input::Device::Gamepad).find("A to snap"), std::string::npos);
}

// --- Display names -------------------------------------------------------------------------------

TEST(DisplayNames, EveryFormationAndPlayHasOneOfItsOwn) {
    // Holds views, not copies, so the names displayName returns must stay alive until the test
    // ends.
    std::set<std::string_view> playNames;
    for (const auto& f : playcalling::formations()) {
        SCOPED_TRACE(std::string(f.op));
        std::string_view byOp = playcalling::displayName(f.op);
        // displayName gives back the operation itself when it has no label for it, so a result
        // equal to the operation means the label is missing.
        EXPECT_NE(byOp, f.op);
        EXPECT_EQ(playcalling::displayName(f.name), byOp);  // the plays window's title
    }
    for (const auto& p : playcalling::plays()) {
        SCOPED_TRACE(std::string(p.op));
        std::string_view shown = playcalling::displayName(p.op);
        EXPECT_NE(shown, p.op);
        // insert reports false when the name is already in the set, which is how two plays sharing
        // one name are found.
        EXPECT_TRUE(playNames.insert(shown).second) << "shared by two plays: " << shown;
    }
    EXPECT_EQ(playcalling::displayName("QBdrawRt"), "QB Draw Right");
    EXPECT_EQ(playcalling::displayName("pass99_Ylocate"), "Pass: Y Locate");
    EXPECT_EQ(playcalling::displayName("formationIRt"), "I-Form Right");
    EXPECT_EQ(playcalling::displayName("powerRt"), "Power Right");
}

// Fronts, coverages and special-teams calls carry their card labels in the same column.
TEST(DisplayNames, EveryDefenseAndSpecialTeamsCallHasOneOfItsOwn) {
    // One generic body serves the three tables; a row needs just `op` and `label`. `seen` is
    // created anew in each call, so labels have to differ within a table but may repeat between
    // tables.
    auto check = [](auto rows) {
        std::set<std::string_view> seen;
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(r.op));
            EXPECT_FALSE(r.label.empty());
            // The label must also be reachable through displayName, the lookup by operation that
            // the tests above use for formations and plays.
            EXPECT_EQ(playcalling::displayName(r.op), r.label);
            EXPECT_TRUE(seen.insert(r.label).second) << "shared by two calls: " << r.label;
        }
    };
    check(playcalling::fronts());
    check(playcalling::coverages());
    check(playcalling::specialTeams());
    EXPECT_EQ(playcalling::displayName("front34"), "3-4");
    EXPECT_EQ(playcalling::displayName("cov1"), "Cover 1 (man)");
    EXPECT_EQ(playcalling::displayName("kickOffOnsideKick"), "Onside Kick");
}

// A row without a label shows its operation's name, never a blank card.
TEST(DisplayNames, AMissingLabelShowsTheOperation) {
    // Value-initialised, so the label is empty until it is set below.
    playcalling::FrontRow unlabelled{};
    unlabelled.op = "frontNew";
    EXPECT_EQ(playcalling::cardLabel(unlabelled), "frontNew");
    unlabelled.label = "New";
    EXPECT_EQ(playcalling::cardLabel(unlabelled), "New");
    // An operation found in no table takes the same way out as an empty label: its own name comes
    // back.
    EXPECT_EQ(playcalling::displayName("noSuchCall"), "noSuchCall");
}

// Objects are named and bound by operation while their text comes from the display name. For
// QBdrawRt the card reads QB Draw Right, yet its binding is still playCalls.QBdrawRt. A label can
// thus be reworded without touching a binding, whereas renaming an operation also changes the
// object names used here.
TEST_F(StadiumScripts, PlayCardsShowDisplayNamesAndKeepTheirOperations) {
    std::string err;
    EXPECT_EQ(run("scene Stadium\n"
                  "expect label_formationIRt.text == \"I-Form Right\"\n"
                  "expect label_QBdrawRt.text == \"QB Draw Right\"\n"
                  "expect label_pass99_Ylocate.text == \"Pass: Y Locate\"\n"
                  "expect button_QBdrawRt.Button.binding == \"playCalls.QBdrawRt\"\n"
                  "expect windowIRtPlaysTitle.text == \"I-Form Right: CHOOSE A PLAY\"\n",
                  err),
              0)
        << err;
}

// --- Whole series played by the simulator's bots ------------------------------------------------

namespace {

// The callout a down recorded by the simulator should have had.
bool calloutFits(const gridiron::sim::DownRecord& r, const std::string& text) {
    // rfind with position 0 can match at the very start and nowhere else, which makes this a
    // prefix test. It is used where a number follows the words.
    auto starts = [&](const char* p) { return text.rfind(p, 0) == 0; };
    // The order matters. Results that end the series by themselves come first, since a record may
    // carry other flags too.
    if (r.result == "touchdown") return text == "Touchdown";
    if (r.result == "safety") return text == "Safety";
    if (r.result == "interception") return text == "Interception";
    if (r.result == "fumble") return text == "Fumble";
    // Has to come before the general test for a turnover: an incompletion on fourth down is still
    // recorded as incomplete, but the player reads the turnover.
    if (r.result == "incomplete") return text == (r.turnoverOnDowns ? "Turnover on downs" : "Incomplete");
    if (r.turnoverOnDowns) return text == "Turnover on downs";
    // Checked after the turnover and before the plain gains, because a first down also has yards
    // that would fit the last line.
    if (r.firstDown) return starts("First down, +");
    // Checks the wording and leaves the number alone; the yards are compared separately by the
    // test through the yards allowed.
    return starts("Gain of ") || starts("Loss of ") || text == "No gain" || starts("Sack, -");
}

}  // namespace

// Lets the bots play whole series from the 35, once with the user on offense and once with the
// computer, for two fixed seeds so that a failure can be repeated. On each down it compares what
// the simulator recorded with what the player was shown.
TEST(PresentationOverSeries, EveryDownOfBotPlayedSeriesGetsOneFittingCalloutAndYardsAllowedAddUp) {
    int downs = 0;
    for (std::uint64_t seed : {3u, 11u}) {
        for (bool userOffense : {true, false}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << (userOffense ? " user" : " computer"));
            gridiron::sim::Options options;
            options.drives = 1;
            options.seed = seed;
            // Each series has an engine of its own, declared before the session that refers to it,
            // so the session is destroyed first.
            auto engine = gridiron::bots::makeEngine(seed, GRIDIRON_ASSET_DIR);
            engine->log().echo = false;
            gridiron::sim::MatchSession session(*engine, options);
            ASSERT_TRUE(session.begin(userOffense, 35.0f));
            bool over = false;
            // The limit of 40 downs keeps a series that does not end from looping for ever; it
            // then fails at the check of `over` below.
            for (int d = 0; d < 40 && !over; ++d) {
                gridiron::sim::DownRecord r;
                r.userOffense = userOffense;
                // Down and spot are taken before the play, because playing it moves both on.
                r.down = globalScript::down;
                r.spot = globalScript::lineOfScrimmage;
                auto* callout = engine->scene()->findAny("resultCallout")->get<resultCallout>();
                // Both counters are read before the play so that the differences afterwards belong
                // to this down alone, whatever earlier downs added.
                const int before = callout->count;
                const int allowedBefore = globalScript::statsYardsAllowed;
                ASSERT_TRUE(session.call(r));
                ASSERT_TRUE(session.play(r));
                // The text sits on the same object as the resultCallout component and stays
                // readable after the callout is hidden.
                const std::string text = engine->scene()->findAny("resultCallout")->get<Text>()->text;
                SCOPED_TRACE(testing::Message()
                             << "down " << r.down << " " << r.result << " " << r.yards << ": " << text);
                // Exactly one more: a result without a callout and a result called twice both fail
                // here.
                EXPECT_EQ(callout->count, before + 1);
                EXPECT_TRUE(calloutFits(r, text));
                const int allowed = globalScript::statsYardsAllowed - allowedBefore;
                // The statistic belongs to the user's defense, so it must not move while the user
                // has the ball. On the computer's downs it grows by the yards rounded half to
                // even, the same rounding as in the callouts; a loss lowers it.
                EXPECT_EQ(allowed, userOffense ? 0 : platform::roundHalfEvenToInt(r.yards));
                ++downs;
                // These results hand over the ball or end the drive with points. After anything
                // else the loop goes on with the next down.
                over = r.result == "touchdown" || r.result == "safety" || r.result == "interception" ||
                       r.result == "fumble" || r.turnoverOnDowns;
            }
            EXPECT_TRUE(over);
        }
    }
    // Goes into the test report for information; no check depends on it.
    RecordProperty("downs", downs);
    // A plain TEST has no fixture to restore the static state for the tests that follow.
    globalScript::restoreStartValues();
}

namespace {

// Counts the live frames of the user's defense in which the steered LB2 and
// the ball (its ground spot while a kick flies high) are both inside the
// main camera's view, as the camera projects them, under the scoreboard.
class framingWatch : public Component {
    GRIDIRON_COMPONENT(framingWatch)
public:
    // `frames` counts live frames, including those skipped after a jump. `missed` counts frames
    // with at least one of the two out of view, so it grows by one at most in a frame.
    int frames = 0, missed = 0;
    // Start at opposite extremes so the first live frame sets both. If no live frame comes,
    // `narrowest` stays huge and a check for an upper bound fails instead of passing on nothing.
    float widest = 0.0f, narrowest = 1e9f;
    // Keeps the details of the first miss for the failure message; later ones are just counted.
    std::string firstMiss;
    glm::vec3 lastBall_{0.0f};
    // False until a ball position has been stored, so the first frame isn't taken for a jump from
    // the origin.
    bool seen_ = false;
    int grace_ = 0;
    // Runs with the scene's other components, so a test just adds it to an object and reads its
    // fields afterwards. It needs the user on defense: with onOffense set it returns before
    // counting anything.
    void update() override {
        // Live play only: not the frame a tackle spots the ball for the huddle.
        if (G::onOffense || G::gamePaused || G::gameTackled || !(G::ballSnapped || G::kickOffKicked)) return;
        Scene& s = scene();
        Camera* cam = mainCamera(s);
        SceneObject* lb2 = s.findAny("playerLB2");
        SceneObject* ball = s.findAny("FOOTBALL");
        // Another camera may be the active one for a while; its frames say nothing about the
        // framing of play and are left out.
        if (!cam || !lb2 || !ball || cam->object().name != "MainCamera") return;
        // Counted before the grace period below, so the two field-of-view extremes also include
        // the frames just after a jump.
        ++frames;
        widest = std::max(widest, cam->fieldOfView);
        narrowest = std::min(narrowest, cam->fieldOfView);
        glm::vec3 b = ball->worldPosition();
        // The ball put back on a spot jumps; the camera follows it smoothly,
        // so the frames just after a jump are not counted.
        const bool jumped = seen_ && glm::length(b - lastBall_) > 3.0f;
        // Stored after the comparison and before any return below, so every counted frame is
        // compared with the one before it. The height here is the real one, not yet lowered.
        lastBall_ = b;
        seen_ = true;
        // The frame of the jump uses up the first of the 15, so that frame and the next 14 are
        // skipped. Another jump within that time starts the count again.
        if (jumped) grace_ = 15;
        if (grace_ > 0) {
            --grace_;
            return;
        }
        // Changes the local copy only: a ball 20 high is tested at height 3 above the same spot on
        // the ground, while a ball carried lower than that keeps its height.
        b.y = std::min(b.y, 3.0f);
        const float w = float(engine().screenWidth()), h = float(engine().screenHeight());
        // The strip under the scoreboard is a share of the height, 100 parts in 720: the limit is
        // 620 on a screen 720 high and about 336 on one 390 high. Screen y grows upward, so the
        // strip is cut off by an upper bound.
        const float top = h * (1.0f - 100.0f / 720.0f);
        for (glm::vec3 p : {lb2->worldPosition(), b}) {
            const glm::vec3 at = cam->worldToScreen(p);
            // A point behind the camera can still project to coordinates inside the screen, which
            // is why the depth has to be positive as well.
            if (at.z > 0.0f && at.x >= 0.0f && at.x <= w && at.y >= 0.0f && at.y <= top) continue;
            if (firstMiss.empty())
                firstMiss = "frame " + std::to_string(frames) + ": (" + std::to_string(p.x) + ", " +
                            std::to_string(p.z) + ") at " + std::to_string(at.x) + ", " +
                            std::to_string(at.y) + "; camera at " + std::to_string(cam->object().position.z) +
                            " fov " + std::to_string(cam->fieldOfView) + ", LB2 at " +
                            std::to_string(lb2->worldPosition().z) + " ball y " +
                            std::to_string(ball->worldPosition().y);
            ++missed;
            // Leaves the loop after the first point out of view, so a frame that loses both the
            // player and the ball is one miss and not two.
            break;
        }
    }
};
void framingWatch::describe(ClassBuilder<framingWatch>&) {}
GRIDIRON_DEFINE_COMPONENT(framingWatch, Component)

}  // namespace

// The user's defense as the bots play it, and a kick-off covered: the player
// the user steers and the ball stay on screen on every live frame, on the
// desktop's and the phone's shape.
TEST(CameraFraming, TheSteeredPlayerAndTheBallStayInViewOnDefenseAndKickCoverage) {
    // Two screen shapes times two seeds give four independent runs, each with its own engine.
    for (glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(844, 390)}) {
        for (std::uint64_t seed : {5u, 9u}) {
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " seed " << seed);
            gridiron::sim::Options options;
            options.seed = seed;
            auto engine = gridiron::bots::makeEngine(seed, GRIDIRON_ASSET_DIR);
            engine->log().echo = false;
            // Set before the session begins, so the scene is laid out and projected for this shape
            // from its first frame.
            engine->setScreenSize(screen.x, screen.y);
            gridiron::sim::MatchSession session(*engine, options);
            // A defensive series, down by down.
            ASSERT_TRUE(session.begin(false, 65.0f));
            // Added after begin, when the scene the series is played in exists. Its fields are
            // read before the next begin below, after which a second watch takes over.
            auto& watch = engine->scene()->create("framingWatch").add<framingWatch>();
            // Stops after six downs or as soon as the user gets the ball, since the watch counts
            // nothing from then on.
            for (int d = 0; d < 6 && !G::onOffense; ++d) {
                gridiron::sim::DownRecord r;
                r.userOffense = false;
                r.down = G::down;
                r.spot = G::lineOfScrimmage;
                ASSERT_TRUE(session.call(r));
                ASSERT_TRUE(session.play(r));
            }
            // Without enough live frames the check for no misses would pass without having looked
            // at anything.
            EXPECT_GT(watch.frames, 100);
            EXPECT_EQ(watch.missed, 0) << watch.firstMiss;
            // Shows that the camera does not buy its clean record by staying wide all the time: at
            // some point the field of view has to drop below 75.
            EXPECT_LT(watch.narrowest, 75.0f) << "a compact play comes closer";
            // The screen width and the seed are part of the key, as in widestDefense1280s5, so the
            // four runs do not overwrite one another.
            RecordProperty("widestDefense" + std::to_string(screen.x) + "s" + std::to_string(seed),
                           std::to_string(watch.widest));

            // A kick-off from the user's 35, covered until the returner is down.
            // While the kick flies 60 yards over a player still near the tee
            // no view at this height holds both; from the catch on, one does.
            ASSERT_TRUE(session.begin(true, 35.0f));
            auto& cover = engine->scene()->create("framingWatch").add<framingWatch>();
            // Taken after the second begin, so it refers to the scene in which the kick is played.
            Scene& s = *engine->scene();
            // begin was called with the user on offense, but the watch counts frames with the user
            // on defense, so the sides are changed before the kick is called.
            s.findAny("GAME_SCRIPT")->get<gameScript>()->changeToDefense();
            s.findAny("GAME_SCRIPT")->get<gameScript>()->huddleComputerOffense(35.0f);
            auto* book = s.findAny("playBook")->get<playBook>();
            // The kick is called the way a player would do it: the special-teams page, then the
            // kick-off page, then the card. press has to return true, or there would be no kick to
            // watch.
            book->openPlaybookSpecialTeams();
            book->openKickOff();
            ASSERT_TRUE(s.findAny("button_kickOff")->get<Button>()->press());
            // The user runs down the field after the ball, as the bots steer.
            gridiron::bots::SteerBot steer(session.view(), seed);
            // Called once before the frames, as the bot is used for a single down here.
            steer.beginDown();
            // kickOff stays set until the return is over. The limit of 2400 frames ends the loop
            // if it never clears, and the expectation after the loop tells the two endings apart.
            for (int f = 0; f < 60 * 40 && G::kickOff; ++f) {
                // The bot acts before the frame is stepped, so its steering is already there when
                // the frame is computed.
                steer.frame();
                engine->stepFrame();
            }
            EXPECT_FALSE(G::kickOff) << "the return ended";
            EXPECT_GT(cover.frames, 100);
            EXPECT_EQ(cover.missed, 0) << cover.firstMiss;
            RecordProperty("widestCoverage" + std::to_string(screen.x) + "s" + std::to_string(seed),
                           std::to_string(cover.widest));
        }
    }
    globalScript::restoreStartValues();
}

// --- Both teams' figures and the return yards -----------------------------------------------

namespace {

// One play, the figures it should add for the computer and the yards it should add to the user's
// returns. The name doubles as the test name, so it has to be unique and made of letters, digits
// or underscores.
struct figureCase {
    const char* name;
    playFacts facts;
    teamFigures want;  // the computer's, from nothing
    int userReturns;
};

// Describes an ordinary first-down play; the throws, kicks and other downs are added through
// `with`. `user` says whose play it was and `yards` are that team's. On kicks they count from the
// kicking spot: a return downed at 23 after a kick from 65 is 23 - 65 = -42, so the return yards
// have to come from `spot` and not from `yards`.
playFacts facts(resultKind kind, int yards, bool user, float spot = 0.0f) {
    playFacts f;
    f.result.kind = kind;
    f.result.yards = yards;
    f.result.user = user;
    f.result.spot = spot;
    f.down = 1;
    return f;
}
// Takes the facts by value and returns the changed copy, so a row can be written as one
// expression. The parameter is a plain function pointer: a lambda without captures converts to it,
// one with captures does not compile.
playFacts with(playFacts f, void (*change)(playFacts&)) {
    change(f);
    return f;
}

// Pairs of member pointer and value, so a row names just the figures that change and the rest keep
// their defaults. Some values need working out: a computer return downed at 68.4 is 100 - 68.4 =
// 31.6, listed as 32, and one run all the way to 0 is 100. A turnover on downs before fourth down
// means the ball was lost: an interception for the computer if the user threw, a fumble recovery
// if not.
teamFigures figures(std::initializer_list<std::pair<int teamFigures::*, int>> set) {
    teamFigures t;
    for (auto [m, v] : set) t.*m = v;
    return t;
}

using T = teamFigures;
// clang-format off
const figureCase kFigures[] = {
    {"ComputerRun", facts(resultKind::Gain, 6, false), figures({{&T::rushYards, 6}, {&T::totalYards, 6}}), 0},
    {"ComputerCompletion", with(facts(resultKind::FirstDown, 14, false), [](playFacts& f) { f.computerThrew = f.computerCaught = true; }),
     figures({{&T::attempts, 1}, {&T::completions, 1}, {&T::passYards, 14}, {&T::totalYards, 14}}), 0},
    {"ComputerIncomplete", with(facts(resultKind::Gain, 0, false), [](playFacts& f) { f.computerThrew = true; }),
     figures({{&T::attempts, 1}}), 0},
    {"ComputerPassIntercepted", with(facts(resultKind::Interception, 0, false), [](playFacts& f) { f.computerThrew = true; }),
     figures({{&T::attempts, 1}}), 0},
    {"ComputerTouchdownRun", facts(resultKind::Touchdown, 8, false),
     figures({{&T::rushYards, 8}, {&T::totalYards, 8}, {&T::touchdowns, 1}}), 0},
    {"ComputerLosesAFumbleAfterAGain", facts(resultKind::Fumble, 4, false), figures({{&T::rushYards, 4}, {&T::totalYards, 4}}), 0},
    {"UserGainIsAllowed", facts(resultKind::FirstDown, 11, true), figures({{&T::yardsAllowed, 11}, {&T::tackles, 1}}), 0},
    {"UserSackIsAllowedNegative", facts(resultKind::Sack, -6, true), figures({{&T::yardsAllowed, -6}, {&T::tackles, 1}}), 0},
    {"UserSafetyIsTheComputers", facts(resultKind::Safety, -3, true),
     figures({{&T::safeties, 1}, {&T::yardsAllowed, -3}, {&T::tackles, 1}}), 0},
    {"UserStoppedOnFourthDown", with(facts(resultKind::TurnoverOnDowns, 2, true), [](playFacts& f) { f.down = 4; }),
     figures({{&T::yardsAllowed, 2}, {&T::tackles, 1}}), 0},
    {"UserIncompleteIsNoTackle", with(facts(resultKind::Incomplete, 0, true), [](playFacts& f) { f.userThrew = true; }),
     teamFigures{}, 0},
    {"UserTouchdownIsNoTackle", facts(resultKind::Touchdown, 20, true), figures({{&T::yardsAllowed, 20}}), 0},
    {"UserPassLostBeforeFourthDown", with(facts(resultKind::TurnoverOnDowns, 0, true), [](playFacts& f) { f.down = 2; f.userThrew = true; }),
     figures({{&T::interceptions, 1}}), 0},
    {"UserFumbleLostBeforeFourthDown", with(facts(resultKind::TurnoverOnDowns, 3, true), [](playFacts& f) { f.down = 3; }),
     figures({{&T::fumbleRecoveries, 1}, {&T::yardsAllowed, 3}, {&T::tackles, 1}}), 0},
    {"UserKickReturn", with(facts(resultKind::KickReturn, -42, true, 23.0f), [](playFacts& f) { f.kickReturn = true; }),
     figures({{&T::tackles, 1}}), 23},
    {"UserKickReturnTouchdown", with(facts(resultKind::Touchdown, 35, true, 100.0f), [](playFacts& f) { f.kickReturn = true; }),
     teamFigures{}, 100},
    {"UserTouchback", with(facts(resultKind::Touchback, -40, true, 25.0f), [](playFacts& f) { f.kickReturn = true; }),
     figures({{&T::tackles, 1}}), 0},
    {"ComputerKickReturn", with(facts(resultKind::KickOffReturn, 0, false, 68.4f), [](playFacts& f) { f.kickOff = true; }),
     figures({{&T::returnYards, 32}}), 0},
    {"ComputerKickReturnTouchdown", with(facts(resultKind::Touchdown, 35, false, 0.0f), [](playFacts& f) { f.kickOff = true; }),
     figures({{&T::returnYards, 100}, {&T::touchdowns, 1}}), 0},
    {"OnsideKickIsNoReturn", with(facts(resultKind::KickOffReturn, 0, false, 46.0f), [](playFacts& f) { f.kickOff = f.onside = true; }),
     teamFigures{}, 0},
    {"ExtraPointAddsNothing", facts(resultKind::ExtraPointGood, 0, false), teamFigures{}, 0},
};
// clang-format on

struct ComputerFigures : ::testing::TestWithParam<figureCase> {};
// GoogleTest finds this through the type's namespace and prints the name when a row fails; without
// it the parameter would be shown as raw bytes.
void PrintTo(const figureCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

// Runs once for each row, starting from empty figures, so `want` is the whole effect of that one
// play and not a running total.
TEST_P(ComputerFigures, OnePlayAddsWhatItShows) {
    const figureCase& c = GetParam();
    teamFigures got;
    addComputerFigures(got, c.facts);
    // Both sides go through the column of the stats window, so they are compared as the window
    // presents them. The return yards get a comparison of their own.
    EXPECT_EQ(windowStatsComputer::column(got), windowStatsComputer::column(c.want));
    EXPECT_EQ(got.returnYards, c.want.returnYards);
    // The user's return yards are worked out from the same facts by a separate function and are no
    // part of the computer's figures. A touchback adds 0 although the ball ends at 25.
    EXPECT_EQ(userReturnYards(c.facts), c.userReturns);
}
INSTANTIATE_TEST_SUITE_P(Stats, ComputerFigures, ::testing::ValuesIn(kFigures),
                         [](const auto& c) { return std::string(c.param.name); });

// A series of plays through the real match: what the state shows while they
// run reaches both columns of the stats window, and the designed figures keep
// their rules.
TEST_F(StadiumScripts, TheStatsWindowShowsBothTeamsAndTheReturnYards) {
    // Object name, then component name, then the field that each expectation adds. Being a
    // std::string, it also makes the chain of literals around it concatenate.
    const std::string F = "statsAdditions.statsAdditions.";
    // All plays share one session because the totals build up. The return to 23 adds a tackle but
    // no yards allowed; the run from 23 to 24 adds one of each. The computer then gains 60 - 48 =
    // 12 through the air and 48 - 45 = 3 on the ground, 15 in all. passedToBotX is called twice
    // and focusComputerWR1 once, hence 1/2. The window is opened at the end, so its texts are
    // checked against the finished totals.
    std::string script =
        "scene Stadium\n"
        // The computer kicks off; the user's returner is downed at his 23.
        "set globalScript.lineOfScrimmage 65\nset globalScript.gamePaused false\n"
        "set globalScript.ballSnapped true\nframes 1\n" +
        downedAt("playerTB", 23.0f) + "expect " + F + "userReturnYards == 23\n" + "expect " + F +
        "computerTackles == 1\n"
        // A one-yard run: no return yards.
        + userSnap(23, 33, 1) + downedAt("playerTB", 24.0f) + "expect " + F + "userReturnYards == 23\n" +
        "expect " + F + "computerYardsAllowed == 1\nexpect " + F +
        "computerTackles == 2\n"
        // The computer's completion for 12, then a run of 3 and an incompletion.
        + computerSnap(60, 50, 1) +
        "call gameScript.passedToBotX\nframes 1\ncall gameScript.focusComputerWR1\nframes 1\n" +
        downedAt("computerWR1", 48.0f) + computerSnap(48, 38, 2) + downedAt("computerTB", 45.0f) +
        computerSnap(45, 38, 3) +
        "call gameScript.passedToBotX\nframes 1\n"
        "call gameScript.incompletePass\nset globalScript.ballPassed false\nframes 2\n" +
        "expect " + F + "computerAttempts == 2\nexpect " + F + "computerCompletions == 1\nexpect " + F +
        "computerPassYards == 12\nexpect " + F + "computerRushYards == 3\nexpect " + F +
        "computerTotalYards == 15\n"
        "expect globalScript.statsYardsAllowed == 15\n"
        // Shown beside the user's own figures.
        "call buttonStats.press\nframes 1\n"
        "expect statsCompletionsComputer.text == \"1/2\"\n"
        "expect statsPassYardsComputer.text == \"12\"\n"
        "expect statsTotalYardsComputer.text == \"15\"\n"
        "expect statsTacklesComputer.text == \"2\"\n"
        "expect statsYardsAllowedComputer.text == \"1\"\n"
        "expect statsYardsAllowed.text == \"15\"\n"
        "expect statsReturnYards.text == \"23\"\n"
        "expect statsReturnYardsComputer.text == \"0\"\n"
        "expect statsUserName.text == \"Chiefs\"\n"
        "expect statsComputerName.text == \"Buccaneers\"\n";
    std::string err;
    EXPECT_EQ(run(script, err), 0) << err;
}
