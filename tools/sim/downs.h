// Seeded downs and series in the "Stadium" scene, played by the bots:
//   --runs N [--from Z] [--play NAME]     N downs of the user's offense from Z
//   --drives N [--difficulty D]           N series, the two offenses in turn
// Each prints one line per down and ends with a JSON summary. A live play
// that has not ended after 60 s of game time is a stalled down: reported,
// counted, and the run exits 1. The same seed gives the same output.
#pragma once

#include "tools/sim/sim.h"

#include <iosfwd>
#include <string>

namespace platform {
class Engine;
}

namespace gridiron::sim {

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
    int points = 0;  // scored by the offense (touchdown 6) or the defense (safety 2)
};

// Frames a live play may last before it counts as stalled: 60 s.
constexpr long kStallFrames = 60 * 60;

int runDowns(platform::Engine& engine, const Options& options, std::ostream& out, std::ostream& err);
int runDrives(platform::Engine& engine, const Options& options, std::ostream& out, std::ostream& err);

}  // namespace gridiron::sim
