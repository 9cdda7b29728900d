/*
 * Plays whole matches in the "Stadium" scene with bots in the person's place and sums them up in
 * one JSON line. For each match, play() resets the global state, loads the scene and calls frame()
 * until the game-over window has shown and the timed windows have closed, or a frame limit is
 * reached. A frame steers the live down or decides the next press, steps the engine once, then
 * checks positions, ad lines, score and down. startDown() keeps the counters as they stand at the
 * snap, and endDown() turns the differences into a result and yards. Broken expectations collect
 * as failures over the whole run and make runMatches() return 1.
 */
#include "tools/sim/matches.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "bots/bots.h"
#include "bots/match_view.h"
#include "frontend/sceneNames.h"
#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/replay.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"
#include "state/matchSetup.h"
#include "state/rules.h"
#include "tools/sim/downs.h"
#include "tools/sim/replay.h"

using platform::Button;
using platform::SceneObject;
using G = globalScript;
using json = nlohmann::ordered_json;

namespace gridiron::sim {

namespace {

// The stamina the difficulty menu gives each level.
constexpr float kStamina[] = {200.0f, 150.0f, 125.0f, 100.0f};
// A match may take this many times its clock in game time (the clock stands
// between plays) before it counts as never ending.
constexpr long kFramesPerClockSecond = 60 * 12;
// After the game-over window the run waits for the open windows (a try's
// ad request comes when its window closes), at most this long.
constexpr int kSettleFrames = 10 * 60;
// Between plays a person looks at the screen again about every 80 ms.
constexpr int kGlanceFrames = 5;
// The log line of every ad request.
constexpr const char* kAdLine = "Interstitial ad trying to show!";
// Timed windows that act when they close.
constexpr const char* kTimedWindows[] = {"windowTouchdownOffense",      "windowTouchdownDefense",
                                         "extraPointGoodWindow",        "extraPointNoGoodWindow",
                                         "extraPointGoodWindowDefense", "windowConversionGood",
                                         "windowConversionNoGood",      "safetyWindow",
                                         "safetyDefenseWindow",         "extraPointNoGoodWindowDefense",
                                         "windowFieldGoalGood",         "windowFieldGoalGoodDefense",
                                         "windowConversionGoodDefense", "windowConversionNoGoodDefense"};

std::string fixed1(double v) { return oneDecimal(v); }

// Seconds are rounded up, so the clock reads 0:00 only when no time is left: 125.3 gives 126 and
// "2:06", 0.2 gives "0:01". Negative values and NaN fail the test against zero and read "0:00".
std::string clock(float seconds) {
    // Bounded before the conversion: a clock past an int (or NaN) would be undefined.
    double up = dmath::ceil(double(seconds));
    int s = up > 0.0 ? int(std::min(up, 1.0e9)) : 0;
    // The bound of 1e9 seconds prints as "16666666:40", eleven characters, so the buffer holds the
    // longest clock.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
    return buf;
}

// A down outside 0 to 4 gives "?th" instead of reading past the table.
const char* ordinal(int down) {
    static const char* names[] = {"0th", "1st", "2nd", "3rd", "4th"};
    return down >= 0 && down <= 4 ? names[down] : "?th";
}

// Infinity and NaN become null, since JSON has no number for them. With the default of two
// decimals 3.14159 becomes 314.159, then 314, then 3.14.
json rounded(double v, int decimals = 2) {
    if (!std::isfinite(v)) return nullptr;
    double scale = dmath::pow(10.0, decimals);
    return dmath::round(v * scale) / scale;
}

// Null instead of zero when there is nothing to divide by: a side without a pass has no completion
// rate, which differs from a rate of 0.
json ratio(double a, double b, int decimals = 3) { return b > 0 ? rounded(a / b, decimals) : json(nullptr); }

// An object the scene does not have counts as hidden. The test covers the whole hierarchy, so a
// window under an inactive parent is hidden too.
bool shown(const MatchView& v, const char* name) {
    SceneObject* o = v.object(name);
    return o && o->activeInHierarchy();
}

}  // namespace

// The run's totals are built only through this sum, so a new counter in SideTotals must be added
// here as well, or the summary prints it as if no match had raised it.
void SideTotals::add(const SideTotals& o) {
    series += o.series;
    scoringSeries += o.scoringSeries;
    plays += o.plays;
    carries += o.carries;
    rushYards += o.rushYards;
    passAttempts += o.passAttempts;
    completions += o.completions;
    passYards += o.passYards;
    interceptions += o.interceptions;
    sacks += o.sacks;
    fumbles += o.fumbles;
    touchdowns += o.touchdowns;
    safeties += o.safeties;
    points += o.points;
    fieldGoalAttempts += o.fieldGoalAttempts;
    fieldGoalsMade += o.fieldGoalsMade;
    punts += o.punts;
    puntYards += o.puntYards;
}

// One scrimmage down (or two-point try) from the snap to its end.
struct MatchRunner::Down {
    // False again once the down is scored or given up; while it is true, frame() steers instead of
    // looking for something to press.
    bool active = false;
    bool userOffense = true;
    bool tryPlay = false;
    bool passPlay = false;
    bool thrown = false, caught = false;
    int down = 1;
    float spot = 0.0f, distance = 10.0f;
    // From here to the fumble counts these are the values at the snap. endDown() compares them
    // with the current globals, so they must be taken before the snap is pressed.
    int home = 0, visitor = 0;
    int completions = 0, interceptions = 0, fumbles = 0;
    int interceptionsThrown = 0, fumblesLost = 0;  // the user's (Pro rules)
    // The value of "stalledPlays" at the snap, moved up with each whistle reported so that one
    // whistle gives one failure.
    int whistled = 0;
    long frames = 0;
    std::string calls, computerCall;
    // The last carrier seen, kept while nobody has the ball. It is a bare pointer into the scene
    // and is still read in endDown(), so it must not outlive the scene of its match.
    const SceneObject* carrier = nullptr;
    glm::vec3 carrierAt{0.0f};
    // Pro rules: the ball was taken and run back; where its carrier lost it.
    bool runBack = false;
    float lostAtZ = 0.0f;
};

// All that belongs to one match. play() makes a new one each time, so nothing in it leaks into the
// next match; the bots, the random source and the failures stay with the runner.
struct MatchRunner::Match {
    MatchRecord rec;
    std::ostream* log = nullptr;
    long frame = 0;
    Down down;
    // watchScore() finds a score by comparing these with the globals after each step, then moves
    // them up.
    int home = 0, visitor = 0;  // the score as last seen
    std::size_t logSeen = 0;    // log lines already read
    int waitFrames = 0;         // a person's pause before the next press
    bool newSeries = true;      // the next scrimmage down starts a series
    bool lastUserOffense = true;
    bool tryOpen = false;  // a try has been snapped and not yet scored or closed
    // Touchdowns of both sides, checked against the number of tries when the match is over.
    int touchdowns = 0;
    std::string computerCall;  // the computer's row drawn in the last call
    bool twoTried = false;     // this try the person pressed "Go For Two"
    int tryPageFrames = 0;
    // The accuracy slider as the person sees it.
    float markerLast = 0.0f;
    bool haveMarker = false;
    int sliderFrames = 0;
    float timingError = 0.0f;  // frames late (negative: early)
};

// Both bots are built on *view_, so the view has to exist before them. The runner's own random
// source gets a different seed from theirs, so its pauses and kick choices do not repeat the bots'
// draws.
MatchRunner::MatchRunner(platform::Engine& engine, const Options& options)
    : engine_(engine),
      options_(options),
      view_(std::make_unique<MatchView>(engine)),
      caller_(std::make_unique<CallerBot>(*view_, options.seed)),
      steer_(std::make_unique<SteerBot>(*view_, options.seed)),
      rng_(options.seed ^ 0x3a7c4ull) {
    engine_.log().echo = false;
}

// Defaulted here, where the bot types are complete, as unique_ptr needs that to delete what it
// holds.
MatchRunner::~MatchRunner() = default;

std::optional<std::string> MatchRunner::restrictCalls() { return sim::restrictCalls(*caller_, options_); }

// The result runs from 0 to n - 1; pressSpecialTeams() indexes a table of six with chanceIn(6), so
// the upper end must stay exclusive. The source is not reseeded between matches: one draw more or
// less shifts all the later ones of the run.
int MatchRunner::chanceIn(int n) { return rng_.range(0, n); }

// Only records the failure, with the match number and the game clock. Whether the match goes on is
// up to the caller: frame() stops on a bad position, while watchScore() carries on.
void MatchRunner::fail(const Match& m, const std::string& what) {
    failures_.push_back("match " + std::to_string(m.rec.index) + " at " + clock(G::time) + ": " + what);
}

// Stops at the first bad object and puts its name in which; on true, which is left untouched. A
// scene without a "FOOTBALL" object passes.
bool MatchRunner::positionsFinite(std::string& which) const {
    auto finite = [](const SceneObject& o) {
        glm::vec3 p = o.worldPosition();
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    };
    for (bool user : {true, false})
        for (SceneObject* o : view_->onField(user))
            if (!finite(*o)) {
                which = o->name;
                return false;
            }
    if (SceneObject* ball = view_->object("FOOTBALL"); ball && !finite(*ball)) {
        which = "FOOTBALL";
        return false;
    }
    return true;
}

bool MatchRunner::timedWindowOpen() const {
    return std::any_of(std::begin(kTimedWindows), std::end(kTimedWindows),
                       [&](const char* w) { return shown(*view_, w); });
}

// The reset comes first, because the rules, difficulty and clock written after it would otherwise
// be put back to their start values. They are all in place before the scene loads.
MatchRecord MatchRunner::play(int index, std::ostream* log) {
    Match m;
    m.rec.index = index;
    m.log = log;
    G::restoreStartValues();
    applyRules(options_);
    G::difficulty = options_.difficulty.value_or(1);
    // Levels 1 to 4 map to entries 0 to 3, so level 2 gets 150. The clamp keeps a level outside
    // that range inside the table.
    G::maxStamina = kStamina[std::clamp(G::difficulty, 1, 4) - 1];
    G::time = float(options_.minutes * 60);
    if (!view_->load()) {
        failures_.push_back("this build has no \"Stadium\" scene");
        return m.rec;
    }
    engine_.input().releaseAll();
    // Match starts with logSeen at 0, so the log has to be empty here, or the ad lines of the
    // match before would be counted again.
    engine_.log().clear();
    m.waitFrames = 30 + chanceIn(60);

    // Pro rules stop the clock after touchdowns and play overtime untimed.
    const long limit =
        kFramesPerClockSecond * options_.minutes * 60 + (rules::pro() ? 15 * 60 * 60 : 30 * 60);
    // Stays at -1 while the match is on. From the game-over window on, it counts the frames spent
    // waiting for timed windows to close.
    int settle = -1;
    try {
        while (m.frame < limit) {
            if (settle < 0 && shown(*view_, "windowGameOver")) {
                m.rec.finished = true;
                settle = 0;
                // The window can show while a down is still live. Closing the down here keeps its
                // play and yards in the totals.
                if (m.down.active) endDown(m);
            }
            // Ends at once when no timed window is open. The count goes up only while one is,
            // because the second test runs only then, so the wait ends after at most 600 such
            // frames.
            if (settle >= 0 && (!timedWindowOpen() || settle++ >= kSettleFrames)) break;
            if (!frame(m)) break;
        }
    } catch (const std::exception& e) {
        // An exception ends this match only: it becomes a failure, the record is still filled in
        // below, and the run can go on to the next match.
        fail(m, e.what());
    }
    engine_.input().releaseAll();
    // Reached after the frame limit, an exception or a bad position alike, so in the last two
    // cases this failure comes on top of the one that names the cause.
    if (!m.rec.finished) {
        // What the screen showed when it stopped: the controls on show and the flags.
        std::string on;
        for (Button* b : view_->visibleButtons("")) on += " " + b->binding;
        for (bool user : {true, false})
            for (SceneObject* o : view_->onField(user)) {
                platform::Value c = view_->field(*o, "celebrating");
                if (std::holds_alternative<bool>(c) && std::get<bool>(c))
                    on += "; " + o->name + " celebrating at z " + fixed1(o->worldPosition().z);
            }
        fail(m, "no game-over window after " + std::to_string(m.frame / 60) +
                    " s of game time; controls:" + on + "; snapped " + std::to_string(G::ballSnapped) +
                    ", paused " + std::to_string(G::gamePaused) + ", touchdown " +
                    std::to_string(G::touchdown) + ", tackled " + std::to_string(G::gameTackled));
    }
    m.rec.home = G::scoreHome;
    m.rec.visitor = G::scoreVisitor;
    // The user is the home side and the computer the visitor throughout. Points and kicks are
    // copied from the game's own counters, while series, plays and yards were counted by watching
    // the downs.
    m.rec.user.points = G::scoreHome;
    m.rec.computer.points = G::scoreVisitor;
    m.rec.frames = m.frame;
    m.rec.overtimeRounds = G::overtime;
    m.rec.user.fieldGoalAttempts = G::statsFieldGoalAttempts;
    m.rec.user.fieldGoalsMade = G::statsFieldGoalsMade;
    m.rec.user.punts = G::statsPunts;
    m.rec.user.puntYards = G::statsPuntYards;
    m.rec.computer.fieldGoalAttempts = G::statsComputerFieldGoalAttempts;
    m.rec.computer.fieldGoalsMade = G::statsComputerFieldGoalsMade;
    m.rec.computer.punts = G::statsComputerPunts;
    m.rec.computer.puntYards = G::statsComputerPuntYards;
    // Every touchdown is followed by its try, and every try by its ad request.
    if (m.rec.finished && m.rec.tries != m.touchdowns)
        fail(m, std::to_string(m.touchdowns) + " touchdowns but " + std::to_string(m.rec.tries) + " tries");
    // Ad requests are counted from the log lines seen in frame(). This is why play() waits for the
    // timed windows: a request that comes as the last window closes would otherwise be missed.
    if (m.rec.finished && m.rec.adRequests != m.rec.tries)
        fail(m,
             std::to_string(m.rec.tries) + " tries but " + std::to_string(m.rec.adRequests) + " ad requests");
    // The text on the scoreboard must agree with the score in the globals. A scoreboard object
    // that is absent or has no text is passed over.
    for (auto [name, score] :
         {std::pair{"scoreboardHome", G::scoreHome}, {"scoreboardVisitor", G::scoreVisitor}}) {
        SceneObject* o = view_->object(name);
        auto* t = o ? o->get<platform::Text>() : nullptr;
        if (t && t->text != std::to_string(score))
            fail(m, std::string(name) + " shows " + t->text + " for a score of " + std::to_string(score));
    }
    return m.rec;
}

// One frame of the match: the person's decision, the step, the checks.
bool MatchRunner::frame(Match& m) {
    // Exactly one of the two chooses the input for the coming step, so no menu button is pressed
    // by decide() during a live down.
    if (m.down.active)
        steer_->frame();
    else
        decide(m);
    engine_.stepFrame();
    ++m.frame;
    if (afterFrame) afterFrame();
    std::string bad;
    // Checked right after the step, so the failure names an object in the first frame it went bad.
    // Returning false ends the match, since later results would rest on that position.
    if (!positionsFinite(bad)) {
        fail(m, "position of " + bad + " is not a number");
        return false;
    }
    const auto& lines = engine_.log().lines();
    // logSeen carries over from frame to frame, so each log line is looked at once and an ad
    // request counts once.
    for (; m.logSeen < lines.size(); ++m.logSeen)
        if (lines[m.logSeen] == kAdLine) ++m.rec.adRequests;
    watchScore(m);
    if (m.down.active) watchDown(m);
    return true;
}

// The order is the rule here: pause first, then the start button, the snap, the kick pages, and
// last the playbook through the caller. Most branches return after one press, so the next choice
// is made from the screen as it looks after a step.
void MatchRunner::decide(Match& m) {
    if (m.waitFrames > 0) {
        --m.waitFrames;
        // The steering bot goes on during the pause, as after a kick or punt there is play to
        // steer although no down is active.
        steer_->frame();
        return;
    }
    if (Button* start = view_->visibleButton("buttonStart")) {
        view_->press(*start);
        return;
    }
    SceneObject* book = view_->object("playBook");
    const bool bookOpen = book && book->activeInHierarchy();
    Button* snap = view_->visibleButton("buttonSnap");
    // The snap counts only with the playbook closed and the ball not yet snapped; otherwise the
    // control may be on show while a call is still being chosen.
    if (snap && !bookOpen && !G::ballSnapped) {
        // extraPoint is set for field goals too; fieldGoal tells them apart.
        if (G::extraPoint && G::onOffense) {
            // The person stops the slider's marker as it passes the middle of
            // the good zone, a little early or late.
            SceneObject* marker = view_->object("extraPointSliderGlowball");
            SceneObject* lt = view_->object("extraPointSliderMarkerLt");
            SceneObject* rt = view_->object("extraPointSliderMarkerRt");
            if (!marker || !lt || !rt) {
                view_->press(*snap);
            } else {
                float x = marker->position.x;
                float centre = 0.5f * (lt->position.x + rt->position.x);
                // The marker's speed per frame, from its last two positions. The first look has no
                // earlier position and gives 0, which neither press condition accepts.
                float v = m.haveMarker ? x - m.markerLast : 0.0f;
                m.markerLast = x;
                m.haveMarker = true;
                ++m.sliderFrames;
                // Frames until the marker crosses the middle (negative: it has).
                bool towards = v != 0.0f && (centre - x) * v >= 0.0f;
                // With the centre at 0, the marker at -6 and a speed of 2, the result is 3 frames
                // to go; at 8 with the same speed it is -4, four frames past. A marker at rest
                // gets a huge value so that it never looks close.
                float toCentre = v != 0.0f ? (centre - x) / v : 1e9f;
                bool passedJustNow = v != 0.0f && !towards && std::fabs(toCentre) < 30.0f;
                // An early person (error -3) presses while the marker approaches with 3 frames or
                // fewer to go; a late one (error 4) presses once it is at least 4 frames past. The
                // 30-frame bound in passedJustNow keeps a marker that has long gone by from
                // counting. The first 30 frames of watching never press.
                if (m.sliderFrames > 30 && ((towards && toCentre <= -m.timingError) ||
                                            (passedJustNow && -toCentre >= m.timingError))) {
                    // Read before the press, so the count and the log line speak of this kick
                    // whatever the press does to the globals. A field goal is not a try and must
                    // not be counted as one, or the touchdown check in play() would fail.
                    const bool fieldGoal = G::fieldGoal;
                    if (!fieldGoal) {
                        ++m.rec.tries;
                        m.tryOpen = true;
                    }
                    view_->press(*snap);
                    steer_->beginDown();
                    if (m.log)
                        *m.log << "  " << clock(G::time) << " user "
                               << (fieldGoal ? "field goal" : "extra point") << " kicked"
                               << (fieldGoal ? ", " + fixed1(G::kickYards) + " yards" : std::string())
                               << "\n";
                }
            }
            steer_->frame();
            return;
        }
        // The computer's kick still needs the snap control pressed, but has no slider to time, so
        // it goes at once.
        if (G::extraPoint) {
            const bool fieldGoal = G::fieldGoal;
            if (!fieldGoal) {
                ++m.rec.tries;
                m.tryOpen = true;
            }
            view_->press(*snap);
            steer_->beginDown();
            if (m.log)
                *m.log << "  " << clock(G::time) << " computer " << (fieldGoal ? "field goal" : "extra point")
                       << " kicked" << (fieldGoal ? ", " + fixed1(G::kickYards) + " yards" : std::string())
                       << "\n";
            return;
        }
        startDown(m);
        return;
    }
    // The kick pages come before the general caller, which would otherwise pick from them itself.
    if (pressSpecialTeams(m)) return;
    // The computer answers inside the user's last call with one uniform draw;
    // a copy of the source shows which row it drew.
    platform::Random before = engine_.random();
    std::uint64_t draws = engine_.random().draws();
    // Kept from before the press, because the label below must name the side that was on offense
    // when the row was drawn.
    bool userOffense = G::onOffense;
    std::string op = caller_->act();
    // No new draw means the computer did not answer, and the row of an earlier call stays. With
    // forced values queued the copy is not used to tell the row.
    if (engine_.random().draws() > draws && before.forcedPending() == 0) {
        int row = 0;
        if (rules::pro()) {
            // A weighted draw: the caller keeps the row it drew.
            SceneObject* calls = view_->object("playCalls");
            platform::Value v = calls ? view_->field(*calls, "computerRow") : platform::Value();
            row = std::holds_alternative<int>(v) ? std::get<int>(v) : 0;
        } else {
            // The upper end is exclusive: rows 1 to 4 on defense, 1 to 15 on offense. The bounds
            // must match the draw the game makes, or the summary books yards under the wrong call.
            row = userOffense ? before.range(1, 5) : before.range(1, 16);
        }
        // The user's offense faces the computer's defense, so the label is the opposite side:
        // "defense 3" while the user has the ball. startDown() takes it and clears it.
        m.computerCall = (userOffense ? "defense " : "offense ") + std::to_string(row);
    }
    if (op == "punt") {
        // The punt is no scrimmage down: it is logged on its own.
        caller_->takeCalls();
        steer_->beginDown();
        m.newSeries = true;
        if (m.log)
            *m.log << "  " << clock(G::time) << " user punts on 4th & "
                   << fixed1(G::lineToGain - G::lineOfScrimmage) << " at " << fixed1(G::lineOfScrimmage)
                   << "\n";
    }
    if (!op.empty()) {
        m.waitFrames = 4;  // a person's press, no faster
        // Half a second to about a second and a half (30 to 89 frames) before the snap, as a
        // person would look the field over.
        if (view_->visibleButton("buttonSnap")) m.waitFrames = 30 + chanceIn(60);
        return;
    }
    // Nothing to press: he looks at the screen again a glance later.
    m.waitFrames = kGlanceFrames;
    steer_->frame();
}

// The kick pages: the person's own choice, not a uniform pick.
bool MatchRunner::pressSpecialTeams(Match& m) {
    auto pressOp = [&](const std::string& op) {
        // The whole binding is compared, because "kickOff" is also the start of "kickOffLt" and
        // "kickOffOnsideKick".
        for (Button* b : view_->visibleButtons("playCalls." + op))
            if (b->binding == "playCalls." + op && view_->press(*b)) return true;
        return false;
    };
    // Every kickoff or return hands the ball to a new series, so the next scrimmage down is marked
    // as one. Nothing is changed or logged when the button cannot be pressed.
    auto pressed = [&](const std::string& op, const char* what) {
        if (!pressOp(op)) return false;
        steer_->beginDown();
        m.newSeries = true;
        m.waitFrames = 20;
        if (m.log) *m.log << "  " << clock(G::time) << " " << what << " (" << op << ")\n";
        return true;
    };
    if (shown(*view_, "windowKickReturn")) {
        static const char* returns[] = {"kickReturnLeft",     "kickReturnMiddle",    "kickReturnRight",
                                        "kickReturnWallLeft", "kickReturnWallRight", "kickReturnCrossBlocks"};
        // The computer gains toward lower z, so its distance is the scrimmage line minus the line
        // to gain: from 60 with 54 to reach, 6.0.
        const std::string what = G::punt ? "computer punts on 4th & " +
                                               fixed1(G::lineOfScrimmage - G::lineToGain) + " at " +
                                               fixed1(G::lineOfScrimmage)
                                         : std::string("computer kicks off");
        return pressed(returns[chanceIn(6)], what.c_str());
    }
    if (shown(*view_, "windowKickOff")) {
        // An onside kick only when a late score is needed.
        int behind = G::scoreVisitor - G::scoreHome;
        // Eight points is what one touchdown with a two-point try can bring, 6 + 2, so a larger
        // gap does not call for it.
        bool onside = G::time < 90.0f && behind > 0 && behind <= 8;
        return pressed(onside        ? "kickOffOnsideKick"
                       : chanceIn(2) ? "kickOffLt"
                                     : "kickOff",
                       "user kicks off");
    }
    if (shown(*view_, "windowExtraPointVisitors")) {
        m.haveMarker = false;
        // The comma sets the pause and yields true, but only after a press that worked. Otherwise
        // false lets decide() go on to the caller.
        return pressOp("fgBlock") && (m.waitFrames = 20, true);
    }
    if (shown(*view_, "windowExtraPoint")) {
        // Now and then he goes for two; when that control leads nowhere he kicks.
        ++m.tryPageFrames;
        m.haveMarker = false;
        m.sliderFrames = 0;
        // Drawn anew for each look at this page, from 8 frames early to 8 late. The marker's
        // history is cleared as well, or the first speed of this kick would be measured from the
        // last one.
        m.timingError = float(rng_.range(-8, 9));
        if (!m.twoTried && chanceIn(7) == 0) {
            // Set before the press, so that when the page is still there at the next look he does
            // not choose two points again but kicks. It is cleared by the kick or by the next
            // down.
            m.twoTried = true;
            if (pressOp("conversionAttempt")) {
                m.waitFrames = 20;
                return true;
            }
        }
        if (pressOp("extraPointKick")) {
            m.twoTried = false;
            m.tryPageFrames = 0;
            m.waitFrames = 20;
            return true;
        }
    }
    return false;
}

// Takes the state before the snap, presses the snap, and only then makes the down the active one.
// When the press fails, the previous down stays in place and decide() runs again in the next
// frame.
void MatchRunner::startDown(Match& m) {
    Down d;
    d.userOffense = G::onOffense;
    d.tryPlay = G::conversionAttempt;
    d.passPlay = d.userOffense && G::passPlay;
    d.down = G::down;
    d.spot = G::lineOfScrimmage;
    // Positive for both sides although they move in opposite directions: the user at 35 with 45 to
    // reach has 10, and so has the computer at 60 with 50 to reach.
    d.distance = d.userOffense ? G::lineToGain - G::lineOfScrimmage : G::lineOfScrimmage - G::lineToGain;
    d.home = G::scoreHome;
    d.visitor = G::scoreVisitor;
    d.completions = G::statsCompletions;
    d.interceptions = G::statsInterceptions;
    d.fumbles = G::statsFumbleRecoveries;
    d.interceptionsThrown = G::statsInterceptionsThrown;
    d.fumblesLost = G::statsFumblesLost;
    d.calls = caller_->takeCalls();
    d.computerCall = m.computerCall;
    m.computerCall.clear();
    m.twoTried = false;
    SceneObject* game = view_->object("GAME_SCRIPT");
    platform::Value w = game ? view_->field(*game, "stalledPlays") : platform::Value();
    d.whistled = std::holds_alternative<int>(w) ? std::get<int>(w) : 0;
    Button* snap = view_->visibleButton("buttonSnap");
    if (!snap || !view_->press(*snap)) {
        fail(m, "the snap control did nothing");
        return;
    }
    d.active = true;
    if (d.tryPlay) {
        ++m.rec.tries;
        m.tryOpen = true;
    } else {
        // A series starts after a kick, a score or a change of side. A two-point try is no part of
        // this: it raises the try count and leaves the series marks alone.
        if (m.newSeries || d.userOffense != m.lastUserOffense)
            (d.userOffense ? m.rec.user : m.rec.computer).series++;
        m.newSeries = false;
        m.lastUserOffense = d.userOffense;
    }
    m.down = d;
    steer_->beginDown();
}

// Runs after each step of a live down. It follows the ball and ends in one of three ways: still
// live, given up as stalled, or passed to endDown().
void MatchRunner::watchDown(Match& m) {
    Down& d = m.down;
    ++d.frames;
    // The user's choice of a pass is known at the snap; the computer's shows only in its
    // quarterback's state after the first step.
    if (d.frames == 1 && !d.userOffense) {
        SceneObject* qb = view_->player(false, "QB");
        platform::Value v = qb ? view_->field(*qb, "droppingback") : platform::Value();
        d.passPlay = std::holds_alternative<bool>(v) && std::get<bool>(v);
    }
    if (G::ballPassed) d.thrown = true;
    // Must come before the carrier is updated below: carrierAt still holds where the offense's man
    // last had the ball. Without any carrier so far, the spot of the snap stands in.
    if (G::runBack && !d.runBack) {
        d.runBack = true;
        d.lostAtZ = d.carrier ? d.carrierAt.z : d.spot;
    }
    if (d.runBack) {
        // The run-back's yards are no gain or loss of the offense's play.
    } else if (SceneObject* c = G::ballCarrier.get()) {
        d.carrier = c;
        d.carrierAt = c->worldPosition();
        // Any carrier seen after the throw marks the ball as caught, an intercepting defender too;
        // endDown() takes interceptions out before it counts completions.
        if (d.thrown) d.caught = true;
    }
    SceneObject* game = view_->object("GAME_SCRIPT");
    platform::Value w = game ? view_->field(*game, "stalledPlays") : platform::Value();
    int whistled = std::holds_alternative<int>(w) ? std::get<int>(w) : 0;
    // A whistle reports the down but leaves it live, so that it still ends and is scored. At 3600
    // frames it is dropped without endDown(), so it adds no play and no yards.
    if (whistled > d.whistled || d.frames >= kStallFrames) {
        fail(m, "the down (" + d.calls + ") did not end by itself within " + std::to_string(d.frames / 60) +
                    " s");
        d.whistled = whistled;
        if (d.frames >= kStallFrames) {
            d.active = false;
            engine_.input().releaseAll();
        }
        return;
    }
    // The flags are all clear only after the tackle or touchdown has been dealt with, not at the
    // moment it happens. endDown() relies on this, as it measures the gain from the scrimmage
    // line's new place.
    if (!G::ballSnapped && !G::gameTackled && !G::touchdown) endDown(m);
}

// The order of the cases decides the result: points come first, then lost balls, then an
// incomplete pass, and a tackle is what remains. A try takes none of this and adds no play.
void MatchRunner::endDown(Match& m) {
    Down& d = m.down;
    d.active = false;
    engine_.input().releaseAll();
    const float dir = d.userOffense ? 1.0f : -1.0f;
    int offensePoints = d.userOffense ? G::scoreHome - d.home : G::scoreVisitor - d.visitor;
    int defensePoints = d.userOffense ? G::scoreVisitor - d.visitor : G::scoreHome - d.home;
    SideTotals& side = d.userOffense ? m.rec.user : m.rec.computer;
    std::string result;
    double yards = 0.0;
    if (d.tryPlay) {
        result = offensePoints == 2 ? "two-point try good" : "two-point try failed";
    } else {
        ++side.plays;
        const std::string qb = d.userOffense ? "playerQB" : "computerQB";
        // The user's completions have a counter in the game; the computer's are told from the ball
        // having been caught during the down.
        bool completed = d.userOffense ? G::statsCompletions > d.completions : d.caught;
        if (offensePoints == 6) {
            result = "touchdown";
            // Measured to the goal line, at 100 for the user and 0 for the computer: from 35 the
            // user gains 65 yards and the computer 35.
            yards = d.userOffense ? 100.0 - d.spot : d.spot;
            // Only touchdowns from scrimmage raise this, so the scoring rate in the summary leaves
            // field goals out.
            ++side.scoringSeries;
        } else if (defensePoints == 2) {
            result = "safety";
            yards = (G::lineOfScrimmage - d.spot) * dir;
        } else if (G::statsInterceptions > d.interceptions ||
                   G::statsInterceptionsThrown > d.interceptionsThrown) {
            result = "interception";
        } else if (G::statsFumbleRecoveries > d.fumbles || G::statsFumblesLost > d.fumblesLost) {
            result = "fumble";
            // After a run-back the scrimmage line shows where the return ended, so the place where
            // the ball was lost is used. Snapped at 40 and lost at 47, the user gained 7.
            yards = ((d.runBack ? d.lostAtZ : G::lineOfScrimmage) - d.spot) * dir;
            ++side.fumbles;
        } else if (d.thrown && !completed) {
            result = "incomplete";
        } else {
            yards = (G::lineOfScrimmage - d.spot) * dir;
            // Told from the last carrier's distance from the middle of the field: 24 or more to
            // either side counts as out.
            result = d.carrier && std::fabs(d.carrierAt.x) >= 24.0f ? "out of bounds" : "tackle";
        }
        if (result == "interception") ++side.interceptions;
        if (d.thrown) {
            ++side.passAttempts;
            if (completed && result != "interception") {
                ++side.completions;
                side.passYards += yards;
                result = "pass complete, " + result;
            }
        } else if (d.passPlay && d.carrier && d.carrier->name == qb && yards <= 0.0 &&
                   result != "touchdown") {
            ++side.sacks;
            result = "sack, " + result;
        } else if (result != "interception") {
            ++side.carries;
            side.rushYards += yards;
        }
        // The call's table: the user's play, the computer's row.
        std::string userPlay =
            d.calls.substr(d.calls.rfind(" + ") == std::string::npos ? 0 : d.calls.rfind(" + ") + 3);
        // Only the last call names the play: "A + B" is booked under "B". Each down goes into one
        // table, chosen by who had the ball, and is left out when that call is not known.
        if (d.userOffense && !userPlay.empty()) {
            auto& c = m.rec.userCalls[userPlay];
            ++c.downs;
            c.yards += yards;
        } else if (!d.userOffense && !d.computerCall.empty()) {
            auto& c = m.rec.computerCalls[d.computerCall];
            ++c.downs;
            c.yards += yards;
        }
        // Covers turnovers, downs given up and scores alike. Points matter on their own, because
        // the same side may have the ball again afterwards.
        if (G::onOffense != d.userOffense || offensePoints || defensePoints) m.newSeries = true;
    }
    if (m.log) {
        *m.log << "  " << clock(G::time) << " " << (d.userOffense ? "user" : "computer") << " "
               << (d.tryPlay ? std::string("try") : std::string(ordinal(d.down)) + " & " + fixed1(d.distance))
               << " at " << fixed1(d.spot) << ": " << (d.calls.empty() ? "-" : d.calls);
        if (!d.computerCall.empty()) *m.log << " | computer " << d.computerCall;
        *m.log << " -> " << result << ", " << fixed1(yards) << " yards, " << d.frames << " frames\n";
    }
}

// Every change of a score is one kind of score, and each try is one.
void MatchRunner::watchScore(Match& m) {
    for (bool home : {true, false}) {
        int& last = home ? m.home : m.visitor;
        int now = home ? G::scoreHome : G::scoreVisitor;
        int delta = now - last;
        if (delta == 0) continue;
        last = now;
        SideTotals& scorer = home ? m.rec.user : m.rec.computer;
        SideTotals& other = home ? m.rec.computer : m.rec.user;
        std::string what;
        if (delta == 6) {
            ++scorer.touchdowns;
            ++m.touchdowns;
            // The count goes up all the same, so an unexpected touchdown also shows in the
            // comparison with the tries.
            if (m.tryOpen) fail(m, "a touchdown during a try");
            what = "touchdown";
        } else if (delta == 3 && rules::pro() && !m.tryOpen) {
            what = "field goal good";
        } else if (delta == 2 && G::safety) {
            ++other.safeties;
            what = "safety";
        } else if ((delta == 1 || (delta == 2 && (home || rules::pro()))) && m.tryOpen) {
            m.tryOpen = false;
            what = delta == 1 ? "extra point good" : "two-point try good";
        } else {
            fail(m, std::string(home ? "the user's" : "the computer's") + " score moved by " +
                        std::to_string(delta));
            what = "score of " + std::to_string(delta);
        }
        if (m.log)
            *m.log << "  " << clock(G::time) << " " << (home ? "user" : "computer") << " " << what << ": "
                   << G::scoreHome << " - " << G::scoreVisitor << "\n";
    }
    // A try without points ends when its window closes: the next kick page.
    if (m.tryOpen && !m.down.active && (shown(*view_, "windowKickOff") || shown(*view_, "windowKickReturn")))
        m.tryOpen = false;
}

// --- The mode -----------------------------------------------------------------------

namespace {

json sideJson(const SideTotals& s, bool pro) {
    // Sacks are not pass attempts, so the sack rate adds them to the divisor: 3 sacks and 27
    // attempts give 0.1.
    json out = {{"series", s.series},
                {"scoringSeries", s.scoringSeries},
                {"plays", s.plays},
                {"carries", s.carries},
                {"rushYards", rounded(s.rushYards, 1)},
                {"passAttempts", s.passAttempts},
                {"completions", s.completions},
                {"passYards", rounded(s.passYards, 1)},
                {"interceptions", s.interceptions},
                {"sacks", s.sacks},
                {"fumbles", s.fumbles},
                {"touchdowns", s.touchdowns},
                {"safeties", s.safeties},
                {"points", s.points},
                {"yardsPerPlay", ratio(s.rushYards + s.passYards, s.plays, 2)},
                {"yardsPerCarry", ratio(s.rushYards, s.carries, 2)},
                {"completionRate", ratio(s.completions, s.passAttempts)},
                {"sackRate", ratio(s.sacks, s.passAttempts + s.sacks)},
                {"scoringSeriesRate", ratio(s.scoringSeries, s.series)}};
    // These keys appear only under the Pro rules, so a reader of the summary cannot count on them.
    if (pro) {
        out["fieldGoalAttempts"] = s.fieldGoalAttempts;
        out["fieldGoalsMade"] = s.fieldGoalsMade;
        out["punts"] = s.punts;
        out["puntYards"] = s.puntYards;
    }
    return out;
}

json callsJson(const std::map<std::string, CallTotal>& calls) {
    json out = json::object();
    // An entry is created together with its first down, so the division never meets zero.
    for (auto& [name, c] : calls)
        out[name] = {{"downs", c.downs}, {"averageYards", rounded(c.yards / c.downs)}};
    return out;
}

}  // namespace

// Returns 1 without the scene and 2 for a call the playbook does not have, both before any match
// is played.
int runMatches(platform::Engine& engine, const Options& options, std::ostream& out, std::ostream& err) {
    if (!engine.hasScene(frontend::sceneNames::kStadium)) {
        err << "gridiron-sim: this build has no \"Stadium\" scene\n";
        return 1;
    }
    MatchRunner runner(engine, options);
    if (auto error = runner.restrictCalls()) {
        err << "gridiron-sim: " << *error << "\n";
        return 2;
    }
    return runMatches(runner, options, out);
}

// Takes a runner that is already built, so a caller can set its afterFrame and afterMatch hooks
// first. options.matches must hold a value, as it is read without a test.
int runMatches(MatchRunner& runner, const Options& options, std::ostream& out) {
    int n = *options.matches;
    // Recording taps the engine's input; it changes nothing the match does.
    std::unique_ptr<platform::ReplayRecorder> recorder;
    bool recorded = true;
    if (!options.record.empty()) {
        std::error_code ec;
        // The error code is there to keep this call from throwing.
        std::filesystem::create_directories(options.record, ec);
        recorder = std::make_unique<platform::ReplayRecorder>(frontend::sceneNames::kStadium);
        recorder->captureSetup = matchSetup::capture;
        // The engine gets a bare pointer, so the tap has to be taken off again before the recorder
        // goes out of scope at the end.
        runner.engine().setInputTap(recorder.get());
    }
    int finished = 0, wins = 0, losses = 0, ties = 0, tries = 0, ads = 0, overtimes = 0;
    long frames = 0;
    SideTotals user, computer;
    std::map<std::string, CallTotal> userCalls, computerCalls;
    for (int i = 1; i <= n; ++i) {
        if (options.verbose) out << "match " << i << " kicks off\n";
        if (recorder) recorder->match = std::uint32_t(i);
        MatchRecord r = runner.play(i, options.verbose ? &out : nullptr);
        if (runner.afterMatch) runner.afterMatch(i);
        if (recorder && recorder->hasTape()) {
            const std::string path =
                (std::filesystem::path(options.record) / replayFileName(options.seed, i)).string();
            // A replay that cannot be written does not stop the run, but it makes the exit code 1.
            if (auto error = writeReplay(path, recorder->tape())) {
                std::cerr << "gridiron-sim: " << *error << "\n";
                recorded = false;
            }
        }
        const char* result = r.home > r.visitor ? "win" : r.home < r.visitor ? "loss" : "tie";
        // Wins, losses and ties count finished matches only, and the win rate is taken over those.
        // The plays, yards and frames of an unfinished match still go into the totals.
        if (r.finished) {
            ++finished;
            (r.home > r.visitor ? wins : r.home < r.visitor ? losses : ties)++;
        }
        tries += r.tries;
        if (r.overtimeRounds > 0) ++overtimes;
        ads += r.adRequests;
        frames += r.frames;
        user.add(r.user);
        computer.add(r.computer);
        for (auto& [k, c] : r.userCalls) userCalls[k].downs += c.downs, userCalls[k].yards += c.yards;
        for (auto& [k, c] : r.computerCalls)
            computerCalls[k].downs += c.downs, computerCalls[k].yards += c.yards;
        out << "match " << i << ": user " << r.home << ", computer " << r.visitor << ", "
            << (r.finished ? result : "unfinished") << ", " << r.user.plays + r.computer.plays << " plays, "
            << r.adRequests << " ad requests\n";
    }
    json s;
    s["mode"] = "matches";
    s["seed"] = options.seed;
    s["difficulty"] = options.difficulty.value_or(1);
    for (auto& [key, value] : chosenNames(options)) s[key] = value;
    s["minutes"] = options.minutes;
    s["matches"] = n;
    s["finished"] = finished;
    s["wins"] = wins;
    s["losses"] = losses;
    s["ties"] = ties;
    s["winRate"] = ratio(wins, finished);
    s["failures"] = runner.failures();
    s["tries"] = tries;
    s["adRequests"] = ads;
    // Read from the state the last match left behind, which play() set from the options.
    const bool pro = rules::row(G::rules).id == rules::Pro;
    s["user"] = sideJson(user, pro);
    s["computer"] = sideJson(computer, pro);
    if (pro) s["overtimes"] = overtimes;
    s["framesPerMatch"] = ratio(double(frames), n, 1);
    s["calls"] = {{"user", callsJson(userCalls)}, {"computer", callsJson(computerCalls)}};
    out << s.dump() << "\n";
    if (recorder) runner.engine().setInputTap(nullptr);
    // Zero needs all three: no failure, each match finished and each replay written.
    return runner.failures().empty() && finished == n && recorded ? 0 : 1;
}

}  // namespace gridiron::sim
