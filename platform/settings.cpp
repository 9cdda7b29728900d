/*
 * Keeps named integers and strings in memory and in one JSON store, a file on POSIX systems or a
 * localStorage item in the browser, which several running copies of the game may share. Both
 * platform branches define the same set of small storage helpers, so loading, merging and saving
 * are written once on top of them. The constructor loads the store, falling back on a backup if it
 * is damaged, and check() then repairs values by the caller's rules. A set or delete goes through
 * writeThrough() to save(), at once or when the outermost Batch ends. save() rereads the store
 * under a lock, lays this copy's changes over it and replaces it whole. A change is judged against
 * baseInts_ and baseStrings_, the values this copy last took as agreed with the store, and
 * refresh() uses the same merge to take in what others wrote.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace platform {

namespace {

constexpr const char* kMarker = "base64:";
constexpr int kFormatVersion = 1;

// One hook serves the whole process, not one per Settings object. A function-local static is built
// on first use, so it is ready however early a store is constructed.
std::function<void(Settings::WriteStage)>& writeHook() {
    static std::function<void(Settings::WriteStage)> hook;
    return hook;
}

void stage(Settings::WriteStage s) {
    if (writeHook()) writeHook()(s);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF,
// which is exactly what a JSON parser accepts.
bool validUtf8(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t n = s.size(), i = 0;
    while (i < n) {
        unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        unsigned cp;
        // The lead byte gives the length and the top bits of the code point. Starting at C2 shuts
        // out C0 and C1, which could only begin an overlong form of an ASCII character.
        if (c >= 0xC2 && c <= 0xDF)
            len = 2, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF)
            len = 3, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4)
            len = 4, cp = c & 0x07;
        else
            return false;
        // A sequence cut off by the end of the string is refused before its continuation bytes are
        // read.
        if (i + len > n) return false;
        for (int k = 1; k < len; ++k) {
            unsigned cc = p[i + k];
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The lead byte alone can't rule out these cases. E0 80 80 decodes to 0, which is below
        // 0x800 and so overlong, and ED A0 80 decodes to 0xD800, a surrogate.
        if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return false;
        // F4 is a legal lead byte, but F4 90 80 80 decodes to 0x110000, just past the last code
        // point.
        if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return false;
        i += len;
    }
    return true;
}

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(const std::string& in) {
    std::string out;
    // Each started group of three bytes gives four characters: 4 bytes reserve (4 + 2) / 3 * 4 =
    // 8.
    out.reserve((in.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        // Three bytes make one 24-bit number that is cut into four 6-bit indexes. "Man" is
        // 0x4D616E, giving 19, 22, 5 and 46, which is "TWFu". The casts to unsigned char keep
        // bytes above 0x7F from being sign-extended into the bits of their neighbours.
        unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8 | (unsigned char)in[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One or two bytes are left over. The missing ones count as zero bits and '=' fills the group:
    // "M" is 0x4D0000, giving 19 and 16, so "TQ==".
    if (std::size_t rest = in.size() - i) {
        unsigned v = (unsigned char)in[i] << 16 | (rest == 2 ? (unsigned char)in[i + 1] << 8 : 0);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Canonical base64 only, so that decoding and re-encoding agree.
bool unbase64(const std::string& in, std::string& out) {
    if (in.size() % 4 != 0) return false;
    out.clear();
    for (std::size_t i = 0; i < in.size(); i += 4) {
        bool last = i + 4 == in.size();
        int pad = 0;
        // Padding is looked for in the last group alone. An '=' anywhere else reaches sextet(),
        // which returns -1 for it, and the text is refused.
        if (last && in[i + 3] == '=') pad = in[i + 2] == '=' ? 2 : 1;
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            int s = k >= 4 - pad ? 0 : sextet(in[i + k]);
            if (s < 0) return false;
            v = v << 6 | unsigned(s);
        }
        out += char(v >> 16);
        if (pad < 2) out += char((v >> 8) & 0xFF);
        if (pad < 1) out += char(v & 0xFF);
        // The bits that padding drops must be zero, or two texts would decode to the same bytes.
        // "TQ==" gives 0x4D0000 and passes as "M"; "TR==" gives 0x4D1000 and is refused. By then
        // out already holds bytes, so it must not be used after a false return.
        if (pad == 2 && (v & 0xFFFF)) return false;  // stray bits
        if (pad == 1 && (v & 0xFF)) return false;
    }
    return true;
}

// Missing and Error are kept apart because load() starts afresh on the first but refuses to write
// for the whole session on the second.
enum class ReadResult { Ok, Missing, Error };

#ifdef __EMSCRIPTEN__

// clang-format off
// clang-format off
EM_JS(char*, gridiron_store_get, (const char* key, int* status), {
    try {
        var v = localStorage.getItem(UTF8ToString(key));
        // The status tells an absent item (1) from storage that throws when touched (2); the
        // returned pointer is null in both cases. On 0 the caller owns the buffer and frees it.
        if (v === null) { HEAP32[status >> 2] = 1; return 0; }
        var n = lengthBytesUTF8(v) + 1;
        var p = _malloc(n);
        stringToUTF8(v, p, n);
        HEAP32[status >> 2] = 0;
        return p;
    } catch (e) { HEAP32[status >> 2] = 2; return 0; }
});
// clang-format on
// clang-format off
EM_JS(int, gridiron_store_set, (const char* key, const char* value), {
    try { localStorage.setItem(UTF8ToString(key), UTF8ToString(value)); return 0; }
    catch (e) { return 1; }
});
// clang-format on
// clang-format off
EM_JS(int, gridiron_store_exists, (const char* key), {
    try { return localStorage.getItem(UTF8ToString(key)) === null ? 0 : 1; }
    catch (e) { return 0; }
});
// clang-format on
// clang-format off
EM_JS(void, gridiron_store_remove, (const char* key), {
    try { localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
});
// clang-format on
// clang-format on

// clang-format off
// Another tab's write of the item reaches this one as a storage event.
EM_JS(void, gridiron_store_listen, (const char* key), {
    var name = UTF8ToString(key);
    window.addEventListener('storage', function (e) {
        if (e.key === name && Module._gridiron_store_changed) Module._gridiron_store_changed();
    });
});
// clang-format on
// clang-format off
EM_JS(void, gridiron_store_warn, (const char* text), {
    if (Module.onStoreWarning) Module.onStoreWarning(UTF8ToString(text));
});
// clang-format on

// clang-format off
EM_JS(int, gridiron_document_export, (const char* name, const char* text, const char* code), {
    try {
        var blob = new Blob([UTF8ToString(text)], {type: 'application/json'});
        var link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = UTF8ToString(name);
        document.body.appendChild(link);
        link.click();
        link.remove();
        // The click only starts the download, so the blob's address is kept alive for ten seconds
        // more before it is released.
        setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
        window.prompt('Your team as a code: copy it to bring the team to another browser.', UTF8ToString(code));
        return 1;
    } catch (e) { return 0; }
});
// clang-format on
// clang-format off
EM_JS(char*, gridiron_document_import, (), {
    var v = window.prompt('Paste the code of an exported team:', '');
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});
// clang-format on

// The store the page's storage events refresh.
Settings*& liveStore() {
    // Holds the Settings most recently constructed with a path. The storage event arrives as a
    // plain C call with no object, so gridiron_store_changed() finds its store here.
    static Settings* store = nullptr;
    return store;
}

ReadResult readStore(const std::string& path, std::string& text, std::string& error) {
    // Starts as the failure code, so success has to be reported by the script itself.
    int status = 2;
    char* p = gridiron_store_get(path.c_str(), &status);
    if (status == 1) return ReadResult::Missing;
    if (status != 0 || !p) {
        error = "the browser's storage is not available";
        return ReadResult::Error;
    }
    text = p;
    std::free(p);
    return ReadResult::Ok;
}

bool writeStore(const std::string& path, const std::string& text, std::string& error) {
    // One item is replaced as a whole: the browser's own atomic write.
    if (gridiron_store_set(path.c_str(), text.c_str()) != 0) {
        error = "the browser refused to store it (storage full or disabled)";
        return false;
    }
    // The browser has no temp file to go through, so this is the one stage signalled here.
    stage(Settings::WriteStage::Renamed);
    return true;
}

// The numbers n of the items "<path><infix>n" that exist, lowest first.
std::vector<int> numberedCopies(const std::string& path, const std::string& infix) {
    std::vector<int> found;
    // The search goes on past gaps, because setAsideStore() removes the lowest numbers first and
    // the run of copies need not start at 1.
    for (int n = 1; n < 10000; ++n)
        if (gridiron_store_exists((path + infix + std::to_string(n)).c_str())) found.push_back(n);
    return found;
}

bool setAsideStore(const std::string& path, const std::string& text, std::string& aside) {
    std::vector<int> found = numberedCopies(path, ".damaged-");
    // Taken before anything is removed, so numbers keep rising and a new copy does not reuse the
    // number of one just dropped.
    const int next = found.empty() ? 1 : found.back() + 1;
    // The oldest go first, so a full storage still has room for the newest.
    while (found.size() >= std::size_t(Settings::kKeptCopies)) {
        gridiron_store_remove((path + ".damaged-" + std::to_string(found.front())).c_str());
        found.erase(found.begin());
    }
    std::string candidate = path + ".damaged-" + std::to_string(next);
    if (gridiron_store_set(candidate.c_str(), text.c_str()) != 0) return false;
    aside = candidate;
    return true;
}

void keepBackup(const std::string& path, const std::string& text) {
    // Works from the oldest slot down, so each copy moves up before its own slot is overwritten.
    // Going upwards would spread backup 1 over all the slots. An empty slot is skipped.
    for (int n = Settings::kKeptCopies; n > 1; --n) {
        std::string older, error;
        if (readStore(Settings::backupName(path, n - 1), older, error) == ReadResult::Ok)
            gridiron_store_set(Settings::backupName(path, n).c_str(), older.c_str());
    }
    gridiron_store_set(Settings::backupName(path, 1).c_str(), text.c_str());
}

// Lets save() take its lock in the same way on both platforms; in the browser it does nothing.
struct StoreLock {
    explicit StoreLock(const std::string&) {}
};

// Storage items have no folders, links, permission bits or temp files, so these steps succeed at
// once or hand back what they were given.
bool makeFolder(const std::string&, std::string&) { return true; }
void removeStore(const std::string& path) { gridiron_store_remove(path.c_str()); }
std::string resolveLinks(const std::string& path) { return path; }
bool writable(const std::string&) { return true; }
void removeStaleTemps(const std::string&) {}

#else

std::string errnoText(int e) { return std::strerror(e); }

ReadResult readStore(const std::string& path, std::string& text, std::string& error) {
    // Non-blocking, so that a named pipe at the path cannot hold up the
    // launch; anything but a regular file is then refused.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // No such file, or a folder on the way is missing or not a folder.
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        error = errnoText(errno);
        return ReadResult::Error;
    }
    struct stat st {};
    // The type is checked on the open descriptor rather than the path, so what was checked is also
    // what gets read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
        ::close(fd);
        return ReadResult::Error;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    text.clear();
    char buf[65536];
    for (;;) {
        ssize_t got = ::read(fd, buf, sizeof buf);
        // A signal can interrupt a read before any byte arrives; that is no failure and the read
        // is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = errnoText(errno);
            ::close(fd);
            return ReadResult::Error;
        }
        if (got == 0) break;
        text.append(buf, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return ReadResult::Ok;
}

std::string folderOf(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent. It becomes "." because the result is handed to calls
    // that need a real folder name, such as open() and create_directories().
    return parent.empty() ? std::string(".") : parent.string();
}

// The process id keeps two running copies from writing into the same temp file. removeStaleTemps()
// reads it back from the name to learn whether the writer is still alive.
std::string tempName(const std::string& path) { return path + ".tmp-" + std::to_string(::getpid()); }

// A single write() may take only part of the data, so the loop moves on by what was accepted until
// nothing is left. On false, errno is left for the caller to report.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t put = ::write(fd, data, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

// Temp file in the same folder, fsync, rename over the old file, fsync the
// folder: a reader sees the old store or the new one, never a mix.
bool makeFolder(const std::string& path, std::string& error) {
    const std::string folder = folderOf(path);
    std::error_code ec;
    // A folder that already exists is not an error here, so this can run before every save.
    std::filesystem::create_directories(folder, ec);
    if (ec) error = "can't create folder " + folder + ": " + ec.message();
    return !ec;
}

bool writeStore(const std::string& path, const std::string& text, std::string& error) {
    const std::string folder = folderOf(path);
    // The temp file has to lie in the target's own folder: rename() replaces a file atomically
    // only within one file system.
    const std::string tmp = tempName(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errnoText(errno);
        return false;
    }
    // Written in two halves so that the hook can be called while the temp file is incomplete and
    // the old store is still untouched at its path.
    std::size_t half = text.size() / 2;
    bool ok = writeAll(fd, text.data(), half);
    if (ok) stage(Settings::WriteStage::TempPartlyWritten);
    ok = ok && writeAll(fd, text.data() + half, text.size() - half);
    // The data must be on disk before the rename. Otherwise a power cut could leave the new name
    // pointing at a file whose contents never arrived.
    ok = ok && ::fsync(fd) == 0;
    // close() below may overwrite errno, so the cause of the first failure is saved here. An error
    // from close() itself counts only if all went well before it.
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) ok = false, savedErrno = errno;
    if (!ok) {
        error = errnoText(savedErrno);
        ::unlink(tmp.c_str());
        return false;
    }
    stage(Settings::WriteStage::TempSynced);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = errnoText(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    stage(Settings::WriteStage::Renamed);
    // The rename itself is durable only once the folder is synced.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // By now the new store is in place, so a folder that can't be opened for syncing does not turn
    // the save into a failure.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// The numbers n of the files "<path><infix>n" beside path, lowest first.
std::vector<int> numberedCopies(const std::string& path, const std::string& infix) {
    std::vector<int> found;
    const std::string prefix = std::filesystem::path(path).filename().string() + infix;
    std::error_code ec;
    std::filesystem::directory_iterator it(folderOf(path), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        char* tail = nullptr;
        long n = std::strtol(name.c_str() + prefix.size(), &tail, 10);
        // The whole rest of the name has to be a positive number: ".damaged-12" gives 12, while
        // ".damaged-12.txt" leaves a tail and is passed over. Keeping n below INT_MAX means that
        // the caller's highest number plus one can't overflow.
        if (tail && !*tail && n > 0 && n < INT_MAX) found.push_back(int(n));
    }
    // A directory is listed in no particular order, and setAsideStore() relies on the last entry
    // being the highest and the first ones the oldest.
    std::sort(found.begin(), found.end());
    return found;
}

// A copy of the damaged text under the next free number; the oldest copies
// beyond the newest three are removed.
bool setAsideStore(const std::string& path, const std::string& text, std::string& aside) {
    std::vector<int> found = numberedCopies(path, ".damaged-");
    const int next = found.empty() ? 1 : found.back() + 1;
    std::string candidate = path + ".damaged-" + std::to_string(next);
    // O_EXCL makes this fail if the name has appeared since the folder was listed, so a copy set
    // aside by another process is not overwritten.
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, text.data(), text.size());
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(candidate.c_str());
        return false;
    }
    found.push_back(next);
    // The new copy is already in the list, and pruning waits until it is fully written. With three
    // kept and 2, 3, 4, 5 found, i = 0 passes (0 + 3 < 4) and removes 2, then i = 1 stops the
    // loop.
    for (std::size_t i = 0; i + Settings::kKeptCopies < found.size(); ++i)
        ::unlink((path + ".damaged-" + std::to_string(found[i])).c_str());
    aside = candidate;
    return true;
}

// The file about to be replaced becomes backup 1. Files are only ever
// replaced, never written in place, so a hard link is a true copy; where
// links are refused the text is copied.
void keepBackup(const std::string& path, const std::string& text) {
    // The highest slot is filled first, so the oldest backup is the one replaced. A rename fails
    // harmlessly where a slot is still empty.
    for (int n = Settings::kKeptCopies; n > 1; --n)
        ::rename(Settings::backupName(path, n - 1).c_str(), Settings::backupName(path, n).c_str());
    const std::string first = Settings::backupName(path, 1);
    ::unlink(first.c_str());
    // The link must be made before writeStore() renames the new file into place. After that rename
    // the old contents live on under the backup's name alone.
    if (::link(path.c_str(), first.c_str()) == 0) return;
    int fd = ::open(first.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    bool ok = writeAll(fd, text.data(), text.size());
    if (::close(fd) != 0 || !ok) ::unlink(first.c_str());
}

// Serialises the read-merge-write of running copies. The wait is for
// another copy's write, which is short; without a lock file (a folder we
// cannot write) the save goes on alone and fails at its own write.
class StoreLock {
public:
    explicit StoreLock(const std::string& path) {
        // The lock sits on a file of its own because each save replaces the store by a rename. A
        // lock on the store would stay with the old file, and the next copy would lock the new one
        // without waiting.
        fd_ = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) return;
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~StoreLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    int fd_ = -1;
};

void removeStore(const std::string& path) { ::unlink(path.c_str()); }

// The file a symbolic link at path finally names, so a write replaces the
// target and leaves the link in place.
std::string resolveLinks(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path p(path);
    // The limit ends a loop of links, such as a to b to a; the path is then returned as it was
    // given.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) return p.string();
        fs::path to = fs::read_symlink(p, ec);
        if (ec) return p.string();
        // A relative target counts from the folder that holds the link: for /a/s.json pointing to
        // ../b/s.json the next step is /a/../b/s.json.
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return path;
}

// A file without write permission is the player's way of freezing it; even
// root, who may write it anyway, leaves it alone.
bool writable(const std::string& path) {
    struct stat st {};
    // A file that can't be examined, above all one that doesn't exist yet, counts as writable; a
    // real obstacle shows up when the save tries to write.
    if (::stat(path.c_str(), &st) != 0) return true;
    // Mode 0444 has none of the bits in 0222, so the first test refuses it even where access()
    // would let root through.
    return (st.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// Temp files left by writers that were killed mid-write.
void removeStaleTemps(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p(path);
    const std::string prefix = p.filename().string() + ".tmp-";
    std::filesystem::directory_iterator it(folderOf(path), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        char* tail = nullptr;
        long pid = std::strtol(name.c_str() + prefix.size(), &tail, 10);
        if (!tail || *tail || pid <= 0 || pid == ::getpid()) continue;
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone proves it
        // gone; a refusal for lack of permission means that it runs under another user, so its
        // file is left alone.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // still writing
        std::error_code ignored;
        std::filesystem::remove(it->path(), ignored);
    }
}

#endif

// A number too large for a double (1e400) makes the whole text unreadable to
// the parser; as null it is one bad value among good ones.
std::string tameHugeNumbers(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            out += c;
            // An escaped character is copied together with its backslash, so that \" does not end
            // the string and digits inside text are left as they are.
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                inString = false;
            ++i;
            continue;
        }
        if (c == '"') inString = true;
        if (c != '-' && (c < '0' || c > '9')) {
            out += c;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && std::strchr("0123456789+-.eE", text[j])) ++j;
        const std::string number = text.substr(i, j - i);
        // strtod() gives infinity for a number too large for a double, and that token is swapped
        // for null: {"a":1e400,"b":2} becomes {"a":null,"b":2}. A tiny number such as 1e-400
        // becomes 0, which is finite, so its text stays unchanged.
        out += std::isfinite(std::strtod(number.c_str(), nullptr)) ? number : std::string("null");
        i = j;
    }
    return out;
}

// False when the text is no store at all: not JSON, not an object, no
// "gridiron-settings": 1, or "ints" / "strings" that are not objects. Else
// every readable value is in `v` and the others are named in its damaged sets.
bool parseStore(const std::string& text, Settings::Values& v) {
    using nlohmann::json;
    // With exceptions turned off, a failed parse comes back as a discarded value. The repaired
    // text is tried only after the plain one fails, so a well-formed store is read just as it
    // stands. Values are added to v, which callers therefore pass in fresh; after a false return
    // it must not be used.
    json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        const std::string tamed = tameHugeNumbers(text);
        doc = json::parse(tamed, nullptr, false);
        if (doc.is_discarded()) {
            // A whole store followed by other bytes: read the store.
            json first;
            nlohmann::detail::json_sax_dom_parser<json> sax(first, false);
            if (!json::sax_parse(tamed, &sax, json::input_format_t::json, /*strict=*/false) ||
                first.is_discarded())
                return false;
            doc = std::move(first);
            v.trailing = true;
        }
    }
    if (!doc.is_object()) return false;
    auto version = doc.find("gridiron-settings");
    if (version == doc.end() || !version->is_number_integer() || version->get<long long>() != kFormatVersion)
        return false;
    // A part that is absent is fine and simply gives no values; only one of the wrong type
    // disqualifies the text.
    for (const char* part : {"ints", "strings"})
        if (auto it = doc.find(part); it != doc.end() && !it->is_object()) return false;
    if (auto it = doc.find("ints"); it != doc.end()) {
        for (const auto& item : it->items()) {
            const json& value = item.value();
            std::string key;
            bool ok = Settings::decodeText(item.key(), key);
            // A key that can't be decoded is listed as damaged under its raw spelling, so that the
            // loss is still recorded.
            if (!ok) key = item.key();
            // Unsigned numbers are tested first because the library also counts them as integers.
            // 18446744073709551615 read as a long long would typically come out as -1 and pass the
            // range test; compared unsigned, it is over INT_MAX and goes to the damaged set.
            if (value.is_number_unsigned())
                ok = ok && value.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX);
            else if (value.is_number_integer())
                ok = ok && value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX;
            else
                ok = false;
            if (ok)
                v.ints[key] = static_cast<int>(value.get<long long>());
            else
                v.damagedInts.insert(key);
        }
    }
    if (auto it = doc.find("strings"); it != doc.end()) {
        for (const auto& item : it->items()) {
            const json& value = item.value();
            std::string key, bytes;
            bool ok = Settings::decodeText(item.key(), key);
            if (!ok) key = item.key();
            // The order of these tests matters: get_ref() may be called only once the value is
            // known to be a string.
            ok = ok && value.is_string() && Settings::decodeText(value.get_ref<const std::string&>(), bytes);
            if (ok)
                v.strings[key] = std::move(bytes);
            else
                v.damagedStrings.insert(key);
        }
    }
    // Top-level members this code doesn't know are carried along as text and put back by
    // serializeStore(), so saving does not strip them from the store.
    json extra = json::object();
    for (const auto& item : doc.items())
        if (item.key() != "gridiron-settings" && item.key() != "ints" && item.key() != "strings")
            extra[item.key()] = item.value();
    v.extra = extra.dump();
    return true;
}

