// Match replays: the file keeps every event exactly (the stick to its bits),
// a damaged or foreign file is refused with a message saying why, the match
// state goes into a setup and back, and a recorded match played back ends
// with the same line and the same digest as the run that recorded it.
#include "platform/replay.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "bots/session.h"
#include "case_names.h"
#include "frontend/replays.h"
#include "frontend/sceneNames.h"
#include "platform/build_identity.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "state/globalScript.h"
#include "state/matchSetup.h"
#include "tools/sim/matches.h"
#include "tools/sim/replay.h"
#include "tools/sim/sim.h"

using platform::Replay;
using platform::ReplayEvent;
using Kind = ReplayEvent::Kind;
using G = globalScript;

namespace {

// Passed to decodeReplay as the expected build, so these tests do not depend on the identity of
// the real one. Keep it under 128 characters: withBodyCut counts on its length taking a single
// byte in the file.
constexpr const char* kBuild = "gridiron-test-build";

// Leaves the stick at its default. The index goes with presses and device events in the sample;
// other kinds keep 0.
ReplayEvent event(std::uint32_t frame, Kind kind, std::string name = {}, std::uint32_t index = 0) {
    ReplayEvent e;
    e.frame = frame;
    e.kind = kind;
    e.name = std::move(name);
    e.index = index;
    return e;
}

ReplayEvent stick(std::uint32_t frame, float x, float y) {
    ReplayEvent e = event(frame, Kind::Stick);
    e.stick = {x, y};
    return e;
}

// A tape with every kind of event and the awkward values of each.
Replay sample() {
    // The refused-file cases edit this tape by position: events[6] is the first Hold and
    // events[11] the Device event. Inserting or reordering events moves those targets, so change
    // the cases along with the list.
    Replay r;
    r.build = kBuild;
    r.scene = "Stadium";
    r.match = 7;
    r.random = {0x0123456789abcdefull, 0xfedcba9876543211ull, 4242};
    // The length 4 is needed because the literal holds zero bytes; without it the string would end
    // after the first byte. The tape only has to carry these pairs, so a name such as "empty" need
    // not be a real setup field.
    r.setup = {{"difficulty", std::string("\x03\0\0\0", 4)}, {"teamName", "=Bears"}, {"empty", ""}};
    r.settingsInts = {{"gridironRules", 1}, {"least", std::numeric_limits<int>::min()}, {"most", 2147483647}};
    r.settingsStrings = {{"gridironTeam", "Bears \xc3\xa9"}, {"blank", ""}};
    // The last two events lie on frame 100000 itself, which is allowed: an event may fall on the
    // frame count but not past it. Lowering the count to 99998 strands the events of frame 99999
    // and is refused.
    r.frames = 100000;
    const float third = 1.0f / 3.0f;
    // Signed zeros, a subnormal, the largest float and an infinity are here because an encoding
    // that rounds, or compares floats by value, would lose them. Two sticks also share frame 3, so
    // the order within a frame must survive.
    r.events = {stick(0, 0.0f, 1.0f),
                stick(1, -0.0f, -1.0f),
                stick(2, third, std::sqrt(1.0f - third * third)),
                stick(3, 0.34f, -0.94f),
                stick(3, 1e-40f, std::numeric_limits<float>::max()),
                stick(4, -std::numeric_limits<float>::infinity(), 0.5f),
                event(4, Kind::Hold, "sprint"),
                event(4, Kind::Press, "buttonSnap gameScript.snap", 812),
                event(60, Kind::Release, "sprint"),
                event(60, Kind::Press, "buttonSnap gameScript.snap", 812),
                event(61, Kind::Press, "buttonX playCalls.pass", 0),
                event(99999, Kind::Device, {}, 5),
                event(99999, Kind::FocusLost),
                event(100000, Kind::Hidden),
                event(100000, Kind::Hold, "sprint")};
    return r;
}

// The stick by its bits: -0 and 0 differ, as they do to the match.
void expectSameEvents(const Replay& a, const Replay& b) {
    // ASSERT leaves only this helper, not the calling test. It keeps the loop from indexing past
    // the end of the shorter list.
    ASSERT_EQ(a.events.size(), b.events.size());
    for (std::size_t i = 0; i < a.events.size(); ++i) {
        const ReplayEvent &x = a.events[i], &y = b.events[i];
        EXPECT_EQ(x.frame, y.frame) << "event " << i;
        EXPECT_EQ(x.kind, y.kind) << "event " << i;
        EXPECT_EQ(x.name, y.name) << "event " << i;
        EXPECT_EQ(x.index, y.index) << "event " << i;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(x.stick.x), std::bit_cast<std::uint32_t>(y.stick.x)) << i;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(x.stick.y), std::bit_cast<std::uint32_t>(y.stick.y)) << i;
    }
}

// 64-bit FNV-1a: each byte is xored in before the multiplication. The loop variable must be
// unsigned, since a signed char of 0x80 or more would extend its sign and flip the upper bits of
// the hash.
std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// The checksum made again, as a forger who knows the format would.
std::string resigned(std::string bytes) {
    // The checksum is the last eight bytes and covers everything before them. The input must hold
    // at least eight bytes, or the unsigned subtraction wraps and resize throws.
    bytes.resize(bytes.size() - 8);
    const std::uint64_t sum = fnv1a(bytes);
    // Lowest byte first: a sum of 0x0102030405060708 is appended as 08 07 06 05 04 03 02 01.
    for (int i = 0; i < 8; ++i) bytes.push_back(char(std::uint8_t(sum >> (8 * i))));
    return bytes;
}

}  // namespace

