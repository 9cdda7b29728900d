#pragma once

// What every screenshot program does first: make its output folder and open a
// window with the game's fonts.

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/gl/backend.h"
#include "platform/resources.h"

namespace shots {

// Makes `out` (and its parents); on failure says why under `program`'s name.
inline bool makeFolder(const char* program, const std::string& out) {
    std::error_code made;
    std::filesystem::create_directories(out, made);
    if (!made) return true;
    std::fprintf(stderr, "%s: cannot make %s: %s\n", program, out.c_str(), made.message().c_str());
    return false;
}

// Opens `backend`'s window with the fonts found under `assets`.
inline bool openWindow(platform::gl::Backend& backend, const std::string& assets) {
    platform::Resources files(assets);
    platform::gl::WindowDesc desc;
    desc.fontFile = files.file("Fonts/DejaVuSans.ttf");
    desc.boldFontFile = files.file("Fonts/DejaVuSans-Bold.ttf");
    return backend.open(desc);
}

}  // namespace shots
