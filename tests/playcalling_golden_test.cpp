// Every play call as the match controller receives it, compared with a dump
// kept in tests/golden/playcalls.txt: the call tables' values are checked
// here once, from what the game does, instead of being copied into the tests.
// After a deliberate change to a table, regenerate the dump with
//   tools/update-golden.sh
// and review its diff.
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "playcalling/callTables.h"
#include "playcalling_fixture.h"

using namespace pctest;

namespace {

// Turns the call tables into a list of cases, runs each on its own scene and prints the recorded
// controller calls as text. cases() fixes the order of the dump and forces the random draws where
// a call may depend on one, so two runs give the same text. dumpOf() prints one case with a
// closing line of match state. The test joins the cases and either writes them to the dump or
// compares them with it line by line. The constant gives every case the same line of scrimmage.
constexpr float kLine = 35.0f;

// Without a precision, to_chars writes the shortest text that reads back as the same float,
// whatever the locale: 35.0f becomes "35" and 0.1f becomes "0.1". It adds no terminating null, so
// the string is cut at r.ptr.
std::string number(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// One case: what is set up, then the calls made, each line of the log after the last call.
struct GoldenCase {
    std::string title;
    std::function<void(PlayCallScene&)> run;
};

std::string dumpOf(const GoldenCase& c) {
    PlayCallScene s;
    // Set after the scene is built, because its constructor restores the start values and would
    // undo this.
    globalScript::lineOfScrimmage = kLine;
    c.run(s);
    std::ostringstream out;
    out << c.title << "\n";
    for (const Call& call : s.log) {
        // Detail lines are indented by two spaces and titles are not; the comparison below relies
        // on this to tell which case it is in.
        out << "  " << call.op;
        for (float v : call.numbers) out << " " << number(v);
        for (const std::string& n : call.names) out << " " << n;
        out << "\n";
    }
    // An absent formation prints the same as an empty one, so the dump can't tell these two apart.
    out << "  -> formation=" << globalScript::formation.value_or("") << " shotgun=" << globalScript::shotgun
        << " passPlay=" << globalScript::passPlay << " los=" << number(s.calls->currentLos()) << "\n";
    return out.str();
}

std::vector<GoldenCase> cases() {
    std::vector<GoldenCase> all;
    // The name is captured by value, since the returned function runs long after this call has
    // ended.
    auto call = [](std::string op) { return [op](PlayCallScene& s) { s.call(op); }; };
    for (const auto& f : playcalling::formations())
        all.push_back({std::string(f.op), call(std::string(f.op))});
    for (const auto& p : playcalling::plays()) {
        std::string op(p.op);
        all.push_back({op + " (after trips)", [op](PlayCallScene& s) {
                           globalScript::kickReturn = false;
                           // Assigned directly instead of through a formation call, so the log
                           // holds only what the play itself sends.
                           globalScript::formation = "trips";
                           s.engine.random().force(1);
                           s.call(op);
                       }});
    }
    for (const auto& f : playcalling::fronts()) all.push_back({std::string(f.op), call(std::string(f.op))});
    for (const auto& c : playcalling::coverages()) {
        std::string op(c.op);
        all.push_back({op + " (after front43)", [op](PlayCallScene& s) {
                           globalScript::onOffense = false;
                           s.call("front43");
                           // Drops what front43 sent, so the dump shows the coverage alone while
                           // the front's effect on the match state remains.
                           s.log.clear();
                           s.engine.random().force(3);
                           s.call(op);
                       }});
    }
    // Rows count from 1, both in the title and in the forced draw, so r runs up to and including
    // size().
    for (std::size_t r = 1; r <= playcalling::computerOffense().size(); ++r)
        all.push_back({"randomOffense row " + std::to_string(r), [r](PlayCallScene& s) {
                           globalScript::onOffense = false;
                           s.engine.random().force(int(r));
                           s.call("randomOffense");
                       }});
    for (std::size_t r = 1; r <= playcalling::computerDefense().size(); ++r)
        all.push_back({"randomDefense row " + std::to_string(r), [r](PlayCallScene& s) {
                           s.engine.random().force(int(r));
                           s.call("randomDefense");
                       }});
    for (const auto& k : playcalling::specialTeams()) {
        std::string op(k.op);
        all.push_back({op, [op](PlayCallScene& s) {
                           s.engine.random().force(1);
                           s.call(op);
                       }});
    }
    return all;
}

TEST(PlayCallGolden, EveryCallReachesTheControllerAsTheDumpRecords) {
    std::string now;
    for (const GoldenCase& c : cases()) now += dumpOf(c);
    const std::string path = std::string(GRIDIRON_GOLDEN_DIR) + "/playcalls.txt";
    // Only a value that begins with 1 rewrites the dump; an unset or empty variable, or "0", leads
    // to the comparison.
    if (const char* update = std::getenv("GRIDIRON_UPDATE_GOLDEN"); update && *update == '1') {
        // Binary mode keeps line ends as written on every platform. The temporary stream closes at
        // the end of this statement, so the file is complete before the skip is reported.
        std::ofstream(path, std::ios::binary) << now;
        GTEST_SKIP() << "wrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path << " is missing; write it with tools/update-golden.sh";
    std::stringstream kept;
    kept << in.rdbuf();
    // Compared case by case, so a mismatch names the call.
    std::istringstream a(kept.str()), b(now);
    std::string wantLine, gotLine, title;
    int line = 0;
    while (true) {
        // Both streams are read in every round, even when one has ended, so the line numbers stay
        // in step.
        bool moreA = bool(std::getline(a, wantLine)), moreB = bool(std::getline(b, gotLine));
        ++line;
        if (!moreA && !moreB) break;
        if (moreB && !gotLine.starts_with("  ")) title = gotLine;
        // A side that has run out is replaced by a marker, so a dump with one line too many fails
        // on that line instead of passing. The first mismatch stops the test, since one inserted
        // line would shift all that follow.
        ASSERT_EQ(moreA ? wantLine : "<end of dump>", moreB ? gotLine : "<end of calls>")
            << path << ":" << line << " (" << title
            << "); if the change is meant, run tools/update-golden.sh";
    }
}

}  // namespace