std::string serializeStore(const Settings::Values& v) {
    using nlohmann::json;
    json doc = json::parse(v.extra, nullptr, false);
    // If the carried text is not a JSON object, the document starts empty. The three known members
    // are set afterwards, so they win over anything of the same name in v.extra.
    if (!doc.is_object()) doc = json::object();
    doc["gridiron-settings"] = kFormatVersion;
    json& ints = doc["ints"] = json::object();
    for (const auto& [k, n] : v.ints) ints[Settings::encodeText(k)] = n;
    json& strings = doc["strings"] = json::object();
    for (const auto& [k, t] : v.strings) strings[Settings::encodeText(k)] = Settings::encodeText(t);
    // ASCII only: safe in any file system and in the browser's storage.
    return doc.dump(1, '\t', /*ensure_ascii=*/true) + "\n";
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}

}  // namespace

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE void gridiron_store_changed() {
    // The game's fields keep what they hold until a menu reads the store.
    if (Settings* store = liveStore()) store->refresh(false);
}
#endif

Settings::~Settings() {
#ifdef __EMSCRIPTEN__
    // A later Settings may have taken the place in the meantime. Only the registered one clears
    // it, and a storage event then finds null rather than a destroyed object.
    if (liveStore() == this) liveStore() = nullptr;
#endif
}

