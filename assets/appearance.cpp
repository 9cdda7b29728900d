// Jersey-number digits and the three skin tones.
#include <array>
#include <string>

#include "assets/asset_paths.h"
#include "assets/generators.h"

namespace gen {

namespace {

using namespace assets;

// Tones 1 to 3, light to dark.
Color skinColor(std::size_t i) {
    return Color::rgb(kSkinToneRgb[i][0], kSkinToneRgb[i][1], kSkinToneRgb[i][2]);
}
const std::array<Color, 3> kSkin{skinColor(0), skinColor(1), skinColor(2)};

void digits(Output& out) {
    for (int d = 0; d < 10; ++d) {
        if (!out.wants(kDigits[d])) continue;
        Image img(128, 128);
        Mask glyph = out.bold.fit(std::to_string(d), 92, 104);
        // A dark outline keeps a white number readable on any jersey.
        img.drawMask(glyph.dilated(5.0f), 64, 64, Color::rgb(20, 20, 24));
        img.drawMask(glyph, 64, 64, Color::rgb(250, 250, 250));
        out.png(kDigits[d], img);
    }
}

void skinTones(Output& out) {
    for (std::size_t i = 0; i < kSkin.size(); ++i) {
        if (!out.wants(kSkinTones[i])) continue;
        Image img(64, 64);
        img.shadeAll([&](float x, float y) {
            // Tileable: noise on a lattice that wraps every 8 cells.
            float n = valueNoise(x / 8.0f, y / 8.0f, 8, 61 + i);
            float fine = hashNoise(int(x) & 63, int(y) & 63, 71 + i) - 0.5f;
            return kSkin[i].scaled(0.96f + n * 0.06f + fine * 0.02f);
        });
        out.png(kSkinTones[i], img, true);
    }
}

}  // namespace

void drawAppearance(Output& out) {
    digits(out);
    skinTones(out);
}

}  // namespace gen
