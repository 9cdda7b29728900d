/*
 * Drives the Settings store through real files and checks what comes back from a second instance
 * on the same path. A fixture gives each of its tests an empty folder, a store path and a silent
 * log, and most checks write through one instance, then read through another, so memory alone
 * cannot pass them. Cases that could hang, need lower rights or must die midway run in forked
 * children, which leaves the parent's limits, user and static state alone and lets it inspect the
 * files afterwards. The later tests save through the frontend's writer, which takes its values
 * from the static fields of globalScript.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "tests/child_process.h"

using namespace platform;
namespace fs = std::filesystem;
using testing_support::inChild;

namespace {

// A fresh folder per test, removed afterwards.
// The cases that drop to nobody need a folder nobody can reach; a build tree
// inside a private folder (a clone in `mktemp -d`) is not, so those fall back
// to /tmp.
fs::path reachableTempDir() {
    // Made absolute so that walking up through the parents ends at the root folder, which is what
    // stops the loop.
    const fs::path base = fs::absolute(::testing::TempDir());
    // Other users need the execute bit on every folder of the path, not just the last. With
    // /home/u/build where /home/u has mode 0700, the second step finds the bit missing and returns
    // /tmp. A folder that cannot be examined counts as unreachable too.
    for (fs::path p = base;; p = p.parent_path()) {
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) return "/tmp";
        if (p == p.root_path()) return base;
    }
}

class SettingsFile : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for tests within one process. Since process ids are reused, a folder left by an earlier run
    // is removed first. The store file itself is not created, so a test starts with no store.
    void SetUp() override {
        static int counter = 0;
        dir = reachableTempDir() /
              ("gridiron-settings-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.json").string();
        log.echo = false;
    }
    // The write hook is static and would outlive the test's Settings objects, so it is cleared
    // here. The error code overload keeps a failed removal from throwing.
    void TearDown() override {
        Settings::setWriteHook(nullptr);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Reads in binary for byte comparisons. A file that cannot be opened gives an empty string,
    // the same result as an empty file.
    std::string read(const std::string& p) const {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Replaces the old content. The temporary stream closes at the end of the statement, so the
    // bytes are in the file before a test opens its store.
    void write(const std::string& p, const std::string& text) const {
        std::ofstream(p, std::ios::binary) << text;
    }
    // Counts matching lines, not occurrences: a line holding the fragment twice adds one.
    int logLinesWith(const std::string& fragment) const {
        int n = 0;
        for (const auto& l : log.lines()) n += l.find(fragment) != std::string::npos;
        return n;
    }
    std::vector<std::string> filesHere() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted before they are compared with a
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The files beside the store but its lock and backups.
    std::vector<std::string> storeFiles() const {
        std::vector<std::string> names;
        // The lock is matched by its whole name and the backups by prefix. Leftover temp files and
        // damaged copies stay in the result, so comparing it with settings.json alone also proves
        // that nothing else was left behind.
        for (const auto& n : filesHere())
            if (n != "settings.json.lock" && n.rfind("settings.json.backup-", 0) != 0) names.push_back(n);
        return names;
    }

    fs::path dir;
    std::string path;
    Log log;
};

std::string allBytes() {
    std::string s;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int i = 0; i < 256; ++i) s += char(i);
    return s;
}

}  // namespace

TEST_F(SettingsFile, ValuesSurviveIntoANewInstance) {
    {
        Settings s(path, &log);
        s.setInt("savedPlayoffRound", 3);
        s.setInt("min", INT_MIN);
        s.setInt("max", INT_MAX);
        s.setString("savedTeamName", "Lions");
        s.setString("savedTeamNamePlayer", "");
        s.setInt("both", 5);
        s.setString("both", "five");  // integers and strings are separate
        EXPECT_TRUE(s.persistent());
    }
    Settings t(path, &log);
    EXPECT_EQ(t.getInt("savedPlayoffRound", -1), 3);
    EXPECT_EQ(t.getInt("min", 0), INT_MIN);
    EXPECT_EQ(t.getInt("max", 0), INT_MAX);
    EXPECT_EQ(t.getString("savedTeamName", "Enter Name"), "Lions");
    EXPECT_EQ(t.getString("savedTeamNamePlayer", "x"), "");  // stored empty is not missing
    EXPECT_EQ(t.getInt("both", 0), 5);
    EXPECT_EQ(t.getString("both", ""), "five");
    EXPECT_EQ(t.getInt("savedNum1", 97), 97);  // never written: the default
    EXPECT_EQ(t.getString("savedTeamName2", "d"), "d");
    EXPECT_EQ(t.getInt("savedTeamName", 11), 11);  // a string is not an integer
    EXPECT_TRUE(log.lines().empty());

    // The deletion goes through one instance and is checked in another opened from the file, so it
    // has to reach the disk and cover both integers and strings.
    t.deleteAll();
    Settings u(path, &log);
    EXPECT_FALSE(u.hasKey("savedPlayoffRound"));
    EXPECT_FALSE(u.hasKey("both"));
}

TEST_F(SettingsFile, AnyByteStringRoundTripsAsValueAndAsKey) {
    // Texts with zero bytes need an explicit length, because construction from a bare literal
    // stops at the first one. Here 3 letters, a zero, 6 letters and a zero make 11.
    const std::vector<std::string> texts = {
        "",
        "plain",
        "quote \" backslash \\ slash /",
        "new\nline\ttab\rreturn",
        std::string("nul\0inside\0", 11),
        std::string(1, '\0'),
        "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\x88",  // valid UTF-8
        "\xff\xfe",                                   // never valid
        "\xc0\xaf",                                   // overlong slash
        "\xed\xa0\x80",                               // surrogate half
        "\xf4\x90\x80\x80",                           // above U+10FFFF
        "\xe2\x82",                                   // cut short
        "base64:",
        "base64:QUJD",  // looks encoded; must come back as typed
        "base64",
        allBytes(),
        std::string(5000, 'x'),
    };
    {
        Settings s(path, &log);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            s.setString("value" + std::to_string(i), texts[i]);
            // The same text also serves as an integer's key, so key encoding gets the same hard
            // cases as value encoding, including the empty key.
            s.setInt(texts[i], int(i));
        }
    }
    // The file stays plain JSON text.
    std::string file = read(path);
    // Bytes from 0x7f up fail as well, so even valid UTF-8 such as the accented text above has to
    // be stored in an ASCII form.
    for (unsigned char c : file) ASSERT_TRUE(c == '\n' || c == '\t' || (c >= 0x20 && c < 0x7f)) << int(c);
    EXPECT_FALSE(nlohmann::json::parse(file, nullptr, false).is_discarded());

    Settings t(path, &log);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.getString("value" + std::to_string(i), "<missing>"), texts[i]);
        EXPECT_EQ(t.getInt(texts[i], -1), int(i));
    }
    EXPECT_TRUE(t.setAside().empty());
}

// The revision moves with every change of a stored value and with nothing
// else, so a reader that keeps a value by revision never keeps a stale one.
TEST(SettingsRevision, MovesWithEveryChangeAndOnlyThen) {
    Settings store;
    struct Step {
        const char* what;
        std::function<void()> act;
        bool changes;
    };
    // The steps share one store and depend on their order. The second step changes nothing because
    // the first already stored 1, and the last one counts as a change because the string s is
    // still there after a was deleted.
    const Step steps[] = {
        {"new int", [&] { store.setInt("a", 1); }, true},
        {"same int", [&] { store.setInt("a", 1); }, false},
        {"other int", [&] { store.setInt("a", 2); }, true},
        {"new string", [&] { store.setString("s", "x"); }, true},
        {"same string", [&] { store.setString("s", "x"); }, false},
        {"read", [&] { (void)store.getInt("a", 0); }, false},
        {"delete absent", [&] { store.deleteKey("nope"); }, false},
        {"delete", [&] { store.deleteKey("a"); }, true},
        {"delete all", [&] { store.deleteAll(); }, true},
    };
    for (const Step& step : steps) {
        const std::uint64_t before = store.revision();
        step.act();
        // Only a difference is tested, so the revision may move by any amount for one change.
        EXPECT_EQ(store.revision() != before, step.changes) << step.what;
    }
}

TEST(SettingsText, EncodingIsExactAndRejectsMalformedBase64) {
    struct Case {
        std::string text;
        bool ok;
        std::string bytes;
    };
    // QQ== holds the bits 010000 010000: the first eight are 01000001, the letter A, and the four
    // left over are zero. In QR== the second group is 010001, which leaves a one among the spare
    // bits, so it is refused although it would give the same letter.
    const Case cases[] = {
        {"hello", true, "hello"},     {"base64:", true, ""},
        {"base64:QQ==", true, "A"},   {"base64:QUI=", true, "AB"},
        {"base64:QUJD", true, "ABC"}, {"base64:QUJ", false, ""},  // not a multiple of four
        {"base64:QU=D", false, ""},                               // padding inside
        {"base64:QR==", false, ""},                               // stray bits: not canonical
        {"base64:Q!==", false, ""},                               // not in the alphabet
        {"base64:====", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string out;
        EXPECT_EQ(Settings::decodeText(c.text, out), c.ok);
        if (c.ok) {
            EXPECT_EQ(out, c.bytes);
            // Only plain texts must encode back to themselves. The text base64:QUJD decodes to
            // ABC, which needs no prefix, so the way back is not expected to give the same text.
            if (c.text.rfind("base64:", 0) != 0) {
                EXPECT_EQ(Settings::encodeText(out), c.text);
            }
        }
    }
    EXPECT_EQ(Settings::encodeText("\xff"), "base64:/w==");
    // Plain ASCII that starts with the prefix must be encoded too, or reading it back would try to
    // decode the rest.
    EXPECT_EQ(Settings::encodeText("base64:x"), "base64:YmFzZTY0Ong=");
}

TEST_F(SettingsFile, UnreadableFileIsSetAsideAndDefaultsApply) {
    const std::vector<std::string> damaged = {
        "",
        "not json at all",
        "[1, 2, 3]",
        "{}",  // no format marker
        R"({"gridiron-settings": 2, "ints": {}})",
        R"({"gridiron-settings": 1, "ints": []})",
        R"({"gridiron-settings": 1, "strings": "x"})",
        R"({"gridiron-settings": 1, "ints": {"a": 1})",                             // cut off
        std::string("{\"gridiron-settings\": 1, \"strings\": {\"a\": \"\xff\"}}"),  // raw bytes
    };
    // Counts across the cases because earlier copies stay in the folder and a new one gets the
    // next higher number: the third text ends up in the copy numbered 3.
    int n = 0;
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        ++n;
        write(path, text);
        log.clear();
        Settings s(path, &log);
        std::string aside = path + ".damaged-" + std::to_string(n);
        EXPECT_EQ(s.setAside(), aside);
        EXPECT_EQ(read(aside), text);  // kept byte for byte for a person to look at
        // Must be checked before the setInt below, which creates the file anew.
        EXPECT_FALSE(fs::exists(path));
        // The previous round stored a value under this key, so getting the default also shows that
        // nothing from that round leaked into this one.
        EXPECT_EQ(s.getInt("a", 42), 42);
        EXPECT_EQ(s.getString("a", "d"), "d");
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(logLinesWith("damaged"), 1);
        EXPECT_EQ(logLinesWith(aside), 1);
        // The game goes on storing as usual.
        s.setInt("a", n);
        EXPECT_EQ(Settings(path, &log).getInt("a", 0), n);
    }
}

TEST_F(SettingsFile, EveryTruncationOfAGoodFileIsDamaged) {
    {
        Settings s(path, &log);
        s.setInt("savedNum1", 7);
        s.setString("savedTeamName", "Bears");
        s.setString("odd", "\xff");
    }
    const std::string good = read(path);
    ASSERT_GT(good.size(), 40u);
    // The longest cut tested drops the newline and one byte before it. Dropping just the newline
    // would leave complete JSON, which is not damage.
    for (std::size_t len = 0; len + 1 < good.size(); ++len) {  // the last byte is a newline
        SCOPED_TRACE(len);
        // Clears the backups as well as the store. A good backup would restore the values, and the
        // checks for defaults below would fail.
        for (const auto& name : filesHere()) fs::remove(dir / name);
        write(path, good.substr(0, len));
        Settings s(path, &log);
        EXPECT_FALSE(s.setAside().empty());
        EXPECT_EQ(s.getInt("savedNum1", -1), -1);
        EXPECT_EQ(s.getString("savedTeamName", "Enter Name"), "Enter Name");
    }
}

TEST_F(SettingsFile, UnwritableFolderKeepsValuesInMemoryWithOneMessage) {
    // A regular file where a folder should be: no one, not even root, can create it.
    write((dir / "file-as-dir").string(), "x");
    for (const char* below : {"settings.json", "sub/settings.json"}) {
        const std::string blocked = (dir / "file-as-dir" / below).string();
        SCOPED_TRACE(blocked);
        ::testing::internal::CaptureStderr();
        {
            // The engine lives in an inner block so that anything it prints while shutting down is
            // also captured before the text is read and counted.
            EngineDesc desc;
            desc.settingsPath = blocked;
            Engine engine(std::move(desc));  // its log echoes to stderr, as in the game
            Settings& s = engine.settings();
            // Makes 44 changes, and the team name adds one more. All 45 fail to reach the disk,
            // yet a single message is expected.
            for (int i = 1; i <= 22; ++i) {
                s.setInt("savedNum" + std::to_string(i), i);
                s.setInt("savedSkinTone" + std::to_string(i), i % 3 + 1);
            }
            s.setString("savedTeamName", "Jets");
            EXPECT_FALSE(s.persistent());
            EXPECT_EQ(s.getInt("savedNum22", 0), 22);
            EXPECT_EQ(s.getString("savedTeamName", ""), "Jets");
            ASSERT_EQ(engine.log().lines().size(), 1u);
            EXPECT_NE(engine.log().lines().front().find(blocked), std::string::npos);
            EXPECT_NE(engine.log().lines().front().find("in memory"), std::string::npos);
        }
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(blocked), std::string::npos);
    }
}

TEST_F(SettingsFile, UnreadableFileIsNeverOverwritten) {
    // Unlike damaged text, a folder at this path is not moved aside: it stays in place, and the
    // values live in memory.
    fs::create_directories(path);  // a folder where the file should be
    Settings s(path, &log);
    s.setInt("k", 1);
    EXPECT_EQ(s.getInt("k", 0), 1);
    EXPECT_FALSE(s.persistent());
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SettingsFile, OnlyChangesAreWritten) {
    Settings s(path, &log);
    // Saves 22 numbers, 22 tones and a name without a batch, so each changed key costs its own
    // write: 45 the first time. Only savedNum1 depends on the argument, which is why going from 1
    // to 88 adds exactly one.
    auto saveAll = [&](int firstNumber) {
        for (int i = 1; i <= 22; ++i) s.setInt("savedNum" + std::to_string(i), i == 1 ? firstNumber : i);
        for (int i = 1; i <= 22; ++i) s.setInt("savedSkinTone" + std::to_string(i), 1);
        s.setString("savedTeamName", "Enter Name");
    };
    saveAll(1);
    EXPECT_EQ(s.writes(), 45u);  // first save: every key is new
    saveAll(1);
    EXPECT_EQ(s.writes(), 45u);
    saveAll(88);
    EXPECT_EQ(s.writes(), 46u);
    EXPECT_EQ(Settings(path, &log).getInt("savedNum1", 0), 88);
}

TEST(Settings, InMemoryStoreNeedsNoFile) {
    Log log;
    log.echo = false;
    // An empty path asks for a store in memory. It reports itself as not persistent, like a store
    // whose file failed, but it logs nothing because nothing went wrong.
    Settings s({}, &log);
    s.setInt("a", 1);
    s.setString("b", "two");
    EXPECT_EQ(s.getInt("a", 0), 1);
    EXPECT_EQ(s.getString("b", ""), "two");
    EXPECT_FALSE(s.persistent());
    EXPECT_FALSE(s.save());
    EXPECT_TRUE(log.lines().empty());
}

namespace {

// What the killed writers store: a number and a payload that spells it.
std::string payload(int i) {
    // The filler letter depends on the number: payload 1 is filled with b, payload 2 with c. A mix
    // of two payloads can therefore be told from either one.
    return "begin-" + std::to_string(i) + "-" + std::string(20000, char('a' + i % 26)) + "-end";
}

// Takes the number from the start, rebuilds the whole payload and compares. Text that begins as
// number 2 but is cut short or continues with other letters gives -1, as does the empty string of
// a missing value.
int payloadNumber(const std::string& p) {
    int i = -1;
    if (std::sscanf(p.c_str(), "begin-%d-", &i) != 1) return -1;
    return payload(i) == p ? i : -1;
}

}  // namespace

TEST_F(SettingsFile, WriterKilledAtEachStageLeavesOldOrNewStore) {
    struct Case {
        Settings::WriteStage stage;
        bool newValueKept;
    };
    const Case cases[] = {
        {Settings::WriteStage::TempPartlyWritten, false},
        {Settings::WriteStage::TempSynced, false},
        {Settings::WriteStage::Renamed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stage));
        for (const auto& name : filesHere()) fs::remove(dir / name);
        // The temporary instance is gone by the end of this statement, so no store object is open
        // when the process forks.
        Settings(path, &log).setString("blob", payload(1));
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Settings s(path, nullptr);
            // Installed in the child after its store has loaded, so the parent's hook stays unset.
            // SIGKILL cannot be caught, which means no destructor or cleanup runs, as in a real
            // crash.
            Settings::setWriteHook([&](Settings::WriteStage st) {
                if (st == c.stage) ::raise(SIGKILL);
            });
            s.setString("blob", payload(2));
            ::_exit(0);  // the hook should have killed us
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Proves that the hook fired at the wanted stage. A child that finished its write would
        // have exited normally.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        Settings after(path, &log);
        EXPECT_TRUE(after.setAside().empty());
        // The rename is the turning point: a kill before it must leave payload 1, and a kill after
        // it payload 2.
        EXPECT_EQ(payloadNumber(after.getString("blob", "")), c.newValueKept ? 2 : 1);
        // The killed writer's temp file is cleared away.
        EXPECT_EQ(storeFiles(), std::vector<std::string>{"settings.json"});
    }
}

TEST_F(SettingsFile, WriterKilledWhileWritingInALoop) {
    Settings(path, &log).setString("blob", payload(0));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        Settings s(path, nullptr);
        for (int i = 1; i < 1000000; ++i) {
            s.setInt("n", i);
            s.setString("blob", payload(i));
            // The negation uses the result of write, because a cast to void alone does not quiet
            // the unused-result warning in GCC.
            if (i == 20) (void)!::write(ready[1], "r", 1);
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte;
    // The parent has closed its own write end, so if the child dies early this read returns 0 and
    // the assertion fails instead of waiting forever.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);  // twenty rounds written: it is busy writing
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    Settings after(path, &log);
    EXPECT_TRUE(after.setAside().empty());
    EXPECT_TRUE(log.lines().empty());
    int blob = payloadNumber(after.getString("blob", ""));
    int n = after.getInt("n", -1);
    EXPECT_GE(blob, 20);
    // The number is written just before its payload: they agree or the number is one ahead.
    EXPECT_TRUE(n == blob || n == blob + 1) << n << " " << blob;
    EXPECT_EQ(storeFiles(), std::vector<std::string>{"settings.json"});
}

// --- Paths that are no settings file, failed writes, one write per operation -----------

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <random>

#include "frontend/playerPrefs.h"
#include "state/globalScript.h"

namespace {

// The settings of one editor operation: number i in every slot, tone i % 3 + 1.
void storeRound(Settings& s, int i) {
    // Sets the static fields first because writePlayerPrefs reads its values from them. They keep
    // these values afterwards, in whichever process made the call.
    for (int slot = 1; slot <= 22; ++slot) {
        globalScript::numPlayer[slot] = i;
        globalScript::skinTone[slot] = i % 3 + 1;
    }
    globalScript::teamName = "round " + std::to_string(i);
    frontend::writePlayerPrefs(s);
}

}  // namespace

TEST_F(SettingsFile, APathThatIsNoFileIsLeftAloneAndNeverBlocksTheLaunch) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"folder", [](const std::string& p) { fs::create_directories(p); }},
        {"device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes a link itself and does not follow it, so the device behind the link of the last
        // case is untouched.
        fs::remove_all(path);
        c.make(path);
        // Looks at the link and not at its target, so the device case checks that the link itself
        // survives.
        const auto type = fs::symlink_status(path).type();
        // Opening a pipe with no writer can block and /dev/zero has no end, so the launch runs in
        // a child with a time limit. The exit code tells wrong values (1) from wrong messages (2).
        int status = inChild(10, [&] {
            Log quiet;
            quiet.echo = false;
            Settings s(path, &quiet);
            s.setInt("savedNum1", 5);
            s.setString("savedTeamName", "Bears");
            if (s.persistent() || s.getInt("savedNum1", 0) != 5 ||
                s.getString("savedTeamName", "") != "Bears")
                return 1;
            if (quiet.lines().size() != 1 || quiet.lines()[0].find(path) == std::string::npos) return 2;
            return 0;
        });
        EXPECT_EQ(status, 0) << (status == -1 ? "the launch hung" : "wrong behaviour");
        EXPECT_EQ(fs::symlink_status(path).type(), type) << "left as it was";
    }
}

// Root reads and writes anything: the permission cases run as "nobody".
int asNobody(const std::function<int()>& body) {
    return inChild(10, [&] {
        // The group must be changed first, because a process that has given up root may no longer
        // change it. A failed drop returns 99, so bodies must not use that code. Without root the
        // body runs as the current user.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 99;
        return body();
    });
}

TEST_F(SettingsFile, AFileWithoutReadPermissionIsNeverOverwritten) {
    write(path, R"({"gridiron-settings": 1, "ints": {"savedNum1": 44}})");
    ::chmod(path.c_str(), 0);
    ::chmod(dir.c_str(), 0777);
    // The folder is open to everyone, so this user could replace the file by renaming another over
    // it. File permissions alone would not protect it; the store has to refuse by itself.
    int status = asNobody([&] {
        Log quiet;
        quiet.echo = false;
        Settings s(path, &quiet);
        s.setInt("savedNum1", 9);
        if (s.getInt("savedNum1", 0) != 9 || s.persistent()) return 1;
        return quiet.lines().size() == 1 ? 0 : 2;
    });
    ASSERT_NE(status, 99) << "could not drop to nobody";
    EXPECT_EQ(status, 0);
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(Settings(path, &log).getInt("savedNum1", 0), 44);
}

TEST_F(SettingsFile, AReadOnlyFolderKeepsTheValuesForTheSessionAndSaysSoOnce) {
    Settings(path, &log).setInt("savedNum1", 44);
    ::chmod(dir.c_str(), 0555);
    int status = asNobody([&] {
        Log quiet;
        quiet.echo = false;
        Settings s(path, &quiet);
        if (s.getInt("savedNum1", 0) != 44) return 1;
        for (int i = 0; i < 5; ++i) {
            storeRound(s, i);
            s.setInt("savedPlayoffRound", i + 1);
        }
        // The last round has i equal to 4, which gives number 4 in every slot and the name "round
        // 4".
        if (s.getInt("savedNum22", 0) != 4 || s.getString("savedTeamName", "") != "round 4") return 2;
        if (s.persistent()) return 3;
        return quiet.lines().size() == 1 && quiet.lines()[0].find("in memory") != std::string::npos ? 0 : 4;
    });
    ::chmod(dir.c_str(), 0755);
    ASSERT_NE(status, 99);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Settings(path, &log).getInt("savedNum1", 0), 44);
}

TEST_F(SettingsFile, AFullDiskKeepsTheValuesAndTheOldFileAndSaysSoOnce) {
    // storeRound takes a non-const reference, which a temporary cannot bind to. The dereferenced
    // pointer can, and the instance still ends with the statement.
    storeRound(*std::make_unique<Settings>(path, &log), 1);
    const std::string before = read(path);
    int status = inChild(10, [&] {
        // A file-size limit fails the writes the way a full disk does.
        ::signal(SIGXFSZ, SIG_IGN);
        // A store with these keys is far longer than 64 bytes, so writing it fails partway. With
        // the signal ignored, write returns an error instead of the process being killed.
        rlimit small{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &small);
        Log quiet;
        quiet.echo = false;
        Settings s(path, &quiet);
        storeRound(s, 2);
        storeRound(s, 3);
        if (s.getInt("savedNum5", 0) != 3 || s.persistent()) return 1;
        return quiet.lines().size() == 1 ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read(path), before);
    EXPECT_EQ(storeFiles(), std::vector<std::string>{"settings.json"}) << "no temp file left behind";
}

TEST_F(SettingsFile, AnOperationReachesTheFileInOneWrite) {
    Settings s(path, &log);
    storeRound(s, 1);
    EXPECT_EQ(s.writes(), 1u) << "46 new keys";
    storeRound(s, 1);
    EXPECT_EQ(s.writes(), 1u) << "nothing changed";
    {
        // The batches inside the two writers end first but must not write, because this one is
        // still open. The count goes from 1 to 2 only when it closes.
        Settings::Batch outer(s);
        storeRound(s, 2);
        frontend::writeNumbersAndTones(s);
        EXPECT_EQ(s.writes(), 1u) << "held until the outer batch ends";
    }
    EXPECT_EQ(s.writes(), 2u);
    EXPECT_EQ(Settings(path, &log).getInt("savedNum17", 0), 2);
}

TEST_F(SettingsFile, AnEditorKilledAtRandomMomentsLeavesOneWholeWrite) {
    std::random_device seedSource;
    const unsigned seed = seedSource();
    // Shows the seed when a check fails, so the same delays can be drawn again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // Gives the file a complete round 0, so a child killed before its first write still leaves
    // something to check.
    storeRound(*std::make_unique<Settings>(path, &log), 0);
    int lastSeen = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // Numbers keep rising over the rounds. If 37 was seen last, the next child starts at 38,
        // so finding 36 afterwards would mean that an older store had come back.
        const int first = lastSeen + 1;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Settings s(path, nullptr);
            for (int i = first;; ++i) storeRound(s, i);
        }
        ::usleep(std::uniform_int_distribution<int>(0, 30000)(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        Settings after(path, &log);
        EXPECT_TRUE(after.setAside().empty()) << "the file is a valid store";
        const int n = after.getInt("savedNum1", -1);
        EXPECT_GE(n, lastSeen);
        // Every key must come from the same round. For n = 37 that means 37 in all slots, tone 37
        // % 3 + 1 = 2 and the name "round 37"; a single differing key would reveal a partial
        // write.
        for (int slot = 1; slot <= 22; ++slot) {
            EXPECT_EQ(after.getInt("savedNum" + std::to_string(slot), -1), n) << slot;
            EXPECT_EQ(after.getInt("savedSkinTone" + std::to_string(slot), -1), n % 3 + 1) << slot;
        }
        EXPECT_EQ(after.getString("savedTeamName", ""), "round " + std::to_string(n));
        lastSeen = n;
    }
    EXPECT_TRUE(log.lines().empty());
    // Round 0 ran in this process and changed the shared static fields, so they are put back for
    // later tests. The children changed only their own copies.
    globalScript::restoreStartValues();
}