Settings::Settings(std::string path, Log* log) : path_(std::move(path)), log_(log) {
#ifdef __EMSCRIPTEN__
    if (!path_.empty()) {
        liveStore() = this;
        gridiron_store_listen(path_.c_str());
    }
#endif
    try {
        load();
    } catch (...) {
        // A store we cannot even look at must not stop the game.
        ints_.clear();
        strings_.clear();
        baseInts_.clear();
        baseStrings_.clear();
        // With this set, save() returns before touching the store, so whatever could not be read
        // is left as it was.
        readOnly_ = true;
        writeFailed_ = true;
        report("Stored settings at " + path_ +
               " couldn't be read; settings are kept in memory for this session.");
    }
}

void Settings::setWriteHook(std::function<void(WriteStage)> hook) { writeHook() = std::move(hook); }

std::string Settings::encodeText(const std::string& bytes) {
    // Text that itself starts with the marker is encoded too, or decodeText() would take it for
    // base64. Ordinary UTF-8 stays readable, while the single byte 0xFF becomes "base64:/w==".
    if (validUtf8(bytes) && bytes.compare(0, std::strlen(kMarker), kMarker) != 0) return bytes;
    return kMarker + base64(bytes);
}

bool Settings::decodeText(const std::string& text, std::string& bytes) {
    const std::size_t m = std::strlen(kMarker);
    if (text.compare(0, m, kMarker) != 0) {
        bytes = text;
        return true;
    }
    return unbase64(text.substr(m), bytes);
}

