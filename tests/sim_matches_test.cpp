// Whole matches in the simulator (--matches): same seed, same bytes; the
// match lines, the play-by-play and the summary agree; a match that cannot
// end, a score that does not add up or a position that turns NaN is a failure;
// --rules names the rule set and changes nothing else under Classic, and
// --user-call / --user-defense make the user's bot repeat one call.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "bots/session.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "state/globalScript.h"
#include "state/rules.h"
#include "tools/sim/downs.h"
#include "tools/sim/matches.h"
#include "tools/sim/sim.h"

using namespace gridiron::sim;
using G = globalScript;

namespace {

// What one run leaves behind: `text` is the whole output, summary included, while `lines` holds it
// without the summary. `summary` stays null when the output does not end in a JSON object.
struct Output {
    int code = 0;
    std::vector<std::string> lines;
    nlohmann::json summary;
    std::string text;
};

// Verbose is on because the tests below count and search the play-by-play lines.
Options matches(int n, std::uint64_t seed, int difficulty = 1) {
    Options o;
    o.matches = n;
    o.seed = seed;
    o.difficulty = difficulty;
    o.verbose = true;
    return o;
}

// Plays the matches; `breaker` (when given) runs after every frame.
Output simulate(const Options& options, std::function<void(platform::Engine&)> breaker = {}) {
    // A fresh engine for each call, built from the run's own seed, so two calls with equal options
    // can be compared byte for byte. It is declared before the runner, which works on it, and so
    // outlives it.
    auto engine = gridiron::bots::makeEngine(options.seed, GRIDIRON_ASSET_DIR);
    MatchRunner runner(*engine, options);
    // The hook holds `breaker` and `engine` by reference; both live until this function returns,
    // after the last frame has run.
    if (breaker) runner.afterFrame = [&] { breaker(*engine); };
    std::ostringstream out;
    Output o;
    // The repeated calls have to be set before the matches start. ADD_FAILURE records the error
    // and carries on, as the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    if (auto error = runner.restrictCalls()) ADD_FAILURE() << *error;
    o.code = runMatches(runner, options, out);
    o.text = out.str();
    std::istringstream in(o.text);
    for (std::string line; std::getline(in, line);) o.lines.push_back(line);
    // The summary is the last line and the one taken as JSON. It is popped after parsing so that
    // `lines` can be compared between runs whose summaries differ.
    if (!o.lines.empty() && o.lines.back().starts_with("{")) {
        o.summary = nlohmann::json::parse(o.lines.back());
        o.lines.pop_back();
    }
    // The match state is static and outlives the engine, so it is put back here; otherwise the
    // next run would start from this one's score and clock.
    G::restoreStartValues();
    return o;
}

}  // namespace

TEST(SimMatches, SameSeedSameBytesAndAnotherSeedAnotherMatch) {
    Output a = simulate(matches(2, 5));
    Output b = simulate(matches(2, 5));
    Output c = simulate(matches(2, 6));
    EXPECT_EQ(a.code, 0) << a.summary.dump();
    EXPECT_EQ(a.text, b.text);
    EXPECT_NE(a.text, c.text);
}