TEST(ReplayFile, KeepsEveryEventAndField) {
    const Replay r = sample();
    const std::string bytes = platform::encodeReplay(r);
    Replay back;
    // decodeReplay returns the reason for a refusal, so nullopt means the file was read. The
    // ASSERT stops here on failure because the fields below would then hold only defaults.
    ASSERT_EQ(platform::decodeReplay(bytes, back, kBuild), std::nullopt);
    EXPECT_EQ(back.build, r.build);
    EXPECT_EQ(back.scene, r.scene);
    EXPECT_EQ(back.match, r.match);
    EXPECT_EQ(back.random, r.random);
    EXPECT_EQ(back.setup, r.setup);
    EXPECT_EQ(back.settingsInts, r.settingsInts);
    EXPECT_EQ(back.settingsStrings, r.settingsStrings);
    EXPECT_EQ(back.frames, r.frames);
    expectSameEvents(r, back);
    // The same tape makes the same bytes.
    EXPECT_EQ(platform::encodeReplay(back), bytes);
}

TEST(ReplayFile, ASmoothlyTurningStickCostsAFewBytesAFrame) {
    // A unit stick turning by a degree a frame for a minute, as a runner steers.
    Replay r = sample();
    // Only the events and frame count are replaced, so the header fields of the sample are still
    // paid for within the size limit below.
    r.events.clear();
    r.frames = 3600;
    for (std::uint32_t f = 0; f < r.frames; ++f) {
        // 0.0174533 radians is one degree, so 3600 frames make ten full turns and both axes pass
        // through every sign.
        const float a = float(f) * 0.0174533f;
        r.events.push_back(stick(f, std::sin(a), std::cos(a)));
    }
    const std::string bytes = platform::encodeReplay(r);
    // The limit is 14400 bytes for 3600 frames. Two raw floats alone would take 8 bytes a frame,
    // so a plain dump fails here, while the comparison below still demands exact bits.
    EXPECT_LT(bytes.size(), 4u * r.frames);
    Replay back;
    ASSERT_EQ(platform::decodeReplay(bytes, back, kBuild), std::nullopt);
    expectSameEvents(r, back);
}

// --- Refused files ------------------------------------------------------------------

struct Damage {
    const char* what;
    // Receives the encoded sample and returns the bytes to be decoded. Cases built with encoded()
    // ignore what they receive and encode an edited sample instead.
    std::function<std::string(std::string)> damage;
    const char* message;  // a part of the refusal
};

// Lets GoogleTest show the case by its description in failure messages.
std::ostream& operator<<(std::ostream& os, const Damage& d) { return os << d.what; }

class RefusedReplay : public ::testing::TestWithParam<Damage> {};

TEST_P(RefusedReplay, SaysWhy) {
    const Damage& d = GetParam();
    Replay out = sample();
    // The sample's own match is 7, so 99 marks the caller's object: any other value afterwards
    // shows that a refused decode wrote into it.
    out.match = 99;
    const std::string bytes = d.damage(platform::encodeReplay(sample()));
    std::optional<std::string> error = platform::decodeReplay(bytes, out, kBuild);
    ASSERT_TRUE(error.has_value()) << d.what << " was read";
    // Only a part of the message is compared, so its wording around that part may change without
    // touching the table.
    EXPECT_NE(error->find(d.message), std::string::npos) << *error;
    // A refused file leaves the caller's replay as it was.
    EXPECT_EQ(out.match, 99u);
}

namespace {

// The sample with one field out of its range, written as the encoder would.
std::function<std::string(std::string)> encoded(std::function<void(Replay&)> edit) {
    // The edit is captured by value because the returned function runs long after this call has
    // ended. The encoder computes a fitting checksum over the edited fields, so the refusal must
    // come from the check of the field and not from the checksum.
    return [edit](std::string) {
        Replay r = sample();
        edit(r);
        return platform::encodeReplay(r);
    };
}

// The byte after the magic line holds the format.
constexpr std::size_t kFormatByte = platform::kReplayMagic.size();

// The file with its body's last n bytes gone, its length and checksum made to fit.
std::string withBodyCut(const std::string& b, std::size_t n) {
    // Steps over the format byte, the one-byte length of the build name and the name itself, to
    // where the body's length begins.
    std::size_t at = kFormatByte + 2 + std::string_view(kBuild).size();  // the body's length
    std::uint64_t length = 0;
    // The length is stored seven bits a byte, lowest first, with the high bit set while more
    // follow. For example 0xAC 0x02 reads as 44 + (2 << 7) = 300. The loop leaves the position at
    // the first byte of the body.
    for (int shift = 0;; shift += 7) {
        const std::uint8_t c = std::uint8_t(b[at++]);
        length |= std::uint64_t(c & 0x7f) << shift;
        if (!(c & 0x80)) break;
    }
    // The header is copied up to the old length, not patched in place, because the smaller number
    // may need fewer bytes than the old one.
    std::string out = b.substr(0, kFormatByte + 2 + std::string_view(kBuild).size());
    // Writes the new length in the same form: 300 gives 0xAC, then 2, which is below 0x80 and ends
    // the loop. n must not exceed the body's length, or the subtraction wraps.
    for (std::uint64_t v = length - n;; v >>= 7) {
        out.push_back(char(v >= 0x80 ? (v & 0x7f) | 0x80 : v));
        if (v < 0x80) break;
    }
    out += b.substr(at, std::size_t(length - n));
    // The word "checksum" is eight letters that stand where the checksum goes; resigned() drops
    // them and appends the real sum. With length and sum both valid, the decoder gets as far as
    // the events and must notice there that they end early.
    return resigned(out + "checksum");
}

}  // namespace

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, RefusedReplay,
    ::testing::Values(
        Damage{"an empty file", [](std::string) { return std::string(); }, "this is not a replay file"},
        Damage{"a text file", [](std::string) { return std::string("match 1: user 7\n"); }, "this is not a replay file"},
        Damage{"another magic line", [](std::string b) { b[3] ^= 0x20; return b; }, "this is not a replay file"},
        Damage{"a later format", [](std::string b) { b[kFormatByte] = 2; return resigned(b); },
               "the replay is of format 2; this game reads format 1"},
        Damage{"another build", encoded([](Replay& r) { r.build = "gridiron-0000"; }),
               "recorded by another version of the game (gridiron-0000; this is gridiron-test-build)"},
        Damage{"cut inside the header", [](std::string b) { return b.substr(0, kFormatByte + 5); },
               "the build identity runs past the end of the file"},
        Damage{"cut short by a byte", [](std::string b) { b.pop_back(); return b; }, "the replay is cut short"},
        Damage{"cut in half", [](std::string b) { return b.substr(0, b.size() / 2); }, "the replay is cut short"},
        Damage{"bytes after the checksum", [](std::string b) { return b + "x"; }, "bytes follow its checksum"},
        Damage{"a changed event byte", [](std::string b) { b[b.size() - 20] ^= 0x01; return b; },
               "its checksum does not match"},
        Damage{"a changed checksum", [](std::string b) { b.back() ^= 0x80; return b; }, "its checksum does not match"},
        Damage{"a random state the game never makes", encoded([](Replay& r) { r.random.inc = 2; }),
               "the random state is not one the game makes"},
        Damage{"an event after the last frame", encoded([](Replay& r) { r.frames = 99998; }),
               "an event lies after the last frame"},
        Damage{"an event of no known kind", encoded([](Replay& r) { r.events[6].kind = Kind(7); }),
               "an event is of no known kind"},
        Damage{"an unknown device", encoded([](Replay& r) { r.events[11].index = 6; }),
               "an event names no known device"},
        Damage{"events cut off inside a valid checksum", [](std::string b) { return withBodyCut(b, 40); },
               "the events run past the end of the file"}),
    [](const auto& c) { return caseName(c.param.what); });