// A key read as absent is known to this copy by the default the read gave:
// writing that same value back does not replace what another copy stored.
int Settings::getInt(const std::string& key, int fallback) const {
    auto it = ints_.find(key);
    if (it != ints_.end()) return it->second;
    // Noted only for a key that the base doesn't hold, since changed() looks in the base first.
    // emplace() keeps the first default given if later reads pass different ones.
    if (!baseInts_.count(key)) readInts_.emplace(key, fallback);
    return fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    auto it = strings_.find(key);
    if (it != strings_.end()) return it->second;
    if (!baseStrings_.count(key)) readStrings_.emplace(key, fallback);
    return fallback;
}

void Settings::setInt(const std::string& key, int value) {
    auto it = ints_.find(key);
    // An equal value causes no write. A key that is absent is stored even when the value equals
    // the default its readers use.
    if (it != ints_.end() && it->second == value) return;
    ints_[key] = value;
    ++revision_;
    writeThrough();
}

void Settings::setString(const std::string& key, const std::string& value) {
    auto it = strings_.find(key);
    if (it != strings_.end() && it->second == value) return;
    strings_[key] = value;
    ++revision_;
    writeThrough();
}

void Settings::deleteKey(const std::string& key) {
    // Numbers and strings are kept in separate maps, so one name may be in both; both erasures run
    // before the sum is tested.
    bool had = ints_.erase(key) + strings_.erase(key) > 0;
    if (!had) return;
    ++revision_;
    writeThrough();
}

