// The stored settings when things go wrong around them: damaged values
// repaired key by key through the game's main menu, at most three damaged
// copies, backups that restore an unreadable store, two running copies on one
// file, symbolic links, read-only files, and the folder made by the first save.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "frontend/playerPrefs.h"
#include "frontend/storeNotice.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "scenes/registry.h"
#include "state/globalScript.h"
#include "tests/case_names.h"
#include "tests/child_process.h"
#include "tests/game_on_store.h"

using G = globalScript;
using namespace platform;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The game on a store in a fresh folder.
struct StoreFolder : GameOnStore {
    // A new launch into the main menu; returns the notice it shows ("" when hidden).
    std::string launch() {
        GameOnStore::launch("menuMain", path);
        SceneObject& o = object("storeNotice");
        const std::string text = o.get<storeNotice>()->text;
        EXPECT_EQ(o.activeSelf(), !text.empty());
        EXPECT_EQ(o.get<Text>()->text, text);
        return text;
    }
    std::vector<std::string> named(const std::string& infix) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) {
            std::string n = e.path().filename().string();
            if (n.find(infix) != std::string::npos) names.push_back(n);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    json stored() const { return json::parse(readFile(path)); }
};

// A store with good values around one entry of each kind given as raw JSON.
std::string storeWith(const std::map<std::string, std::string>& ints,
                      const std::map<std::string, std::string>& strings, const std::string& after = "") {
    std::map<std::string, std::string> i = {
        {"savedNum2", "44"}, {"savedSkinTone3", "2"}, {"savedPlayoffRound", "3"}, {"ourOwnKey", "5"}};
    std::map<std::string, std::string> s = {{"savedTeamName", "\"Bears\""},
                                            {"savedTeamNamePlayer", "\"Saints\""}};
    for (const auto& [k, v] : ints) i[k] = v;
    for (const auto& [k, v] : strings) s[k] = v;
    auto members = [](const std::map<std::string, std::string>& m) {
        std::string out;
        for (const auto& [k, v] : m) out += (out.empty() ? "\"" : ", \"") + k + "\": " + v;
        return out;
    };
    return "{\"gridiron-settings\": 1, \"later\": {\"kept\": [1, 2]}, \"ints\": {" + members(i) +
           "}, \"strings\": {" + members(s) + "}}" + after;
}

struct Damage {
    const char* what;
    std::map<std::string, std::string> ints, strings;
    std::string after;   // bytes after the store
    std::string notice;  // "" for none
    // The repaired fields.
    int num1 = 1, tone1 = 1, tone5 = 2, round = 3;
    std::string name = "Bears", helmet = "Saints";
};

// Listed by what it damages, not as its bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

const std::string kNumbersReset = "Your jersey numbers could not be read and were reset.";
const std::string kTonesReset = "Your skin tones could not be read and were reset.";

// clang-format off
const Damage kDamages[] = {
    {"a float where an integer belongs", {{"savedNum1", "42.0"}}, {}, "", kNumbersReset},
    {"two to the 31st", {{"savedNum1", "2147483648"}}, {}, "", kNumbersReset},
    {"below the 32-bit range", {{"savedNum1", "-2147483649"}}, {}, "", kNumbersReset},
    {"1e400", {{"savedNum1", "1e400"}}, {}, "", kNumbersReset},
    {"a text where an integer belongs", {{"savedNum1", "\"7\""}}, {}, "", kNumbersReset},
    {"any 32-bit number is a jersey number", {{"savedNum1", "-2147483648"}}, {}, "", "", -2147483647 - 1},
    {"skin tone 4", {{"savedSkinTone1", "4"}}, {}, "", kTonesReset},
    {"skin tone 0", {{"savedSkinTone5", "0"}}, {}, "", kTonesReset},
    {"playoff round minus 5", {{"savedPlayoffRound", "-5"}}, {}, "", "Your playoff round could not be read and was reset.",
     1, 1, 2, 1},
    {"playoff round 5", {{"savedPlayoffRound", "5"}}, {}, "", "Your playoff round could not be read and was reset.",
     1, 1, 2, 1},
    {"two kinds at once", {{"savedNum1", "1.5"}, {"savedSkinTone1", "9"}}, {}, "",
     "Your jersey numbers and skin tones could not be read and were reset."},
    {"bad base64", {}, {{"savedTeamName", "\"base64:%%%%\""}}, "", "Your team name could not be read and was reset.",
     1, 1, 2, 3, "Enter Name"},
    {"a name of 30 characters", {}, {{"savedTeamName", "\"" + std::string(30, 'x') + "\""}}, "",
     "Your team name had more than the game can show and was shortened.", 1, 1, 2, 3, std::string(20, 'x')},
    {"characters the name field refuses", {}, {{"savedTeamName", "\"Be\\u0001ars \\u2603\""}}, "",
     "Your team name had more than the game can show and was shortened.", 1, 1, 2, 3, "Bears "},
    {"a helmet team the game does not offer", {}, {{"savedTeamNamePlayer", "\"Martians\""}}, "",
     "Your helmet team could not be read and was reset.", 1, 1, 2, 3, "Bears", "Chiefs"},
    {"bytes after the end", {}, {}, "\n}garbage", ""},
};
// clang-format on

