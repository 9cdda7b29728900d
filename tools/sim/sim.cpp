#include "tools/sim/sim.h"

#include "platform/engine.h"
#include "scenes/registry.h"
#include "tools/sim/downs.h"
#include "tools/sim/script.h"

#include <charconv>
#include <filesystem>
#include <iostream>

namespace gridiron::sim {

namespace {

const char* kUsage =
    "usage: gridiron-sim --script FILE [--seed N] [--settings PATH]\n"
    "       gridiron-sim --runs N [--seed S] [--from Z] [--play NAME]\n"
    "       gridiron-sim --drives N [--seed S] [--difficulty D]\n";

template <class T>
bool parseNumber(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

std::optional<std::string> parseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        auto v = value();
        if (!v) return opt + " needs a value";
        auto bad = [&] { return opt + ": '" + *v + "' is not a valid value"; };
        int n = 0;
        if (opt == "--script") {
            out.script = *v;
        } else if (opt == "--seed") {
            if (!parseNumber(*v, out.seed)) return bad();
        } else if (opt == "--runs" || opt == "--drives") {
            if (!parseNumber(*v, n) || n < 0) return bad();
            (opt == "--runs" ? out.runs : out.drives) = n;
        } else if (opt == "--from") {
            if (!parseNumber(*v, out.from) || out.from <= 0.0f || out.from >= 100.0f) return bad();
        } else if (opt == "--settings") {
            if (v->empty()) return bad();
            out.settings = *v;
        } else if (opt == "--play") {
            out.play = *v;
        } else if (opt == "--difficulty") {
            if (!parseNumber(*v, n) || n < 1 || n > 4) return bad();
            out.difficulty = n;
        } else {
            --i;
            return "unknown option " + opt;
        }
    }
    int modes = !out.script.empty() + out.runs.has_value() + out.drives.has_value();
    if (modes != 1) return std::string("choose one of --script, --runs, --drives");
    return std::nullopt;
}

std::string assetRootBeside(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0 ? argv0 : "", ec);
    return (exe.parent_path().parent_path() / "assets").string();
}

std::unique_ptr<platform::Engine> makeEngine(std::uint64_t seed, const std::string& assetRoot,
                                             const std::string& settingsPath) {
    platform::EngineDesc desc;
    desc.seed = seed;
    desc.assetRoot = assetRoot;
    desc.settingsPath = settingsPath;
    auto engine = std::make_unique<platform::Engine>(std::move(desc));
    scenes::registerAll(*engine);
    return engine;
}

int main(int argc, char** argv) {
    Options options;
    if (auto error = parseOptions(argc, argv, options)) {
        std::cerr << "gridiron-sim: " << *error << "\n" << kUsage;
        return 2;
    }
    auto engine = makeEngine(options.seed, assetRootBeside(argc > 0 ? argv[0] : nullptr), options.settings);
    if (!options.script.empty()) return runScriptFile(*engine, options.script, std::cout, std::cerr);
    if (options.runs) return runDowns(*engine, options, std::cout, std::cerr);
    return runDrives(*engine, options, std::cout, std::cerr);
}

}  // namespace gridiron::sim