// Adds up the same matches from three accounts, the match lines, the play-by-play and the
// summary's totals, and expects them to agree at two difficulties.
TEST(SimMatches, MatchLinesPlayByPlayAndSummaryAgree) {
    for (int level : {1, 4}) {
        SCOPED_TRACE("difficulty " + std::to_string(level));
        Output o = simulate(matches(3, 21, level));
        ASSERT_EQ(o.code, 0) << o.summary.dump();
        const auto& s = o.summary;
        EXPECT_EQ(s["matches"], 3);
        EXPECT_EQ(s["finished"], 3);
        EXPECT_TRUE(s["failures"].empty());
        EXPECT_EQ(int(s["wins"]) + int(s["losses"]) + int(s["ties"]), 3);

        int home = 0, visitor = 0, wins = 0, plays = 0, ads = 0, downLines = 0, kicks = 0;
        int userTouchdowns = 0, computerTouchdowns = 0;
        for (const std::string& line : o.lines) {
            // With one decimal printed, "-0.0" can only be a small negative value that lost its
            // digits but kept its sign.
            EXPECT_EQ(line.find("-0.0"), std::string::npos) << line;
            int i = 0, h = 0, v = 0, p = 0, a = 0;
            char result[16];
            // sscanf returns how many fields it filled, so 6 marks a match line and other lines
            // fall through to the counts below. %15[a-z] stops at the comma and leaves room in
            // `result` for the terminator.
            if (std::sscanf(line.c_str(),
                            "match %d: user %d, computer %d, %15[a-z], %d plays, %d ad requests", &i, &h, &v,
                            result, &p, &a) == 6) {
                EXPECT_EQ(std::string(result), h > v ? "win" : h < v ? "loss" : "tie") << line;
                // A match line's plays cover both sides, so they are checked later against the sum
                // of the two sides' plays. `h > v` adds one for each win.
                home += h, visitor += v, plays += p, ads += a, wins += h > v;
                continue;
            }
            // A down's line has both the " & " of down and distance and the " -> " before its
            // result; asking for both keeps other lines out of the count.
            if (line.find(" & ") != std::string::npos && line.find(" -> ") != std::string::npos) ++downLines;
            if (line.find("kicks off") != std::string::npos) ++kicks;
            if (line.find("user touchdown:") != std::string::npos) ++userTouchdowns;
            if (line.find("computer touchdown:") != std::string::npos) ++computerTouchdowns;
        }
        const auto& u = s["user"];
        const auto& c = s["computer"];
        EXPECT_EQ(u["points"], home);
        EXPECT_EQ(c["points"], visitor);
        EXPECT_EQ(s["wins"], wins);
        EXPECT_EQ(int(u["plays"]) + int(c["plays"]), plays);
        EXPECT_EQ(downLines, plays) << "one play-by-play line per scrimmage down";
        EXPECT_EQ(s["adRequests"], ads);
        EXPECT_EQ(s["tries"], s["adRequests"]) << "every try requests one ad";
        EXPECT_EQ(int(s["tries"]), int(u["touchdowns"]) + int(c["touchdowns"]))
            << "every touchdown has its try";
        EXPECT_EQ(int(u["touchdowns"]), userTouchdowns);
        EXPECT_EQ(int(c["touchdowns"]), computerTouchdowns);
        EXPECT_GE(kicks, 3) << "every match opens with a kick-off";
        // Pointers let both sides go through the same checks, and comparing the address tells
        // which side is the other one.
        for (const auto* side : {&u, &c}) {
            const auto& t = *side;
            EXPECT_EQ(int(t["plays"]), int(t["carries"]) + int(t["passAttempts"]) + int(t["sacks"]));
            EXPECT_LE(int(t["completions"]), int(t["passAttempts"]));
            EXPECT_LE(int(t["scoringSeries"]), int(t["series"]));
            EXPECT_GT(int(t["series"]), 0);
            // Points: six a touchdown, one or two a try, two a safety conceded by the other side.
            int other = side == &u ? int(c["safeties"]) : int(u["safeties"]);
            // What is left after touchdowns and safeties has to come from tries. With 20 points, 3
            // touchdowns and no safety, rest is 20 - 18 = 2, within 0 to 6. Three points without a
            // touchdown would leave 3 against a limit of 0 and fail.
            int rest = int(t["points"]) - 6 * int(t["touchdowns"]) - 2 * other;
            EXPECT_GE(rest, 0);
            EXPECT_LE(rest, 2 * int(t["touchdowns"]));
        }
    }
}

