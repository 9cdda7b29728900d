// The field texture: the ground of the stadium seen from above, one texel
// per 1/15 yard, laid out as asset_paths.h describes.
#include <cmath>
#include <string>

#include "assets/asset_paths.h"
#include "assets/generators.h"

namespace gen {

namespace {

using namespace assets;

constexpr float kPpy = kFieldPixelsPerYard;
constexpr float kPi = 3.14159265f;

float px(float x) { return (x - kFieldMinX) * kPpy; }
float pz(float z) { return (z - kFieldMinZ) * kPpy; }

// Line widths, in yards. Real lines are thinner; these stay visible from
// the camera twenty yards up without shimmering.
constexpr float kYardLine = 0.2f;
constexpr float kGoalLine = 0.3f;
constexpr float kEndLine = 0.3f;
constexpr float kShortMark = 0.14f;
constexpr float kHashLength = 0.67f;
constexpr float kNumberHeight = 2.0f;
constexpr float kNumberTopFromSideline = 9.0f;
constexpr float kTryLine = 3.0f;  // the try is snapped from the 3

const Color kGrassLight = Color::rgb(66, 138, 52);
const Color kGrassDark = Color::rgb(56, 122, 45);
const Color kEndzoneGrass = Color::rgb(48, 108, 40);
const Color kChalk = Color::rgb(246, 246, 240);

// Across the field (x) at field z, between the sidelines.
void lineAcross(Image& img, float z, float width, float x0 = -kSidelineX, float x1 = kSidelineX) {
    img.fillRect(px(x0), pz(z - width * 0.5f), px(x1), pz(z + width * 0.5f), kChalk);
}

void grass(Image& img) {
    img.shadeAll([](float x, float y) {
        float z = kFieldMinZ + y / kPpy;
        Color base = (z < 0.0f || z > 100.0f)
                         ? kEndzoneGrass
                         : ((static_cast<int>(std::floor(z / 5.0f)) % 2 == 0) ? kGrassLight : kGrassDark);
        // Patches a couple of yards wide, and a fine grain. Smooth noise, not
        // per-texel: it looks the same from the camera and packs far smaller.
        float patch = valueNoise(x / (2.5f * kPpy), y / (2.5f * kPpy), 11) - 0.5f;
        float grain = valueNoise(x / 6.0f, y / 6.0f, 12) - 0.5f;
        return base.scaled(1.0f + patch * 0.10f + grain * 0.05f);
    });
}

void triangle(Image& img, float tipX, float tipY, float dirX, float dirY, float length, float halfBase) {
    // Half-plane distances of a triangle pointing along (dirX, dirY).
    float bx = tipX - dirX * length, by = tipY - dirY * length;
    float nx = -dirY, ny = dirX;
    float ax1 = bx + nx * halfBase, ay1 = by + ny * halfBase;
    float ax2 = bx - nx * halfBase, ay2 = by - ny * halfBase;
    float ext = length + halfBase + 2;
    img.shade(int(tipX - ext), int(tipY - ext), int(tipX + ext), int(tipY + ext), [&](float x, float y) {
        auto edge = [&](float x0, float y0, float x1, float y1) {
            float ex = x1 - x0, ey = y1 - y0;
            float len = std::hypot(ex, ey);
            return ((x - x0) * ey - (y - y0) * ex) / len;
        };
        // Counter-clockwise order gives negative inside for every edge.
        float d = std::fmax(edge(tipX, tipY, ax1, ay1),
                            std::fmax(edge(ax1, ay1, ax2, ay2), edge(ax2, ay2, tipX, tipY)));
        float d2 = std::fmax(-edge(tipX, tipY, ax1, ay1),
                             std::fmax(-edge(ax1, ay1, ax2, ay2), -edge(ax2, ay2, tipX, tipY)));
        return kChalk.withAlpha(cover(std::fmin(d, d2)));
    });
}

void numbers(Image& img, const Font& font) {
    float h = kNumberHeight * kPpy;
    for (int z = 10; z <= 90; z += 10) {
        int shown = z <= 50 ? z : 100 - z;
        Mask m = font.render(std::to_string(shown), h);
        for (int side : {-1, 1}) {
            // Tops point to the nearer sideline.
            float centreX = side * (kSidelineX - kNumberTopFromSideline - kNumberHeight * 0.5f);
            float angle = side * kPi * 0.5f;
            img.drawMask(m, px(centreX), pz(float(z)), kChalk, angle);
            if (shown == 50) continue;
            // The arrow beside the number points to the nearer goal line.
            float dir = z < 50 ? -1.0f : 1.0f;
            float halfLen = m.width * 0.5f / kPpy;
            float tipZ = z + dir * (halfLen + 1.2f);
            triangle(img, px(centreX + side * 0.45f), pz(tipZ), 0.0f, dir, 0.8f * kPpy, 0.4f * kPpy);
        }
    }
}

}  // namespace

void drawField(Output& out) {
    if (!out.wants(kFieldTexture)) return;
    Image img(kFieldWidthPx, kFieldLengthPx);
    grass(img);

    // Sideline borders and end lines.
    img.fillRect(px(kFieldMinX), 0, px(-kSidelineX), float(kFieldLengthPx), kChalk);
    img.fillRect(px(kSidelineX), 0, px(kFieldMaxX), float(kFieldLengthPx), kChalk);
    img.fillRect(0, pz(kFieldMinZ), float(kFieldWidthPx), pz(kFieldMinZ + kEndLine), kChalk);
    img.fillRect(0, pz(kFieldMaxZ - kEndLine), float(kFieldWidthPx), pz(kFieldMaxZ), kChalk);

    for (int z = 0; z <= 100; z += 5) lineAcross(img, float(z), (z == 0 || z == 100) ? kGoalLine : kYardLine);

    // One-yard marks: the hashes and the short marks inside each sideline.
    for (int z = 1; z < 100; ++z) {
        if (z % 5 == 0) continue;
        for (int side : {-1, 1}) {
            float hashIn = side * kHashX, hashOut = side * (kHashX + kHashLength);
            lineAcross(img, float(z), kShortMark, std::fmin(hashIn, hashOut), std::fmax(hashIn, hashOut));
            float edgeIn = side * (kSidelineX - 0.33f - kHashLength), edgeOut = side * (kSidelineX - 0.33f);
            lineAcross(img, float(z), kShortMark, std::fmin(edgeIn, edgeOut), std::fmax(edgeIn, edgeOut));
        }
    }
    lineAcross(img, kTryLine, kShortMark, -0.5f, 0.5f);
    lineAcross(img, 100.0f - kTryLine, kShortMark, -0.5f, 0.5f);

    numbers(img, out.bold);
    out.png(kFieldTexture, img, true);
}

}  // namespace gen
