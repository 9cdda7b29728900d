#include "state/matchSetup.h"

#include <algorithm>
#include <cstring>

#include "state/globalScript.h"

using G = globalScript;

namespace matchSetup {

namespace {

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char(v >> (8 * i)));
}
std::uint32_t get32(const std::string& in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(std::uint8_t(in[at + i])) << (8 * i);
    return v;
}

// One encoder and one decoder per kind of field; decode returns false when
// the bytes do not fit.
std::string encode(int v) {
    std::string s;
    put32(s, std::uint32_t(v));
    return s;
}
bool decode(const std::string& s, int& v) {
    if (s.size() != 4) return false;
    v = int(get32(s, 0));
    return true;
}
// Floats by their bits (by memcpy: the browser build's library has no std::bit_cast).
std::string encode(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return encode(int(bits));
}
bool decode(const std::string& s, float& v) {
    int bits = 0;
    if (!decode(s, bits)) return false;
    std::memcpy(&v, &bits, sizeof v);
    return true;
}
std::string encode(bool v) { return std::string(1, v ? '\1' : '\0'); }
bool decode(const std::string& s, bool& v) {
    if (s.size() != 1 || std::uint8_t(s[0]) > 1) return false;
    v = s[0] == '\1';
    return true;
}
// Absent: no bytes; present: a marker byte, then the text.
std::string encode(const G::OptionalText& v) { return v ? "=" + *v : std::string(); }
bool decode(const std::string& s, G::OptionalText& v) {
    if (s.empty()) {
        v.reset();
        return true;
    }
    if (s[0] != '=') return false;
    v = s.substr(1);
    return true;
}
std::string encode(const G::Roster& v) {
    std::string s;
    for (int n : v) put32(s, std::uint32_t(n));
    return s;
}
bool decode(const std::string& s, G::Roster& v) {
    if (s.size() != 4 * v.size()) return false;
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = int(get32(s, 4 * i));
    return true;
}
std::string encode(const G::OptionalRoster& v) { return v ? "=" + encode(*v) : std::string(); }
bool decode(const std::string& s, G::OptionalRoster& v) {
    if (s.empty()) {
        v.reset();
        return true;
    }
    G::Roster r{};
    if (s[0] != '=' || !decode(s.substr(1), r)) return false;
    v = r;
    return true;
}

template <class T>
void captureOne(platform::ReplaySetup& out, const char* name, const T& v) {
    out.emplace_back(name, encode(v));
}
// An object of the scene: no part of a setup.
void captureOne(platform::ReplaySetup&, const char*, const platform::ObjectRef&) {}

// Decodes the entry into v when it is v's; known tells whether it was.
template <class T>
bool applyOne(const std::string& key, const std::string& bytes, const char* name, T& v, bool& known) {
    if (known || key != name) return true;
    known = true;
    return decode(bytes, v);
}
bool applyOne(const std::string&, const std::string&, const char*, platform::ObjectRef&, bool&) {
    return true;
}

}  // namespace

platform::ReplaySetup capture() {
    platform::ReplaySetup out;
#define GRIDIRON_MATCH_STATE_CAPTURE(type, name, start, rule) captureOne(out, #name, G::name);
    GRIDIRON_MATCH_STATE(GRIDIRON_MATCH_STATE_CAPTURE)
#undef GRIDIRON_MATCH_STATE_CAPTURE
    return out;
}

std::optional<std::string> apply(const platform::ReplaySetup& setup) {
    G::restoreStartValues();
    std::size_t found = 0;
    for (const auto& [key, bytes] : setup) {
        bool known = false, fits = true;
#define GRIDIRON_MATCH_STATE_APPLY(type, name, start, rule) \
    fits = applyOne(key, bytes, #name, G::name, known) && fits;
        GRIDIRON_MATCH_STATE(GRIDIRON_MATCH_STATE_APPLY)
#undef GRIDIRON_MATCH_STATE_APPLY
        if (!known) return "the setup names a field this game does not have: " + key;
        if (!fits) return "the setup's value of " + key + " does not fit it";
        ++found;
    }
    const std::size_t expected = capture().size();
    if (found != expected)
        return "the setup holds " + std::to_string(found) + " of the match's " + std::to_string(expected) +
               " fields";
    return std::nullopt;
}

}  // namespace matchSetup
