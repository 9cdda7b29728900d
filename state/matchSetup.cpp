/*
 * Turns the match state into named byte strings and back. A table built from the field list pairs
 * each field's name and address with the coding its type selects, so a new field of a type already
 * coded here is carried without further code. Capturing walks the table in list order; applying
 * looks each entry up by name, so entries may come in any order. Both work directly on the
 * process-wide static fields.
 */
#include "state/matchSetup.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "state/globalScript.h"

using G = globalScript;

namespace matchSetup {

namespace {

// Lowest byte first, whatever the machine's own order: 300 (0x12C) becomes 2C 01 00 00.
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char(v >> (8 * i)));
}
// The caller checks that four bytes exist from `at`. The cast to an unsigned byte keeps a char
// such as 0xFF from spreading its sign over the higher bits.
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
// The marker keeps two cases apart: no bytes is an absent text, a lone "=" a present but empty
// one.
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
    // 23 numbers of four bytes, so exactly 92 bytes.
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
    // Decoded into a local first, so bytes that do not fit leave the field as it was.
    G::Roster r{};
    if (s[0] != '=' || !decode(s.substr(1), r)) return false;
    v = r;
    return true;
}

// One row per field: its name and its coding, made from the field list.
struct Field {
    const char* name;
    // Null for a field that is not carried; capture and apply both test this before using the row.
    std::string (*encode)(const void* at);
    bool (*decode)(const std::string& bytes, void* at);
    void* at;
};

// The lambdas capture nothing, so they convert to plain function pointers, and T picks the
// overload inside them. For an ObjectRef the non-template overload below wins.
template <class T>
constexpr Field field(const char* name, T* at) {
    return {name, [](const void* p) { return encode(*static_cast<const T*>(p)); },
            [](const std::string& bytes, void* p) { return decode(bytes, *static_cast<T*>(p)); }, at};
}
// An object of the scene: no part of a setup.
constexpr Field field(const char* name, platform::ObjectRef*) { return {name, nullptr, nullptr, nullptr}; }

// A table of constants: the browser build downloads it as data, not as code.
constexpr Field kFields[] = {
#define GRIDIRON_MATCH_STATE_FIELD(type, name, start, rule) field(#name, &G::name),
    GRIDIRON_MATCH_STATE(GRIDIRON_MATCH_STATE_FIELD)
#undef GRIDIRON_MATCH_STATE_FIELD
};

}  // namespace

platform::ReplaySetup capture() {
    platform::ReplaySetup out;
    for (const Field& f : kFields)
        if (f.encode) out.emplace_back(f.name, f.encode(f.at));
    return out;
}

// An error returns at once, with the start values and any earlier entries already in place.
std::optional<std::string> apply(const platform::ReplaySetup& setup) {
    G::restoreStartValues();
    constexpr std::size_t kCount = std::size(kFields);
    std::array<bool, kCount> given{};
    for (const auto& entry : setup) {
        const std::string& key = entry.first;
        auto it = std::find_if(std::begin(kFields), std::end(kFields),
                               [&](const Field& f) { return f.encode && key == f.name; });
        if (it == std::end(kFields)) return "the setup names a field this game does not have: " + key;
        if (!it->decode(entry.second, it->at)) return "the setup's value of " + key + " does not fit it";
        // Marked by field, not counted by entry: a name given twice keeps its last value and
        // counts once, so it cannot hide a missing field.
        given[std::size_t(it - std::begin(kFields))] = true;
    }
    const auto carried = std::size_t(std::count_if(std::begin(kFields), std::end(kFields),
                                                   [](const Field& f) { return f.encode != nullptr; }));
    const auto found = std::size_t(std::count(given.begin(), given.end(), true));
    if (found != carried)
        return "the setup holds " + std::to_string(found) + " of the match's " + std::to_string(carried) +
               " fields";
    return std::nullopt;
}

}  // namespace matchSetup
