/*
 * Finds the asset folder and builds an engine with its scenes registered, ready for MatchView to
 * load one.
 */
#include "bots/session.h"

#include <filesystem>

#include "platform/engine.h"
#include "scenes/registry.h"

namespace gridiron::bots {

std::string assetRootBeside(const char* argv0) {
#ifdef GRIDIRON_NODE_ASSET_ROOT
    (void)argv0;
    return GRIDIRON_NODE_ASSET_ROOT;
#else
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, argv0 is resolved against the current directory instead.
    if (ec) exe = fs::absolute(argv0 ? argv0 : "", ec);
    // The first parent_path drops the file name, the second its folder: /opt/game/bin/sim gives
    // /opt/game/assets.
    return (exe.parent_path().parent_path() / "assets").string();
#endif
}

std::unique_ptr<platform::Engine> makeEngine(std::uint64_t seed, const std::string& assetRoot,
                                             const std::string& settingsPath,
                                             std::unique_ptr<platform::AudioDevice> audio) {
    platform::EngineDesc desc;
    desc.seed = seed;
    desc.audio = std::move(audio);
    desc.assetRoot = assetRoot;
    desc.settingsPath = settingsPath;
    auto engine = std::make_unique<platform::Engine>(std::move(desc));
    scenes::registerAll(*engine);
    return engine;
}

}  // namespace gridiron::bots