class DamagedStore : public StoreFolder, public ::testing::WithParamInterface<Damage> {};

}  // namespace

TEST_P(DamagedStore, IsRepairedKeyByKeyWithOneNotice) {
    const Damage& d = GetParam();
    const std::string original = storeWith(d.ints, d.strings, d.after);
    writeFile(path, original);
    EXPECT_EQ(launch(), d.notice);
    EXPECT_EQ(G::numPlayer[1], d.num1);
    EXPECT_EQ(G::skinTone[1], d.tone1);
    EXPECT_EQ(G::skinTone[5], d.tone5);
    EXPECT_EQ(G::playoffRound, d.round);
    EXPECT_EQ(G::teamName.value_or(""), d.name);
    EXPECT_EQ(G::teamNamePlayer.value_or(""), d.helmet);
    // Every good key is kept, ours and the game's.
    EXPECT_EQ(G::numPlayer[2], 44);
    EXPECT_EQ(G::skinTone[3], 2);
    json file = stored();
    EXPECT_EQ(file["ints"]["ourOwnKey"], 5);
    EXPECT_EQ(file["later"], json::parse(R"({"kept": [1, 2]})"));
    EXPECT_EQ(file["ints"]["savedNum2"], 44);
    // The damaged original is kept aside byte for byte.
    const bool damaged = d.ints != std::map<std::string, std::string>{{"savedNum1", "-2147483648"}};
    if (damaged) {
        EXPECT_EQ(readFile(path + ".damaged-1"), original);
        EXPECT_NE(readFile(path), original);
    } else {
        EXPECT_TRUE(named(".damaged-").empty());
    }
    // The repair is stored: the next launch reads the same and says nothing.
    EXPECT_EQ(launch(), "");
    EXPECT_EQ(G::numPlayer[1], d.num1);
    EXPECT_EQ(G::teamName.value_or(""), d.name);
    EXPECT_EQ(G::playoffRound, d.round);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& p) { return caseName(p.param.what); });

TEST_F(StoreFolder, AtMostThreeDamagedCopiesAreKept) {
    for (int n : {1, 2, 500, 999}) writeFile(path + ".damaged-" + std::to_string(n), "old");
    for (int round = 0; round < 4; ++round) {
        writeFile(path, storeWith({{"savedNum1", "0.5"}}, {}));
        EXPECT_EQ(launch(), kNumbersReset);
    }
    EXPECT_EQ(named(".damaged-"),
              (std::vector<std::string>{"settings.json.damaged-1001", "settings.json.damaged-1002",
                                        "settings.json.damaged-1003"}));
    EXPECT_EQ(readFile(path + ".damaged-1003"), storeWith({{"savedNum1", "0.5"}}, {}));
}

