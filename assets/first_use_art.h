// What the browser build makes on first use instead of downloading it: every
// picture (the field, the team art, the controls, the digits...) and every
// sound clip. One picture or clip costs a few milliseconds to make and tens of
// kilobytes to fetch, a match shows only two teams' worth of team art, and the
// main menu needs only a handful of the rest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/generators.h"

namespace gen {

// True for a resource path of a family drawn on first use, whether or not the
// generators make a picture under it ("Textures/helmetNobody" is of the
// family): every texture and sprite path. A picture added to the generators
// needs nothing more to be drawn on first use.
bool drawnOnFirstUse(std::string_view resourcePath);

// True for a clip path synthesised on first use: every "Sounds/..." path.
bool synthesisedOnFirstUse(std::string_view resourcePath);

// The clip at a resource path, sample for sample as the build writes it;
// empty for a path that names no clip.
std::vector<std::int16_t> makeClip(std::string_view resourcePath);

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // as the PNG file would give it back
};

class FirstUseArt {
public:
    FirstUseArt(Font regular, Font bold);
    // Draws the picture at a resource path exactly as the build would have
    // written it. Empty (width 0) for a path that names no picture (a team
    // without art, a name no generator draws).
    Picture draw(std::string_view resourcePath);

private:
    Output out_;
};

// One line "PATH DIGEST" (64-bit FNV-1a in hex, of a picture's size and
// pixels or of a clip's samples) for every picture and clip the generators
// make, sorted by path: as the build writes them all at once, or each made
// alone the way first use makes it. The browser check compares the
// browser's lines made alone with the desktop build's.
std::string madeDigests(const Font& regular, const Font& bold, bool eachAlone);

}  // namespace gen
