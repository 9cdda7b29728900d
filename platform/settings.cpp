#include "platform/settings.h"

#include <climits>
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
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace platform {

namespace {

constexpr const char* kMarker = "base64:";
constexpr int kFormatVersion = 1;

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
        if (c >= 0xC2 && c <= 0xDF)
            len = 2, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF)
            len = 3, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4)
            len = 4, cp = c & 0x07;
        else
            return false;
        if (i + len > n) return false;
        for (int k = 1; k < len; ++k) {
            unsigned cc = p[i + k];
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return false;
        if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return false;
        i += len;
    }
    return true;
}

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(const std::string& in) {
    std::string out;
    out.reserve((in.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8 | (unsigned char)in[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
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
        if (pad == 2 && (v & 0xFFFF)) return false;  // stray bits
        if (pad == 1 && (v & 0xFF)) return false;
    }
    return true;
}

enum class ReadResult { Ok, Missing, Error };

#ifdef __EMSCRIPTEN__

// clang-format off
// clang-format off
EM_JS(char*, gridiron_store_get, (const char* key, int* status), {
    try {
        var v = localStorage.getItem(UTF8ToString(key));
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

ReadResult readStore(const std::string& path, std::string& text, std::string& error) {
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
    stage(Settings::WriteStage::Renamed);
    return true;
}

bool setAsideStore(const std::string& path, std::string& aside) {
    std::string text, error;
    if (readStore(path, text, error) != ReadResult::Ok) return false;
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        if (gridiron_store_exists(candidate.c_str())) continue;
        if (gridiron_store_set(candidate.c_str(), text.c_str()) != 0) return false;
        gridiron_store_remove(path.c_str());
        aside = candidate;
        return true;
    }
    return false;
}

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
    return parent.empty() ? std::string(".") : parent.string();
}

std::string tempName(const std::string& path) { return path + ".tmp-" + std::to_string(::getpid()); }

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
bool writeStore(const std::string& path, const std::string& text, std::string& error) {
    const std::string folder = folderOf(path);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "can't create folder " + folder + ": " + ec.message();
        return false;
    }
    const std::string tmp = tempName(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errnoText(errno);
        return false;
    }
    std::size_t half = text.size() / 2;
    bool ok = writeAll(fd, text.data(), half);
    if (ok) stage(Settings::WriteStage::TempPartlyWritten);
    ok = ok && writeAll(fd, text.data() + half, text.size() - half);
    ok = ok && ::fsync(fd) == 0;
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
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool setAsideStore(const std::string& path, std::string& aside) {
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        struct stat st;
        if (::lstat(candidate.c_str(), &st) == 0) continue;
        if (::rename(path.c_str(), candidate.c_str()) != 0) return false;
        aside = candidate;
        return true;
    }
    return false;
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
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // still writing
        std::error_code ignored;
        std::filesystem::remove(it->path(), ignored);
    }
}

#endif

}  // namespace

Settings::Settings(std::string path, Log* log) : path_(std::move(path)), log_(log) {
    try {
        load();
    } catch (...) {
        // A store we cannot even look at must not stop the game.
        ints_.clear();
        strings_.clear();
        readOnly_ = true;
        writeFailed_ = true;
        report("Stored settings at " + path_ +
               " couldn't be read; settings are kept in memory for this session.");
    }
}

void Settings::setWriteHook(std::function<void(WriteStage)> hook) { writeHook() = std::move(hook); }

std::string Settings::encodeText(const std::string& bytes) {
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

int Settings::getInt(const std::string& key, int fallback) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? fallback : it->second;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? fallback : it->second;
}

void Settings::setInt(const std::string& key, int value) {
    auto it = ints_.find(key);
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
    bool had = ints_.erase(key) + strings_.erase(key) > 0;
    if (!had) return;
    ++revision_;
    writeThrough();
}

void Settings::deleteAll() {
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

void Settings::load() {
    if (path_.empty()) return;
    removeStaleTemps(path_);
    std::string text, error;
    switch (readStore(path_, text, error)) {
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
    if (parse(text)) return;
    ints_.clear();
    strings_.clear();
    if (setAsideStore(path_, setAside_)) {
        report("Stored settings file " + path_ + " is damaged; it was set aside as " + setAside_ +
               " and the game starts from the defaults.");
    } else {
        readOnly_ = true;
        writeFailed_ = true;
        warned_ = true;
        report("Stored settings file " + path_ +
               " is damaged and couldn't be set aside; the game starts from the defaults and keeps "
               "settings in memory for this session.");
    }
}

bool Settings::parse(const std::string& text) {
    using nlohmann::json;
    json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    auto version = doc.find("gridiron-settings");
    if (version == doc.end() || !version->is_number_integer() || version->get<long long>() != kFormatVersion)
        return false;
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;
    if (auto it = doc.find("ints"); it != doc.end()) {
        if (!it->is_object()) return false;
        for (const auto& item : it->items()) {
            const json& v = item.value();
            std::string key;
            if (!decodeText(item.key(), key)) return false;
            if (v.is_number_unsigned()) {
                if (v.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)) return false;
            } else if (v.is_number_integer()) {
                long long n = v.get<long long>();
                if (n < INT_MIN || n > INT_MAX) return false;
            } else {
                return false;
            }
            ints[key] = static_cast<int>(v.get<long long>());
        }
    }
    if (auto it = doc.find("strings"); it != doc.end()) {
        if (!it->is_object()) return false;
        for (const auto& item : it->items()) {
            const json& v = item.value();
            std::string key, value;
            if (!v.is_string() || !decodeText(item.key(), key) ||
                !decodeText(v.get_ref<const std::string&>(), value))
                return false;
            strings[key] = std::move(value);
        }
    }
    ints_ = std::move(ints);
    strings_ = std::move(strings);
    return true;
}

std::string Settings::serialize() const {
    using nlohmann::json;
    json doc = json::object();
    doc["gridiron-settings"] = kFormatVersion;
    json& ints = doc["ints"] = json::object();
    for (const auto& [k, v] : ints_) ints[encodeText(k)] = v;
    json& strings = doc["strings"] = json::object();
    for (const auto& [k, v] : strings_) strings[encodeText(k)] = encodeText(v);
    // ASCII only: safe in any file system and in the browser's storage.
    return doc.dump(1, '\t', /*ensure_ascii=*/true) + "\n";
}

bool Settings::save() {
    if (path_.empty() || readOnly_) return false;
    std::string error;
    bool ok = false;
    try {
        ok = writeStore(path_, serialize(), error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    writeFailed_ = !ok;
    if (ok) {
        ++writes_;
    } else if (!warned_) {
        warned_ = true;
        report("Stored settings can't be written to " + path_ + " (" + error +
               "); settings are kept in memory for this session.");
    }
    return ok;
}

void Settings::writeThrough() {
    if (path_.empty() || readOnly_) return;
    if (batchDepth_ > 0) {
        batchDirty_ = true;
        return;
    }
    save();
}

Settings::Batch::~Batch() {
    if (--store_.batchDepth_ > 0 || !store_.batchDirty_) return;
    store_.batchDirty_ = false;
    store_.save();
}

std::string defaultSettingsPath() {
#ifdef __EMSCRIPTEN__
    return "gridiron/settings.json";
#else
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/gridiron/settings.json";
    if (const char* home = std::getenv("HOME"); home && home[0])
        return std::string(home) + "/.local/share/gridiron/settings.json";
    return {};
#endif
}

}  // namespace platform