// Each case spoils one thing in an otherwise normal match and expects exit code 1 with a failure
// that names the trouble.
TEST(SimMatches, BrokenMatchesAreFailuresAndExitOne) {
    struct Case {
        const char* what;
        std::function<void(platform::Engine&)> breaker;
        const char* message;
    } cases[] = {
        {"the clock never runs out", [](platform::Engine&) { G::time = std::max(G::time, 30.0f); },
         "no game-over window"},
        {"a score of three",
         [](platform::Engine&) {
             // The counter is static because it must last from frame to frame; testing for
             // equality makes the change happen once, in the middle of play.
             static int frames = 0;
             if (++frames == 2000) G::scoreHome += 3;
         },
         "score moved by 3"},
        {"a player off into NaN",
         [](platform::Engine& e) {
             static int frames = 0;
             if (++frames == 3000)
                 e.scene()->findAny("playerTB")->position.x = std::numeric_limits<float>::quiet_NaN();
         },
         "is not a number"},
        {"a player off to infinity",
         [](platform::Engine& e) {
             // Infinity is expected under the same message as NaN, so the position check has to
             // refuse every value that is not finite.
             static int frames = 0;
             if (++frames == 3000)
                 e.scene()->findAny("playerTB")->position.z = -std::numeric_limits<float>::infinity();
         },
         "is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Output o = simulate(matches(1, 3), c.breaker);
        EXPECT_EQ(o.code, 1);
        // Fatal, because the next check reads element 0 and needs the list to have one.
        ASSERT_FALSE(o.summary["failures"].empty());
        EXPECT_NE(o.summary["failures"][0].get<std::string>().find(c.message), std::string::npos)
            << o.summary["failures"].dump();
    }
}

TEST(SimMatches, OptionsTakeTheMatchLengthAndTheVerboseFlag) {
    auto parse = [](std::vector<std::string> args, Options& o) {
        // argv[0] is the program's name, as in a real command line. The other pointers point into
        // `args`, which the lambda owns by value, so they hold for the whole call.
        std::vector<char*> argv{const_cast<char*>("gridiron-sim")};
        for (auto& a : args) argv.push_back(a.data());
        return parseOptions(int(argv.size()), argv.data(), o);
    };
    Options o;
    EXPECT_FALSE(parse({"--matches", "3", "--minutes", "10", "--verbose", "--difficulty", "2"}, o));
    EXPECT_EQ(o.matches, 3);
    EXPECT_EQ(o.minutes, 10);
    EXPECT_TRUE(o.verbose);
    // Refused in turn: a match length that is not offered, a negative count, and two kinds of run
    // asked for at once.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--matches", "3", "--minutes", "7"},
                                         {"--matches", "-1"},
                                         {"--matches", "2", "--drives", "2"}}) {
        Options b;
        EXPECT_TRUE(parse(bad, b)) << bad[0] << " " << bad[1] << " " << bad[2];
    }
    Options d;
    EXPECT_FALSE(parse({"--matches", "1"}, d));
    EXPECT_EQ(d.minutes, 5) << "five minutes unless told";
}

TEST(SimMatches, YardsPrintWithOneDecimalAndNeverMinusZero) {
    struct Case {
        double v;
        // -0.04 rounds to zero and must drop its sign, while -0.06 rounds to -0.1 and must keep
        // it.
        const char* text;
    } cases[] = {{-0.0, "0.0"},   {-0.04, "0.0"}, {0.04, "0.0"},
                 {-0.06, "-0.1"}, {3.56, "3.6"},  {-3.6, "-3.6"}};
    for (const Case& c : cases) EXPECT_EQ(oneDecimal(c.v), c.text) << c.v;
}

// --- The rules and the repeated calls ---------------------------------------------

namespace {

// Returns the error text, or nothing when the options are accepted.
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
// Rule names must match exactly, so "Pro" is refused; a missing value, an empty call and rules
// given along with a script are refused too.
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
        // After a refusal, what `o` holds is not checked.
        if (!c.ok) continue;
        // -1 in an accepted case means the option was not given, so the field must stay unset
        // rather than hold a default.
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
    // With its one expected difference removed, the rest of the summary must match entry for
    // entry.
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
        // Kick-offs, match lines and the like do not fit the pattern and are skipped.
        if (!std::regex_search(l, m, down)) continue;
        if (m[1] == "user") {
            ++user;
            // The user's calls stand before the bar whichever side has the ball, so the same place
            // shows the play here and the coverage on the computer's downs.
            EXPECT_NE(l.find("+ pass585 |"), std::string::npos) << l;
        } else {
            ++computer;
            EXPECT_NE(l.find("+ cov1 |"), std::string::npos) << l;
        }
    }
    // Without these minimums the loop would pass even if no line fitted the pattern.
    EXPECT_GT(user, 3);
    EXPECT_GT(computer, 3);
    ASSERT_TRUE(out.summary["calls"]["user"].is_object());
    EXPECT_EQ(out.summary["calls"]["user"].size(), 1u) << out.summary["calls"]["user"].dump();
}

// Exit code 2 sets a bad call apart from the 1 of a failed match, and the error text must contain
// the name that was not found.
TEST(SimRules, AnUnknownCallIsAnError) {
    for (auto [call, defense] : {std::pair{"passNowhere", ""}, {"", "cov9"}}) {
        Options o = matches(1, 1);
        o.userCall = call;
        o.userDefense = defense;
        auto engine = gridiron::bots::makeEngine(1, GRIDIRON_ASSET_DIR);
        std::ostringstream out, err;
        EXPECT_EQ(runMatches(*engine, o, out, err), 2) << call << defense;
        // One of the two names is empty in each case; this picks the other.
        EXPECT_NE(err.str().find(*call ? call : defense), std::string::npos) << err.str();
        G::restoreStartValues();
    }
}
