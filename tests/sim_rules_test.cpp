// The simulator's rules and call options: --rules names the rule set in the
// summary and nothing else changes under Classic; --user-call and
// --user-defense make the user's bot repeat one call; unknown names are errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "bots/session.h"
#include "platform/engine.h"
#include "state/globalScript.h"
#include "state/rules.h"
#include "tools/sim/matches.h"
#include "tools/sim/sim.h"

using namespace gridiron::sim;
using G = globalScript;

namespace {

struct Output {
    int code = 0;
    std::vector<std::string> lines;
    nlohmann::json summary;
};

Options matches(int n, std::uint64_t seed, int difficulty = 1) {
    Options o;
    o.matches = n;
    o.seed = seed;
    o.difficulty = difficulty;
    o.verbose = true;
    return o;
}

Output simulate(const Options& options) {
    auto engine = gridiron::bots::makeEngine(options.seed, GRIDIRON_ASSET_DIR);
    std::ostringstream out, err;
    Output o;
    o.code = runMatches(*engine, options, out, err);
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) o.lines.push_back(line);
    if (!o.lines.empty() && o.lines.back().starts_with("{")) {
        o.summary = nlohmann::json::parse(o.lines.back());
        o.lines.pop_back();
    }
    G::restoreStartValues();
    return o;
}

std::optional<std::string> parse(std::vector<std::string> args, Options& o) {
    std::vector<char*> argv{const_cast<char*>("gridiron-sim")};
    for (auto& a : args) argv.push_back(a.data());
    return parseOptions(int(argv.size()), argv.data(), o);
}

struct optionCase {
    std::vector<std::string> args;
    bool ok;
    int rules;  // what Options.rules holds when ok; -1: absent
};
const optionCase kOptionCases[] = {
    {{"--matches", "1", "--rules", "pro"}, true, rules::Pro},
    {{"--drives", "1", "--rules", "classic"}, true, rules::Classic},
    {{"--runs", "1", "--rules", "pro", "--user-call", "pass585"}, true, rules::Pro},
    {{"--matches", "1", "--user-defense", "cov2"}, true, -1},
    {{"--matches", "1", "--rules", "Pro"}, false, -1},
    {{"--matches", "1", "--rules", "amateur"}, false, -1},
    {{"--matches", "1", "--rules"}, false, -1},
    {{"--matches", "1", "--user-call", ""}, false, -1},
    {{"--script", "x.gs", "--rules", "pro"}, false, -1},
};

}  // namespace

TEST(SimRules, OptionsTakeTheRulesAndTheRepeatedCalls) {
    for (const optionCase& c : kOptionCases) {
        std::string all;
        for (const auto& a : c.args) all += a + " ";
        Options o;
        auto error = parse(c.args, o);
        EXPECT_EQ(!error.has_value(), c.ok) << all << (error ? *error : "");
        if (!c.ok) continue;
        EXPECT_EQ(o.rules.has_value(), c.rules >= 0) << all;
        if (o.rules) EXPECT_EQ(*o.rules, c.rules) << all;
    }
}

// Naming the designed rules plays the very same matches: only the summary's
// "rules" entry tells the two runs apart.
TEST(SimRules, ClassicNamedPlaysTheSameMatchesAsUnnamed) {
    Options named = matches(2, 4);
    named.rules = rules::Classic;
    Output a = simulate(matches(2, 4));
    Output b = simulate(named);
    ASSERT_EQ(a.code, 0);
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_FALSE(a.summary.contains("rules"));
    EXPECT_EQ(b.summary["rules"], "classic");
    b.summary.erase("rules");
    EXPECT_EQ(a.summary, b.summary);
}

// Every down of the user's offense runs the one play, under whatever
// formation offers it; the defense call shows on every computer down.
TEST(SimRules, TheUsersBotRepeatsItsOneCall) {
    Options o = matches(1, 2);
    o.userCall = "pass585";
    o.userDefense = "cov1";
    Output out = simulate(o);
    ASSERT_EQ(out.code, 0) << out.summary.dump();
    EXPECT_EQ(out.summary["userCall"], "pass585");
    int user = 0, computer = 0;
    // A down's line: "  3:15 user 1st & 10.0 at 24.2: calls | computer ... -> result".
    const std::regex down(R"(^  \d+:\d\d (user|computer) .* -> )");
    for (const std::string& l : out.lines) {
        std::smatch m;
        if (!std::regex_search(l, m, down)) continue;
        if (m[1] == "user") {
            ++user;
            EXPECT_NE(l.find("+ pass585 |"), std::string::npos) << l;
        } else {
            ++computer;
            EXPECT_NE(l.find("+ cov1 |"), std::string::npos) << l;
        }
    }
    EXPECT_GT(user, 3);
    EXPECT_GT(computer, 3);
    ASSERT_TRUE(out.summary["calls"]["user"].is_object());
    EXPECT_EQ(out.summary["calls"]["user"].size(), 1u) << out.summary["calls"]["user"].dump();
}

TEST(SimRules, AnUnknownCallIsAnError) {
    for (auto [call, defense] : {std::pair{"passNowhere", ""}, {"", "cov9"}}) {
        Options o = matches(1, 1);
        o.userCall = call;
        o.userDefense = defense;
        auto engine = gridiron::bots::makeEngine(1, GRIDIRON_ASSET_DIR);
        std::ostringstream out, err;
        EXPECT_EQ(runMatches(*engine, o, out, err), 2) << call << defense;
        EXPECT_NE(err.str().find(*call ? call : defense), std::string::npos) << err.str();
        G::restoreStartValues();
    }
}
