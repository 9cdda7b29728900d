// Setting up an engine for a session the bots drive: the simulator, the
// screenshot program, the benchmarks and the tests start theirs alike.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio.h"

namespace platform {
class Engine;
}

namespace gridiron::bots {

// The generated asset folder of this build: <dir of the executable>/../assets.
std::string assetRootBeside(const char* argv0);

// An engine without window, every scene registered, Random seeded.
// settingsPath: the stored-settings file (empty: in memory only); audio: the
// sound device (none: a headless one).
std::unique_ptr<platform::Engine> makeEngine(std::uint64_t seed, const std::string& assetRoot,
                                             const std::string& settingsPath = {},
                                             std::unique_ptr<platform::AudioDevice> audio = nullptr);

}  // namespace gridiron::bots