TEST_F(StoreFolder, AStoreThatCannotBeSetAsideIsStillRepairedAndSaved) {
    // A huge unreadable value of a key of our own: the copy aside does not
    // fit under the limit, the repaired store does.
    writeFile(path,
              storeWith({{"savedSkinTone1", "7"}}, {{"junk", "\"base64:" + std::string(40000, '%') + "\""}}));
    int status = testing_support::inChild(10, [&] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit small{20000, 20000};
        ::setrlimit(RLIMIT_FSIZE, &small);
        Log quiet;
        quiet.echo = false;
        Settings s(path, &quiet);
        frontend::checkStoredSettings(s);
        return s.persistent() && s.setAside().empty() && s.takeNotice() == kTonesReset ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << (status == -1 ? "the repair hung or crashed" : "wrong behaviour");
    json file = stored();
    EXPECT_EQ(file["ints"]["savedSkinTone1"], 1);
    EXPECT_EQ(file["ints"]["savedNum2"], 44);
    EXPECT_FALSE(file["strings"].contains("junk"));
    EXPECT_TRUE(named(".damaged-").empty());
}

// --- Backups -------------------------------------------------------------------------

TEST_F(StoreFolder, TheLastThreeStoresAreKeptAndTheNewestGoodOneRestores) {
    {
        Settings s(path, nullptr);
        for (int i = 1; i <= 5; ++i) s.setInt("savedNum1", i);
    }
    // The file holds 5; backups 1 to 3 hold the three stores before it.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(json::parse(readFile(Settings::backupName(path, n)))["ints"]["savedNum1"], 5 - n) << n;
    EXPECT_FALSE(fs::exists(Settings::backupName(path, 4)));

    struct Case {
        const char* damage;
        bool backup1Damaged;
        int restored;
    };
    const Case cases[] = {
        {"{\"gridiron-settings\": 1, \"ints\": {\"savedNum1\": 5", false, 4},  // cut off
        {"{\"gridiron-settings\": 2}", false, 4},                              // another version
        {"not a store", true, 3},                                              // backup 1 damaged too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        const std::string b1 = readFile(Settings::backupName(path, 1));
        writeFile(path, c.damage);
        if (c.backup1Damaged) writeFile(Settings::backupName(path, 1), "{\"gridiron-");
        EXPECT_EQ(launch(),
                  "Your saved settings could not be read and were restored from the latest backup.");
        EXPECT_EQ(G::numPlayer[1], c.restored);
        EXPECT_EQ(stored()["ints"]["savedNum1"], c.restored);
        EXPECT_EQ(readFile(path + ".damaged-" + std::to_string(&c - cases + 1)), c.damage);
        writeFile(Settings::backupName(path, 1), b1);
    }
    // With no good backup the game starts from its defaults and says so.
    for (int n = 1; n <= 3; ++n) fs::remove(Settings::backupName(path, n));
    writeFile(path, "[]");
    EXPECT_EQ(launch(), "Your saved settings could not be read, so the game starts from its defaults.");
    EXPECT_EQ(G::numPlayer[1], 1);
}

// --- Two running copies -----------------------------------------------------------------

TEST_F(StoreFolder, TwoCopiesKeepEachOthersChanges) {
    Settings a(path, nullptr), b(path, nullptr);
    // Both launch on an empty store and read it, as the main menu does. The
    // editor's saves write every key from its fields: b's are older than a's.
    frontend::readPlayerPrefs(a);
    frontend::readPlayerPrefs(b);
    G::numPlayer[1] = 7;
    frontend::writePlayerPrefs(a);
    G::numPlayer[1] = 1;
    G::teamName = "Owls";
    frontend::writePlayerPrefs(b);
    json file = stored();
    EXPECT_EQ(file["ints"]["savedNum1"], 7) << "b wrote back its older number";
    EXPECT_EQ(file["strings"]["savedTeamName"], "Owls");
    // a's next change keeps b's name; a deleted key stays deleted.
    a.setInt("savedPlayoffRound", 2);
    b.setInt("gone", 1);
    b.deleteKey("gone");
    file = stored();
    EXPECT_EQ(file["strings"]["savedTeamName"], "Owls");
    EXPECT_EQ(file["ints"]["savedPlayoffRound"], 2);
    EXPECT_FALSE(file["ints"].contains("gone"));
    // refresh() brings the other copy's values in.
    EXPECT_EQ(b.getInt("savedPlayoffRound", -1), -1);
    b.refresh();
    EXPECT_EQ(b.getInt("savedPlayoffRound", -1), 2);
    EXPECT_EQ(b.getInt("savedNum1", -1), 7);
    EXPECT_EQ(a.getString("savedTeamName", ""), "Enter Name");
    a.refresh();
    EXPECT_EQ(a.getString("savedTeamName", ""), "Owls");

    // Another tab's write seen as a storage event serves reads; the fields,
    // not read again, still hold the older value, and writing it back is no change.
    G::numPlayer[1] = 30;
    frontend::writePlayerPrefs(a);
    b.refresh(false);
    EXPECT_EQ(b.getInt("savedNum1", -1), 30);
    G::numPlayer[1] = 7;  // b's field
    G::skinTone[5] = 3;
    frontend::writeNumbersAndTones(b);
    file = stored();
    EXPECT_EQ(file["ints"]["savedNum1"], 30);
    EXPECT_EQ(file["ints"]["savedSkinTone5"], 3);
}

namespace {

// Writes key `key` = 1, 2, 3 ... with the editor's other keys, until killed.
[[noreturn]] void writeForever(const std::string& path, const std::string& key, int ready) {
    Settings s(path, nullptr);
    for (int i = 1;; ++i) {
        {
            Settings::Batch one(s);
            s.setInt(key, i);
            for (int slot = 1; slot <= 22; ++slot)
                s.setInt("savedSkinTone" + std::to_string(slot), i % 3 + 1);
        }
        if (i == 5) (void)!::write(ready, "r", 1);
    }
}

}  // namespace

TEST_F(StoreFolder, TwoWritersKilledMidMergeLeaveAValidStoreWithBothKeys) {
    std::random_device seedSource;
    const unsigned seed = seedSource();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t writers[2];
        for (int w = 0; w < 2; ++w) {
            writers[w] = ::fork();
            ASSERT_GE(writers[w], 0);
            if (writers[w] == 0) writeForever(path, w == 0 ? "a" : "b", ready[1]);
        }
        char byte;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::usleep(std::uniform_int_distribution<int>(0, 20000)(rng));
        for (pid_t p : writers) ::kill(p, SIGKILL);
        for (pid_t p : writers) ::waitpid(p, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);

        Log log;
        log.echo = false;
        Settings after(path, &log);
        EXPECT_TRUE(after.setAside().empty()) << "the file is a valid store";
        EXPECT_TRUE(log.lines().empty());
        // Each writer's key is there, at its fifth write or later: neither
        // copy's merges dropped the other's.
        EXPECT_GE(after.getInt("a", -1), 5);
        EXPECT_GE(after.getInt("b", -1), 5);
    }
}

