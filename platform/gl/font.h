// The UI font: DejaVu Sans regular and bold baked at start into one
// single-channel atlas with stb_truetype (Latin-1), measured and laid out in
// pixels.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/gl/gl.h"
#include "platform/utf8.h"

namespace platform::gl {

struct GlyphQuad {
    glm::vec2 min, max;      // pixels, y up, relative to the pen on the baseline
    glm::vec2 uvMin, uvMax;  // uvMin at the glyph's top-left
};

class Font {
public:
    // Bakes both faces; returns false (and the UI draws no text) when the
    // regular face cannot be read. A missing bold face falls back to regular.
    bool load(const std::string& regularFile, const std::string& boldFile);
    bool loaded() const { return texture_ != 0; }
    GLuint texture() const { return texture_; }

    // Horizontal advance of a code point at a pixel size.
    float advance(std::uint32_t codepoint, bool bold, float pixelSize) const;
    GlyphQuad glyph(std::uint32_t codepoint, bool bold, float pixelSize) const;
    float ascent(float pixelSize) const { return ascent_ * pixelSize; }
    float descent(float pixelSize) const { return descent_ * pixelSize; }  // negative
    float width(const std::string& utf8, bool bold, float pixelSize) const;

private:
    struct Baked {
        float x0, y0, x1, y1;  // atlas pixels
        float xoff, yoff, xoff2, yoff2, xadvance;
    };
    std::vector<Baked> faces_[2];
    GLuint texture_ = 0;
    float ascent_ = 0.8f, descent_ = -0.2f;  // per pixel of size
    int atlasSize_ = 2048;                   // packed in a square this wide
    int atlasHeight_ = 2048;                 // the rows the texture keeps
};

}  // namespace platform::gl
