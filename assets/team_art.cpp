// Team art for every team of kTeams: the helmet picture of the menus and the
// bracket, both end-zone pictures, and the four uniform textures.
#include <cctype>
#include <cmath>
#include <string>

#include "assets/asset_paths.h"
#include "assets/generators.h"
#include "assets/team_colors.h"

namespace gen {

namespace {

using namespace assets;

// Slightly off pure white and black, so shading by scaled() still has room both ways: the shoe
// sole below multiplies kInk by 2.2.
const Color kWhite = Color::rgb(245, 245, 245);
const Color kInk = Color::rgb(18, 18, 20);

// Straight-line distance in RGB with alpha ignored. It is a quick measure for choosing contrasting
// art colours, separate from the perceptual difference that decides which uniform is worn.
float distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// The first colour that stands out from the background, else the best one.
Color standOut(const Color& bg, std::initializer_list<Color> choices) {
    // The list must not be empty, because its first entry is read before the loop.
    Color best = *choices.begin();
    for (const Color& c : choices) {
        // The order of the list is the order of preference: the first colour at 0.35 or more wins
        // even when a later one contrasts better. On the Chiefs' red jersey the gold trim is about
        // 0.70 away, so white and ink are not considered.
        if (distance(c, bg) >= 0.35f) return c;
        if (distance(c, bg) > distance(best, bg)) best = c;
    }
    return best;
}

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char can hold.
std::string upper(std::string_view s) {
    std::string u(s);
    for (char& ch : u) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return u;
}

// Cloth: a faint weave so flat colour reads as fabric.
Color cloth(const Color& c, float x, float y, std::uint32_t seed) {
    // The sign flips with the parity of x + y, so neighbouring texels differ by about 4% in
    // brightness, and slower noise varies the surface on top. Callers pass different seeds so that
    // the fabrics do not share a pattern.
    float weave =
        ((int(x) + int(y)) % 2 == 0 ? 0.02f : -0.02f) + (valueNoise(x / 6, y / 6, seed) - 0.5f) * 0.04f;
    return c.scaled(1.0f + weave);
}

// A badge: a disc in the trim colour with the team's initial.
void badge(Image& img, const TeamColors& t, const Font& font, float cx, float cy, float r,
           float squashX = 1.0f) {
    // The ring has to contrast with the disc, which is the trim itself. The Raiders' helmet equals
    // their trim, distance 0, so their ring falls through to kInk.
    Color ring = standOut(t.trim, {t.helmet, kInk, kWhite});
    // The shaded box reaches 3 pixels past the disc on each side, leaving room for the soft edge
    // that cover() gives.
    img.shade(int(cx - r * squashX) - 3, int(cy - r) - 3, int(cx + r * squashX) + 3, int(cy + r) + 3,
              [&](float x, float y) {
                  // The distance is negative inside the disc, so the ring is the outer 12% of r:
                  // about 4.3 pixels for r = 36.
                  float d = sdEllipse(x, y, cx, cy, r * squashX, r);
                  Color c = d > -r * 0.12f ? ring : t.trim;
                  return c.withAlpha(cover(d));
              });
    // Needs a non-empty team name. The letter is sized from r alone, so squashX narrows the disc
    // but not the initial.
    Mask letter = font.render(std::string(1, t.name[0]), r * 1.05f);
    Color ink = standOut(t.trim, {t.helmet, t.jersey, kInk, kWhite});
    img.drawMask(letter, cx, cy, ink, 0.0f, 1.0f);
}

// --- The helmet picture ------------------------------------------------------

void helmetSprite(Output& out, const TeamColors& t) {
    Image img(256, 256);
    const float cx = 118, cy = 128, rx = 102, ry = 94;
    // Signed distance to the helmet outline, negative inside. Taking the maximum intersects
    // shapes, and negating the rounded box first cuts it out instead. That box runs beyond the
    // 256-pixel picture, so only its left and top edges shape the face opening.
    auto shell = [&](float x, float y) {
        float d = sdEllipse(x, y, cx, cy, rx, ry);
        d = std::fmax(d, -sdRoundBox(x, y, 168, 126, 300, 300, 26));  // the face opening
        d = std::fmax(d, y - 206);                                    // the bottom rim
        return d;
    };
    // Outline, then the shell with light from the upper left.
    img.shadeAll([&](float x, float y) { return kInk.withAlpha(0.85f * cover(shell(x, y) - 3.0f)); });
    img.shadeAll([&](float x, float y) {
        float d = shell(x, y);
        // Brightness falls from 1.08 at the upper left towards 0.70 at the lower right, with the
        // vertical part weighing more than the horizontal.
        float light = 1.08f - 0.28f * clamp01((y - 60) / 150.0f) - 0.1f * clamp01((x - 60) / 180.0f);
        Color c = t.helmet.scaled(light);
        // The stripe follows the crown.
        float e = sdEllipse(x, y, cx, cy, rx, ry);
        // The stripe lies 7 to 20 pixels inside the full ellipse. Measuring from the ellipse and
        // not from shell() keeps it from bending round the face opening, and the x and y limits
        // end it before the opening and the lower back.
        if (e > -20 && e < -7 && y < cy + 10 && x < 175) c = t.trim;
        return c.withAlpha(cover(d));
    });
    // Gloss.
    img.shadeAll([&](float x, float y) {
        // An elliptical highlight centred on (82, 66) that fades linearly to nothing at its rim;
        // cover(shell) keeps it on the helmet.
        float g = 1.0f - clamp01(std::hypot((x - 82) / 52.0f, (y - 66) / 26.0f));
        return kWhite.withAlpha(0.35f * g * cover(shell(x, y)));
    });
    badge(img, t, out.bold, 104, 128, 36);
    // The ear hole, then the facemask.
    img.fillCircle(150, 168, 7, kInk.withAlpha(0.7f));
    // The cage: an outer bar curving round the face, a middle bar, and the
    // upright that joins them in front of the mouth.
    const float bar = 8.0f;
    const float cage[][2] = {{168, 124}, {214, 126}, {236, 140}, {242, 166},
                             {238, 192}, {222, 210}, {174, 212}};
    const float middle[][2] = {{170, 168}, {242, 168}};
    const float upright[][2] = {{208, 126}, {214, 168}, {210, 211}};
    // Draws an open line of n - 1 segments through n points. The counts passed below must match
    // the array lengths, since the pointer carries no size.
    auto polyline = [&](const float(*pts)[2], int n, float width, const Color& c) {
        for (int i = 0; i + 1 < n; ++i)
            img.segment(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], width, c);
    };
    // All bars are drawn once 11 pixels wide in dark ink, then again 8 pixels wide in the mask
    // colour. Finishing one bar at a time would lay the dark edge of a later bar across an earlier
    // one at the joints.
    for (float width : {bar + 3.0f, bar}) {
        Color c = width > bar ? kInk.withAlpha(0.6f) : t.mask;
        polyline(cage, 7, width, c);
        polyline(middle, 2, width, c);
        polyline(upright, 3, width, c);
    }
    out.png(teamPath(kHelmetSprite, t.name), img);
}

// --- End zones -------------------------------------------------------------------

// Where the franchise name sits in the 1024 x 208 picture (its centre line).
constexpr float kEndzoneNameY = 72.0f;

// Both versions share this code and the two text masks, which the caller renders once. The home
// picture uses the jersey as background; the visitors' one uses a colour that contrasts with it.
void endzone(Output& out, const TeamColors& t, const Mask& name, const Mask& outline, std::string_view prefix,
             bool home) {
    Image img(1024, 208);
    // For the Chiefs' visitors' picture the helmet equals the jersey and is passed over, so the
    // gold trim becomes the background, the letters take the red jersey colour, and outline and
    // border come out white.
    Color bg = home ? t.jersey : standOut(t.jersey, {t.helmet, t.trim, kWhite, kInk});
    Color letters = home ? standOut(bg, {t.trim, kWhite, kInk}) : standOut(bg, {t.jersey, t.trim, kInk});
    Color edge = standOut(letters, {kWhite, kInk});
    // The edge was chosen against the letters only, so it may vanish into the background. For the
    // Buccaneers at home white is about 0.03 from the jersey, and the outline turns to the trim
    // red.
    if (distance(edge, bg) < 0.2f) edge = t.trim;
    Color border = standOut(bg, {t.trim, kWhite, kInk});

    img.shadeAll([&](float x, float y) {
        // Smooth shading only: per-texel noise would make the file ten times bigger.
        float turf = (valueNoise(x / 40, y / 40, 22) - 0.5f) * 0.08f;
        return bg.scaled(1.0f + turf);
    });
    // An inner border and diagonal stripes at both ends.
    img.shadeAll([&](float x, float y) {
        float d = std::fabs(sdBox(x, y, 14, 14, 1010, 194)) - 3.0f;
        return border.withAlpha(cover(d));
    });
    img.shadeAll([&](float x, float y) {
        // Distance inward from the nearer end, which limits the stripes to x from 24 to 94 and
        // from 930 to 1000, clear of the border line.
        float endDist = std::fmin(x - 24, 1000 - x);
        if (endDist < 0 || endDist > 70 || y < 24 || y > 184) return border.withAlpha(0);
        // x + y is constant along a diagonal, so this repeats every 36 units across it; the next
        // line covers the middle 14 of them.
        float s = std::fmod(x + y + 1000.0f, 36.0f);
        float a = cover(std::fabs(s - 18.0f) - 7.0f);
        // The second cover() softens the rim of the striped block, using the distance to its
        // nearest side.
        return border.withAlpha(0.9f * a * cover(-std::fmin(endDist, std::fmin(y - 24, 184 - y))));
    });

    // The franchise name across the back of the end zone; the front, by the
    // goal line, is left clear for the user's own team name, which the match
    // writes over it.
    img.drawMask(outline, 512, kEndzoneNameY, edge);
    // The letters go on after the dilated outline, which leaves only its rim showing.
    img.drawMask(name, 512, kEndzoneNameY, letters);
    out.png(teamPath(prefix, t.name), img, true);
}

// --- Uniform textures --------------------------------------------------------------

void helmetTexture(Output& out, const TeamColors& t) {
    const int w = 256, h = 128;
    Image img(w, h);
    Color pin = standOut(t.trim, {kWhite, kInk, t.helmet});
    img.shadeAll([&](float x, float y) {
        float v = y / h;
        Color c = t.helmet.scaled(1.05f - 0.2f * v);
        // Distance to the nearer of the two stripe centres, u = 0.25 and 0.75. Within 7 texels is
        // trim, and the next 3 form the pin line; both stop at half height.
        float du = std::fmin(std::fabs(x - w * 0.25f), std::fabs(x - w * 0.75f));
        if (v < 0.5f) {
            if (du < 7)
                c = t.trim;
            else if (du < 10)
                c = pin;
        }
        return c;
    });
    // The badges centred on x = 0 and x = w each lose half outside the picture. The halves meet as
    // one badge where the texture wraps round.
    badge(img, t, out.bold, 0, h * 0.4f, 20, 0.8f);
    badge(img, t, out.bold, w, h * 0.4f, 20, 0.8f);
    badge(img, t, out.bold, w * 0.5f, h * 0.4f, 20, 0.8f);
    out.png(teamPath(kHelmetTexture, t.name), img, true);
}

// Serves home and away alike: the caller passes either the team's row or its awayColors() copy,
// with the matching path prefix.
void jerseyTexture(Output& out, const TeamColors& t, std::string_view prefix) {
    const int w = 256, h = 256;
    Image img(w, h);
    // The fallbacks matter for away kits. The Buccaneers' away trim is their near-white home
    // jersey, too close to the light body, and so is kWhite, so the stripes become kInk.
    Color stripe = standOut(t.jersey, {t.trim, kWhite, kInk});
    Color stripe2 = standOut(t.jersey, {kWhite, kInk});
    img.shadeAll([&](float x, float y) {
        float v = y / h;
        Color c = cloth(t.jersey, x, y, 31);
        // Half-open ranges let neighbouring bands meet without overlap: stripe from 0.08, stripe2
        // from 0.115, stripe again from 0.15 to 0.185.
        auto band = [&](float a, float b) { return v >= a && v < b; };
        if (band(0.0f, 0.03f) || band(0.08f, 0.115f) || band(0.15f, 0.185f) || band(0.915f, 0.95f))
            c = stripe;
        else if (band(0.115f, 0.15f))
            c = stripe2.mix(t.jersey, 0.3f);
        // Side piping down the sides (u = 0 and 0.5).
        float side = std::fmin(std::fmin(x, w - x), std::fabs(x - w * 0.5f));
        // Five texels wide at x = 128, and half of that at each edge so the two halves join at the
        // seam. It ends at v = 0.9, short of the hem band at 0.915.
        if (side < 2.5f && v > 0.2f && v < 0.9f) c = stripe;
        return c;
    });
    // A V-neck at the front.
    Color collar = stripe;
    // The two strokes start at x = 44 and x = 84 on the top edge and meet at (64, 26), so the
    // front is centred on u = 0.25.
    img.segment(w * 0.25f - 20, 0, w * 0.25f, 26, 6, collar);
    img.segment(w * 0.25f + 20, 0, w * 0.25f, 26, 6, collar);
    out.png(teamPath(prefix, t.name), img, true);
}

void legsTexture(Output& out, const TeamColors& t, std::string_view prefix) {
    const int w = 128, h = 128;
    Image img(w, h);
    Color stripe = standOut(t.jersey, {t.trim, kWhite, kInk});
    img.shadeAll([&](float x, float y) {
        float v = y / h;
        // From the bottom up: a shoe without weave, whose last 4% is a lighter sole, then a white
        // cloth band, then the jersey colour with two stripes. The early returns keep those
        // stripes off the lower parts.
        if (v >= 0.86f) {
            Color shoe = kInk.scaled(v > 0.96f ? 2.2f : 1.0f);
            return shoe;
        }
        if (v >= 0.78f) return cloth(kWhite, x, y, 41);
        Color c = cloth(t.jersey, x, y, 42);
        if ((v >= 0.15f && v < 0.22f) || (v >= 0.28f && v < 0.33f)) c = stripe;
        return c;
    });
    out.png(teamPath(prefix, t.name), img, true);
}

void pantsTexture(Output& out, const TeamColors& t, std::string_view prefix) {
    const int w = 128, h = 128;
    Image img(w, h);
    Color stripe = standOut(t.pants, {t.trim, t.jersey, kInk, kWhite});
    Color belt = standOut(t.pants, {t.jersey, kInk});
    img.shadeAll([&](float x, float y) {
        float v = y / h;
        Color c = cloth(t.pants, x, y, 51);
        if (v < 0.08f) c = belt;
        float side = std::fmin(std::fmin(x, w - x), std::fabs(x - w * 0.5f));
        // Starting below v = 0.08 leaves the belt unbroken where the side stripes meet it.
        if (side < 4.0f && v >= 0.08f) c = stripe;
        return c;
    });
    out.png(teamPath(prefix, t.name), img, true);
}

// The sideline strip: trim bands at both edges, the name spaced along it.
void sidelineTexture(Output& out, const TeamColors& t, const Mask& name) {
    const int w = 1024, h = 64;
    Image img(w, h);
    Color band = standOut(t.jersey, {t.trim, kWhite, kInk});
    img.shadeAll([&](float x, float y) {
        float v = y / h;
        if (v < 0.1f || v > 0.9f) return band;
        return cloth(t.jersey, x, y, 61);
    });
    Color ink = standOut(t.jersey, {kWhite, t.trim, kInk});
    // The centres fall near x = 171, 512 and 853. The mask may be up to 760 by 80, taller than
    // this strip, so it is drawn at 0.32, at most about 243 by 26.
    for (int i = 0; i < 3; ++i) img.drawMask(name, w * (i + 0.5f) / 3.0f, h * 0.5f, ink, 0.0f, 0.32f);
    out.png(teamPath(kSideline, t.name), img, true);
}

}  // namespace

