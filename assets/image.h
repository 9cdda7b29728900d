// Drawing for the asset generator: float RGBA images, anti-aliased shapes
// from signed distances, coverage masks, hashed noise and PNG output.
// Coordinates are pixels with (0, 0) the top-left corner of the first pixel;
// pixel (x, y) has its centre at (x + 0.5, y + 0.5).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    static Color rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color scaled(float k) const { return {r * k, g * k, b * k, a}; }
    // Mix towards another colour by t (0 keeps this one).
    Color mix(const Color& o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};

// A single-channel coverage image (text, glyphs), values 0..1.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<float> v;
    Mask() = default;
    Mask(int w, int h) : width(w), height(h), v(static_cast<std::size_t>(w) * h, 0.0f) {}
    float at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
        return v[static_cast<std::size_t>(y) * width + x];
    }
    float& ref(int x, int y) { return v[static_cast<std::size_t>(y) * width + x]; }
    float sample(float x, float y) const;  // bilinear, x/y in pixel units
    // Grown by radius pixels in every direction (an outline of that width).
    Mask dilated(float radius) const;
    // Padded by pad pixels on each side.
    Mask padded(int pad) const;
};

class Image {
public:
    Image(int w, int h, Color fill = {0, 0, 0, 0});
    int width() const { return w_; }
    int height() const { return h_; }
    Color& at(int x, int y) { return px_[static_cast<std::size_t>(y) * w_ + x]; }
    const Color& at(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x]; }

    // Composite colour c over pixel (x, y) with extra coverage k (0..1).
    void blend(int x, int y, const Color& c, float k = 1.0f);

    // Shade every pixel of a box: f(px, py) gives the colour whose alpha is
    // composited at pixel centre (px, py). The box is clipped to the image.
    template <class F>
    void shade(int x0, int y0, int x1, int y1, F f) {
        if (x0 < 0) x0 = 0;
        if (y0 < 0) y0 = 0;
        if (x1 > w_) x1 = w_;
        if (y1 > h_) y1 = h_;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) blend(x, y, f(x + 0.5f, y + 0.5f));
    }
    template <class F>
    void shadeAll(F f) {
        shade(0, 0, w_, h_, f);
    }

    void fillRect(float x0, float y0, float x1, float y1, const Color& c);
    void fillCircle(float cx, float cy, float radius, const Color& c);
    void ring(float cx, float cy, float radius, float thickness, const Color& c);
    void roundRect(float x0, float y0, float x1, float y1, float radius, const Color& c);
    void segment(float ax, float ay, float bx, float by, float thickness, const Color& c);

    // Draw a mask with its centre at (cx, cy), turned by angle radians
    // (clockwise on screen) and scaled by scale.
    void drawMask(const Mask& m, float cx, float cy, const Color& c, float angle = 0.0f, float scale = 1.0f);

    // Write as PNG (RGBA, or RGB when opaque is set). Creates parent folders.
    bool writePng(const std::string& file, bool opaque = false) const;
    // The pixels as a PNG file would give them back: 8-bit RGBA, rows top to
    // bottom, alpha 255 everywhere when opaque is set.
    std::vector<unsigned char> rgba(bool opaque = false) const;

private:
    int w_, h_;
    std::vector<Color> px_;
};

// Signed distances (negative inside), in pixels.
float sdCircle(float px, float py, float cx, float cy, float r);
float sdBox(float px, float py, float x0, float y0, float x1, float y1);
float sdRoundBox(float px, float py, float x0, float y0, float x1, float y1, float r);
float sdSegment(float px, float py, float ax, float ay, float bx, float by);
float sdEllipse(float px, float py, float cx, float cy, float rx, float ry);  // approximate
// Coverage of a pixel by a shape at signed distance d (one-pixel ramp).
float cover(float d);
float clamp01(float v);
float smoothstep(float e0, float e1, float x);

// Deterministic noise: a hash of integer lattice points and its smooth
// interpolation; same inputs, same value on every machine.
float hashNoise(int x, int y, std::uint32_t seed);
float valueNoise(float x, float y, std::uint32_t seed);
// The same on a lattice that repeats every period cells (tileable art).
float valueNoise(float x, float y, int period, std::uint32_t seed);

// A deterministic random stream for the sound synthesiser.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {}
    std::uint32_t next();
    float uniform() { return (next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float signedUnit() { return uniform() * 2.0f - 1.0f; }            // [-1, 1)

private:
    std::uint32_t s_;
};

}  // namespace gen
