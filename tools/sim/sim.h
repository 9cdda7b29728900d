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
    std::string settings;               // --settings PATH; empty: an empty store in memory
};

// Returns an error message for bad options (the caller prints usage, exit 2).
std::optional<std::string> parseOptions(int argc, char** argv, Options& out);

// The generated asset folder of this build: <dir of the executable>/../assets.
std::string assetRootBeside(const char* argv0);

// A headless engine with every scene registered and Random seeded.
// settingsPath: the stored-settings file (empty: in memory only).
std::unique_ptr<platform::Engine> makeEngine(std::uint64_t seed, const std::string& assetRoot,
                                             const std::string& settingsPath = {});

int main(int argc, char** argv);

}  // namespace gridiron::sim
