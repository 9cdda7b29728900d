/*
 * Turns two TrueType files into one glyph atlas texture and answers text measuring and layout from
 * the numbers kept beside it. Loading reads the files, packs both faces at one bake size, trims
 * the unused rows and uploads the rest. Afterwards advance, glyph and width only look up the baked
 * records and scale them to the wanted pixel size, so they need no further font parsing. Until a
 * load has filled the faces they return zeros, and text takes no room.
 */
#include "platform/gl/font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace platform::gl {

namespace {
constexpr float kBakeSize = 48.0f;
// Basic Latin from the space, Latin-1 Supplement and Latin Extended-A: the
// characters a typed team name may hold.
constexpr int kFirst = 32, kCount = 0x180 - kFirst;

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {})
              : std::vector<unsigned char>{};
}
}  // namespace

bool Font::load(const std::string& regularFile, const std::string& boldFile) {
    std::vector<unsigned char> files[2] = {readFile(regularFile), readFile(boldFile)};
    if (files[0].empty()) {
        std::fprintf(stderr, "gridiron: cannot read the font %s; text is not drawn\n", regularFile.c_str());
        return false;
    }
    // The bold slot is always filled, so bold text has glyphs to look up even without its own
    // file.
    if (files[1].empty()) files[1] = files[0];

    std::vector<unsigned char> atlas(static_cast<std::size_t>(atlasSize_) * atlasSize_);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, atlas.data(), atlasSize_, atlasSize_, 0, 1, nullptr)) return false;
    stbtt_PackSetOversampling(&pack, 2, 2);
    for (int f = 0; f < 2; ++f) {
        // The records start zeroed, so a character that finds no room keeps an empty box and a
        // zero advance.
        std::vector<stbtt_packedchar> chars(kCount);
        if (!stbtt_PackFontRange(&pack, files[f].data(), 0, kBakeSize, kFirst, kCount, chars.data()))
            std::fprintf(stderr, "gridiron: the font atlas is too small; some characters are not drawn\n");
        for (const stbtt_packedchar& pc : chars)
            faces_[f].push_back({float(pc.x0), float(pc.y0), float(pc.x1), float(pc.y1), pc.xoff, pc.yoff,
                                 pc.xoff2, pc.yoff2, pc.xadvance});
    }
    stbtt_PackEnd(&pack);
    // The texture keeps only the rows the glyphs took (about two thirds).
    float used = 0.0f;
    for (const auto& face : faces_)
        for (const Baked& b : face) used = std::max(used, b.y1);
    // Rounds up to a multiple of 4 strictly above the last used row, leaving at least one spare
    // row: 1337 gives 1340, and so does 1336. The width stays, so the upload simply reads the
    // first rows of the buffer.
    atlasHeight_ = std::min(atlasSize_, (static_cast<int>(std::ceil(used)) + 4) / 4 * 4);

    stbtt_fontinfo info;
    if (stbtt_InitFont(&info, files[0].data(), 0)) {
        int a, d, gap;
        stbtt_GetFontVMetrics(&info, &a, &d, &gap);
        // At a pixel height of 1, ascent minus descent is 1, so both can be multiplied by any text
        // size.
        float s = stbtt_ScaleForPixelHeight(&info, 1.0f);
        ascent_ = a * s;
        descent_ = d * s;
    }

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    uploadMipmapped(GL_R8, atlasSize_, atlasHeight_, 1, atlas.data());
    countFontAtlas(textureBytes(atlasSize_, atlasHeight_, 1, true));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

namespace {
int glyphIndex(std::uint32_t cp) {
    // Anything outside the baked range shares the question mark's record, index 63 - 32 = 31, so
    // the index stays within the face.
    if (cp < kFirst || cp >= kFirst + kCount) cp = '?';
    return int(cp) - kFirst;
}
}  // namespace

float Font::advance(std::uint32_t cp, bool bold, float px) const {
    const auto& face = faces_[bold ? 1 : 0];
    if (face.empty()) return 0.0f;
    return face[glyphIndex(cp)].xadvance * px / kBakeSize;
}

GlyphQuad Font::glyph(std::uint32_t cp, bool bold, float px) const {
    const auto& face = faces_[bold ? 1 : 0];
    if (face.empty()) return {};
    const Baked& b = face[glyphIndex(cp)];
    // V divides by the trimmed height, not the packing square's, because the texture holds only
    // those rows.
    const float s = px / kBakeSize, invW = 1.0f / float(atlasSize_), invH = 1.0f / float(atlasHeight_);
    // stb's offsets run y down from the baseline; ours run up.
    return {{b.xoff * s, -b.yoff2 * s},
            {b.xoff2 * s, -b.yoff * s},
            {b.x0 * invW, b.y0 * invH},
            {b.x1 * invW, b.y1 * invH}};
}

float Font::width(const std::string& s, bool bold, float px) const {
    float w = 0.0f;
    // nextCodepoint moves i past each character, so the loop has no step of its own; no kerning is
    // added.
    for (std::size_t i = 0; i < s.size();) w += advance(nextCodepoint(s, i), bold, px);
    return w;
}

}  // namespace platform::gl
