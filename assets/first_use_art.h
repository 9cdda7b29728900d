// Art the browser build draws on first use instead of downloading it: the
// field and the team art (helmet pictures, end zones, uniform textures). One
// picture costs a few milliseconds to draw and tens of kilobytes to fetch, and
// a match shows only two teams' worth of it.
#pragma once

#include <string_view>
#include <vector>

#include "assets/generators.h"

namespace gen {

// True for a resource path of a family drawn on first use, whether or not it
// names a team that has art ("Textures/helmetNobody" is of the family).
bool drawnOnFirstUse(std::string_view resourcePath);

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // as the PNG file would give it back
};

class FirstUseArt {
public:
    FirstUseArt(Font regular, Font bold);
    // Draws the picture at a resource path exactly as the build would have
    // written it. Empty (width 0) for a path of no family, or one naming a
    // team without art.
    Picture draw(std::string_view resourcePath);

private:
    Output out_;
};

}  // namespace gen
