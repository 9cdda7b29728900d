// Setting up an engine for a session the bots drive: the simulator, the
// screenshot program, the benchmarks and the tests start theirs alike.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Engine;
}

namespace gridiron::bots {

// The generated asset folder of this build: <dir of the executable>/../assets.
std::string assetRootBeside(const char* argv0);

// An engine without window or audio, every scene registered, Random seeded.
// settingsPath: the stored-settings file (empty: in memory only).
std::unique_ptr<platform::Engine> makeEngine(std::uint64_t seed, const std::string& assetRoot,
                                             const std::string& settingsPath = {});

}  // namespace gridiron::bots