void Settings::deleteAll() {
    // The base maps are left alone on purpose: mergeChanges() finds the deleted keys by their
    // being in the base but no longer here. Keys another copy has added since are unknown to the
    // base and stay in the store.
    ints_.clear();
    strings_.clear();
    ++revision_;
    writeThrough();
}

void Settings::report(const std::string& line) const {
    if (log_)
        log_->write(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void Settings::addNotice(const std::string& line) { notice_ += (notice_.empty() ? "" : " ") + line; }

// Hands the text over and empties it in one step, so each notice is shown once.
std::string Settings::takeNotice() { return std::exchange(notice_, std::string()); }

void Settings::adopt(const Values& v) {
    // Values and base are set equal, so nothing just loaded counts as a change of this copy.
    ints_ = baseInts_ = v.ints;
    strings_ = baseStrings_ = v.strings;
    extra_ = v.extra;
    ++revision_;
}

void Settings::load() {
    if (path_.empty()) return;
    // Reading and writing use the resolved target_; messages name path_, the one the caller gave.
    // An empty path_ returns before this, which leaves target_ empty as well.
    target_ = resolveLinks(path_);
    removeStaleTemps(target_);
    std::string text, error;
    switch (readStore(target_, text, error)) {
        case ReadResult::Missing:
            return;
        case ReadResult::Error:
            // Writing over a file we could not read might destroy good values.
            readOnly_ = true;
            writeFailed_ = true;
            warned_ = true;
            report("Stored settings file " + path_ + " can't be read (" + error +
                   "); it is left as it is and settings are kept in memory for this session.");
            return;
        case ReadResult::Ok:
            break;
    }
    // An unwritable file is still read below. Only saving and setting aside are switched off.
    if (!writable(target_)) {
        readOnly_ = true;
        writeFailed_ = true;
        warned_ = true;
        report("Stored settings file " + path_ +
               " is read-only; it is left as it is and settings are kept in memory for this session.");
        addNotice("Your settings file is read-only, so changes you make will not be kept.");
    }
    Values v;
    if (parseStore(text, v)) {
        adopt(v);
        if (!v.damaged()) return;
        // Some values could not be read: the rest stays; check() resets the
        // game's own keys among them and the file is rewritten without the bad ones.
        damagedAtLoad_ = v;
        // The text is kept until a copy of it exists, because the save() below rewrites the file
        // without the unreadable values. If setting aside fails here, check() tries again from
        // this text.
        loadedText_ = std::move(text);
        if (readOnly_) return;
        if (setAsideStore(target_, loadedText_, setAside_)) loadedText_.clear();
        report("Stored settings file " + path_ + " had values that could not be read" +
               (setAside_.empty() ? std::string(" (it couldn't be set aside)")
                                  : "; it was copied to " + setAside_) +
               " and the other values are kept.");
        save();
        return;
    }
    if (readOnly_) {  // left as it is: the defaults for this session
        addNotice("Your saved settings could not be read, so the game starts from its defaults.");
        return;
    }
    const bool asideOk = setAsideStore(target_, text, setAside_);
    // The damaged file is removed only once its copy has been written, so its contents are not
    // lost if that copy fails.
    if (asideOk) {
        removeStore(target_);  // its copy is what a person looks at
    }
    const std::string where = asideOk ? "it was set aside as " + setAside_ : "it couldn't be set aside";
    if (restoreBackup()) {
        addNotice("Your saved settings could not be read and were restored from the latest backup.");
        report("Stored settings file " + path_ + " is damaged; " + where +
               " and the latest good backup was restored.");
        save();
    } else {
        addNotice("Your saved settings could not be read, so the game starts from its defaults.");
        report("Stored settings file " + path_ + " is damaged; " + where +
               " and the game starts from the defaults.");
    }
}

// The newest backup that reads as a whole store becomes this copy's values;
// they reach the file with the next save, as changes.
bool Settings::restoreBackup() {
    for (int n = 1; n <= kKeptCopies; ++n) {
        std::string text, error;
        Values v;
        if (readStore(backupName(target_, n), text, error) != ReadResult::Ok || !parseStore(text, v) ||
            v.damaged())
            continue;
        // Unlike adopt(), this leaves the base maps empty. Each restored value then counts as a
        // change, and mergeChanges() puts it into the file with the save that follows.
        ints_ = v.ints;
        strings_ = v.strings;
        extra_ = v.extra;
        ++revision_;
        return true;
    }
    return false;
}

namespace {

void repairMaps(std::map<std::string, int>& ints, std::map<std::string, std::string>& strings,
                const Settings::Values* damaged, const std::vector<StoredKey>& rules,
                std::vector<std::string>* reset, std::vector<std::string>* shortened) {
    // Several rules may share one description, which is listed once. The lists are null during a
    // refresh(), when repairs are made without telling the player.
    auto note = [](std::vector<std::string>* list, const std::string& what) {
        if (list && std::find(list->begin(), list->end(), what) == list->end()) list->push_back(what);
    };
    for (const StoredKey& rule : rules) {
        if (rule.text) {
            auto it = strings.find(rule.key);
            if (it == strings.end()) {
                // A missing key gets its start value only if it was in the store but unreadable.
                // One that was simply never stored stays absent, and getString() goes on giving
                // the reader's own default.
                if (damaged && damaged->damagedStrings.count(rule.key)) {
                    strings[rule.key] = rule.startText;
                    note(reset, rule.what);
                }
            } else if (rule.accepts && !rule.accepts(it->second)) {
                it->second = rule.startText;
                note(reset, rule.what);
            } else if (rule.fit) {
                std::string fitted = rule.fit(it->second);
                if (fitted != it->second) {
                    it->second = std::move(fitted);
                    note(shortened, rule.what);
                }
            }
            continue;
        }
        auto it = ints.find(rule.key);
        if (it == ints.end()) {
            if (damaged && damaged->damagedInts.count(rule.key)) {
                ints[rule.key] = rule.start;
                // Both ends of the range are allowed. With least 1 and most 5, a stored 5 stays
                // and a stored 6 becomes the start value.
                note(reset, rule.what);
            }
        } else if (it->second < rule.least || it->second > rule.most ||
                   (rule.acceptsInt && !rule.acceptsInt(it->second))) {
            it->second = rule.start;
            note(reset, rule.what);
        }
    }
}

}  // namespace

void Settings::applyRules(const Values* damaged, std::vector<std::string>* reset,
                          std::vector<std::string>* shortened) {
    repairMaps(ints_, strings_, damaged, rules_, reset, shortened);
    ++revision_;  // a refresh or a repair may have changed what reads return
}

void Settings::repair(Values& v, const std::vector<StoredKey>& rules, std::vector<std::string>* reset,
                      std::vector<std::string>* shortened) {
    // The damaged sets of v serve as the guide here and are emptied afterwards. A damaged key
    // without a rule is simply dropped.
    repairMaps(v.ints, v.strings, &v, rules, reset, shortened);
    v.damagedInts.clear();
    v.damagedStrings.clear();
}

namespace {
constexpr const char* kCodeMarker = "gridiron-team:";
}  // namespace

bool Settings::exportDocument(const std::string& name, const std::string& text, std::string& where) {
#ifdef __EMSCRIPTEN__
    where = "your downloads, as " + name;
    return gridiron_document_export(name.c_str(), text.c_str(), (kCodeMarker + base64(text)).c_str()) != 0;
#else
    // The browser's branch needs no folder, but here documents go beside the store, so a session
    // without a path has nowhere to put them.
    if (target_.empty()) {
        where = "nowhere: this session keeps no files";
        return false;
    }
    const std::string file = (std::filesystem::path(folderOf(target_)) / name).string();
    std::string error;
    where = file;
    // Uses the same temp-and-rename write as the store, so a failed export leaves an earlier file
    // of that name whole. The write hook is called for it as well.
    if (makeFolder(target_, error) && writeStore(file, text, error)) return true;
    where = file + " (" + error + ")";
    return false;
#endif
}

bool Settings::importDocument(const std::string& name, std::string& text, std::string& error) {
#ifdef __EMSCRIPTEN__
    (void)name;
    char* pasted = gridiron_document_import();
    if (!pasted) {
        error = "No code was pasted.";
        return false;
    }
    std::string code = pasted;
    std::free(pasted);
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.back()))) code.pop_back();
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.front()))) code.erase(code.begin());
    const std::size_t m = std::strlen(kCodeMarker);
    // Anything without the marker is taken as the document itself and is not checked here; whether
    // it makes sense is for the caller to find out.
    if (code.compare(0, m, kCodeMarker) != 0) {
        text = code;  // the document's own text, pasted whole
        return true;
    }
    if (unbase64(code.substr(m), text)) return true;
    error = "That code is not whole: copy all of it and try again.";
    return false;
