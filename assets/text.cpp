/*
 * Keeps a font file's bytes in memory and turns strings into coverage masks cropped to their ink.
 * Loading keeps the bytes only if stb_truetype accepts them, so an empty buffer is the one sign of
 * failure. Rendering parses those bytes anew on each call, draws the glyphs on an oversized canvas
 * and cuts out the inked part; fitting renders once or twice.
 */
#include "assets/text.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
// A private copy: the game program, which links these generators in the
// browser build, has its own.
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace gen {

Font Font::load(const std::string& file) {
    Font f;
    std::ifstream in(file, std::ios::binary);
    if (!in) return f;
    f.data_.assign(std::istreambuf_iterator<char>(in), {});
    // Used here just to test the bytes. It points into the font data, so render builds its own
    // rather than the class storing one.
    stbtt_fontinfo info;
    if (f.data_.empty() ||
        !stbtt_InitFont(&info, f.data_.data(), stbtt_GetFontOffsetForIndex(f.data_.data(), 0)))
        f.data_.clear();
    return f;
}

Mask Font::render(const std::string& text, float pixelHeight) const {
    stbtt_fontinfo info;
    if (!valid() || text.empty() ||
        !stbtt_InitFont(&info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)))
        return {};
    // Size by the capital height, so "0" and "A" come out pixelHeight tall.
    int x0, y0, x1, y1;
    // With H standing on the baseline, y1 is its height in font units: 1400 units at pixelHeight
    // 70 give a scale of 0.05.
    stbtt_GetCodepointBox(&info, 'H', &x0, &y0, &x1, &y1);
    float scale = pixelHeight / float(std::max(1, y1));
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);

    // Lay glyphs out on a generous canvas, then crop to the ink.
    float penX = 2.0f;
    int top = int(std::ceil(ascent * scale)) + 2;
    // stb_truetype gives descent as a negative number, hence the minus sign.
    int canvasH = top + int(std::ceil(-descent * scale)) + 4;
    int canvasW = 4;
    for (char ch : text) {
        int adv, lsb;
        stbtt_GetCodepointHMetrics(&info, static_cast<unsigned char>(ch), &adv, &lsb);
        canvasW += int(std::ceil(adv * scale)) + 2;
    }
    Mask canvas(canvasW, canvasH);
    for (std::size_t i = 0; i < text.size(); ++i) {
        int cp = static_cast<unsigned char>(text[i]);
        int adv, lsb;
        stbtt_GetCodepointHMetrics(&info, cp, &adv, &lsb);
        float shiftX = penX - std::floor(penX);
        int bx0, by0, bx1, by1;
        // The box and the bitmap below must get the same shiftX, or the glyph's size and offset
        // would not match its pixels.
        stbtt_GetCodepointBitmapBoxSubpixel(&info, cp, scale, scale, shiftX, 0, &bx0, &by0, &bx1, &by1);
        int gw = bx1 - bx0, gh = by1 - by0;
        if (gw > 0 && gh > 0) {
            std::vector<unsigned char> glyph(static_cast<std::size_t>(gw) * gh);
            stbtt_MakeCodepointBitmapSubpixel(&info, glyph.data(), gw, gh, gw, scale, scale, shiftX, 0, cp);
            int ox = int(std::floor(penX)) + bx0, oy = top + by0;
            for (int y = 0; y < gh; ++y)
                for (int x = 0; x < gw; ++x) {
                    int cx = ox + x, cy = oy + y;
                    if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) continue;
                    float v = glyph[static_cast<std::size_t>(y) * gw + x] / 255.0f;
                    // Glyph boxes can overlap, so the stronger coverage wins and a blank corner
                    // does not erase a neighbour.
                    canvas.ref(cx, cy) = std::max(canvas.ref(cx, cy), v);
                }
        }
        penX += adv * scale;
        if (i + 1 < text.size())
            penX += stbtt_GetCodepointKernAdvance(&info, cp, static_cast<unsigned char>(text[i + 1])) * scale;
    }

    // Inverted bounds: the first inked pixel sets all four, and text of spaces alone leaves maxX
    // at -1.
    int minX = canvas.width, minY = canvas.height, maxX = -1, maxY = -1;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            if (canvas.at(x, y) > 0.0f) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) return {};
    Mask out(maxX - minX + 1, maxY - minY + 1);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.ref(x, y) = canvas.at(x + minX, y + minY);
    return out;
}

Mask Font::fit(const std::string& text, float maxWidth, float maxHeight) const {
    Mask m = render(text, maxHeight);
    // Width grows roughly in step with height: 300 wide against a maxWidth of 200 turns a height
    // of 60 into 40.
    if (m.width > maxWidth && m.width > 0) m = render(text, maxHeight * maxWidth / m.width);
    return m;
}

}  // namespace gen
