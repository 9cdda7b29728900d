// The parts of gridiron-assetgen; each draws one family of assets into the
// output folder under the resource paths of asset_paths.h.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/image.h"
#include "assets/text.h"

namespace gen {

struct Output {
    std::filesystem::path root;
    Font regular;
    Font bold;
    // Counts failed writes; the program exits non-zero if any failed. The
    // parts run on several threads, each writing its own files.
    std::atomic<int> failures{0};
    void fail(const std::string& message);
    // Which pictures and clips to make (all when unset): the browser makes
    // one on first use, and the build leaves out what the browser makes.
    // png() and pcm() drop what is not wanted; a part asks wants() before it
    // draws a picture, so a first-use lookup costs that picture alone.
    std::function<bool(std::string_view resourcePath)> wanted;
    // Where pictures and clips go instead of files, when set.
    std::function<void(std::string_view resourcePath, const Image& img, bool opaque)> sink;
    std::function<void(std::string_view resourcePath, std::vector<std::int16_t> samples)> clipSink;
    bool wants(std::string_view resourcePath) const { return !wanted || wanted(resourcePath); }

    void png(std::string_view resourcePath, const Image& img, bool opaque = false);
    void pcm(std::string_view resourcePath, const std::vector<float>& samples);
};

// Samples as the clip files hold them: clamped to -1..1, scaled to 16 bits
// and rounded.
std::vector<std::int16_t> pcm16(const std::vector<float>& samples);

void drawField(Output& out);                           // field.cpp
void drawTeamArt(Output& out, std::string_view team);  // team_art.cpp: helmets, end zones, uniforms
void drawAppearance(Output& out);                      // appearance.cpp: digits, skin tones
void drawUiArt(Output& out);                           // ui_art.cpp: controls, circles, ball, crowd
void makeSounds(Output& out);                          // sounds.cpp
void drawWebIcons(Output& out);  // web_icons.cpp: "icon-192", "icon-512", for the browser build's page

}  // namespace gen