void drawTeamArt(Output& out, std::string_view team) {
    const TeamColors* t = findTeamColors(team);
    if (!t) {
        out.fail("no colours for team " + std::string(team));
        return;
    }
    if (out.wants(teamPath(kHelmetSprite, t->name))) helmetSprite(out, *t);
    bool home = out.wants(teamPath(kEndzoneHome, t->name));
    bool visitors = out.wants(teamPath(kEndzoneVisitors, t->name));
    // Rendering and dilating the name is shared work, done once when at least one of the two end
    // zones is wanted.
    if (home || visitors) {
        Mask name = out.bold.fit(upper(t->name), 760, 80);
        Mask outline = name.dilated(6.0f);
        if (home) endzone(out, *t, name, outline, kEndzoneHome, true);
        if (visitors) endzone(out, *t, name, outline, kEndzoneVisitors, false);
    }
    if (out.wants(teamPath(kHelmetTexture, t->name))) helmetTexture(out, *t);
    if (out.wants(teamPath(kJerseyTexture, t->name))) jerseyTexture(out, *t, kJerseyTexture);
    if (out.wants(teamPath(kLegsTexture, t->name))) legsTexture(out, *t, kLegsTexture);
    if (out.wants(teamPath(kPantsTexture, t->name))) pantsTexture(out, *t, kPantsTexture);
    // The away row keeps the team's name, so home and away files differ only in their path prefix.
    const TeamColors away = awayColors(*t);
    if (out.wants(teamPath(kJerseyAwayTexture, t->name))) jerseyTexture(out, away, kJerseyAwayTexture);
    if (out.wants(teamPath(kLegsAwayTexture, t->name))) legsTexture(out, away, kLegsAwayTexture);
    if (out.wants(teamPath(kPantsAwayTexture, t->name))) pantsTexture(out, away, kPantsAwayTexture);
    if (out.wants(teamPath(kSideline, t->name))) {
        Mask name = out.bold.fit(upper(t->name), 760, 80);
        sidelineTexture(out, *t, name);
    }
}

}  // namespace gen