#else
    if (target_.empty()) {
        error = "This session keeps no files to import from.";
        return false;
    }
    const std::string file = (std::filesystem::path(folderOf(target_)) / name).string();
    std::string why;
    switch (readStore(file, text, why)) {
        case ReadResult::Ok:
            return true;
        case ReadResult::Missing:
            error = "There is no " + file + " to import.";
            return false;
        case ReadResult::Error:
            error = file + " can't be read (" + why + ").";
            return false;
    }
    return false;
#endif
}

bool Settings::readText(const std::string& text, Values& v) { return parseStore(text, v); }

std::string Settings::writeText(const Values& v) { return serializeStore(v); }

void Settings::check(std::vector<StoredKey> keys) {
    // The rules are kept because refresh() applies them again to whatever other copies have
    // written.
    rules_ = std::move(keys);
    std::vector<std::string> reset, shortened;
    applyRules(&damagedAtLoad_, &reset, &shortened);
    // What was unreadable at load is used once. A later refresh() passes no damaged set, so it
    // can't reset those keys again.
    damagedAtLoad_ = Values{};
    if (reset.empty() && shortened.empty()) return;
    // Chooses between "was" and "were". One description shared by several rules also takes the
    // plural, so a single entry in the list is not enough to tell.
    auto several = [&](const std::vector<std::string>& names) {
        if (names.size() > 1) return true;
        int sharing = 0;
        for (const StoredKey& r : rules_) sharing += r.what == names.front();
        return sharing > 1;
    };
    if (!reset.empty())
        addNotice(
            "Your " + listed(reset) +
            (several(reset) ? " could not be read and were reset." : " could not be read and was reset."));
    if (!shortened.empty())
        addNotice("Your " + listed(shortened) +
                  (several(shortened) ? " had more than the game can show and were shortened."
                                      : " had more than the game can show and was shortened."));
    report("Stored settings: reset " + listed(reset) +
           (shortened.empty() ? "" : ", shortened " + listed(shortened)) + ".");
    if (readOnly_ || path_.empty()) return;
    // If load() already set a copy aside, that copy holds the original and a second one isn't
    // made.
    if (setAside_.empty()) {
        // The file as loaded: kept from the load when it had unreadable values
        // (the file has been rewritten since), else still on disk.
        std::string original = std::move(loadedText_), error;
        if (!original.empty() || readStore(target_, original, error) == ReadResult::Ok)
            setAsideStore(target_, original, setAside_);
    }
    loadedText_.clear();
    // The repaired values differ from the base or are absent from it, so this save writes them as
    // changes of this copy.
    save();
}

