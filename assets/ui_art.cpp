// Controls, panels, the ground circles, the slider and the small objects:
// the ball, the crowd and the shadow blob.
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/asset_paths.h"
#include "assets/generators.h"

namespace gen {

namespace {

using namespace assets;

const Color kWhite = Color::rgb(255, 255, 255);
const Color kInk = Color::rgb(12, 16, 28);
// The buttons' blue, top to bottom.
const Color kButtonTop = Color::rgb(58, 120, 220);
const Color kButtonBottom = Color::rgb(22, 60, 150);

void button(Output& out) {
    if (!out.wants(kButton)) return;
    Image img(256, 96);
    img.shadeAll([&](float x, float y) {
        float d = sdRoundBox(x, y, 2, 2, 254, 94, 22);
        Color c = kButtonTop.mix(kButtonBottom, clamp01((y - 4) / 88.0f));
        if (d > -4.0f) c = Color::rgb(210, 225, 255);  // rim
        return c.withAlpha(cover(d));
    });
    // Gloss on the upper half.
    img.shadeAll([&](float x, float y) {
        float d = sdRoundBox(x, y, 8, 7, 248, 46, 16);
        return kWhite.withAlpha(0.22f * cover(d) * (1.0f - clamp01((y - 7) / 40.0f)));
    });
    out.png(kButton, img);
}

void buttonRound(Output& out) {
    if (!out.wants(kButtonRound)) return;
    Image round(128, 128);
    round.shadeAll([&](float x, float y) {
        float d = sdCircle(x, y, 64, 64, 61);
        Color c = kButtonTop.mix(kButtonBottom, clamp01((y - 6) / 116.0f));
        if (d > -5.0f) c = Color::rgb(210, 225, 255);
        return c.withAlpha(0.92f * cover(d));
    });
    round.shadeAll([&](float x, float y) {
        float g = cover(sdEllipse(x, y, 64, 40, 40, 22));
        return kWhite.withAlpha(0.2f * g);
    });
    out.png(kButtonRound, round);
}

void panel(Output& out) {
    if (!out.wants(kPanel)) return;
    Image img(256, 256);
    img.shadeAll([&](float x, float y) {
        float d = sdRoundBox(x, y, 2, 2, 254, 254, 32);
        Color c = Color::rgb(16, 24, 44, 0.88f).mix(Color::rgb(8, 12, 24, 0.92f), y / 256.0f);
        if (d > -4.0f) c = Color::rgb(120, 160, 230);
        return c.withAlpha(c.a * cover(d));
    });
    out.png(kPanel, img);
}

// The game's name as the main menu's art: gold capitals lit from above, a
// dark outline that reads over the stadium, a soft shadow below and right,
// and a stitched lace under the word, as on a ball.
void title(Output& out) {
    if (!out.wants(kTitle)) return;
    const int w = 1024, h = 256;
    Image img(w, h);
    Mask word = out.bold.fit("GRIDIRON", 900, 150);
    if (word.width == 0) {
        out.png(kTitle, img);
        return;
    }
    const float outlineR = 6.0f;
    Mask outline = word.dilated(outlineR);
    const float cx = w * 0.5f, cy = 108.0f;
    // Top-left corners of the word and of its outline (padded by the radius).
    const float wx = cx - word.width * 0.5f, wy = cy - word.height * 0.5f;
    const float ox = wx - std::ceil(outlineR), oy = wy - std::ceil(outlineR);
    img.shadeAll([&](float x, float y) {
        return kInk.withAlpha(0.5f * outline.sample(x - ox - 7.0f, y - oy - 9.0f));
    });
    img.shadeAll([&](float x, float y) { return kInk.withAlpha(outline.sample(x - ox, y - oy)); });
    const Color goldTop = Color::rgb(255, 236, 150), goldMid = Color::rgb(250, 196, 40),
                goldLow = Color::rgb(200, 110, 20);
    img.shadeAll([&](float x, float y) {
        const float k = word.sample(x - wx, y - wy);
        const float t = clamp01((y - wy) / float(word.height));
        Color c = t < 0.5f ? goldTop.mix(goldMid, t * 2.0f) : goldMid.mix(goldLow, (t - 0.5f) * 2.0f);
        // A bright band across the upper third, the stadium lights on it.
        if (t > 0.18f && t < 0.3f) c = c.mix(kWhite, 0.35f);
        return c.withAlpha(k);
    });
    // The lace: a white bar with stitches across it, centred under the word.
    const float laceY = wy + word.height + 30.0f, half = word.width * 0.32f;
    img.shadeAll([&](float x, float y) {
        float d = sdRoundBox(x, y, cx - half - 4, laceY - 9, cx + half + 4, laceY + 9, 9);
        return kInk.withAlpha(cover(d));
    });
    img.shadeAll([&](float x, float y) {
        float d = sdRoundBox(x, y, cx - half, laceY - 4, cx + half, laceY + 4, 4);
        return kWhite.withAlpha(cover(d));
    });
    const int stitches = 9;
    for (int i = 0; i < stitches; ++i) {
        const float sx = cx - half + (i + 0.5f) * (2.0f * half / stitches);
        img.roundRect(sx - 7.0f, laceY - 17.0f, sx + 7.0f, laceY + 17.0f, 5.0f, kInk);
        img.roundRect(sx - 4.0f, laceY - 14.0f, sx + 4.0f, laceY + 14.0f, 3.0f, kWhite);
    }
    out.png(kTitle, img);
}

void circles(Output& out) {
    auto groundRing = [&](std::string_view path, const Color& c, bool arrow) {
        if (!out.wants(path)) return;
        Image img(256, 256);
        img.ring(128, 128, 96, 22, kInk.withAlpha(0.35f));  // a soft dark edge reads on grass
        img.ring(128, 128, 96, 16, c);
        img.fillCircle(128, 128, 84, c.withAlpha(0.18f));
        if (arrow) {
            // An arrowhead outside the ring at the top: the way it faces.
            img.shade(96, 0, 160, 24, [&](float x, float y) {
                float d = std::fmax(std::fabs(x - 128) * 0.85f - (y - 1), y - 21);
                return c.withAlpha(cover(d));
            });
        }
        out.png(path, img);
    };
    groundRing(kCircleTarget, Color::rgb(255, 214, 40), false);
    groundRing(kCircleCarrier, Color::rgb(60, 170, 255), false);
    // Magenta: no other mark on the field or in the diagrams has it.
    groundRing(kCircleDefense, Color::rgb(255, 64, 224), true);

    // Colour-safe shapes, told apart without their colours: the pass targets
    // a ring of dashes, the steered player's a double ring.
    auto shapedRing = [&](std::string_view path, const Color& c, bool dashed) {
        if (!out.wants(path)) return;
        Image img(256, 256);
        img.fillCircle(128, 128, 80, c.withAlpha(0.18f));
        img.shadeAll([&](float x, float y) {
            const float r = std::hypot(x - 128.0f, y - 128.0f);
            float band = dashed ? std::fabs(r - 96.0f) - 9.0f
                                : std::fmin(std::fabs(r - 104.0f) - 6.0f, std::fabs(r - 84.0f) - 6.0f);
            if (dashed) {
                // Twelve dashes, a little longer than their gaps.
                const float turn = (std::atan2(y - 128.0f, x - 128.0f) + 3.14159265f) / 6.2831853f * 12.0f;
                const float along =
                    (turn - std::floor(turn) - 0.3f) * r * 0.5236f;  // pixels from the dash's middle
                band = std::fmax(band, std::fabs(along) - 15.0f);
            }
            const float edge = cover(band - 3.0f), body = cover(band);
            return body > 0.0f ? c.withAlpha(body) : kInk.withAlpha(0.35f * edge);
        });
        out.png(path, img);
    };
    shapedRing(kCircleTargetSafe, Color::rgb(255, 214, 40), true);
    shapedRing(kCircleCarrierSafe, Color::rgb(60, 170, 255), false);
    // The line to gain as dashes across the field (white: the line's colour tints it).
    if (out.wants(kLineDashed)) {
        Image dashes(64, 8);
        dashes.shadeAll([&](float x, float) { return kWhite.withAlpha(x < 36.0f ? 1.0f : 0.0f); });
        out.png(kLineDashed, dashes);
    }

    if (out.wants(kJoystickRing)) {
        Image ring(256, 256);
        ring.fillCircle(128, 128, 120, kInk.withAlpha(0.25f));
        ring.ring(128, 128, 116, 6, kWhite.withAlpha(0.75f));
        out.png(kJoystickRing, ring);
    }

    if (!out.wants(kJoystickKnob)) return;
    Image knob(128, 128);
    knob.shadeAll([&](float x, float y) {
        float d = sdCircle(x, y, 64, 64, 58);
        Color c = Color::rgb(235, 240, 250).mix(Color::rgb(160, 172, 196), clamp01((y - 8) / 110.0f));
        return c.withAlpha(0.85f * cover(d));
    });
    out.png(kJoystickKnob, knob);
}

void glows(Output& out) {
    if (out.wants(kFlash)) {
        Image flash(64, 64);
        flash.shadeAll([&](float x, float y) {
            float r = std::hypot(x - 32, y - 32) / 31.0f;
            return kWhite.withAlpha(std::pow(clamp01(1.0f - r), 2.0f));
        });
        out.png(kFlash, flash);
    }

    if (!out.wants(kGlowball)) return;
    Image ball(64, 64);
    ball.shadeAll([&](float x, float y) {
        float r = std::hypot(x - 32, y - 32) / 31.0f;
        Color core = Color::rgb(255, 250, 200);
        Color halo = Color::rgb(255, 200, 40);
        float a = r < 0.45f ? 1.0f : std::pow(clamp01((1.0f - r) / 0.55f), 1.5f);
        return core.mix(halo, smoothstep(0.2f, 0.6f, r)).withAlpha(a);
    });
    out.png(kGlowball, ball);
}

void slider(Output& out) {
    if (out.wants(kSliderBar)) {
        Image bar(512, 64);
        const Color red = Color::rgb(220, 40, 30), yellow = Color::rgb(250, 210, 40),
                    green = Color::rgb(40, 200, 70);
        bar.shadeAll([&](float x, float y) {
            float d = sdRoundBox(x, y, 2, 8, 510, 56, 14);
            float t = std::fabs(x - 256) / 254.0f;  // 0 in the middle, 1 at the ends
            Color c = t < 0.5f ? green.mix(yellow, smoothstep(0.1f, 0.5f, t))
                               : yellow.mix(red, smoothstep(0.5f, 0.9f, t));
            if (d > -3.0f) c = kWhite;
            return c.withAlpha(cover(d));
        });
        out.png(kSliderBar, bar);
    }

    if (!out.wants(kSliderMarker)) return;
    Image marker(32, 96);
    marker.roundRect(8, 2, 24, 94, 6, kInk.withAlpha(0.6f));
    marker.roundRect(10, 4, 22, 92, 5, kWhite);
    out.png(kSliderMarker, marker);
}

void football(Output& out) {
    if (!out.wants(kFootball)) return;
    const int w = 128, h = 64;
    Image img(w, h);
    img.shadeAll([&](float x, float y) {
        float v = y / h;
        float pebble = (hashNoise(int(x) & 127, int(y), 81) - 0.5f) * 0.12f;
        Color c = Color::rgb(128, 62, 26).scaled(1.0f + pebble);
        if ((v > 0.13f && v < 0.18f) || (v > 0.82f && v < 0.87f)) c = Color::rgb(240, 236, 226);
        return c;
    });
    // Laces on the top of the ball (u = 0.25).
    const float lx = w * 0.25f;
    img.segment(lx, h * 0.34f, lx, h * 0.66f, 2.5f, Color::rgb(235, 232, 224));
    for (int i = 0; i < 8; ++i) {
        float y = h * (0.36f + 0.04f * i);
        img.segment(lx - 6, y, lx + 6, y, 2.5f, Color::rgb(248, 246, 240));
    }
    out.png(kFootball, img, true);
}

void crowd(Output& out) {
    if (!out.wants(kCrowd)) return;
    const int w = 512, h = 128, cellW = 8, cellH = 12;
    Image img(w, h, Color::rgb(40, 42, 50));
    const std::array<Color, 10> shirts{Color::rgb(200, 30, 40),   Color::rgb(240, 240, 240),
                                       Color::rgb(30, 60, 160),   Color::rgb(250, 190, 30),
                                       Color::rgb(30, 30, 34),    Color::rgb(0, 110, 90),
                                       Color::rgb(120, 60, 160),  Color::rgb(230, 110, 30),
                                       Color::rgb(120, 130, 140), Color::rgb(60, 160, 220)};
    const std::array<Color, 3> skin{Color::rgb(236, 192, 160), Color::rgb(192, 134, 96),
                                    Color::rgb(112, 72, 48)};
    for (int row = 0; row < h / cellH; ++row) {
        // Each row is a step of the stand, a little darker further back.
        float y0 = row * float(cellH);
        img.fillRect(0, y0 + cellH - 2, float(w), y0 + cellH, Color::rgb(70, 72, 82));
        for (int col = 0; col < w / cellW; ++col) {
            if (hashNoise(col, row, 91) < 0.08f) continue;  // an empty seat
            float x = col * float(cellW) + cellW * 0.5f + (hashNoise(col, row, 92) - 0.5f) * 2.0f;
            const Color& shirt = shirts[int(hashNoise(col, row, 93) * shirts.size()) % shirts.size()];
            const Color& face = skin[int(hashNoise(col, row, 94) * skin.size()) % skin.size()];
            img.roundRect(x - 3.2f, y0 + 5.0f, x + 3.2f, y0 + cellH - 1.0f, 1.5f, shirt);
            img.fillCircle(x, y0 + 3.5f, 2.2f, face);
        }
    }
    out.png(kCrowd, img, true);
}

void cheerleader(Output& out) {
    if (!out.wants(kCheerleader)) return;
    Image img(128, 256);
    const Color skin = Color::rgb(214, 164, 128), hair = Color::rgb(92, 58, 30);
    const Color top = Color::rgb(245, 245, 245), skirt = Color::rgb(200, 30, 44);
    const Color pom = Color::rgb(250, 196, 40), shoe = Color::rgb(240, 240, 240);
    // Legs, skirt, top, arms up to the pom-poms, head with a ponytail.
    img.segment(54, 160, 50, 236, 9, skin);
    img.segment(74, 160, 78, 236, 9, skin);
    img.roundRect(42, 234, 58, 246, 4, shoe);
    img.roundRect(70, 234, 86, 246, 4, shoe);
    img.shade(30, 130, 98, 176, [&](float x, float y) {
        // A flared skirt: wider at the hem.
        float half = 16.0f + (y - 130.0f) * 0.55f;
        float d = std::fabs(x - 64.0f) - half;
        return skirt.withAlpha(y < 174.0f ? cover(d) : 0.0f);
    });
    img.roundRect(46, 76, 82, 134, 10, top);
    img.fillRect(46, 118, 82, 124, skirt);
    img.segment(48, 82, 26, 44, 7, skin);
    img.segment(80, 82, 102, 44, 7, skin);
    for (float cx : {24.0f, 104.0f})
        for (int i = 0; i < 14; ++i) {
            float a = i * 0.449f;
            img.segment(cx, 38, cx + std::cos(a) * 17, 38 + std::sin(a) * 17, 4,
                        pom.scaled(0.85f + 0.03f * (i % 5)));
        }
    img.fillCircle(64, 56, 17, skin);
    img.shade(44, 30, 84, 56, [&](float x, float y) {
        float d = sdEllipse(x, y, 64, 50, 18, 14);
        return hair.withAlpha(y < 50.0f ? cover(d) : 0.0f);
    });
    img.segment(80, 46, 92, 74, 6, hair);
    img.fillCircle(58, 58, 2, Color::rgb(40, 30, 30));
    img.fillCircle(70, 58, 2, Color::rgb(40, 30, 30));
    img.segment(58, 65, 70, 65, 2, Color::rgb(170, 60, 70));
    out.png(kCheerleader, img);
}

void shadow(Output& out) {
    if (!out.wants(kShadow)) return;
    Image img(128, 128);
    img.shadeAll([&](float x, float y) {
        float r = std::hypot(x - 64, y - 64) / 63.0f;
        return Color::rgb(0, 0, 0).withAlpha(0.55f * (1.0f - smoothstep(0.35f, 1.0f, r)));
    });
    out.png(kShadow, img);
}

// An arrowhead on a dark disc, so it reads over grass and over the crowd.
void pointers(Output& out) {
    const struct {
        std::string_view path;
        float dx, dy;  // the direction it points, image rows downward
    } kArrows[] = {{kPointerUp, 0, -1}, {kPointerDown, 0, 1}, {kPointerLeft, -1, 0}, {kPointerRight, 1, 0}};
    for (const auto& a : kArrows) {
        if (!out.wants(a.path)) continue;
        Image img(64, 64);
        img.shadeAll([&](float x, float y) {
            return Color::rgb(10, 14, 26, 0.75f).withAlpha(0.75f * cover(sdCircle(x, y, 32, 32, 30)));
        });
        // A triangle: tip 22 px ahead of the centre, base 14 px behind, 36 px wide.
        img.shadeAll([&](float x, float y) {
            float u = (x - 32) * a.dx + (y - 32) * a.dy;   // along the direction
            float v = -(x - 32) * a.dy + (y - 32) * a.dx;  // across it
            float back = -14.0f - u;
            float side = (std::fabs(v) - 18.0f * (22.0f - u) / 36.0f) * 0.9f;
            return kWhite.withAlpha(cover(std::max(back, side)));
        });
        out.png(a.path, img);
    }
}

}  // namespace

void drawUiArt(Output& out) {
    pointers(out);
    button(out);
    buttonRound(out);
    panel(out);
    title(out);
    circles(out);
    glows(out);
    slider(out);
    football(out);
    crowd(out);
    cheerleader(out);
    shadow(out);
}

}  // namespace gen
