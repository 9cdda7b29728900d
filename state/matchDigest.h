// The digest of a match's state: FNV-1a over every field of the match state,
// each scene object's name, whether it is active and its position, and the
// random state. The game and the simulator compute it alike, so a replay
// played anywhere can be checked against the one it was recorded from.
#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Engine;
}

namespace matchSetup {

std::uint64_t digest(platform::Engine& engine);
// Sixteen lowercase hex digits.
std::string digestText(std::uint64_t digest);

}  // namespace matchSetup
