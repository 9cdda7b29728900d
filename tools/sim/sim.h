// gridiron-sim: the headless simulator (scripted sessions, seeded downs and
// series). main() parses the options and dispatches.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Engine;
}

namespace gridiron::sim {

// The seed a run uses when --seed is not given.
constexpr std::uint64_t kDefaultSeed = 0;

struct Options {
    std::string script;                 // --script FILE
    std::uint64_t seed = kDefaultSeed;  // --seed N
    std::optional<int> runs;            // --runs N
    float from = 35.0f;                 // --from Z
    std::string play;                   // --play NAME
    std::optional<int> drives;          // --drives N
    std::optional<int> difficulty;      // --difficulty D
    std::optional<int> matches;         // --matches N
    int minutes = 5;                    // --minutes 5|10|15
    bool verbose = false;               // --verbose
    std::string settings;               // --settings PATH; empty: an empty store in memory
    std::optional<int> rules;           // --rules classic|pro (a rules::Set); absent: Classic, unnamed
    std::string userCall;               // --user-call NAME: the user's one offensive play
    std::string userDefense;            // --user-defense NAME: the user's one defensive call
    std::string record;                 // --record DIR: with --matches, a replay file per match
    std::string replay;                 // --replay FILE: play a replay headless
    bool help = false;                  // --help (or -h): print the usage, nothing else
};

// Returns an error message for bad options (the caller prints usage, exit 2).
// --help ends the parse with help set, whatever else is given.
std::optional<std::string> parseOptions(int argc, char** argv, Options& out);

int main(int argc, char** argv);

}  // namespace gridiron::sim
