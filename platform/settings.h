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
// Faults never stop the game, reads never throw and start-up never blocks:
// - a damaged or truncated file is set aside beside the original as
//   "<file>.damaged-<n>" and the store starts empty (the game's defaults);
// - a path that is not a regular file (a folder, a named pipe, a device) or
//   that cannot be read is left alone: the values live in memory for the
//   session, with one message in the log;
// - a file or folder that cannot be written leaves the values in memory for
//   the session, with one message in the log (which echoes to stderr).
//
// File format (JSON, ASCII only):
//   {"gridiron-settings": 1, "ints": {"savedNum1": 7}, "strings": {"savedTeamName": "Lions"}}
// Keys and strings that are valid UTF-8 and do not begin with "base64:" are
// stored as JSON strings (quotes, newlines and NULs escaped by JSON); any other
// text is stored as "base64:" followed by the base64 of its bytes. So every
// byte string round-trips exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform {

class Log;

class Settings {
public:
    // path empty: values live in memory only. In the browser the path names
    // the localStorage item that holds the store.
    explicit Settings(std::string path = {}, Log* log = nullptr);

    int getInt(const std::string& key, int fallback) const;
    std::string getString(const std::string& key, const std::string& fallback) const;
    bool hasInt(const std::string& key) const { return ints_.count(key) > 0; }
    bool hasString(const std::string& key) const { return strings_.count(key) > 0; }
    bool hasKey(const std::string& key) const { return hasInt(key) || hasString(key); }
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);
    void deleteAll();
    // Write the whole store now; false when it could not be written (or there
    // is no file). Sets already write through, so the game never needs this.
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

    // Tests only: called at each stage of a file write, so a test can stop
    // the writer at that point.
    enum class WriteStage { TempPartlyWritten, TempSynced, Renamed };
    static void setWriteHook(std::function<void(WriteStage)> hook);

    // Text encoding of the file format above (exposed for tests).
    static std::string encodeText(const std::string& bytes);
    // False for a malformed "base64:" text.
    static bool decodeText(const std::string& text, std::string& bytes);

private:
    void load();
    bool parse(const std::string& text);
    std::string serialize() const;
    void writeThrough();
    void report(const std::string& line) const;

    std::string path_;
    Log* log_;
    std::map<std::string, int> ints_;
    std::map<std::string, std::string> strings_;
    bool writeFailed_ = false;
    bool warned_ = false;
    bool readOnly_ = false;  // an unreadable existing file: never overwrite it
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
