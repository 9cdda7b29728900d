/*
 * Makes a single picture or clip in memory by running the ordinary generators against an Output
 * whose filter accepts one path and whose sink keeps what arrives. The path decides which
 * generators run, and a path that nothing draws leaves the result empty. The digest listing first
 * runs every generator used here unfiltered, then on request remakes each entry through the
 * one-path route, so the two listings agree only if both routes give the same data.
 */
#include "assets/first_use_art.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "assets/asset_paths.h"
#include "assets/generators.h"

namespace gen {

namespace {

using namespace assets;

// The team-art prefixes; each is followed directly by a team name.
constexpr std::array<std::string_view, 11> kTeamFamilies{
    kHelmetSprite, kEndzoneHome, kEndzoneVisitors,   kHelmetTexture,   kJerseyTexture,   kLegsTexture,
    kPantsTexture, kSideline,    kJerseyAwayTexture, kLegsAwayTexture, kPantsAwayTexture};

bool hasArt(std::string_view team) {
    return std::any_of(kTeams.begin(), kTeams.end(), [&](const Team& t) { return t.name == team; });
}

// The team whose art the path names, or empty. "Textures/helmet" is also the
// start of "Textures/helmets/...": only a known team after a prefix counts.
std::string_view teamOf(std::string_view path) {
    // A prefix that matches without a known team after it does not end the search, so a longer
    // prefix later in the list still gets its turn. The result is a view into the caller's path
    // and lives no longer than that text.
    for (std::string_view prefix : kTeamFamilies)
        if (path.size() > prefix.size() && path.substr(0, prefix.size()) == prefix &&
            hasArt(path.substr(prefix.size())))
            return path.substr(prefix.size());
    return {};
}

// Passing an earlier result as h continues that hash, as if both blocks were one run of bytes. A
// size of 0 returns h unchanged.
std::uint64_t fnv1a(const void* data, std::size_t size, std::uint64_t h = 14695981039346656037ull) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

std::uint64_t pictureDigest(int width, int height, const std::vector<unsigned char>& rgba) {
    // The size is hashed ahead of the pixels so that shape counts: a 2x8 and a 4x4 picture can
    // hold the same 64 bytes.
    const int size[2] = {width, height};
    return fnv1a(rgba.data(), rgba.size(), fnv1a(size, sizeof size));
}

std::uint64_t clipDigest(const std::vector<std::int16_t>& samples) {
    return fnv1a(samples.data(), samples.size() * sizeof(samples[0]));
}

bool startsWith(std::string_view path, std::string_view prefix) {
    return path.size() > prefix.size() && path.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool drawnOnFirstUse(std::string_view resourcePath) {
    return startsWith(resourcePath, "Textures/") || startsWith(resourcePath, "Sprites/");
}

bool synthesisedOnFirstUse(std::string_view resourcePath) { return startsWith(resourcePath, "Sounds/"); }

std::vector<std::int16_t> makeClip(std::string_view resourcePath) {
    std::vector<std::int16_t> samples;
    if (!synthesisedOnFirstUse(resourcePath)) return samples;
    Output out;
    out.wanted = [&](std::string_view path) { return path == resourcePath; };
    out.clipSink = [&](std::string_view, std::vector<std::int16_t> made) { samples = std::move(made); };
    makeSounds(out);
    return samples;
}

FirstUseArt::FirstUseArt(Font regular, Font bold) {
    // The fallback copies regular, so this must come before the move below empties it.
    out_.bold = bold.valid() ? bold : regular;
    out_.regular = std::move(regular);
}

Picture FirstUseArt::draw(std::string_view resourcePath) {
    Picture picture;
    Output& out = out_;
    // Both callbacks refer to this call's locals, so they are set anew on each call, before any
    // generator can run.
    out.wanted = [&](std::string_view path) { return path == resourcePath; };
    out.sink = [&](std::string_view, const Image& img, bool opaque) {
        picture.width = img.width();
        picture.height = img.height();
        picture.rgba = img.rgba(opaque);
    };
    if (!drawnOnFirstUse(resourcePath)) return picture;
    if (resourcePath == kFieldTexture) {
        drawField(out);
    } else if (std::string_view team = teamOf(resourcePath); !team.empty()) {
        drawTeamArt(out, team);
    } else {
        // Each part draws only the pictures it is asked for.
        drawUiArt(out);
        drawAppearance(out);
    }
    return picture;
}

std::string madeDigests(const Font& regular, const Font& bold, bool eachAlone) {
    // The map's ordering is what sorts the finished lines by path.
    std::map<std::string, std::uint64_t, std::less<>> digests;
    Output out;
    out.regular = regular;
    out.bold = bold.valid() ? bold : regular;
    out.sink = [&](std::string_view path, const Image& img, bool opaque) {
        digests[std::string(path)] = pictureDigest(img.width(), img.height(), img.rgba(opaque));
    };
    out.clipSink = [&](std::string_view path, std::vector<std::int16_t> samples) {
        digests[std::string(path)] = clipDigest(samples);
    };
    drawField(out);
    for (const Team& team : kTeams) drawTeamArt(out, team.name);
    drawUiArt(out);
    drawAppearance(out);
    makeSounds(out);
    if (eachAlone) {
        FirstUseArt art(regular, bold);
        // Only the values change here; the paths stay those of the full run. A picture that cannot
        // be made alone therefore still gets a line, with the digest of a 0 by 0 picture.
        for (auto& [path, digest] : digests) {
            if (synthesisedOnFirstUse(path)) {
                digest = clipDigest(makeClip(path));
            } else {
                Picture p = art.draw(path);
                digest = pictureDigest(p.width, p.height, p.rgba);
            }
        }
    }
    std::string lines;
    for (const auto& [path, digest] : digests) {
        // Sixteen hex digits and the terminator take 17 of the 20 bytes.
        char hex[20];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
        lines += path + " " + hex + "\n";
    }
    return lines;
}

}  // namespace gen