namespace {

template <class T>
bool changed(const std::map<std::string, T>& base, const std::map<std::string, T>& readAbsent,
             const std::string& key, const T& value) {
    if (auto b = base.find(key); b != base.end()) return b->second != value;
    auto r = readAbsent.find(key);
    return r == readAbsent.end() || r->second != value;
}

}  // namespace

void Settings::mergeChanges(Values& into) const {
    // A three-way merge of base, own value and store. With base 3, own 5 and store 7, the result
    // is 5, this copy's change; with own still 3 it is 7, the other copy's. If a key was read as
    // absent with default 4 and then set to 4, a 9 stored elsewhere stays, but 4 is stored if
    // there is none.
    for (const auto& [k, n] : ints_)
        if (changed(baseInts_, readInts_, k, n))
            into.ints[k] = n;
        else if (!baseInts_.count(k))
            into.ints.emplace(k, n);  // the read's default: stored unless another copy stored the key
    // A key in the base but no longer held was deleted here, so it goes from the result too, even
    // if another copy changed it meanwhile.
    for (const auto& [k, n] : baseInts_)
        if (!ints_.count(k)) into.ints.erase(k);
    for (const auto& [k, t] : strings_)
        if (changed(baseStrings_, readStrings_, k, t))
            into.strings[k] = t;
        else if (!baseStrings_.count(k))
            into.strings.emplace(k, t);
    for (const auto& [k, t] : baseStrings_)
        if (!strings_.count(k)) into.strings.erase(k);
}

