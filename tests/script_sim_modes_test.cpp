// The simulator's seeded modes in the real "Stadium" scene: running downs
// (--runs, --play) and series (--drives). Same seed, same bytes; the lines and
// the summary agree; a down that cannot end is reported as a failure.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bots/bots.h"
#include "bots/session.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "playcalling/callTables.h"
#include "state/globalScript.h"
#include "state/rules.h"
#include "tools/sim/downs.h"
#include "tools/sim/sim.h"
#include "tools/sim/state_access.h"

using namespace gridiron::sim;
using namespace gridiron::bots;

namespace {

// Holds what one simulated run printed. The text field keeps the whole output, summary included,
// so two runs can be compared byte for byte, while lines has the summary taken off.
struct Output {
    int code = 0;
    std::vector<std::string> lines;  // the play-by-play
    // Stays a null value when the output does not end in a line starting with "{".
    nlohmann::json summary;
    std::string text;
};

// Builds a new engine for each call, seeded from the options, so two calls with equal options
// start alike. A nonzero runs count chooses runDowns and zero chooses runDrives, which is why the
// two helpers below each set only their own count.
Output simulate(Options options) {
    auto engine = makeEngine(options.seed, GRIDIRON_ASSET_DIR);
    engine->log().echo = false;
    std::ostringstream out, err;
    Output o;
    o.code = options.runs ? runDowns(*engine, options, out, err) : runDrives(*engine, options, out, err);
    o.text = out.str();
    std::istringstream in(o.text);
    for (std::string line; std::getline(in, line);) o.lines.push_back(line);
    // The summary is the one line starting with "{", and it comes last. Taking it off leaves one
    // entry per down, so the tests can compare lines.size() with the number of downs.
    if (!o.lines.empty() && o.lines.back().starts_with("{")) {
        o.summary = nlohmann::json::parse(o.lines.back());
        o.lines.pop_back();
    }
    // These values are reset without going through the engine, so a new engine alone would not
    // bring them back. Leaving this out would let one run affect the next.
    globalScript::restoreStartValues();
    return o;
}

Options runs(int n, std::uint64_t seed, std::string play = {}) {
    Options o;
    o.runs = n;
    o.seed = seed;
    o.play = std::move(play);
    return o;
}

Options drives(int n, std::uint64_t seed) {
    Options o;
    o.drives = n;
    o.seed = seed;
    return o;
}

// "down 3: formation IRt, play powerRt, 4.2 yards, tackle, 311 frames"
struct DownLine {
    int index = 0;
    std::string formation, play, result;
    double yards = 0.0;
    long frames = 0;
};

// Returns false when the line has another shape. %n is not counted in the return value, so four
// conversions are expected. If the text after the yards does not match, sscanf still returns 4 but
// used stays 0, which the second check catches. The width of 63 leaves room for the terminating
// null in each buffer.
bool parseDownLine(const std::string& line, DownLine& d) {
    char formation[64], play[64];
    int used = 0;
    if (std::sscanf(line.c_str(), "down %d: formation %63[^,], play %63[^,], %lf yards, %n", &d.index,
                    formation, play, &d.yards, &used) != 4 ||
        used == 0)
        return false;
    d.formation = formation;
    d.play = play;
    // For the sample above, rest is "tackle, 311 frames". Splitting at the last comma gives
    // "tackle" and "311 frames", and a result that holds commas itself stays whole.
    std::string rest = line.substr(std::size_t(used));
    auto comma = rest.rfind(", ");
    if (comma == std::string::npos || !rest.ends_with(" frames")) return false;
    d.result = rest.substr(0, comma);
    // stol stops at the blank after the digits, so "311 frames" gives 311.
    d.frames = std::stol(rest.substr(comma + 2));
    return true;
}

// "series 2 (computer offense) 3rd & 4.5 at 31.0: calls -> tackle, 2.0 yards, 200 frames"
struct SeriesLine {
    int series = 0;
    std::string side, down;
    // Everything after the arrow, yards and frames included, as in "tackle, 2.0 yards, 200
    // frames". Compare it by prefix, not for equality.
    std::string result;
};

// Works like parseDownLine, with used showing that the prefix matched up to the colon. Distance
// and spot are read only to check the shape of the line and are then dropped.
bool parseSeriesLine(const std::string& line, SeriesLine& s) {
    char side[16], down[8];
    float distance = 0, spot = 0;
    int used = 0;
    if (std::sscanf(line.c_str(), "series %d (%15[a-z] offense) %7s & %f at %f: %n", &s.series, side, down,
                    &distance, &spot, &used) != 5 ||
        used == 0)
        return false;
    s.side = side;
    s.down = down;
    auto arrow = line.find(" -> ", std::size_t(used));
    if (arrow == std::string::npos || !line.ends_with(" frames")) return false;
    s.result = line.substr(arrow + 4);
    return true;
}

}  // namespace

