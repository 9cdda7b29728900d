/*
 * Holds the fixed colour table of the teams and decides when two jerseys are too alike to tell
 * apart. A comparison passes each colour through seenWith for a kind of vision, converts it with
 * toLab and measures the gap with deltaE2000; leastDifference keeps the smallest gap over the four
 * visions. computerWearsAway applies that to two table rows and to the shared away jersey. Nothing
 * here changes after start-up, so the functions depend only on their arguments and these
 * constants.
 */
#include "assets/team_colors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gen {

namespace {

Color c(int r, int g, int b) { return Color::rgb(r, g, b); }

// Two teams that meet should never look alike from the camera: the jersey
// colours are spread over the wheel, and teams that share one differ in
// helmet, trim and pants.
// clang-format off
const std::array<TeamColors, 14> kTeamColors{{
    //  name          helmet            jersey            trim              pants             facemask
    {"Chiefs",      c(200, 16, 46),   c(200, 16, 46),   c(255, 184, 28),  c(245, 245, 245), c(245, 245, 245)},
    {"Raiders",     c(165, 172, 175), c(28, 28, 30),    c(165, 172, 175), c(165, 172, 175), c(28, 28, 30)},
    {"Browns",      c(255, 60, 0),    c(60, 36, 14),    c(255, 60, 0),    c(245, 245, 245), c(110, 80, 50)},
    {"Steelers",    c(22, 22, 22),    c(22, 22, 22),    c(255, 182, 18),  c(255, 182, 18),  c(22, 22, 22)},
    {"Bills",       c(245, 245, 245), c(0, 51, 141),    c(198, 12, 48),   c(245, 245, 245), c(0, 51, 141)},
    {"Ravens",      c(26, 25, 95),    c(66, 40, 140),   c(158, 124, 12),  c(26, 25, 30),    c(26, 25, 30)},
    {"Chargers",    c(245, 245, 245), c(0, 128, 198),   c(255, 194, 14),  c(245, 245, 245), c(0, 42, 94)},
    {"Eagles",      c(0, 76, 84),     c(0, 76, 84),     c(200, 205, 210), c(245, 245, 245), c(20, 20, 20)},
    {"Buccaneers",  c(61, 57, 53),    c(240, 240, 240), c(213, 10, 10),   c(61, 57, 53),    c(20, 20, 20)},
    {"Packers",     c(255, 184, 28),  c(32, 70, 52),    c(255, 184, 28),  c(255, 184, 28),  c(32, 70, 52)},
    {"Cardinals",   c(245, 245, 245), c(151, 35, 63),   c(20, 20, 20),    c(245, 245, 245), c(20, 20, 20)},
    {"Rams",        c(0, 53, 148),    c(0, 53, 148),    c(255, 209, 0),   c(255, 209, 0),   c(255, 209, 0)},
    {"Seahawks",    c(0, 34, 68),     c(0, 34, 68),     c(105, 190, 40),  c(165, 172, 175), c(165, 172, 175)},
    {"Saints",      c(211, 188, 141), c(20, 20, 20),    c(211, 188, 141), c(211, 188, 141), c(20, 20, 20)},
}};
// clang-format on

}  // namespace

// The match is exact, including case. The pointer refers into the constant table, so it stays
// valid while the program runs and must not be freed.
const TeamColors* findTeamColors(std::string_view name) {
    for (const TeamColors& t : kTeamColors)
        if (t.name == name) return &t;
    return nullptr;
}

}  // namespace gen