void Settings::refresh(bool fieldsFollow) {
    if (path_.empty()) return;
    std::string text, error;
    Values disk;
    // On any failure the values in memory stay as they are; a store that is briefly unreadable
    // must not wipe them.
    if (readStore(target_, text, error) != ReadResult::Ok || !parseStore(text, disk)) return;
    Values mine = disk;
    mergeChanges(mine);  // what this copy has not written yet stays
    ints_ = std::move(mine.ints);
    strings_ = std::move(mine.strings);
    // Pass false while the caller's own fields still hold older values. With base 3 and store 7,
    // reads now give 7, but a field that writes its old 3 back matches the base, counts as no
    // change, and the 7 survives the save. Once the fields have been reloaded, the base may
    // follow, and a 3 is then a real change.
    if (fieldsFollow) {
        baseInts_ = std::move(disk.ints);
        baseStrings_ = std::move(disk.strings);
    }
    extra_ = std::move(disk.extra);
    // Another copy may have stored values outside the rules, so they are applied again, silently.
    applyRules(nullptr, nullptr, nullptr);
}

bool Settings::save() {
    if (path_.empty() || readOnly_) return false;
    std::string error;
    bool ok = false;
    try {
        // The folder comes first because the lock file is created in it.
        if (makeFolder(target_, error)) {
            // Held until the end of this block, so no other copy that takes the lock can write
            // between the reading of the store and its replacement.
            StoreLock lock(target_);
            std::string text, readError;
            Values disk, merged;
            const bool diskGood =
                readStore(target_, text, readError) == ReadResult::Ok && parseStore(text, disk);
            if (diskGood) {
                merged.ints = disk.ints;
                merged.strings = disk.strings;
                merged.extra = disk.extra;
            } else {
                // With no readable store to build on, the unknown members come from the last load,
                // refresh or save instead.
                merged.extra = extra_;
            }
            mergeChanges(merged);
            const std::string out = serializeStore(merged);
            // A damaged store is not kept, as it would push a good backup out of the row, and
            // neither is one that this save leaves unchanged.
            if (diskGood && !disk.damaged() && out != text) keepBackup(target_, text);
            ok = writeStore(target_, out, error);
            // This copy now agrees with the file on its own values; what other
            // copies wrote reaches it with refresh(), so a copy whose fields
            // are older never writes them back as changes.
            if (ok) {
                baseInts_ = ints_;
                baseStrings_ = strings_;
                extra_ = std::move(merged.extra);
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    writeFailed_ = !ok;
    if (ok) {
        ++writes_;
    } else if (!warned_) {
        // The failure is reported once per session, though each later save still tries again and
        // updates writeFailed_.
        warned_ = true;
        report("Stored settings can't be written to " + path_ + " (" + error +
               "); settings are kept in memory for this session.");
#ifdef __EMSCRIPTEN__
        const std::string advice =
            "Your browser did not let the game save (its storage is full or turned off), so changes "
            "last only until the page closes. Export your team in the team editor to keep a copy.";
        gridiron_store_warn(advice.c_str());  // the page says it at once, once
#endif
    }
    return ok;
}

void Settings::writeThrough() {
    if (path_.empty() || readOnly_) return;
    // Inside a Batch the change is only marked; its destructor does the saving.
    if (batchDepth_ > 0) {
        batchDirty_ = true;
        return;
    }
    save();
}

Settings::Batch::~Batch() {
    // Only the outermost Batch saves. At depth 2 with three values set, the inner one goes from 2
    // to 1 and returns, the outer one reaches 0 and writes them all in one save. The store has to
    // outlive the Batch.
    if (--store_.batchDepth_ > 0 || !store_.batchDirty_) return;
    store_.batchDirty_ = false;
    store_.save();
}

std::string defaultSettingsPath() {
#ifdef __EMSCRIPTEN__
    return "gridiron/settings.json";
#else
    // A relative XDG_DATA_HOME is passed over, since it would depend on the folder the game was
    // started from.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/gridiron/settings.json";
    if (const char* home = std::getenv("HOME"); home && home[0])
        return std::string(home) + "/.local/share/gridiron/settings.json";
    // An empty path is a valid answer: a Settings built with it reads and writes no files and
    // keeps its values in memory.
    return {};
#endif
}

}  // namespace platform