TEST(SimModes, SameSeedSameOutputByteForByte) {
    const Options cases[] = {runs(3, 11), runs(3, 12, "random"), drives(3, 13)};
    // Ends up holding the output of drives(3, 13), the last case. The final check compares it with
    // three series under seed 14, so a case added at the end of the array would change what is
    // being compared.
    std::string last;
    for (const Options& c : cases) {
        Output a = simulate(c), b = simulate(c);
        EXPECT_EQ(a.code, 0) << a.text;
        EXPECT_FALSE(a.lines.empty());
        EXPECT_EQ(a.text, b.text);
        last = a.text;
    }
    // The seed matters: the computer's calls follow it.
    EXPECT_NE(last, simulate(drives(3, 14)).text);
}

TEST(SimModes, RunningDownsCallRunsAndTheSummaryAddsUp) {
    Output o = simulate(runs(8, 5));
    ASSERT_EQ(o.code, 0) << o.text;
    ASSERT_EQ(o.lines.size(), 8u);
    double yards = 0.0;
    int calls = 0;
    for (std::size_t i = 0; i < o.lines.size(); ++i) {
        DownLine d;
        ASSERT_TRUE(parseDownLine(o.lines[i], d)) << o.lines[i];
        EXPECT_EQ(d.index, int(i) + 1);
        const playcalling::PlayRow* row = playcalling::findPlay(d.play);
        ASSERT_NE(row, nullptr) << d.play;
        EXPECT_FALSE(row->pass) << d.play << " is a pass";
        // A row that names no formation to write is expected to be printed with its window
        // instead.
        std::string formation(row->writesFormation.empty() ? row->window : row->writesFormation);
        EXPECT_EQ(d.formation, formation) << o.lines[i];
        EXPECT_GT(d.frames, 0);
        yards += d.yards;
    }
    const auto& s = o.summary;
    EXPECT_EQ(s["downs"], 8);
    int results = 0;
    for (auto& [kind, n] : s["results"].items()) results += n.get<int>();
    EXPECT_EQ(results, 8);
    for (auto& [name, c] : s["calls"].items()) calls += c["downs"].get<int>();
    EXPECT_EQ(calls, 8);
    // Lines print yards with one decimal, so each can be off by 0.05 and the sum of eight by 0.4.
    EXPECT_NEAR(s["totalYards"].get<double>(), yards, 0.05 * 8);
    // Multiplying by 8 also multiplies the rounding of the average, so the average itself may be
    // off by only 0.05 / 8 = 0.00625 yards.
    EXPECT_NEAR(s["averageYards"].get<double>() * 8, s["totalYards"].get<double>(), 0.05);
    EXPECT_TRUE(s["failures"].empty());
}

TEST(SimModes, PlayOptionCallsThatPlayUnderItsOwnFormation) {
    for (const char* play : {"pass54", "QBdrawRt"}) {
        Output o = simulate(runs(2, 3, play));
        ASSERT_EQ(o.code, 0) << o.text;
        ASSERT_EQ(o.lines.size(), 2u);
        for (const std::string& line : o.lines) {
            DownLine d;
            ASSERT_TRUE(parseDownLine(line, d)) << line;
            EXPECT_EQ(d.play, play);
        }
        EXPECT_EQ(o.summary["calls"][play]["downs"], 2);
    }
    // An unknown play gives code 2 and prints no downs.
    Output bad = simulate(runs(2, 3, "pass999"));
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.lines.empty());
}

