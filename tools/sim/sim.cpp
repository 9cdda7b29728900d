/*
 * Reads the simulator's command line into Options and hands control to the one mode it asks for.
 * parseOptions turns words into checked values and makes sure that exactly one mode is chosen;
 * main relies on this when it tests the modes in turn. A bad command line prints its message and
 * the usage to standard error and returns 2, while help goes to standard output, both before an
 * engine is built. Otherwise the engine is made from the seed and settings, and the chosen
 * runner's result becomes the exit status.
 */
#include "tools/sim/sim.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <type_traits>

#include "bots/session.h"
#include "frontend/firstUseArt.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "state/rules.h"
#include "tools/sim/downs.h"
#include "tools/sim/matches.h"
#include "tools/sim/replay.h"
#include "tools/sim/script.h"

namespace gridiron::sim {

namespace {

const char* kUsage =
    "usage: gridiron-sim --script FILE [--seed N] [--settings PATH]\n"
    "       gridiron-sim --runs N [--seed S] [--from Z] [--play NAME]\n"
    "       gridiron-sim --drives N [--seed S] [--difficulty D]\n"
    "       gridiron-sim --matches N [--seed S] [--minutes 5|10|15] [--difficulty D] [--verbose]\n"
    "                    [--record DIR]\n"
    "       gridiron-sim --replay FILE\n"
    "   --runs, --drives and --matches also take:\n"
    "       [--rules classic|pro] [--user-call PLAY] [--user-defense CALL]\n"
    "       gridiron-sim --help\n";

// The options that take a value; any other word is not an option.
const char* const kValued[] = {"--script",  "--seed",      "--runs",         "--drives", "--matches",
                               "--minutes", "--from",      "--settings",     "--play",   "--difficulty",
                               "--rules",   "--user-call", "--user-defense", "--record", "--replay"};

// Succeeds only if the number uses up the whole string: '5x' and an empty value fail, and so does
// '-1' for the unsigned seed. On failure out may already have been written, as '5x' stores 5 in an
// int first, so callers must go by the result.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = platform::parseDecimal(s.data(), s.data() + s.size(), out);
    else
        r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

std::optional<std::string> parseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        if (opt == "--verbose") {
            out.verbose = true;
            continue;
        }
        // Returns at once, skipping the mode checks at the end. Options before it have been parsed
        // already, so a bad one there is reported instead of the help.
        if (opt == "--help" || opt == "-h") {
            out.help = true;
            return std::nullopt;
        }
        // Checked before a value is taken, so a new option with a value needs an entry in kValued
        // as well as a branch below; without the entry it is refused as unknown.
        if (std::find(std::begin(kValued), std::end(kValued), opt) == std::end(kValued))
            return "unknown option " + opt;
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            // Takes the next word whatever it looks like, so '--script --seed' names a file called
            // --seed. Advancing i keeps the loop from reading the value as an option.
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
            // Zero is accepted and still selects the mode, because the optional then holds a
            // value.
            if (!parseNumber(*v, n) || n < 0) return bad();
            (opt == "--runs" ? out.runs : out.drives) = n;
        } else if (opt == "--matches") {
            if (!parseNumber(*v, n) || n < 0) return bad();
            out.matches = n;
        } else if (opt == "--minutes") {
            if (!parseNumber(*v, n) || (n != 5 && n != 10 && n != 15)) return bad();
            out.minutes = n;
        } else if (opt == "--from") {
            // Written so that NaN fails it too.
            if (!parseNumber(*v, out.from) || !(out.from > 0.0f && out.from < 100.0f)) return bad();
        } else if (opt == "--settings") {
            if (v->empty()) return bad();
            out.settings = *v;
        } else if (opt == "--play") {
            out.play = *v;
        } else if (opt == "--rules") {
            // Only the option words: the simulator's words are lower case.
            auto set = rules::fromName(*v);
            if (!set || *v != rules::row(*set).option) return bad();
            out.rules = *set;
        } else if (opt == "--user-call" || opt == "--user-defense") {
            if (v->empty()) return bad();
            (opt == "--user-call" ? out.userCall : out.userDefense) = *v;
        } else if (opt == "--record" || opt == "--replay") {
            if (v->empty()) return bad();
            (opt == "--record" ? out.record : out.replay) = *v;
        } else if (opt == "--difficulty") {
            if (!parseNumber(*v, n) || n < 1 || n > 4) return bad();
            out.difficulty = n;
        }
    }
    // Each term counts as 0 or 1. '--runs 5 --drives 3' adds up to 2 and no mode at all to 0, so
    // both are refused; a repeated option counts once and keeps its last value.
    int modes = !out.script.empty() + out.runs.has_value() + out.drives.has_value() +
                out.matches.has_value() + !out.replay.empty();
    if (modes != 1) return std::string("choose one of --script, --runs, --drives, --matches, --replay");
    if (!out.record.empty() && !out.matches) return std::string("--record is for --matches");
    if (!out.script.empty() && (out.rules || !out.userCall.empty() || !out.userDefense.empty()))
        return std::string("--rules, --user-call and --user-defense are for --runs, --drives and --matches");
    return std::nullopt;
}

int main(int argc, char** argv) {
    Options options;
    if (auto error = parseOptions(argc, argv, options)) {
        std::cerr << "gridiron-sim: " << *error << "\n" << kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    // argv[0] is read only when argc is above 0; otherwise the asset lookup is given a null
    // pointer.
    auto engine =
        bots::makeEngine(options.seed, bots::assetRootBeside(argc > 0 ? argv[0] : nullptr), options.settings);
#ifdef __EMSCRIPTEN__
    // The web tree carries no art: drawn on first use, as the page does, so
    // the scenes hold the same objects as the desktop's and replays play alike.
    frontend::drawArtOnFirstUse(engine->resources());
#endif
    if (!options.replay.empty()) return runReplay(*engine, options, std::cout, std::cerr);
    if (!options.script.empty()) return runScriptFile(*engine, options.script, std::cout, std::cerr);
    if (options.runs) return runDowns(*engine, options, std::cout, std::cerr);
    if (options.matches) return runMatches(*engine, options, std::cout, std::cerr);
    // Needs no test: exactly one mode got through parseOptions, so what remains is --drives, and
    // options.drives is set. A new mode must have its own test above, or it would end up here.
    return runDrives(*engine, options, std::cout, std::cerr);
}

}  // namespace gridiron::sim