// clang-format on

TEST(ReplayFile, TheGamesOwnBuildIsRead) {
    Replay r = sample();
    r.build = platform::buildIdentity();
    Replay back;
    // No build is passed, so the file is held against the game's own identity, the one just put
    // into the tape.
    EXPECT_EQ(platform::decodeReplay(platform::encodeReplay(r), back), std::nullopt);
    EXPECT_TRUE(std::string(platform::buildIdentity()).starts_with("gridiron-"));
    EXPECT_EQ(std::string(platform::buildIdentity()).size(), std::string("gridiron-").size() + 16);
}

// --- The link's fragment ------------------------------------------------------------------

TEST(ReplayLink, Base64urlCarriesEveryByte) {
    std::string all;
    for (int c = 0; c < 256; ++c) all.push_back(char(c));
    // The sizes 0 to 4 cover each remainder of a division by three, where the last group of
    // characters is short; 255 and 256 bring in the high byte values.
    for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 255u, 256u}) {
        const std::string text = platform::base64url(all.substr(0, n));
        EXPECT_EQ(text.find_first_of("+/="), std::string::npos) << n;
        // There is no padding, so the size is n * 4 / 3 rounded up: 1 byte gives 2 characters, 2
        // give 3, 3 give 4 and 4 give 6.
        EXPECT_EQ(text.size(), (n * 4 + 2) / 3) << n;
        EXPECT_EQ(platform::fromBase64url(text), all.substr(0, n)) << n;
    }
    // The bits of 0xfb 0xff split into 62, 63 and 60. The first two are the values whose
    // characters differ from plain base64, written - and _ here, and 60 is the digit 8.
    EXPECT_EQ(platform::base64url("\xfb\xff"), "-_8");
    // The + and / of plain base64 are refused, not taken as other spellings of - and _.
    EXPECT_EQ(platform::fromBase64url("ab+c"), std::nullopt);
    EXPECT_EQ(platform::fromBase64url("ab/c"), std::nullopt);
}

// --- The match state as a setup -----------------------------------------------------------

TEST(MatchSetup, CarriesTheMenusChoicesAndTheEditorsRoster) {
    // The match state is global and outlives a test, so it is reset before the values are set and
    // again at the end.
    G::restoreStartValues();
    G::difficulty = 3;
    G::time = 600.0f;
    G::rules = 1;
    G::teamNamePlayer = "Bears";
    // A team name may be absent, which is not the same as empty. The setup keeps the two apart
    // with a marker before a present name, as in "=Bears".
    G::teamName = std::nullopt;
    G::numPlayer[4] = 88;
    G::skinTone[22] = 3;
    G::numbers = G::Roster{};
    (*G::numbers)[7] = 12;
    // Negative zero equals zero in a comparison, so only the signbit check further down can tell
    // whether the bits were kept.
    G::lineOfScrimmage = -0.0f;
    const platform::ReplaySetup setup = matchSetup::capture();
    // Wipes the values just captured, so what is found after apply() can only have come from the
    // setup.
    G::restoreStartValues();
    ASSERT_EQ(matchSetup::apply(setup), std::nullopt);
    EXPECT_EQ(G::difficulty, 3);
    EXPECT_EQ(G::time, 600.0f);
    EXPECT_EQ(G::rules, 1);
    EXPECT_EQ(G::teamNamePlayer, "Bears");
    EXPECT_EQ(G::teamName, std::nullopt);
    EXPECT_EQ(G::numPlayer[4], 88);
    EXPECT_EQ(G::skinTone[22], 3);
    ASSERT_TRUE(G::numbers.has_value());
    EXPECT_EQ((*G::numbers)[7], 12);
    EXPECT_FALSE(G::skins.has_value());
    EXPECT_TRUE(std::signbit(G::lineOfScrimmage));
    // A second capture compares the whole setup, including the fields not checked one by one
    // above.
    EXPECT_EQ(matchSetup::capture(), setup);
    G::restoreStartValues();
}

