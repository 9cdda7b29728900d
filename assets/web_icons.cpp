// The installed app's icons: a football on a patch of striped turf, on the
// page's dark blue. Everything that matters sits inside the middle 80%, so a
// launcher may cut the icon to a circle or a rounded square.
#include <cmath>
#include <string>

#include "assets/generators.h"

namespace gen {

namespace {

const Color kNight = Color::rgb(11, 20, 36);
const Color kTurf = Color::rgb(58, 128, 48);
const Color kTurfLight = Color::rgb(70, 146, 58);
const Color kChalk = Color::rgb(246, 246, 240);
const Color kLeather = Color::rgb(132, 68, 34);
const Color kLeatherDark = Color::rgb(86, 42, 20);

void icon(Output& out, int size) {
    const float s = float(size);
    Image img(size, size, kNight);
    // Turf with mowing bands and two yard lines.
    const float inset = s * 0.14f;
    img.shadeAll([&](float x, float y) {
        float d = sdRoundBox(x, y, inset, inset, s - inset, s - inset, s * 0.1f);
        bool light = int(std::floor((y - inset) / (s * 0.12f))) % 2 == 0;
        return (light ? kTurfLight : kTurf).withAlpha(cover(d));
    });
    for (float f : {0.3f, 0.7f})
        img.fillRect(inset, s * f - s * 0.012f, s - inset, s * f + s * 0.012f, kChalk);
    // The ball, tilted, with its laces and stripes.
    const float cx = s * 0.5f, cy = s * 0.5f, rx = s * 0.3f, ry = s * 0.18f;
    const float a = -0.6f, ca = std::cos(a), sa = std::sin(a);
    auto local = [&](float x, float y, float& u, float& v) {
        u = (x - cx) * ca + (y - cy) * sa;
        v = -(x - cx) * sa + (y - cy) * ca;
    };
    img.shadeAll([&](float x, float y) {
        float u, v;
        local(x, y, u, v);
        float d = sdEllipse(u, v, 0, 0, rx, ry);
        float shade = 1.1f - 0.35f * clamp01((v + ry) / (2 * ry));
        Color c = kLeather.scaled(shade);
        if (std::fabs(std::fabs(u) - rx * 0.62f) < s * 0.016f) c = kChalk;  // stripes near the tips
        if (d > -s * 0.012f) c = kLeatherDark;                              // seam line
        return c.withAlpha(cover(d));
    });
    auto along = [&](float u, float v, float& x, float& y) {
        x = cx + u * ca - v * sa;
        y = cy + u * sa + v * ca;
    };
    float x0, y0, x1, y1;
    along(-rx * 0.38f, 0, x0, y0);
    along(rx * 0.38f, 0, x1, y1);
    img.segment(x0, y0, x1, y1, s * 0.022f, kChalk);
    for (int i = -3; i <= 3; ++i) {
        along(rx * 0.11f * i, -ry * 0.22f, x0, y0);
        along(rx * 0.11f * i, ry * 0.22f, x1, y1);
        img.segment(x0, y0, x1, y1, s * 0.02f, kChalk);
    }
    out.png("icon-" + std::to_string(size), img, true);
}

}  // namespace

void drawWebIcons(Output& out) {
    // The page's own tab icon is small: it is fetched with the first load.
    icon(out, 48);
    icon(out, 192);
    icon(out, 512);
}

}  // namespace gen
