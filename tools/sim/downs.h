// Seeded downs and series in the "Stadium" scene, played by the bots:
//   --runs N [--from Z] [--play NAME]     N downs of the user's offense from Z
//   --drives N [--difficulty D]           N series, the two offenses in turn
// Each prints one line per down and ends with a JSON summary. A live play
// that has not ended after 60 s of game time is a stalled down: reported,
// counted, and the run exits 1. The same seed gives the same output.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/sim/sim.h"

namespace platform {
class Engine;
}

namespace gridiron::bots {
class CallerBot;
class MatchView;
class SteerBot;
}  // namespace gridiron::bots

namespace gridiron::sim {

using bots::CallerBot;
using bots::MatchView;
using bots::SteerBot;

// What one down did.
struct DownRecord {
    int series = 0;
    bool userOffense = true;
    int down = 1;
    float distance = 10.0f;
    float spot = 35.0f;        // line of scrimmage at the snap
    std::string formation;     // globalScript.formation after the calls
    std::string userCalls;     // the playbook buttons pressed, " + " between
    std::string computerCall;  // "offense 7" / "defense 2": the computer's row
    std::string play;          // the user's last call
    std::string result;        // tackle, out of bounds, touchdown, incomplete, ...
    float yards = 0.0f;        // gained by the offense, toward its goal
    long frames = 0;
    bool firstDown = false;
    bool turnoverOnDowns = false;
    bool completion = false;
    bool passAttempt = false;
    int points = 0;  // scored by the offense (touchdown 6) or the defense (safety 2)
};

// Yards and spots in the play-by-play: one decimal, never "-0.0".
std::string oneDecimal(double v);

// Frames a live play may last before it counts as stalled: 60 s.
constexpr long kStallFrames = 60 * 60;

// The match scene, the bots and the faults they found: what a run of downs
// or series is made of (the modes below, tests and benchmarks).
class MatchSession {
public:
    MatchSession(platform::Engine& engine, const Options& options);
    ~MatchSession();

    MatchView& view() { return *view_; }
    CallerBot& caller() { return *caller_; }
    const std::vector<std::string>& failures() const { return failures_; }
    void fail(const std::string& what) { failures_.push_back(what); }

    // A fresh match scene with a new series at spot (field z) for the user's
    // offense or the computer's; false when the build has no "Stadium".
    bool begin(bool userOffense, float spot);
    // Presses calls until the snap control shows; false when stuck.
    bool call(DownRecord& r);
    // Snaps and plays the down out; false when it stalled or broke.
    bool play(DownRecord& r);
    // Runs right after each snap (tests break plays with it).
    std::function<void()> afterSnap;
    // One series from the user's 35 (either offense) until it ends; returns
    // how: touchdown, safety, interception, fumble, turnover on downs,
    // stalled, stuck, broken, or "no stadium".
    std::string playSeries(int index, bool userOffense, std::vector<DownRecord>& downs);

private:
    bool positionsFinite(std::string& which) const;

    platform::Engine& engine_;
    const Options& options_;
    std::unique_ptr<MatchView> view_;
    std::unique_ptr<CallerBot> caller_;
    std::unique_ptr<SteerBot> steer_;
    std::vector<std::string> failures_;
};

// The choices every mode takes from the options: --user-call and
// --user-defense restrict the caller (an error names a call the playbook
// does not have); the rules go into the match state after each fresh start.
std::optional<std::string> restrictCalls(CallerBot& caller, const Options& options);
void applyRules(const Options& options);
// The summary's entries for those options, only for the ones given: a run
// without them prints what it printed before they existed.
std::vector<std::pair<std::string, std::string>> chosenNames(const Options& options);

int runDowns(platform::Engine& engine, const Options& options, std::ostream& out, std::ostream& err);
int runDrives(platform::Engine& engine, const Options& options, std::ostream& out, std::ostream& err);

}  // namespace gridiron::sim