// --- Links, read-only files, the folder ------------------------------------------------------

TEST_F(StoreFolder, ASymbolicLinkIsWrittenThroughToItsTarget) {
    fs::create_directories(dir / "real");
    const std::string target = (dir / "real" / "store.json").string();
    Settings(target, nullptr).setInt("savedNum1", 3);
    fs::create_symlink("real/store.json", path);
    {
        Settings s(path, nullptr);
        EXPECT_EQ(s.getInt("savedNum1", 0), 3);
        s.setInt("savedNum1", 9);
        EXPECT_TRUE(s.persistent());
    }
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(json::parse(readFile(target))["ints"]["savedNum1"], 9);
    EXPECT_TRUE(fs::exists(Settings::backupName(target, 1))) << "the backup sits beside the target";
}

TEST_F(StoreFolder, AReadOnlyFileIsLeftAloneAndThePlayerIsToldOnce) {
    const std::string original = storeWith({{"savedSkinTone1", "8"}}, {});
    writeFile(path, original);
    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(launch(),
              "Your settings file is read-only, so changes you make will not be kept. " + kTonesReset);
    EXPECT_EQ(G::skinTone[1], 1) << "repaired for the session";
    EXPECT_EQ(G::numPlayer[2], 44);
    engine->settings().setInt("savedNum2", 12);
    EXPECT_EQ(engine->settings().getInt("savedNum2", 0), 12);
    EXPECT_FALSE(engine->settings().persistent());
    engine->loadSceneNow("menuMain");
    engine->stepFrame();
    EXPECT_FALSE(engine->scene()->findAny("storeNotice")->activeSelf()) << "told once";
    EXPECT_EQ(readFile(path), original);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms(0444));
    EXPECT_TRUE(named(".damaged-").empty());

    // One that cannot be read at all is left as it is too.
    ::chmod(path.c_str(), 0644);
    writeFile(path, "[]");
    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(launch(),
              "Your settings file is read-only, so changes you make will not be kept. Your saved "
              "settings could not be read, so the game starts from its defaults.");
    EXPECT_EQ(readFile(path), "[]");
    EXPECT_TRUE(named(".damaged-").empty());
}

TEST_F(StoreFolder, TheFolderIsMadeByTheFirstSaveNotByTheLaunch) {
    path = (dir / "data" / "gridiron" / "settings.json").string();
    EXPECT_EQ(launch(), "");
    EXPECT_FALSE(fs::exists(dir / "data"));
    engine->settings().setInt("savedPlayoffRound", 2);
    EXPECT_EQ(stored()["ints"]["savedPlayoffRound"], 2);
}