struct BadSetup {
    const char* what;
    // Spoils a setup that was captured whole, so the one edit is the only reason for a refusal.
    std::function<void(platform::ReplaySetup&)> edit;
    const char* message;
};

std::ostream& operator<<(std::ostream& os, const BadSetup& b) { return os << b.what; }

class RefusedSetup : public ::testing::TestWithParam<BadSetup> {};

TEST_P(RefusedSetup, SaysWhich) {
    platform::ReplaySetup setup = matchSetup::capture();
    GetParam().edit(setup);
    std::optional<std::string> error = matchSetup::apply(setup);
    // Comes before the checks because a failing ASSERT returns at once, which would leave the
    // global state changed for the tests that follow.
    G::restoreStartValues();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(GetParam().message), std::string::npos) << *error;
}

namespace {
// Replaces the value of a field that is already in the setup. A name that is not there changes
// nothing, so a misspelt case would fail by being accepted. Each name must occur once, since the
// value is moved into its match.
void setValue(platform::ReplaySetup& s, const std::string& name, std::string value) {
    for (auto& [k, v] : s)
        if (k == name) v = std::move(value);
}
}  // namespace

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedSetup,
    ::testing::Values(
        BadSetup{"an unknown field", [](auto& s) { s.emplace_back("windSpeed", "\1\0\0\0"); },
                 "a field this game does not have: windSpeed"},
        BadSetup{"the ball carrier", [](auto& s) { s.emplace_back("ballCarrier", ""); },
                 "a field this game does not have: ballCarrier"},
        BadSetup{"a short number", [](auto& s) { setValue(s, "difficulty", "\3"); },
                 "the setup's value of difficulty does not fit it"},
        BadSetup{"a flag of 2", [](auto& s) { setValue(s, "playoffs", "\2"); },
                 "the setup's value of playoffs does not fit it"},
        BadSetup{"a name without its marker", [](auto& s) { setValue(s, "teamName", "Bears"); },
                 "the setup's value of teamName does not fit it"},
        BadSetup{"a roster one player short", [](auto& s) { setValue(s, "numPlayer", std::string(88, '\0')); },
                 "the setup's value of numPlayer does not fit it"},
        BadSetup{"a missing field", [](auto& s) { s.pop_back(); }, "the setup holds"}),
    [](const auto& c) { return caseName(c.param.what); });
// clang-format on

// --- Recorded matches played back ---------------------------------------------------------

namespace {

struct Recorded {
    std::vector<std::string> lines;  // the match lines of the recording run
    // Filled only when the run records, as are the file names. Lines, digests and files share one
    // index from 0, while the matches themselves are numbered from 1.
    std::vector<std::uint64_t> digests;
    std::vector<std::string> files;
    std::string text;  // all it printed
};

// Leaving rules as nullopt leaves the simulator's option unset, which is how the classic runs are
// made.
gridiron::sim::Options matchOptions(int n, std::uint64_t seed, int difficulty, std::optional<int> rules) {
    gridiron::sim::Options o;
    o.matches = n;
    o.seed = seed;
    o.difficulty = difficulty;
    o.rules = rules;
    return o;
}

// Plays the matches; with a folder, records them there and takes each
// match's digest as it ends.
Recorded run(gridiron::sim::Options options, const std::string& folder) {
    // The options were taken by value, so the caller can pass the same ones again for a run
    // without recording. An empty folder means no recording.
    options.record = folder;
    // Each run gets an engine of its own made from the seed, so a recording and a plain run start
    // alike and their output can be compared.
    auto engine = gridiron::bots::makeEngine(options.seed, GRIDIRON_ASSET_DIR);
    gridiron::sim::MatchRunner runner(*engine, options);
    Recorded r;
    // The digest has to be taken from this hook, at the end of each match, because the next match
    // overwrites the state it describes.
    if (!folder.empty())
        runner.afterMatch = [&](int) { r.digests.push_back(gridiron::sim::matchDigest(*engine)); };
    std::ostringstream out;
    EXPECT_EQ(gridiron::sim::runMatches(runner, options, out), 0);
    r.text = out.str();
    // Keeps only the lines that report a match; the whole text stays in r.text for comparing
    // complete output.
    std::istringstream in(r.text);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("match ")) r.lines.push_back(line);
    // The number of matches must be set, since it is dereferenced here even when nothing is
    // recorded. File names count matches from 1.
    for (int i = 1; i <= *options.matches && !folder.empty(); ++i)
        r.files.push_back(folder + "/" + gridiron::sim::replayFileName(options.seed, i));
    G::restoreStartValues();
    return r;
}

// Removes what an earlier run left behind but does not create the folder. Tests that write into it
// themselves create it first. Each caller passes its own name, so tests running side by side do
// not delete each other's files.
std::string freshFolder(const std::string& name) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path);
    return path.string();
}

}  // namespace

struct RecordedRun {
    const char* what;
    // Must be at least 2: the test compares the first digest with the last and expects them to
    // differ, which a single match could not satisfy.
    int matches;
    std::uint64_t seed;
    int difficulty;
    std::optional<int> rules;
};

std::ostream& operator<<(std::ostream& os, const RecordedRun& r) { return os << r.what; }

class RecordedMatches : public ::testing::TestWithParam<RecordedRun> {};

