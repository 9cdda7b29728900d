// The stored settings: a persistent key-value store of integers and strings,
// read with a default. Integers and strings are separate: an integer and a
// string may be stored under the same key without touching each other.
//
// Durability: every set that changes the store writes it through at once,
// atomically (native: temp file, fsync, rename, fsync of the folder; browser:
// one localStorage item), so a value is kept once the set has returned, even
// if the process dies right after. Setting a key to the value it already
// holds writes nothing, which keeps the game's "write every key" saves cheap.
//
// A Batch groups the sets of one operation (the team editor stores 44 or 46
// keys at once) into one file write when it ends, so a killed process leaves
// the whole operation or none of it.
//
// Two running copies share one store: a write carries only the keys this copy
// changed since it last agreed with the file (a key read as absent counts as
// holding the default of that read), merged into what the file holds
// at that moment (native: re-read and replaced under an flock on
// "<file>.lock"). So no copy puts back another's older values; refresh()
// brings the other copies' values into this one.
//
// Faults never stop the game, reads never throw and start-up never blocks:
// - values are read one key at a time: a value that cannot be read (42.0
//   where an integer belongs, 2^31, 1e400, bad base64) is dropped, the other
//   keys are kept, and the original file is copied aside as
//   "<file>.damaged-<n>" (the three newest copies are kept). With check(),
//   values the game cannot use fall back to their start values, and the
//   player gets one notice naming what was reset;
// - a file that cannot be read as a store at all (not JSON, another format
//   version, cut off) is set aside the same way and the newest good backup
//   is restored; with none, the store starts empty (the game's defaults);
// - every write keeps the file it replaces as "<file>.backup-1" (the older
//   ones move on to -2 and -3), so the last three good stores are at hand;
// - a path that is not a regular file (a folder, a named pipe, a device) or
//   that cannot be read is left alone: the values live in memory for the
//   session, with one message in the log;
// - a read-only file is read and never written: one notice says changes will
//   not be kept;
// - a symbolic link is written through: its target is replaced;
// - a file or folder that cannot be written leaves the values in memory for
//   the session, with one message in the log (which echoes to stderr).
// The folder is created by the first write, never by a read.
//
// File format (JSON, ASCII only):
//   {"gridiron-settings": 1, "ints": {"savedNum1": 7}, "strings": {"savedTeamName": "Lions"}}
// Other members beside these three are kept as they are. Keys and strings
// that are valid UTF-8 and do not begin with "base64:" are stored as JSON
// strings (quotes, newlines and NULs escaped by JSON); any other text is
// stored as "base64:" followed by the base64 of its bytes. So every byte
// string round-trips exactly.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

class Log;

// What the game accepts under one of its keys. A stored value it cannot use
// (unreadable, outside least..most, refused by `accepts` or `acceptsInt`) is replaced by the
// start value; a text that `fit` changes (what an input field would take of
// it) is kept as fitted.
struct StoredKey {
    std::string key;
    std::string what;  // how the notice names it: "jersey numbers", "playoff round"
    bool text = false;
    int least = INT_MIN, most = INT_MAX, start = 0;  // integers
    std::string startText{};                         // texts
    std::function<bool(const std::string&)> accepts{};
    std::function<std::string(const std::string&)> fit{};
    std::function<bool(int)> acceptsInt{};  // integers within least..most it refuses are reset too
};

