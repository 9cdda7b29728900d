#include "assets/first_use_art.h"

#include <algorithm>
#include <array>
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
    for (std::string_view prefix : kTeamFamilies)
        if (path.size() > prefix.size() && path.substr(0, prefix.size()) == prefix &&
            hasArt(path.substr(prefix.size())))
            return path.substr(prefix.size());
    return {};
}

bool isTeamFamily(std::string_view path) {
    // Any name after a prefix: a team without art is still of the family,
    // and the build leaves none of those files out of the download either.
    for (std::string_view prefix : kTeamFamilies)
        if (path.size() > prefix.size() && path.substr(0, prefix.size()) == prefix &&
            path.find('/', prefix.size()) == std::string_view::npos)
            return true;
    return false;
}

}  // namespace

bool drawnOnFirstUse(std::string_view resourcePath) {
    return resourcePath == kFieldTexture || isTeamFamily(resourcePath);
}

FirstUseArt::FirstUseArt(Font regular, Font bold) {
    out_.bold = bold.valid() ? bold : regular;
    out_.regular = std::move(regular);
}

Picture FirstUseArt::draw(std::string_view resourcePath) {
    Picture picture;
    Output& out = out_;
    out.wanted = [&](std::string_view path) { return path == resourcePath; };
    out.sink = [&](std::string_view, const Image& img, bool opaque) {
        picture.width = img.width();
        picture.height = img.height();
        picture.rgba = img.rgba(opaque);
    };
    if (resourcePath == kFieldTexture)
        drawField(out);
    else if (std::string_view team = teamOf(resourcePath); !team.empty())
        drawTeamArt(out, team);
    return picture;
}

}  // namespace gen