TEST_P(RecordedMatches, PlayBackToTheSameLineAndDigest) {
    const RecordedRun& p = GetParam();
    const auto options = matchOptions(p.matches, p.seed, p.difficulty, p.rules);
    const std::string folder = freshFolder(std::string("gridiron-replays-") + caseName(p.what));
    Recorded recorded = run(options, folder);
    // Recording changes nothing the run prints.
    EXPECT_EQ(recorded.text, run(options, "").text);
    // The sizes are settled before the loop, which indexes the lines, digests and files by match.
    ASSERT_EQ(recorded.lines.size(), std::size_t(p.matches));
    ASSERT_EQ(recorded.digests.size(), std::size_t(p.matches));
    for (int i = 0; i < p.matches; ++i) {
        platform::Replay replay;
        ASSERT_EQ(gridiron::sim::readReplay(recorded.files[i], replay), std::nullopt);
        // Each in an engine of its own, seeded otherwise: the file holds all that decides the match.
        auto engine = gridiron::bots::makeEngine(p.seed + 1000, GRIDIRON_ASSET_DIR);
        gridiron::sim::ReplayResult played = gridiron::sim::playReplay(*engine, replay);
        G::restoreStartValues();
        ASSERT_EQ(played.error, std::nullopt);
        EXPECT_EQ(played.line, recorded.lines[i]);
        // Compared as text so that a failure shows the digests in the form the simulator prints.
        EXPECT_EQ(gridiron::sim::digestText(played.digest), gridiron::sim::digestText(recorded.digests[i]))
            << "match " << i + 1;
    }
    // Distinct matches end in distinct states.
    EXPECT_NE(recorded.digests.front(), recorded.digests.back());
    std::filesystem::remove_all(folder);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Runs, RecordedMatches,
    ::testing::Values(RecordedRun{"three classic matches", 3, 7, 3, std::nullopt},
                      RecordedRun{"two pro matches at the hardest level", 2, 11, 4, 1}),
    [](const auto& c) { return caseName(c.param.what); });
// clang-format on

TEST(RecordedMatch, PlayedOtherwiseStopsWithAMessage) {
    const std::string folder = freshFolder("gridiron-replays-otherwise");
    Recorded recorded = run(matchOptions(1, 3, 1, std::nullopt), folder);
    platform::Replay replay;
    ASSERT_EQ(gridiron::sim::readReplay(recorded.files[0], replay), std::nullopt);
    // A press moved to another control: the match cannot go as recorded.
    auto press = std::find_if(replay.events.begin(), replay.events.end(),
                              [](const ReplayEvent& e) { return e.kind == Kind::Press; });
    ASSERT_NE(press, replay.events.end());
    // The name stays and only the index moves, so the file is still well formed and is read. The
    // difference can come out only during playback, when the press does not find its control where
    // the recording had it.
    press->index += 1;
    auto engine = gridiron::bots::makeEngine(3, GRIDIRON_ASSET_DIR);
    gridiron::sim::ReplayResult played = gridiron::sim::playReplay(*engine, replay);
    G::restoreStartValues();
    // A match that departs from its recording must end in an error, not in a result with another
    // digest.
    ASSERT_TRUE(played.error.has_value());
    EXPECT_NE(played.error->find("the match went otherwise than recorded"), std::string::npos)
        << *played.error;
    std::filesystem::remove_all(folder);
}

TEST(RecordedMatch, ASettingTheMatchReadsTravelsWithIt) {
    // The tips the player has seen are stored; a replay starts with the recording's.
    const std::string folder = freshFolder("gridiron-replays-settings");
    Recorded recorded = run(matchOptions(2, 5, 2, std::nullopt), folder);
    platform::Replay first, second;
    ASSERT_EQ(gridiron::sim::readReplay(recorded.files[0], first), std::nullopt);
    ASSERT_EQ(gridiron::sim::readReplay(recorded.files[1], second), std::nullopt);
    // Shows that the first match changed a stored setting. Were the two equal, the check that the
    // second replay brings its own would prove little.
    EXPECT_NE(first.settingsInts, second.settingsInts);
    auto engine = gridiron::bots::makeEngine(5, GRIDIRON_ASSET_DIR);
    // A setting that the recording does not hold. The whole map is compared below, so
    // applySettings must replace the stored integers and not merge into them, or this one would
    // remain.
    engine->settings().setInt("gridironLeftOver", 9);
    platform::ReplayPlayer player(second);
    // No frame is played: the check is on the state the match would start from, with its random
    // generator and settings as recorded.
    player.applyStart(*engine);
    player.applySettings(*engine);
    EXPECT_EQ(engine->settings().intValues(), second.settingsInts);
    EXPECT_EQ(engine->random().saved(), second.random);
    std::filesystem::remove_all(folder);
}

// --- The simulator's options ------------------------------------------------------------

namespace {

struct Process {
    // Stays -1 when the program could not be started or was ended by a signal, so it cannot be
    // mistaken for one of the expected exits 0 and 2.
    int code = -1;
    std::string out, err;
};

// Runs the simulator through the shell. popen hands back only the standard output, so the error
// output goes to a file that each call overwrites. The folder must exist, since the shell opens
// that file first, and nothing is quoted, so arguments and paths must hold no spaces.
Process sim(const std::string& args, const std::string& folder) {
    Process p;
    const std::string errFile = folder + "/stderr.txt";
    FILE* pipe = popen((std::string(GRIDIRON_SIM) + " " + args + " 2>" + errFile).c_str(), "r");
    if (!pipe) return p;
    char buf[4096];
    // Reads to the end before pclose, which waits for the program; a program still writing could
    // otherwise lose its reader.
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) p.out.append(buf, n);
    const int status = pclose(pipe);
    p.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    std::ostringstream text;
    text << err.rdbuf();
    p.err = text.str();
    return p;
}

}  // namespace