class Settings {
public:
    // path empty: values live in memory only. In the browser the path names
    // the localStorage item that holds the store.
    explicit Settings(std::string path = {}, Log* log = nullptr);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    int getInt(const std::string& key, int fallback) const;
    std::string getString(const std::string& key, const std::string& fallback) const;
    bool hasInt(const std::string& key) const { return ints_.count(key) > 0; }
    bool hasString(const std::string& key) const { return strings_.count(key) > 0; }
    bool hasKey(const std::string& key) const { return hasInt(key) || hasString(key); }
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);
    void deleteAll();
    // Every stored value, by key (a replay carries them).
    const std::map<std::string, int>& intValues() const { return ints_; }
    const std::map<std::string, std::string>& stringValues() const { return strings_; }
    // Write this copy's changes into the file now (merged as above); false
    // when it could not be written (or there is no file). Sets already write
    // through, so the game never needs this.
    bool save();

    // Holds back the writes of the sets made while it lives; its end writes
    // the store once if any of them changed it. Batches may nest.
    class Batch {
    public:
        explicit Batch(Settings& store) : store_(store) { ++store_.batchDepth_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Settings& store_;
    };

    const std::string& path() const { return path_; }
    // False while the store could not be written (values are in memory only).
    bool persistent() const { return !path_.empty() && !writeFailed_; }
    // Where a damaged file was set aside at load; empty if none.
    const std::string& setAside() const { return setAside_; }
    std::size_t writes() const { return writes_; }
    // Changes whenever a stored value does: code that reads a key every
    // frame reads it again only then.
    std::uint64_t revision() const { return revision_; }

    // Checks the listed keys now and in every later merge: a value outside
    // its key's rule is repaired (and the repair saved), a key not stored is
    // left absent. The first call adds the repairs to the notice; later calls
    // with the same keys cost a lookup each.
    void check(std::vector<StoredKey> keys);
    // The one message for the player about the store (what was reset, a
    // restored backup, a file whose changes will not be kept), once: it is
    // empty after the first call.
    std::string takeNotice();

    // Takes in the file's current values without writing; keys this copy
    // changed and has not yet written keep its own values. fieldsFollow: the
    // caller reads the values into its fields next (the menus), so they
    // count as this copy's own; else (another tab's write) they serve reads
    // only, and a later set of an older field value writes nothing.
    void refresh(bool fieldsFollow = true);

    // A document of the player's in the store's own form (an exported team).
    // Desktop: the file `name` in the store's folder, written atomically;
    // browser: a download of that name, and the text as a code to copy.
    // `where` tells the player where it went; false when it could not go.
    bool exportDocument(const std::string& name, const std::string& text, std::string& where);
    // Desktop: reads the file `name` in the store's folder; browser: asks for
    // a pasted code (or the document's text). False with `error` for the player.
    bool importDocument(const std::string& name, std::string& text, std::string& error);

    // Names of our own beside the store.
    static constexpr int kKeptCopies = 3;  // damaged copies and backups, each
    static std::string backupName(const std::string& path, int n) {
        return path + ".backup-" + std::to_string(n);
    }

    // Tests only: called at each stage of a file write, so a test can stop
    // the writer at that point.
    enum class WriteStage { TempPartlyWritten, TempSynced, Renamed };
    static void setWriteHook(std::function<void(WriteStage)> hook);

    // A store text read and written in the file format above, for documents
    // of the same form (an exported team). readText is false for a text that
    // is no store at all; repair applies rules to its values as check() does
    // (the unreadable values of ruled keys take their start values).
    struct Values;
    static bool readText(const std::string& text, Values& v);
    static std::string writeText(const Values& v);
    static void repair(Values& v, const std::vector<StoredKey>& rules, std::vector<std::string>* reset,
                       std::vector<std::string>* shortened);

    // Text encoding of the file format above (exposed for tests).
    static std::string encodeText(const std::string& bytes);
    // False for a malformed "base64:" text.
    static bool decodeText(const std::string& text, std::string& bytes);

    // One reading of a store.
    struct Values {
        std::map<std::string, int> ints;
        std::map<std::string, std::string> strings;
        std::string extra = "{}";  // other members of the file, as JSON
        // Keys whose values could not be read, of each kind.
        std::set<std::string> damagedInts, damagedStrings;
        bool trailing = false;  // bytes after the end of the store
        bool damaged() const { return trailing || !damagedInts.empty() || !damagedStrings.empty(); }
    };

private:
    void load();
    bool restoreBackup();
    void adopt(const Values& v);
    // This copy's changes since it last agreed with the file, applied to `into`.
    void mergeChanges(Values& into) const;
    void applyRules(const Values* damaged, std::vector<std::string>* reset,
                    std::vector<std::string>* shortened);
    void writeThrough();
    void report(const std::string& line) const;
    void addNotice(const std::string& line);

    std::string path_;
    std::string target_;  // the file written: path_ with symbolic links resolved
    Log* log_;
    std::map<std::string, int> ints_;
    std::map<std::string, std::string> strings_;
    // What this copy last agreed with the file on: a write carries the
    // difference from it.
    std::map<std::string, int> baseInts_;
    std::map<std::string, std::string> baseStrings_;
    // Keys read while absent, with the default each read gave.
    mutable std::map<std::string, int> readInts_;
    mutable std::map<std::string, std::string> readStrings_;
    std::string extra_ = "{}";
    std::vector<StoredKey> rules_;
    Values damagedAtLoad_;    // what could not be read, until check() has run
    std::string loadedText_;  // the damaged file as read, until check() has set it aside
    std::string notice_;
    bool writeFailed_ = false;
    bool warned_ = false;
    bool readOnly_ = false;  // an unreadable or read-only file: never overwrite it
    std::string setAside_;
    std::size_t writes_ = 0;
    std::uint64_t revision_ = 0;
    int batchDepth_ = 0;
    bool batchDirty_ = false;
};

// Where the desktop game keeps its settings: $XDG_DATA_HOME/gridiron/settings.json,
// else ~/.local/share/gridiron/settings.json; in the browser the localStorage
// item "gridiron/settings.json".
std::string defaultSettingsPath();

}  // namespace platform