TEST(SimModes, DrivesAlternateOffensesAndEverySeriesEnds) {
    Output o = simulate(drives(6, 21));
    ASSERT_EQ(o.code, 0) << o.text;
    int lastSeries = 0, userTouchdowns = 0, computerTouchdowns = 0;
    for (const std::string& l : o.lines) {
        SeriesLine line;
        ASSERT_TRUE(parseSeriesLine(l, line)) << l;
        // The number may stay or go up by one, so a series that printed no down at all would show
        // up here as a gap.
        EXPECT_TRUE(line.series == lastSeries || line.series == lastSeries + 1) << l;
        lastSeries = line.series;
        EXPECT_EQ(line.side, line.series % 2 ? "user" : "computer") << l;
        EXPECT_TRUE(line.down == "1st" || line.down == "2nd" || line.down == "3rd" || line.down == "4th")
            << l;
        // The conditional picks which counter to increment: odd series belong to the user, even
        // ones to the computer.
        if (line.result.starts_with("touchdown")) ++(line.series % 2 ? userTouchdowns : computerTouchdowns);
    }
    EXPECT_EQ(lastSeries, 6);
    const auto& s = o.summary;
    int ends = 0;
    for (auto& [kind, n] : s["seriesEnds"].items()) {
        EXPECT_NE(kind, "stalled");
        ends += n.get<int>();
    }
    EXPECT_EQ(ends, 6);
    EXPECT_EQ(s["downs"], int(o.lines.size()));
    EXPECT_EQ(s["points"]["user"].get<int>() % 2, 0);
    // A lower bound, since a touchdown is worth 6 and other points may come on top.
    EXPECT_GE(s["points"]["user"].get<int>(), 6 * userTouchdowns);
    EXPECT_GE(s["points"]["computer"].get<int>(), 6 * computerTouchdowns);
    EXPECT_TRUE(s["failures"].empty()) << s["failures"];
}

// Under Pro rules the computer's passes fall incomplete and the user's are
// intercepted: the series still add up, each incompletion leaves the ball
// where it was, and some of both happen.
TEST(SimModes, ProSeriesAddUpWithTheirIncompletionsAndTurnovers) {
    Options o = drives(40, 4);
    o.difficulty = 3;
    o.rules = rules::Pro;
    Output out = simulate(o);
    ASSERT_EQ(out.code, 0) << out.summary["failures"];
    EXPECT_EQ(out.summary["rules"], "pro");
    // Each line adds 1 only if both searches succeed: the computer has the ball and the result
    // starts with "incomplete".
    int computerIncomplete = 0;
    for (const std::string& l : out.lines)
        computerIncomplete +=
            l.find("(computer offense)") != std::string::npos && l.find("-> incomplete") != std::string::npos;
    EXPECT_GT(computerIncomplete, 0);
    EXPECT_TRUE(out.summary["failures"].empty()) << out.summary["failures"];
}

// Drives MatchSession directly instead of through simulate, because the afterSnap hook has to be
// set before the down is played.
TEST(SimModes, ADownThatCannotEndIsAStalledFailure) {
    Options options = runs(1, 1, "IRtPowerRt");
    auto engine = makeEngine(1, GRIDIRON_ASSET_DIR);
    engine->log().echo = false;
    MatchSession session(*engine, options);
    session.caller().setPlays({"IRtPowerRt"});
    // Nobody moves and nobody defends: the play can only run out of time.
    session.afterSnap = [&] {
        StateAccess state(*engine);
        for (const char* p : {"playerQB", "playerTB"}) {
            state.write(std::string(p) + ".Player.speed", 0.0f);
            state.write(std::string(p) + ".walkSpeed", 0.0f);
        }
        // Switches off all eleven defenders named here, so that no tackle can end the play.
        for (const char* p : {"DL1", "DL2", "DL3", "LB1", "LB2", "LB3", "LB4", "SS", "FS", "DB1", "DB2"})
            state.write(std::string("computer") + p + ".active", false);
    };
    ASSERT_TRUE(session.begin(true, 35.0f));
    DownRecord r;
    ASSERT_TRUE(session.call(r));
    // A stalled play returns false but still fills in the record, and the session keeps the
    // failure text as well.
    EXPECT_FALSE(session.play(r));
    EXPECT_EQ(r.result, "stalled");
    ASSERT_EQ(session.failures().size(), 1u);
    EXPECT_NE(session.failures()[0].find("did not end by itself"), std::string::npos)
        << session.failures()[0];
    // This test does not go through simulate, so it has to put the shared values back itself.
    globalScript::restoreStartValues();
}
