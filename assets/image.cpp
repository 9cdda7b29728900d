/*
 * Rasterises shapes, noise and glyph masks in software and turns the result into PNG files or raw
 * bytes. The sd functions measure distance to an outline, negative inside; cover() turns that
 * distance into alpha, and the Image shapes hand shade() a colour carrying it for each pixel. A
 * Mask holds coverage alone and gets its colour in drawMask(). Colours stay as floats with
 * straight alpha until quantised() rounds them, and writePng() and rgba() both go through it, so
 * file and memory output agree.
 */
#include "assets/image.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#define STB_IMAGE_WRITE_IMPLEMENTATION
// A private copy: the game program, which links these generators in the
// browser build, has its own.
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace gen {

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// e0 and e1 must differ, or this divides by zero. Passing e0 > e1 is valid and gives a falling
// ramp.
float smoothstep(float e0, float e1, float x) {
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

// Needs d in pixels: the edge is one pixel wide, with d = -0.5 giving 1, d = 0 giving 0.5 and d =
// 0.5 giving 0.
float cover(float d) { return clamp01(0.5f - d); }

float sdCircle(float px, float py, float cx, float cy, float r) { return std::hypot(px - cx, py - cy) - r; }

float sdBox(float px, float py, float x0, float y0, float x1, float y1) {
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    float hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
    float dx = std::fabs(px - cx) - hx, dy = std::fabs(py - cy) - hy;
    float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
    // Outside, the first term is the distance to the nearest side or corner; inside, it is 0 and
    // the second gives the depth. For a box 0..10 by 0..4, point (13, 8) has dx = 3, dy = 4 and
    // yields 5, while (5, 1) has dx = -5, dy = -1 and yields -1.
    return std::hypot(ox, oy) + std::min(std::max(dx, dy), 0.0f);
}

// Shrinks the box by r and grows it back, which rounds the corners yet keeps the outer size. Keep
// r within half the shorter side, or the inner box turns inside out.
float sdRoundBox(float px, float py, float x0, float y0, float x1, float y1, float r) {
    return sdBox(px, py, x0 + r, y0 + r, x1 - r, y1 - r) - r;
}

float sdSegment(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay;
    float wx = px - ax, wy = py - ay;
    float len2 = vx * vx + vy * vy;
    // Clamping t gives the segment round ends; a zero-length one counts as a point.
    float t = len2 > 0.0f ? clamp01((wx * vx + wy * vy) / len2) : 0.0f;
    return std::hypot(wx - vx * t, wy - vy * t);
}

float sdEllipse(float px, float py, float cx, float cy, float rx, float ry) {
    // Distance scaled by the gradient: close enough for one-pixel edges.
    float x = (px - cx) / rx, y = (py - cy) / ry;
    float k = std::sqrt(x * x + y * y);
    float gx = x / rx, gy = y / ry;
    float g = std::sqrt(gx * gx + gy * gy);
    // The gradient vanishes at the centre, so the division below needs this guard.
    if (g <= 1e-6f) return -std::min(rx, ry);
    // For a circle (rx = ry) this reduces to the exact distance.
    return (k - 1.0f) * k / g;
}

// --- Noise -------------------------------------------------------------------

float hashNoise(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates hash the same on every
    // platform.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the result stays below 1; more bits could round up to it.
    return (h & 0xFFFFFF) / 16777216.0f;
}

float valueNoise(float x, float y, std::uint32_t seed) { return valueNoise(x, y, 0, seed); }

float valueNoise(float x, float y, int period, std::uint32_t seed) {
    // The remainder of a negative number is negative in C++, hence the second step: with period 8,
    // -1 becomes -1 + 8 = 7.
    auto wrap = [period](int i) { return period > 0 ? ((i % period) + period) % period : i; };
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    // Easing flattens the slope at lattice points, which hides creases between cells.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = hashNoise(wrap(ix), wrap(iy), seed), b = hashNoise(wrap(ix + 1), wrap(iy), seed);
    float c = hashNoise(wrap(ix), wrap(iy + 1), seed), d = hashNoise(wrap(ix + 1), wrap(iy + 1), seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// A state of zero would stay zero forever, so s_ must start non-zero.
std::uint32_t Rng::next() {
    // xorshift32: tiny and the same everywhere.
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}

// --- Masks -------------------------------------------------------------------

float Mask::sample(float x, float y) const {
    // Texel centres lie at half coordinates: sampling (0.5, 0.5) returns exactly texel (0, 0).
    x -= 0.5f;
    y -= 0.5f;
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

Mask Mask::padded(int pad) const {
    Mask out(width + 2 * pad, height + 2 * pad);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.ref(x + pad, y + pad) = at(x, y);
    return out;
}

// The result is larger by ceil(radius) on every side but keeps its centre, so drawing it and the
// original at the same point lines them up.
Mask Mask::dilated(float radius) const {
    int r = static_cast<int>(std::ceil(radius));
    Mask src = padded(r);
    Mask out(src.width, src.height);
    // Disc offsets with a soft rim so the outline stays anti-aliased.
    struct Tap {
        int dx, dy;
        float w;
    };
    std::vector<Tap> taps;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // With radius 5, offsets up to 4.5 away weigh 1, (3, 4) at distance 5 weighs 0.5, and
            // those from 5.5 on are dropped.
            float w = clamp01(radius + 0.5f - std::hypot(float(dx), float(dy)));
            if (w > 0.0f) taps.push_back({dx, dy, w});
        }
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Taking the maximum, not a sum, keeps overlapping taps from exceeding the source's
            // own coverage.
            float best = 0.0f;
            for (const Tap& t : taps) {
                float tapped = src.at(x + t.dx, y + t.dy) * t.w;
                if (tapped > best) best = tapped;
            }
            out.ref(x, y) = best;
        }
    return out;
}

// --- Image -------------------------------------------------------------------

Image::Image(int w, int h, Color fill) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, fill) {}

// Source-over for straight alpha. Half-opaque white on an empty pixel stays pure white at alpha
// 0.5, because dividing by outA removes the weighting.
void Image::blend(int x, int y, const Color& c, float k) {
    float a = clamp01(c.a * k);
    if (a <= 0.0f) return;
    Color& d = at(x, y);
    float outA = a + d.a * (1.0f - a);
    if (outA <= 0.0f) return;
    d.r = (c.r * a + d.r * d.a * (1.0f - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1.0f - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1.0f - a)) / outA;
    d.a = outA;
}

void Image::fillRect(float x0, float y0, float x1, float y1, const Color& c) {
    shade(int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, int(std::ceil(x1)) + 1, int(std::ceil(y1)) + 1,
          [&](float px, float py) {
              // Exact area coverage keeps thin lines at their true width.
              float cx = clamp01(std::min(px + 0.5f, x1) - std::max(px - 0.5f, x0));
              float cy = clamp01(std::min(py + 0.5f, y1) - std::max(py - 0.5f, y0));
              return c.withAlpha(c.a * cx * cy);
          });
}

void Image::fillCircle(float cx, float cy, float radius, const Color& c) {
    shade(int(cx - radius) - 2, int(cy - radius) - 2, int(cx + radius) + 2, int(cy + radius) + 2,
          [&](float px, float py) { return c.withAlpha(c.a * cover(sdCircle(px, py, cx, cy, radius))); });
}

// radius runs to the middle of the band: 96 with thickness 16 paints from 88 to 104.
void Image::ring(float cx, float cy, float radius, float thickness, const Color& c) {
    float h = thickness * 0.5f;
    shade(int(cx - radius - h) - 2, int(cy - radius - h) - 2, int(cx + radius + h) + 2,
          int(cy + radius + h) + 2, [&](float px, float py) {
              float d = std::fabs(sdCircle(px, py, cx, cy, radius)) - h;
              return c.withAlpha(c.a * cover(d));
          });
}

void Image::roundRect(float x0, float y0, float x1, float y1, float radius, const Color& c) {
    shade(int(x0) - 1, int(y0) - 1, int(x1) + 2, int(y1) + 2, [&](float px, float py) {
        return c.withAlpha(c.a * cover(sdRoundBox(px, py, x0, y0, x1, y1, radius)));
    });
}

void Image::segment(float ax, float ay, float bx, float by, float thickness, const Color& c) {
    float h = thickness * 0.5f;
    shade(int(std::min(ax, bx) - h) - 2, int(std::min(ay, by) - h) - 2, int(std::max(ax, bx) + h) + 2,
          int(std::max(ay, by) + h) + 2, [&](float px, float py) {
              return c.withAlpha(c.a * cover(sdSegment(px, py, ax, ay, bx, by) - h));
          });
}

void Image::drawMask(const Mask& m, float cx, float cy, const Color& c, float angle, float scale) {
    float cs = std::cos(angle), sn = std::sin(angle);
    float hw = m.width * 0.5f * scale, hh = m.height * 0.5f * scale;
    // Half the diagonal bounds the mask at any angle.
    float ext = std::hypot(hw, hh) + 2.0f;
    shade(int(cx - ext), int(cy - ext), int(cx + ext) + 1, int(cy + ext) + 1, [&](float px, float py) {
        // Back into the mask's frame: undo the turn, then the scale.
        float dx = px - cx, dy = py - cy;
        // With row 0 at the top, a positive angle turns the mask clockwise: a quarter turn points
        // its top to the right. scale must not be zero.
        float mx = (dx * cs + dy * sn) / scale + m.width * 0.5f;
        float my = (-dx * sn + dy * cs) / scale + m.height * 0.5f;
        return c.withAlpha(c.a * m.sample(mx, my));
    });
}

namespace {
std::vector<unsigned char> quantised(const std::vector<Color>& px, int channels) {
    std::vector<unsigned char> bytes(px.size() * channels);
    // Clamping comes first because shading can push a channel past 1, which would not fit a byte.
    auto q = [](float v) { return static_cast<unsigned char>(std::lround(clamp01(v) * 255.0f)); };
    for (std::size_t i = 0; i < px.size(); ++i) {
        const Color& c = px[i];
        unsigned char* o = &bytes[i * channels];
        o[0] = q(c.r);
        o[1] = q(c.g);
        o[2] = q(c.b);
        if (channels == 4) o[3] = q(c.a);
    }
    return bytes;
}
}  // namespace

bool Image::writePng(const std::string& file, bool opaque) const {
    // The error is ignored here; if the folder is really unusable, the write below fails and
    // returns false.
    std::error_code ec;  // another thread may be making the same folder
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    int n = opaque ? 3 : 4;
    std::vector<unsigned char> bytes = quantised(px_, n);
    return stbi_write_png(file.c_str(), w_, h_, n, bytes.data(), w_ * n) != 0;
}

std::vector<unsigned char> Image::rgba(bool opaque) const {
    std::vector<unsigned char> bytes = quantised(px_, 4);
    // An opaque PNG drops alpha without blending, so alpha is set to 255 here and the colours are
    // left as they are.
    if (opaque)
        for (std::size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
    return bytes;
}

}  // namespace gen