namespace gen {

namespace {

// clang-format off
// Rows of the 3 x 3 matrices, severity 1.0.
constexpr float kMachado[3][3][3] = {
    {{ 0.152286f,  1.052583f, -0.204868f}, { 0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}},
    {{ 0.367322f,  0.860646f, -0.227968f}, { 0.280085f, 0.672501f, 0.047413f}, {-0.011820f,  0.042940f, 0.968881f}},
    {{ 1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, { 0.004733f,  0.691367f, 0.303900f}},
};
// clang-format on

float toLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float toGamma(float c) {
    // The vision matrices have negative entries and some above 1, so a result can leave the range:
    // pure green under Protan gives a red of 1.05, which is cut to 1.
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// The hue formulas below are written in degrees while the standard trigonometric functions take
// radians.
double degrees(double radians) { return radians * 180.0 / 3.14159265358979; }
double radians(double degrees) { return degrees * 3.14159265358979 / 180.0; }

}  // namespace

const char* visionName(Vision v) {
    switch (v) {
        case Vision::Protan:
            return "protanopia";
        case Vision::Deutan:
            return "deuteranopia";
        case Vision::Tritan:
            return "tritanopia";
        case Vision::Normal:
            break;
    }
    // Reached for Normal and also for a value outside the enum, so a valid string is returned in
    // either case.
    return "normal";
}

Color seenWith(const Color& c, Vision v) {
    // Besides saving work, this guards the index below, which would be -1 for Normal.
    if (v == Vision::Normal) return c;
    // Protan, Deutan and Tritan are 1 to 3 in the enum and pick matrices 0 to 2, so the two orders
    // must stay in step. Each matrix row sums to about 1, which leaves white and greys practically
    // unchanged.
    const auto& m = kMachado[int(v) - 1];
    const float rgb[3] = {toLinear(c.r), toLinear(c.g), toLinear(c.b)};
    float out[3];
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2];
    return {toGamma(out[0]), toGamma(out[1]), toGamma(out[2]), c.a};
}

Lab toLab(const Color& c) {
    const float r = toLinear(c.r), g = toLinear(c.g), b = toLinear(c.b);
    // sRGB to XYZ, relative to the D65 white.
    const float x = (0.4124564f * r + 0.3575761f * g + 0.1804375f * b) / 0.95047f;
    const float y = 0.2126729f * r + 0.7151522f * g + 0.0721750f * b;
    const float z = (0.0193339f * r + 0.1191920f * g + 0.9503041f * b) / 1.08883f;
    auto f = [](float t) {
        // The cube root is infinitely steep at zero, so very dark values use a straight line
        // instead. Black gives 16/116, which makes L exactly 0 up to rounding.
        return t > 216.0f / 24389.0f ? std::cbrt(t) : (24389.0f / 27.0f * t + 16.0f) / 116.0f;
    };
    const float fx = f(x), fy = f(y), fz = f(z);
    return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

float deltaE2000(const Lab& x, const Lab& y) {
    const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Close to 0.5 for near-greys and close to 0 for strong colours, so the a axis is stretched by
    // up to half only where chroma is low.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * x.a, a2 = (1.0 + g) * y.a;
    const double cp1 = std::hypot(a1, double(x.b)), cp2 = std::hypot(a2, double(y.b));
    // Brings the angle from atan2 into 0 to 360. A grey has no hue and gets 0, which the mean hue
    // below relies on.
    auto hue = [](double b, double a) {
        if (a == 0.0 && b == 0.0) return 0.0;
        double h = degrees(std::atan2(b, a));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);
    const double dL = y.L - x.L, dC = cp2 - cp1;
    double dh = 0.0;
    // Takes the short way round the circle: hues 350 and 10 differ by -340, which becomes 20. With
    // a grey on either side the hue difference stays 0.
    if (cp1 * cp2 != 0.0) {
        dh = h2 - h1;
        if (dh > 180.0) dh -= 360.0;
        if (dh < -180.0) dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2.0));
    const double lMean = (x.L + y.L) / 2.0, cpMean = (cp1 + cp2) / 2.0;
    // If one colour is grey its hue is 0, so the plain sum is already the other colour's hue and
    // must not be halved.
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0.0) {
        // Hues more than 180 apart are averaged across the 0 mark: 350 and 10 sum to 360, and (360
        // - 360) / 2 gives 0, not 180.
        if (std::fabs(h1 - h2) <= 180.0)
            hMean /= 2.0;
        else
            hMean = h1 + h2 < 360.0 ? (hMean + 360.0) / 2.0 : (hMean - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(radians(hMean - 30.0)) + 0.24 * std::cos(radians(2.0 * hMean)) +
                     0.32 * std::cos(radians(3.0 * hMean + 6.0)) -
                     0.20 * std::cos(radians(4.0 * hMean - 63.0));
    // A bump centred on hue 275, in the blues. It feeds rt, which couples the chroma and hue terms
    // there and fades out for other hues.
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cpMean7 = std::pow(cpMean, 7.0);
    const double rc = 2.0 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7.0)));
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    // Lightness counts fully around L = 50 and less towards both ends: at a mean of 100 the
    // divisor is about 1.75.
    const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sc = 1.0 + 0.045 * cpMean, sh = 1.0 + 0.015 * cpMean * t;
    const double rt = -std::sin(radians(2.0 * dTheta)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    return float(std::sqrt(l * l + c * c + h * h + rt * c * h));
}

float leastDifference(const Color& x, const Color& y) {
    // Starts above any real difference, so the first vision always replaces it.
    float least = 1e9f;
    for (Vision v : kVisions)
        least = std::min(least, deltaE2000(toLab(seenWith(x, v)), toLab(seenWith(y, v))));
    return least;
}

TeamColors awayColors(const TeamColors& home) {
    // Copying the whole row keeps name, helmet and facemask; only jersey, pants and trim change.
    TeamColors away = home;
    away.jersey = kAwayJersey;
    away.pants = kAwayPants;
    // The home colour becomes the trim, so the team still shows.
    away.trim = home.jersey;
    return away;
}

bool computerWearsAway(std::string_view user, std::string_view computer) {
    const TeamColors* u = findTeamColors(user);
    const TeamColors* c = findTeamColors(computer);
    if (!u || !c) return false;
    const float home = leastDifference(u->jersey, c->jersey);
    // Both conditions are needed: a clash alone is no reason to change if the away jersey would be
    // no farther from the user's. With the Raiders against the Steelers, two near-black jerseys
    // fall well under 20 while the light one is far off, so the computer changes. The user's
    // jersey is taken as the home one throughout.
    return home < kTooClose && leastDifference(u->jersey, kAwayJersey) > home;
}

}  // namespace gen
