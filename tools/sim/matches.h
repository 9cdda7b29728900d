// Whole matches in the "Stadium" scene, played as a person plays them:
//   --matches N [--minutes 5|10|15] [--difficulty D] [--verbose] [--record DIR]
// from the opening panel through every kick, return, try and scrimmage down
// to the game-over window, and on until every window has closed. The user's
// side is played by the bots through the controls and the stick; the
// computer's by its own routines. One line per match, then a JSON summary.
// A match that never ends, a stalled down, a NaN position or a score that
// does not add up is a failure and the run exits 1.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"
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

// What one side's offense did (a kick return is no scrimmage play).
struct SideTotals {
    int series = 0;         // possessions that ran at least one scrimmage down
    int scoringSeries = 0;  // those that ended in a touchdown
    int plays = 0;          // scrimmage downs, tries not included
    int carries = 0;        // runs and scrambles
    double rushYards = 0.0;
    int passAttempts = 0;
    int completions = 0;
    double passYards = 0.0;
    int interceptions = 0;  // thrown
    int sacks = 0;          // taken
    int fumbles = 0;        // lost
    int touchdowns = 0;     // scored, returns included
    int safeties = 0;       // conceded
    int points = 0;         // scored
    // Pro rules: the fourth-down kicks.
    int fieldGoalAttempts = 0;
    int fieldGoalsMade = 0;
    int punts = 0;
    int puntYards = 0;
    void add(const SideTotals& o);
};

// Yards and downs of one call, for the per-call table.
struct CallTotal {
    int downs = 0;
    double yards = 0.0;
};

struct MatchRecord {
    int index = 0;
    bool finished = false;  // the game-over window opened
    int home = 0, visitor = 0;
    int tries = 0, adRequests = 0;
    int overtimeRounds = 0;  // Pro rules: 0 when decided in regulation
    long frames = 0;
    SideTotals user, computer;
    std::map<std::string, CallTotal> userCalls, computerCalls;
};

class MatchRunner {
public:
    MatchRunner(platform::Engine& engine, const Options& options);
    ~MatchRunner();

    // Plays match `index` to its end; the play-by-play goes to log when given.
    MatchRecord play(int index, std::ostream* log = nullptr);
    const std::vector<std::string>& failures() const { return failures_; }
    // --user-call and --user-defense on the caller; an error for an unknown call.
    std::optional<std::string> restrictCalls();
    // Runs after every frame of a match (tests break matches with it).
    std::function<void()> afterFrame;
    // Runs after each match of runMatches, its number given (tests read the state it ended in).
    std::function<void(int)> afterMatch;
    platform::Engine& engine() { return engine_; }

private:
    struct Down;
    struct Match;
    void fail(const Match& m, const std::string& what);
    bool frame(Match& m);
    void decide(Match& m);
    bool pressSpecialTeams(Match& m);
    void startDown(Match& m);
    void watchDown(Match& m);
    void endDown(Match& m);
    void watchScore(Match& m);
    bool positionsFinite(std::string& which) const;
    bool timedWindowOpen() const;
    int chanceIn(int n);

    platform::Engine& engine_;
    const Options& options_;
    std::unique_ptr<MatchView> view_;
    std::unique_ptr<CallerBot> caller_;
    std::unique_ptr<SteerBot> steer_;
    platform::Random rng_;  // the person's own choices and timing
    std::vector<std::string> failures_;
};

int runMatches(platform::Engine& engine, const Options& options, std::ostream& out, std::ostream& err);
// The same with a runner the caller has set up (its afterFrame hook).
int runMatches(MatchRunner& runner, const Options& options, std::ostream& out);

}  // namespace gridiron::sim
