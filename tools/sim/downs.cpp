/*
 * Plays single downs and whole series in the match scene with bots at the controls, and checks
 * each result against what was seen on the field. A MatchSession works in a fixed order: begin()
 * resets the globals and builds the scene, call() lets the caller bot pick plays until the snap
 * control shows, and play() snaps and steps frames until the down is over. The state of the game
 * lives in the static globalScript, so results are read as differences between snapshots taken
 * around a down. runDowns() and runDrives() loop over this, print a line per down and end with one
 * line of JSON.
 */
#include "tools/sim/downs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "bots/bots.h"
#include "bots/match_view.h"
#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "playcalling/callTables.h"
#include "state/globalScript.h"
#include "state/rules.h"

using platform::SceneObject;
using G = globalScript;
using json = nlohmann::ordered_json;

namespace gridiron::sim {

namespace {

// Frames the bots may spend between two downs (windows, playbook) before the
// session counts as stuck.
constexpr int kCallFrames = 20 * 60;

// A snapshot of the score, the field position and the counters. play() takes one after the snap
// and one after the down and classifies the down by the differences, so the absolute values do not
// matter.
struct Tally {
    int home = 0, visitor = 0;
    float los = 0.0f, toGain = 0.0f;
    int down = 0;
    bool onOffense = true;
    int attempts = 0, completions = 0, interceptions = 0, fumbles = 0;
};

Tally tally() {
    // The values are matched to the fields by position, so a field added to or moved in Tally has
    // to be added or moved here too.
    return {G::scoreHome, G::scoreVisitor, G::lineOfScrimmage, G::lineToGain, G::down, G::onOffense,
            G::statsPassAttempts, G::statsCompletions,
            // Either side's turnovers; the user's own count only under Pro rules.
            G::statsInterceptions + G::statsInterceptionsThrown,
            G::statsFumbleRecoveries + G::statsFumblesLost};
}

// Summary figures to a fixed number of decimals, so they print short.
json rounded(double v, int decimals = 2) {
    // JSON has no number for infinity or NaN, so such a value is written as null.
    if (!std::isfinite(v)) return nullptr;
    double scale = dmath::pow(10.0, decimals);
    // With two decimals 4.256 becomes 425.6, rounds to 426 and comes back as 4.26.
    return dmath::round(v * scale) / scale;
}

std::string fixed1(float v) { return oneDecimal(v); }

}  // namespace

std::string oneDecimal(double v) {
    // A value that rounds to zero prints 0.0: "-0.0 yards" reads as a fault.
    if (std::fabs(v) < 0.05) v = 0.0;
    char buf[32];
    // snprintf writes at most the size of the buffer, so an absurdly large value is cut short
    // instead of overrunning it.
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

namespace {

const char* ordinal(int down) {
    static const char* names[] = {"0th", "1st", "2nd", "3rd", "4th"};
    // A down outside 0 to 4 still prints something instead of reading past the table.
    return down >= 0 && down <= 4 ? names[down] : "?th";
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order of this list, so
// view_ has to be declared before caller_ and steer_, which are both built on it.
MatchSession::MatchSession(platform::Engine& engine, const Options& options)
    : engine_(engine),
      options_(options),
      view_(std::make_unique<MatchView>(engine)),
      caller_(std::make_unique<CallerBot>(*view_, options.seed)),
      steer_(std::make_unique<SteerBot>(*view_, options.seed)) {}

// Defined here, where the headers of the bots and the view are included, because a unique_ptr
// needs the complete type to delete what it owns.
MatchSession::~MatchSession() = default;

// Returns the text of the error, or nothing when the options are acceptable. Empty options leave
// the caller bot as it was. A name is looked up before it is handed to the bot, so a misspelt one
// ends the run with a message instead of a search through the playbook windows.
std::optional<std::string> restrictCalls(CallerBot& caller, const Options& options) {
    if (!options.userCall.empty()) {
        if (!playcalling::findPlay(options.userCall))
            return "--user-call: no play is named '" + options.userCall + "'";
        caller.setPlay(options.userCall);
    }
    if (!options.userDefense.empty()) {
        if (!playcalling::findFront(options.userDefense) && !playcalling::findCoverage(options.userDefense))
            return "--user-defense: no front or coverage is named '" + options.userDefense + "'";
        caller.setDefense(options.userDefense);
    }
    return std::nullopt;
}

// Writes the global on every call, so a run without the option gets Classic and not whatever rules
// were in force before.
void applyRules(const Options& options) { G::rules = options.rules.value_or(rules::Classic); }

// Holds only the options that were given, so the summary of a run without them has no such keys.
std::vector<std::pair<std::string, std::string>> chosenNames(const Options& options) {
    std::vector<std::pair<std::string, std::string>> out;
    if (options.rules) out.emplace_back("rules", rules::row(*options.rules).option);
    if (!options.userCall.empty()) out.emplace_back("userCall", options.userCall);
    if (!options.userDefense.empty()) out.emplace_back("userDefense", options.userDefense);
    return out;
}

// Starts from a fresh scene with the ball at the given spot, first down and ten. The reset has to
// come first, since the settings after it would otherwise be wiped. False means that the scene
// could not be loaded, and then nothing after the load has been done.
bool MatchSession::begin(bool userOffense, float spot) {
    G::restoreStartValues();
    applyRules(options_);
    G::difficulty = options_.difficulty.value_or(1);
    // The stamina the difficulty menu gives each level.
    static constexpr float kStamina[] = {200.0f, 150.0f, 125.0f, 100.0f};
    // The clamp keeps the index inside the table: difficulty 1 gives 200 and 4 gives 100, while 0
    // counts as 1 and 7 counts as 4.
    G::maxStamina = kStamina[std::clamp(G::difficulty, 1, 4) - 1];
    // A long clock: a series ends by its own result, never by the game's end.
    G::time = 3600.0f;
    if (!view_->load()) return false;
    // A stick or button still held from the previous down must not act in the new scene.
    engine_.input().releaseAll();
    view_->callGame("closeMainMenu");
    G::gameStarted = true;
    G::cameraSet = true;
    G::lineOfScrimmage = spot;
    G::down = 1;
    if (userOffense) {
        // The user attacks towards rising yard values and the computer towards falling ones: from
        // 35 the user has to reach 45 and the computer 25.
        G::lineToGain = spot + 10.0f;
    } else {
        view_->callGame("changeToDefense");
        G::lineToGain = spot - 10.0f;
    }
    if (SceneObject* book = view_->object("playBook")) book->setActive(true);
    view_->callPlayBook(userOffense ? "openPlaybookOffense" : "openPlaybookDefense");
    view_->callGame(userOffense ? "huddlePlayerOffense" : "huddleComputerOffense", {spot});
    return true;
}

// Lets the caller bot act until the snap control is visible and the playbook is closed, then notes
// what was called. Gives up after kCallFrames rounds. A false return always comes with a recorded
// failure, and the scene is then still between downs.
bool MatchSession::call(DownRecord& r) {
    for (int frame = 0; frame < kCallFrames; ++frame) {
        SceneObject* book = view_->object("playBook");
        if (view_->visibleButton("buttonSnap") && !(book && book->activeInHierarchy())) {
            r.userCalls = caller_->takeCalls();
            // The calls come as one text joined by " + ", and the last part is the play: in
            // "formationIRt + pass54" the separator is found at 12, so the play starts at 15.
            // Without a separator the whole text is the play.
            auto last = r.userCalls.rfind(" + ");
            r.play = last == std::string::npos ? r.userCalls : r.userCalls.substr(last + 3);
            r.formation = G::formation.value_or("");
            return true;
        }
        // The computer answers inside the user's last call with one uniform
        // draw; a copy of the source shows which row it drew.
        platform::Random before = engine_.random();
        // The draw count, the copy of the source and the side on offense are all taken before
        // act(), because the action itself may change them.
        std::uint64_t draws = engine_.random().draws();
        bool userOffense = G::onOffense;
        std::string op = caller_->act();
        // A higher count means that something was drawn during the action, and repeating the draw
        // on the copy gives the row without disturbing the engine's own source. With forced values
        // pending the copy is not consulted. With the user on offense the computer picks one of 5
        // defenses, otherwise one of 16 offenses.
        if (engine_.random().draws() > draws && before.forcedPending() == 0)
            r.computerCall = userOffense ? "defense " + std::to_string(before.range(1, 5))
                                         : "offense " + std::to_string(before.range(1, 16));
        // Ends the wait at once, since more rounds would not make a play appear that no window
        // offers.
        if (caller_->playMissing()) {
            fail("no playbook window offers the play '" + caller_->wantedPlay() + "'");
            return false;
        }
        // Time moves on only when the bot found nothing to do; after an action it is asked again
        // in the same frame.
        if (op.empty()) engine_.stepFrame();
    }
    fail("series " + std::to_string(r.series) + " down " + std::to_string(r.down) +
         ": no snap control after " + std::to_string(kCallFrames / 60) + " s between downs");
    return false;
}

// Looks at the players of both sides and at the ball. The name of the first object with a bad
// coordinate goes into which; it is left alone when all is well, and a scene without a football
// passes.
bool MatchSession::positionsFinite(std::string& which) const {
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

// Snaps the ball, runs the down to its end and fills in the result. False means that the snap
// failed, a position broke or the down stalled. Other contradictions are only recorded with fail()
// and the down still counts, so a true return does not mean that the session has no failures.
bool MatchSession::play(DownRecord& r) {
    platform::Button* snap = view_->visibleButton("buttonSnap");
    if (!snap || !view_->press(*snap)) {
        fail("series " + std::to_string(r.series) + " down " + std::to_string(r.down) +
             ": the snap control did nothing");
        return false;
    }
    if (G::lineOfScrimmage != r.spot)
        fail("series " + std::to_string(r.series) + " down " + std::to_string(r.down) +
             ": the ball moved from " + fixed1(r.spot) + " to " + fixed1(G::lineOfScrimmage) +
             " between downs");
    Tally before = tally();
    // Reads the controller's count of plays it whistled dead by name. Without the object, or if
    // the field is no int, it gives 0, so the comparison after the down then finds no stall.
    auto watchdog = [this] {
        SceneObject* game = view_->object("GAME_SCRIPT");
        platform::Value v = game ? view_->field(*game, "stalledPlays") : platform::Value();
        return std::holds_alternative<int>(v) ? std::get<int>(v) : 0;
    };
    const int whistledBefore = watchdog();
    if (afterSnap) afterSnap();
    steer_->beginDown();
    glm::vec3 carrierAt(0.0f);
    bool sawCarrier = false;
    // A pass caught in the end zone scores in the frame of the catch, so its
    // carrier is never seen holding the ball.
    bool inAir = false;
    // Pro rules: the ball was taken and run back; where its carrier lost it.
    bool runBack = false;
    float lostAtZ = 0.0f;
    long frames = 0;
    bool ended = false;
    while (frames < kStallFrames) {
        steer_->frame();
        glm::vec3 lastSeen = carrierAt;
        engine_.stepFrame();
        ++frames;
        std::string bad;
        if (!positionsFinite(bad)) {
            fail("series " + std::to_string(r.series) + " down " + std::to_string(r.down) + ": position of " +
                 bad + " is not a number at frame " + std::to_string(frames));
            return false;
        }
        // The down is over only when the ball is no longer snapped and neither the tackle nor the
        // touchdown is still being shown. The test comes before the carrier is read below, so a
        // field already reset for the next down cannot replace the place where he was last seen.
        if (!G::ballSnapped && !G::gameTackled && !G::touchdown) {
            carrierAt = lastSeen;  // this frame may already have huddled the carrier
            ended = true;
            break;
        }
        if (G::runBack && !runBack) {
            runBack = true;
            // Done once, in the first frame of the run-back, when carrierAt still holds the
            // offense's carrier from an earlier frame. If nobody was seen with the ball, the spot
            // of the snap stands in.
            lostAtZ = sawCarrier ? carrierAt.z : r.spot;
        }
        if (runBack) {
            // The run-back's yards are no gain or loss of the offense's play.
        } else if (SceneObject* c = G::ballCarrier.get()) {
            carrierAt = c->worldPosition();
            sawCarrier = true;
            inAir = false;
        } else if (G::ballPassed) {
            // Set while a thrown ball has no carrier and cleared as soon as someone holds it, so
            // after the loop it tells whether the play ended with the ball in flight.
            inAir = true;
        }
    }
    engine_.input().releaseAll();
    r.frames = frames;
    // The controller whistles a play dead that runs too long; that is a
    // stalled down all the same.
    if (watchdog() > whistledBefore) ended = false;
    if (!ended) {
        // The callers tell a stall from other failures by this word: it is counted and the run
        // goes on, while the others stop it.
        r.result = "stalled";
        fail("series " + std::to_string(r.series) + " down " + std::to_string(r.down) + " (" + r.userCalls +
             "): the live play did not end by itself within " + std::to_string(frames / 60) + " s");
        return false;
    }

    Tally after = tally();
    // Makes a gain positive for either side. The user going from 35 to 42 gains 7, and so does the
    // computer going from 35 to 28: (28 - 35) * -1.
    const float dir = r.userOffense ? 1.0f : -1.0f;
    int offensePoints = r.userOffense ? after.home - before.home : after.visitor - before.visitor;
    int defensePoints = r.userOffense ? after.visitor - before.visitor : after.home - before.home;
    r.completion = after.completions > before.completions;
    bool changed = after.onOffense != before.onOffense;
    if (offensePoints == 6) {
        r.result = "touchdown";
        r.points = 6;
        // Measured from the snap to the goal line and not from the new line of scrimmage: from 35
        // a touchdown is worth 65 yards to the user and 35 to the computer.
        r.yards = r.userOffense ? 100.0f - r.spot : r.spot;
        float goal = r.userOffense ? 100.0f : 0.0f;
        // The carrier should last have been seen no more than 1.5 yards short of the goal line.
        // For the user z 98.8 passes and z 98.0 is recorded as a failure, though the touchdown
        // stands either way.
        if (!inAir && (!sawCarrier || (goal - carrierAt.z) * dir > 1.5f))
            fail("series " + std::to_string(r.series) + " down " + std::to_string(r.down) +
                 ": touchdown scored with the carrier last seen at z " + fixed1(carrierAt.z));
        return true;
    }
    if (defensePoints == 2) {
        r.result = "safety";
        // These points belong to the defense, although the record is the offense's; runDrives()
        // credits them to the other side.
        r.points = 2;
        r.yards = (after.los - r.spot) * dir;
        return true;
    }
    if (defensePoints == 6) {
        // Under Pro rules a turnover is run back, sometimes all the way.
        r.result = "return touchdown";
        r.points = 6;
        return true;
    }
    // Any change of score not explained by the cases above is recorded, and the down is then
    // classified by the rest of the snapshot.
    if (offensePoints != 0 || defensePoints != 0) {
        fail("series " + std::to_string(r.series) + " down " + std::to_string(r.down) +
             ": the score moved by " + std::to_string(offensePoints) + " / " + std::to_string(defensePoints) +
             " points");
    }
    if (after.interceptions > before.interceptions) {
        r.result = "interception";
        return true;
    }
    if (after.fumbles > before.fumbles) {
        r.result = "fumble";
        // After a run-back the new line of scrimmage includes the return, so the play's own yards
        // are counted to where the ball was lost.
        r.yards = ((runBack ? lostAtZ : after.los) - r.spot) * dir;
        return true;
    }
    // Under Pro rules the computer's passes can fall incomplete too: the play
    // ends with the ball in the air.
    bool incomplete =
        r.userOffense ? after.attempts > before.attempts && !r.completion : rules::pro() && inAir;
    if (incomplete) {
        r.result = "incomplete";
        // An incompletion must leave the ball exactly at the old spot, so the yards stay
        // untouched.
        if (after.los != r.spot)
            fail("series " + std::to_string(r.series) + " down " + std::to_string(r.down) +
                 ": an incompletion moved the ball from " + fixed1(r.spot) + " to " + fixed1(after.los));
    } else {
        // A carrier last seen 24 yards or more from the middle of the field, on either side,
        // counts as having left it.
        r.result = sawCarrier && std::fabs(carrierAt.x) >= 24.0f ? "out of bounds" : "tackle";
        r.yards = (after.los - r.spot) * dir;
        // Half a yard of difference is allowed between the carrier and the new spot: 42.3 against
        // 42.0 passes, 43.0 against 42.0 does not.
        if (sawCarrier && std::fabs(after.los - carrierAt.z) > 0.5f)
            fail("series " + std::to_string(r.series) + " down " + std::to_string(r.down) +
                 ": the ball was spotted at " + fixed1(after.los) + " but the carrier went down at " +
                 fixed1(carrierAt.z));
    }
    r.turnoverOnDowns = changed;
    // The counter moves on after an ordinary down, so a 1 with the same side still on offense
    // means that the line to gain was reached.
    r.firstDown = !changed && after.down == 1;
    return true;
}

namespace {

std::string callsText(const DownRecord& r) {
    std::string text = r.userCalls.empty() ? "-" : r.userCalls;
    if (!r.computerCall.empty()) text += " | computer " + r.computerCall;
    return text;
}

std::string resultText(const DownRecord& r) {
    std::string text = r.result;
    if (r.firstDown) text += ", first down";
    if (r.turnoverOnDowns) text += ", turnover on downs";
    return text;
}

json summaryOf(const std::vector<std::string>& failures) {
    // Starts as an explicit array, so a run without failures prints [] and not null.
    json f = json::array();
    for (const std::string& s : failures) f.push_back(s);
    return f;
}

}  // namespace

// --- Running downs ------------------------------------------------------------

int runDowns(platform::Engine& engine, const Options& options, std::ostream& out, std::ostream& err) {
    // Every down gets its own begin(), so the downs do not depend on each other's field position.
    // The return value is 2 for a bad option, 1 for a missing scene or any recorded failure, and 0
    // otherwise.
    MatchSession session(engine, options);
    if (options.play == "random") {
        // Any call the playbook offers, for both sides.
    } else if (!options.play.empty()) {
        if (!playcalling::findPlay(options.play)) {
            err << "gridiron-sim: --play: no play is named '" << options.play << "'\n";
            return 2;
        }
        session.caller().setPlays({options.play});
    } else {
        // Running downs: a run drawn from the catalogue for every down.
        std::vector<std::string> runs;
        for (const playcalling::PlayRow& p : playcalling::plays())
            if (!p.pass) runs.emplace_back(p.op);
        session.caller().setPlays(runs);
    }
    if (auto error = restrictCalls(session.caller(), options)) {
        err << "gridiron-sim: " << *error << "\n";
        return 2;
    }
    // The option is read without a check, so the caller must have set runs.
    int n = *options.runs;
    struct CallTotal {
        int downs = 0;
        double yards = 0.0;
    };
    std::map<std::string, CallTotal> byCall;
    std::map<std::string, int> results;
    double totalYards = 0.0;
    long totalFrames = 0;
    int played = 0, stalled = 0;
    for (int i = 1; i <= n; ++i) {
        DownRecord r;
        r.series = i;
        r.spot = options.from;
        bool ok = false;
        try {
            if (!session.begin(true, options.from)) {
                err << "gridiron-sim: this build has no \"Stadium\" scene\n";
                return 1;
            }
            // Leaves the loop but not the function: the summary is still printed and the recorded
            // failure makes the return value 1.
            if (!session.call(r)) break;
            ok = session.play(r);
        } catch (const std::exception& e) {
            session.fail("down " + std::to_string(i) + ": " + e.what());
            break;
        }
        if (r.result == "stalled") ++stalled;
        // A stalled down stays in the totals with the yards it has; any other failed down ends the
        // run uncounted.
        if (!ok && r.result != "stalled") break;
        ++played;
        ++results[r.result];
        totalYards += r.yards;
        totalFrames += r.frames;
        auto& c = byCall[r.play];
        ++c.downs;
        c.yards += r.yards;
        out << "down " << i << ": formation " << (r.formation.empty() ? "-" : r.formation) << ", play "
            << r.play << ", " << fixed1(r.yards) << " yards, " << resultText(r) << ", " << r.frames
            << " frames\n";
    }
    json s;
    s["mode"] = "runs";
    s["seed"] = options.seed;
    for (auto& [key, value] : chosenNames(options)) s[key] = value;
    s["from"] = options.from;
    s["downs"] = played;
    s["totalYards"] = rounded(totalYards);
    // No down played means no average, so null is written instead of dividing by zero.
    s["averageYards"] = played ? rounded(totalYards / played) : json(nullptr);
    s["results"] = results;
    s["averageFrames"] = played ? rounded(double(totalFrames) / played) : json(nullptr);
    json calls = json::object();
    for (auto& [name, c] : byCall)
        calls[name] = {{"downs", c.downs}, {"averageYards", rounded(c.yards / c.downs)}};
    s["calls"] = calls;
    s["stalled"] = stalled;
    s["failures"] = summaryOf(session.failures());
    out << s.dump() << "\n";
    return session.failures().empty() ? 0 : 1;
}

// --- Series ---------------------------------------------------------------------

std::string MatchSession::playSeries(int index, bool userOffense, std::vector<DownRecord>& downs) {
    // Plays from one begin() until the ball changes hands, someone scores or something fails, and
    // returns how it ended in words that runDrives() compares literally. The downs played are
    // appended to the vector.
    const float start = 35.0f;
    try {
        if (!begin(userOffense, start)) return "no stadium";
    } catch (const std::exception& e) {
        fail("series " + std::to_string(index) + ": " + e.what());
        return "broken";
    }
    // Read after begin(), which resets the score.
    int scoreBefore = G::scoreHome + G::scoreVisitor;
    int pointsSeen = 0;
    std::string end;
    // No series lasts 40 downs: each four gain ten yards or hand the ball over.
    for (int d = 0; d < 40 && end.empty(); ++d) {
        DownRecord r;
        r.series = index;
        r.userOffense = userOffense;
        // Down, spot and distance are copied before the call, because playing the down moves the
        // globals on. The distance is positive for either side: 45 - 35 for the user, 35 - 25 for
        // the computer.
        r.down = G::down;
        r.spot = G::lineOfScrimmage;
        r.distance = userOffense ? G::lineToGain - G::lineOfScrimmage : G::lineOfScrimmage - G::lineToGain;
        bool called = false, ok = false;
        int attemptsBefore = G::statsPassAttempts;
        try {
            called = call(r);
            if (called) ok = play(r);
        } catch (const std::exception& e) {
            fail("series " + std::to_string(index) + " down " + std::to_string(r.down) + ": " + e.what());
            return "broken";
        }
        // A down that was never snapped is not appended, unlike one that stalled or broke during
        // play.
        if (!called) return "stuck";
        r.passAttempt = G::statsPassAttempts > attemptsBefore;
        pointsSeen += r.points;
        downs.push_back(r);
        if (!ok)
            end = r.result == "stalled" ? "stalled" : "broken";
        else if (r.result == "touchdown" || r.result == "safety" || r.result == "interception" ||
                 r.result == "fumble" || r.result == "return touchdown")
            end = r.result;
        else if (r.turnoverOnDowns)
            end = "turnover on downs";
    }
    if (end.empty()) {
        fail("series " + std::to_string(index) + " did not end in 40 downs");
        end = "unfinished";
    }
    // Cross-checks the scoreboard against the downs, both sides added together: a series with one
    // touchdown must have moved the total by exactly 6.
    int moved = G::scoreHome + G::scoreVisitor - scoreBefore;
    if (moved != pointsSeen)
        fail("series " + std::to_string(index) + ": the score moved by " + std::to_string(moved) +
             " but its plays scored " + std::to_string(pointsSeen));
    return end;
}

int runDrives(platform::Engine& engine, const Options& options, std::ostream& out, std::ostream& err) {
    MatchSession session(engine, options);
    if (auto error = restrictCalls(session.caller(), options)) {
        err << "gridiron-sim: " << *error << "\n";
        return 2;
    }
    int n = *options.drives;
    std::map<std::string, int> results, seriesEnds;
    struct Side {
        int plays = 0;
        double yards = 0.0;
        int points = 0;
    } user, computer;
    int downs = 0, attempts = 0, completions = 0, interceptions = 0, stalled = 0;
    long frames = 0;
    for (int i = 1; i <= n; ++i) {
        // Odd series give the ball to the user and even ones to the computer, so an odd number of
        // series has one more for the user.
        bool userOffense = i % 2 == 1;
        std::vector<DownRecord> series;
        std::string end = session.playSeries(i, userOffense, series);
        if (end == "no stadium") {
            err << "gridiron-sim: this build has no \"Stadium\" scene\n";
            return 1;
        }
        ++seriesEnds[end];
        for (const DownRecord& r : series) {
            ++downs;
            frames += r.frames;
            ++results[r.result];
            Side& side = userOffense ? user : computer;
            ++side.plays;
            side.yards += r.yards;
            if (r.result == "touchdown") side.points += 6;
            if (r.result == "safety") (userOffense ? computer : user).points += 2;
            if (r.result == "stalled") ++stalled;
            // Attempts and completions are counted for the user's offense alone, so the completion
            // rate is the user's; interceptions are counted for both sides.
            if (userOffense && r.passAttempt) ++attempts;
            if (userOffense && r.completion) ++completions;
            if (r.result == "interception") ++interceptions;
            out << "series " << i << " (" << (userOffense ? "user" : "computer") << " offense) "
                << ordinal(r.down) << " & " << fixed1(r.distance) << " at " << fixed1(r.spot) << ": "
                << callsText(r) << " -> " << resultText(r) << ", " << fixed1(r.yards) << " yards, "
                << r.frames << " frames\n";
        }
        // These two ends stop the whole run, but the summary below is still written. After a stall
        // the next series goes ahead, since begin() builds the scene afresh.
        if (end == "stuck" || end == "broken") break;
    }
    auto perPlay = [](const Side& s) { return s.plays ? rounded(s.yards / s.plays) : json(nullptr); };
    json s;
    s["mode"] = "drives";
    s["seed"] = options.seed;
    s["difficulty"] = options.difficulty.value_or(1);
    for (auto& [key, value] : chosenNames(options)) s[key] = value;
    s["series"] = n;
    s["downs"] = downs;
    s["results"] = results;
    s["seriesEnds"] = seriesEnds;
    s["yardsPerPlay"] = {{"user", perPlay(user)}, {"computer", perPlay(computer)}};
    s["points"] = {{"user", user.points}, {"computer", computer.points}};
    s["passAttempts"] = attempts;
    s["completions"] = completions;
    // Three decimals, so 7 of 12 prints as 0.583; without an attempt it is null.
    s["completionRate"] = attempts ? rounded(double(completions) / attempts, 3) : json(nullptr);
    s["interceptions"] = interceptions;
    s["framesPerDown"] = downs ? rounded(double(frames) / downs) : json(nullptr);
    s["stalled"] = stalled;
    s["failures"] = summaryOf(session.failures());
    out << s.dump() << "\n";
    return session.failures().empty() ? 0 : 1;
}

}  // namespace gridiron::sim