TEST(ReplaySim, RecordsWithoutChangingItsOutputAndPlaysBackOrRefuses) {
    const std::string folder = freshFolder("gridiron-replays-sim");
    // Needed before the first call, because sim() puts the error output in this folder.
    std::filesystem::create_directories(folder);
    const Process plain = sim("--matches 2 --seed 4", folder);
    const Process recording = sim("--matches 2 --seed 4 --record " + folder + "/tapes", folder);
    EXPECT_EQ(plain.code, 0);
    EXPECT_EQ(recording.code, 0);
    EXPECT_EQ(recording.out, plain.out);
    const std::string tape = folder + "/tapes/" + gridiron::sim::replayFileName(4, 2);
    const Process played = sim("--replay " + tape, folder);
    EXPECT_EQ(played.code, 0) << played.err;
    // Everything from the second match's line on. If that line is missing, find returns npos and
    // substr throws, which fails the test.
    const std::string secondLine = plain.out.substr(plain.out.find("match 2:"));
    EXPECT_TRUE(played.out.starts_with(secondLine.substr(0, secondLine.find('\n') + 1))) << played.out;
    EXPECT_NE(played.out.find("\ndigest: "), std::string::npos) << played.out;
    // The output is exactly two lines: the match line with its newline, then 8 characters of
    // label, 16 of digest and one newline, 25 more in all.
    EXPECT_EQ(played.out.size(), secondLine.find('\n') + 1 + std::string("digest: ").size() + 16 + 1);

    // A damaged copy: exit 2 and the reason, nothing on the standard output.
    std::ifstream in(tape, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string damaged = bytes.str();
    // One flipped bit halfway through leaves the size unchanged, so the file is not cut short and
    // only the checksum gives it away.
    damaged[damaged.size() / 2] ^= 0x10;
    std::ofstream(folder + "/damaged" + std::string(platform::kReplayExtension), std::ios::binary) << damaged;
    const Process refused =
        sim("--replay " + folder + "/damaged" + std::string(platform::kReplayExtension), folder);
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("its checksum does not match"), std::string::npos) << refused.err;
    const Process missing = sim("--replay " + folder + "/none", folder);
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
    // A replay brings its own match, so asking for a number of matches beside it is refused with
    // the same exit code. Recording together with --runs is refused as well.
    EXPECT_EQ(sim("--replay " + tape + " --matches 1", folder).code, 2);
    EXPECT_EQ(sim("--runs 1 --record " + folder, folder).code, 2);
    std::filesystem::remove_all(folder);
}

// --- In the game: saved from the game-over window, watched from the main menu -----------------

namespace {

// Gives null when there is no scene, no object of that name or no button on it, so callers check
// the result before pressing.
platform::Button* control(platform::Engine& engine, const std::string& name) {
    platform::SceneObject* o = engine.scene() ? engine.scene()->findAny(name) : nullptr;
    return o ? o->get<platform::Button>() : nullptr;
}

// A missing label reads as empty text, so the checks on its wording fail with a message instead of
// following a null pointer.
std::string textOf(platform::Engine& engine, const std::string& name) {
    platform::SceneObject* o = engine.scene() ? engine.scene()->findAny(name) : nullptr;
    auto* t = o ? o->get<platform::Text>() : nullptr;
    return t ? t->text : std::string();
}

}  // namespace

