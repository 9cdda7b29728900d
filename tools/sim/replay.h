// Match replays in the simulator:
//   --matches N --record DIR   also writes each match's replay into DIR
//                              (seed<S>-match<I>.gridiron-replay); the
//                              printed output is the same as without it
//   --replay FILE              plays one back headless: the match's line as
//                              --matches prints it, then "digest: " and the
//                              digest of the final match state; exit 2 for a
//                              replay it refuses, 1 when it cannot be played out
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/replay.h"

namespace platform {
class Engine;
}

namespace gridiron::sim {

struct Options;

// The final match state's digest (matchSetup::digest, as the game computes it).
std::uint64_t matchDigest(platform::Engine& engine);
std::string digestText(std::uint64_t digest);

// The file a recorded match is written to.
std::string replayFileName(std::uint64_t seed, int match);
// Writes the tape; an error message when the file could not be written.
std::optional<std::string> writeReplay(const std::string& path, const platform::Replay& replay);
// Reads and checks a file; an error message when it is refused.
std::optional<std::string> readReplay(const std::string& path, platform::Replay& out);

// What playing a replay ends in: the match's line and its digest.
struct ReplayResult {
    std::string line;  // "match 1: user 22, computer 7, win, 47 plays, 4 ad requests"
    std::uint64_t digest = 0;
    std::optional<std::string> error;  // the match went otherwise than recorded
};
ReplayResult playReplay(platform::Engine& engine, const platform::Replay& replay);

int runReplay(platform::Engine& engine, const Options& options, std::ostream& out, std::ostream& err);

}  // namespace gridiron::sim