TEST(ReplayInTheGame, SavedAtGameOverAndWatchedToTheSameEnd) {
    const std::string folder = freshFolder("gridiron-replays-game");
    std::filesystem::create_directories(folder);
    const auto options = matchOptions(1, 9, 2, std::nullopt);
    // Declared outside the block because they must outlive the engine that played the match;
    // everything after it compares against them.
    std::string bytes, line;
    std::uint64_t digest = 0;
    {
        // The settings file places the saved replays too: they are expected in a replays folder
        // beside it.
        auto engine = gridiron::bots::makeEngine(9, GRIDIRON_ASSET_DIR, folder + "/settings.json");
        // Attached before the match is played, so the game has a tape to save once the match is
        // over.
        frontend::replays::attach(*engine);
        gridiron::sim::MatchRunner runner(*engine, options);
        runner.afterMatch = [&](int) { digest = gridiron::sim::matchDigest(*engine); };
        std::ostringstream out;
        EXPECT_EQ(gridiron::sim::runMatches(runner, options, out), 0);
        line = out.str().substr(0, out.str().find('\n'));
        platform::Button* save = control(*engine, "buttonSaveReplay");
        ASSERT_NE(save, nullptr);
        ASSERT_TRUE(save->press());
        const std::string callout = textOf(*engine, "textReplaySaved");
        const std::string saved = folder + "/replays/";
        ASSERT_TRUE(callout.starts_with("Replay saved to " + saved)) << callout;
        // "Replay saved to " is 16 characters, and the path is taken from there to the next space,
        // so the temporary folder's path must hold none.
        const std::string path = callout.substr(16, callout.find(' ', 16) - 16);
        EXPECT_TRUE(path.ends_with(platform::kReplayExtension)) << path;
        std::ifstream file(path, std::ios::binary);
        std::ostringstream read;
        read << file.rdbuf();
        bytes = read.str();
        // Detached while the engine still exists, since it is destroyed at the end of this block.
        frontend::replays::detach(*engine);
        G::restoreStartValues();
    }
    // The simulator plays the saved file to the match's own line and digest.
    platform::Replay replay;
    ASSERT_EQ(platform::decodeReplay(bytes, replay), std::nullopt);
    {
        // Seeded with 1 where the match was played with 9, so an equal result must come from the
        // file.
        auto engine = gridiron::bots::makeEngine(1, GRIDIRON_ASSET_DIR);
        gridiron::sim::ReplayResult played = gridiron::sim::playReplay(*engine, replay);
        G::restoreStartValues();
        EXPECT_EQ(played.line, line);
        EXPECT_EQ(played.digest, digest);
    }
    // Watched in the game, from a main menu whose player has a team of his own.
    auto engine = gridiron::bots::makeEngine(2, GRIDIRON_ASSET_DIR);
    frontend::replays::attach(*engine);
    engine->loadSceneNow(frontend::sceneNames::kMenuMain);
    // The recording was made without this name. It is set here to see that watching borrows the
    // match state and that leaving returns it.
    G::teamNamePlayer = "Bears";
    ASSERT_EQ(frontend::replays::watch(*engine, bytes), std::nullopt);
    EXPECT_TRUE(frontend::replays::watching());
    EXPECT_EQ(frontend::replays::framesInAll(), replay.frames);
    bool refused = false, paused = false;
    // The guard ends the loop after 200000 steps, so a replay that stops advancing fails the
    // checks below instead of hanging.
    for (long guard = 0; frontend::replays::framePlayed() < replay.frames && guard < 200000; ++guard) {
        engine->stepFrame();
        // Both flags start false and are set only in here, so the checks after the loop also prove
        // that this frame was reached.
        if (frontend::replays::framePlayed() == 600) {
            // The watcher's own presses do not reach the match; the watch controls do.
            platform::Button* pause = control(*engine, "buttonPause");
            // Either button may be absent at this frame. Each one found is pressed, because the
            // call stands before the || in the next expression, and one refusal is enough to set
            // the flag.
            platform::Button* stats = control(*engine, "buttonStats");
            for (platform::Button* b : {pause, stats})
                if (b) refused = !b->press() || refused;
            // Neither can be seen to be refused at once. Had they reached the match, its digest at
            // the end would differ from the recorded one.
            engine->input().stick = {1.0f, 0.0f};
            engine->input().hold("sprint");
            platform::Button* watchPause = control(*engine, "replayWatchPause");
            ASSERT_NE(watchPause, nullptr);
            EXPECT_TRUE(watchPause->press());
            // Speed 0 is the pause. It is noted here because choosing speed 4 right after lifts
            // it; left paused, the frame would stay at 600 and the loop would run until its guard.
            paused = frontend::replays::speed() == 0;
            EXPECT_TRUE(control(*engine, "replayWatchSpeed4")->press());
            EXPECT_EQ(frontend::replays::speed(), 4);
        }
    }
    EXPECT_TRUE(refused);
    EXPECT_TRUE(paused);
    // The watch controls are no part of the match (the recording had them hidden).
    platform::SceneObject* bar = engine->scene()->findAny("replayWatchBar");
    ASSERT_TRUE(bar && bar->activeSelf());
    // The digest takes in whether the bar is shown, so it is hidden for the comparison and shown
    // again afterwards for the press on its leave button.
    bar->setActive(false);
    EXPECT_EQ(gridiron::sim::digestText(gridiron::sim::matchDigest(*engine)),
              gridiron::sim::digestText(digest));
    bar->setActive(true);
    EXPECT_NE(textOf(*engine, "replayWatchTime").find("ended"), std::string::npos);
    // Once the tape has run out the window's controls are the watcher's again.
    ASSERT_NE(control(*engine, "buttonMainMenu"), nullptr);
    // Leaving gives him back his own team.
    platform::Button* leave = control(*engine, "replayWatchLeave");
    ASSERT_NE(leave, nullptr);
    ASSERT_TRUE(leave->press());
    // Leaving is given a few frames to take effect before the scene is checked.
    for (int i = 0; i < 5; ++i) engine->stepFrame();
    EXPECT_FALSE(frontend::replays::watching());
    EXPECT_EQ(engine->sceneName(), frontend::sceneNames::kMenuMain);
    EXPECT_EQ(G::teamNamePlayer, "Bears");
    frontend::replays::detach(*engine);
    G::restoreStartValues();
    std::filesystem::remove_all(folder);
}

// The page's route across builds: the tape of a match still on screen plays
// in the simulator to the state the game is in; a file the simulator recorded
// is played out at once to the simulator's digest.
TEST(ReplayInTheGame, TheTapeSoFarAndAPlayedOutFileMatchTheSimulator) {
    std::string bytes;
    std::uint64_t digest = 0;
    {
        auto engine = gridiron::bots::makeEngine(4, GRIDIRON_ASSET_DIR);
        frontend::replays::attach(*engine);
        // Before a match has begun there is no tape, and asking for it gives an empty string, not
        // an error.
        EXPECT_EQ(frontend::replays::tapeBytes(), "");
        engine->loadSceneNow(frontend::sceneNames::kStadium);
        for (int frame = 0; frame < 1500; ++frame) {
            // Cycles of 400 frames, 200 with the stick held and 200 with it at rest. Frame 450 is
            // 50 into the second cycle, so the stick is held. The changes give the tape stick
            // events in both directions.
            engine->input().stick = frame % 400 < 200 ? glm::vec2{0.6f, 0.3f} : glm::vec2{0.0f, 0.0f};
            engine->stepFrame();
        }
        // A press after the last frame: the tape ends with it.
        platform::Button* pause = control(*engine, "buttonPause");
        ASSERT_NE(pause, nullptr);
        ASSERT_TRUE(pause->press());
        // The tape and the digest are taken together, with no frame between them and before
        // detaching, so both describe the same moment.
        bytes = frontend::replays::tapeBytes();
        digest = frontend::replays::matchDigest(*engine);
        frontend::replays::detach(*engine);
        G::restoreStartValues();
    }
    platform::Replay replay;
    ASSERT_EQ(platform::decodeReplay(bytes, replay), std::nullopt);
    // The closing press adds no frame: it is stored on frame 1500, the highest an event may have.
    EXPECT_EQ(replay.frames, 1500u);
    {
        auto engine = gridiron::bots::makeEngine(8, GRIDIRON_ASSET_DIR);
        gridiron::sim::ReplayResult played = gridiron::sim::playReplay(*engine, replay);
        G::restoreStartValues();
        ASSERT_EQ(played.error, std::nullopt);
        EXPECT_EQ(gridiron::sim::digestText(played.digest), gridiron::sim::digestText(digest));
    }

    const std::string folder = freshFolder("gridiron-replays-played-out");
    // From here the route is reversed: the simulator makes the file and the game plays it.
    const Recorded recorded = run(matchOptions(1, 6, 3, std::nullopt), folder);
    ASSERT_EQ(recorded.digests.size(), 1u);
    std::ifstream file(recorded.files[0], std::ios::binary);
    std::ostringstream read;
    read << file.rdbuf();
    auto engine = gridiron::bots::makeEngine(2, GRIDIRON_ASSET_DIR);
    frontend::replays::attach(*engine);
    engine->loadSceneNow(frontend::sceneNames::kMenuMain);
    // Playing out before a replay is being watched is an ordinary error with a message.
    EXPECT_EQ(frontend::replays::playOut(*engine), "no replay is playing");
    // The game's own tape, its closing press and all.
    ASSERT_EQ(frontend::replays::watch(*engine, bytes), std::nullopt);
    ASSERT_EQ(frontend::replays::playOut(*engine), std::nullopt);
    EXPECT_EQ(gridiron::sim::digestText(frontend::replays::matchDigest(*engine)),
              gridiron::sim::digestText(digest));
    // Starts a second replay straight after the first has been played out, without leaving it, so
    // watch() must also replace a finished one.
    ASSERT_EQ(frontend::replays::watch(*engine, read.str()), std::nullopt);
    ASSERT_EQ(frontend::replays::playOut(*engine), std::nullopt);
    EXPECT_EQ(frontend::replays::framePlayed(), frontend::replays::framesInAll());
    EXPECT_EQ(gridiron::sim::digestText(frontend::replays::matchDigest(*engine)),
              gridiron::sim::digestText(recorded.digests[0]));
    // The watched tape is what the page saves while it plays.
    EXPECT_EQ(frontend::replays::tapeBytes(), read.str());
    frontend::replays::detach(*engine);
    G::restoreStartValues();
    std::filesystem::remove_all(folder);
}

// The sample is a sound file that names the test build, so reading it against the game's own
// identity is what refuses it.
TEST(ReplayInTheGame, ARefusedFileSaysWhyAndLeavesTheMenu) {
    auto engine = gridiron::bots::makeEngine(2, GRIDIRON_ASSET_DIR);
    frontend::replays::attach(*engine);
    engine->loadSceneNow(frontend::sceneNames::kMenuMain);
    std::string bytes = platform::encodeReplay(sample());
    std::optional<std::string> error = frontend::replays::watch(*engine, bytes);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("recorded by another version of the game"), std::string::npos) << *error;
    EXPECT_FALSE(frontend::replays::watching());
    // A scene change asked for by the refused call could show up only after a frame, so one is
    // stepped before the scene is checked.
    engine->stepFrame();
    EXPECT_EQ(engine->sceneName(), frontend::sceneNames::kMenuMain);
    frontend::replays::detach(*engine);
    G::restoreStartValues();
}

TEST(ReplayInTheGame, SavedNamesSortByTheirTime) {
    // The names are compared as text, so their parts must run from the largest unit of time down.
    // 61 seconds are always enough to change the minute, which keeps the test from resting on the
    // seconds alone.
    const std::time_t t = 1800000000;
    const std::string a = frontend::replays::fileNameFor(t), b = frontend::replays::fileNameFor(t + 61);
    EXPECT_TRUE(a.starts_with("replay-20")) << a;
    EXPECT_TRUE(a.ends_with(platform::kReplayExtension)) << a;
    EXPECT_LT(a, b);
}

TEST(ReplayInTheGame, TheMainMenuSaysWhyNothingPlays) {
    const std::string folder = freshFolder("gridiron-replays-menu");
    std::filesystem::create_directories(folder);
    auto engine = gridiron::bots::makeEngine(2, GRIDIRON_ASSET_DIR, folder + "/settings.json");
    frontend::replays::attach(*engine);
    // Reloads the menu on every call, so a notice left by the earlier press cannot pass for a new
    // one. It uses EXPECT and an if because ASSERT cannot be used in a function that returns a
    // value.
    auto pressWatch = [&] {
        engine->loadSceneNow(frontend::sceneNames::kMenuMain);
        platform::Button* watch = control(*engine, "buttonWatchReplay");
        EXPECT_NE(watch, nullptr);
        if (watch) watch->press();
        engine->stepFrame();
        return textOf(*engine, "storeNotice");
    };
    // No file yet: where they would be.
    EXPECT_NE(pressWatch().find("No saved replays yet"), std::string::npos);
    EXPECT_NE(textOf(*engine, "storeNotice").find(folder + "/replays"), std::string::npos);
    // The newest file damaged: refused with the reason, and the menu stays.
    std::filesystem::create_directories(folder + "/replays");
    Replay r = sample();
    // Carries the game's own build, so the flipped bit is the only thing wrong and the notice must
    // speak of damage, not of another version.
    r.build = platform::buildIdentity();
    std::string bytes = platform::encodeReplay(r);
    bytes[bytes.size() / 2] ^= 0x04;
    // Written under a name made by the game's own function, so the menu finds it as it would a
    // replay that was saved from a match.
    std::ofstream(folder + "/replays/" + frontend::replays::fileNameFor(1800000000), std::ios::binary)
        << bytes;
    const std::string said = pressWatch();
    EXPECT_NE(said.find("This replay cannot be played: the replay is damaged"), std::string::npos) << said;
    EXPECT_FALSE(frontend::replays::watching());
    EXPECT_EQ(engine->sceneName(), frontend::sceneNames::kMenuMain);
    frontend::replays::detach(*engine);
    G::restoreStartValues();
    std::filesystem::remove_all(folder);
}
