// Diagram building (world spots and paths fitted into the box) and the
// anti-aliased raster: every shape is drawn by coverage, the distance of each
// pixel centre from the shape, so edges stay smooth at any size.
#include "playcalling/diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "platform/detmath.h"
#include "playcalling/callPlans.h"
#include "playcalling/routeShapes.h"

namespace playcalling {

namespace {

// Diagrams of scrimmage calls are drawn from a line at midfield; everything
// is relative to it, so any L gives the same picture.
constexpr float kDrawLine = 50.0f;
// The two-point try's spot and the goal line it crosses.
constexpr float kTrySpot = 97.0f, kGoalLine = 100.0f;
// Sets the least width of a picture and decides which pass circles are shown.
constexpr float kFieldHalfWidth = 24.6f;

// --- Building ---------------------------------------------------------------

struct WorldStroke {
    // Field coordinates in yards; squeezing and scaling wait until fit().
    std::vector<Spot> points;
    Ink ink;
    DiagramStroke::End end;
    bool dashed;
};

struct World {
    float line = kDrawLine;
    // Where the depth is drawn at full scale (the line on scrimmage downs;
    // kicks spread over half the field and centre on their players).
    float focus = kDrawLine;
    bool showLine = true;
    std::vector<std::pair<Spot, Ink>> players;
    std::vector<WorldStroke> strokes;
    struct Ring {
        Spot at;
        Ink ink;
        char letter = 0;
    };
    std::vector<Ring> rings;
};

// Points far outside the field are kept out of the measuring, since a single one would shrink
// everything else in the picture.
bool drawable(Spot s) { return std::abs(s.x) < 60.0f && std::abs(s.z) < 200.0f; }

void addPath(World& w, const Path& p) {
    using End = DiagramStroke::End;
    const Spot from = p.points.front();
    auto stroke = [&](std::vector<Spot> pts, Ink ink, End end, bool dashed = false) {
        if (pts.size() >= 2) w.strokes.push_back({std::move(pts), ink, end, dashed});
    };
    switch (p.move) {
        case Move::Block:
            stroke(p.points, Ink::Block, End::Bar);
            break;
        case Move::Carry: {
            // The carrier is steered from the end of his path on; carry it on
            // in the same direction to just past the line, where he is aimed.
            std::vector<Spot> pts = p.points;
            const Spot last = pts.back(), prev = pts[pts.size() - 2];
            const float dx = last.x - prev.x, dz = last.z - prev.z;
            if (dz > 0.1f) {
                const float t = std::min((w.line + 3.0f - last.z) / dz, 12.0f / dmath::hypot(dx, dz));
                if (t > 0.0f) pts.push_back({last.x + dx * t, last.z + dz * t});
            } else if (std::abs(p.points.back().z - w.line) > 0.1f) {
                pts.push_back({last.x, w.line + 3.0f});
            }
            stroke(pts, Ink::Carry, End::Arrow);
            break;
        }
        case Move::Route:
            stroke(p.points, Ink::Route, End::Arrow);
            break;
        case Move::HandOff:
            stroke(p.points, Ink::Quarterback, End::None);
            break;
        case Move::DropBack:
            stroke(p.points, Ink::Quarterback, End::None, true);
            break;
        case Move::Motion:
            stroke({p.points[0], p.points[1]}, Ink::Quarterback, End::None, true);
            stroke(std::vector<Spot>(p.points.begin() + 1, p.points.end()), Ink::Block, End::Bar);
            break;
        case Move::Kick:
            stroke(p.points, Ink::Carry, End::Arrow);
            break;
        case Move::Rush:
            stroke(p.points, Ink::Rush, End::Arrow);
            break;
        case Move::Drop:
            stroke(p.points, Ink::Drop, End::Arrow);
            break;
        case Move::Man:
            w.rings.push_back({from, Ink::ManRing});
            break;
        case Move::User:
            w.rings.push_back({from, Ink::UserRing});
            break;
        case Move::Hold:
            break;
    }
}

// Adds eleven dots and, when names are given, what each man does. A null `names` is for formations
// and fronts, which place players without assigning them anything. `onTry` is passed on to
// assignmentPath.
void addUnit(World& w, Unit unit, const Spots& spots, const Names* names, Ink ink, bool onTry = false) {
    std::array<Path, kUnit> paths;
    for (std::size_t i = 0; i < kUnit; ++i) {
        w.players.push_back({spots[i], ink});
        // The paths are collected first and drawn after the loop, because the tail back's stroke
        // depends on the quarterback's move. Without names, LB2 gets his ring here, as there is no
        // assignment to supply it.
        if (names)
            paths[i] = assignmentPath(unit, i, (*names)[i], spots[i], w.line, onTry);
        else if (unit == Unit::Defense && i == LB2)
            w.rings.push_back({spots[i], Ink::UserRing});
    }
    if (!names) return;
    // The quarterback's hand-off makes the tail back's path the carrier's.
    if (unit == Unit::Offense && paths[QB].move == Move::HandOff && paths[TB].move == Move::Block)
        paths[TB].move = Move::Carry;
    for (const Path& p : paths) addPath(w, p);
}

// Dots only, for the side whose assignments are not part of the call.
void addPlayers(World& w, const Spots& spots, Ink ink) {
    for (const Spot& s : spots) w.players.push_back({s, ink});
}

// The box shows the middle of the field at full scale and squeezes what lies
// wide or deep, so the line and the backs stay big enough to tell apart on a
// phone while a wide receiver's go route still fits.
constexpr float kFullX = 6.0f, kFullZ = 8.0f, kSqueeze = 0.45f;

// Distances up to `full` are kept and the excess is scaled by kSqueeze, with the sign preserved.
// For full = 6, a receiver at x = -18 lands at -(6 + 12 * 0.45) = -11.4. The two parts meet at
// `full`, so there is no jump, and order along the axis is kept.
float squeezed(float d, float full) {
    const float a = std::abs(d);
    const float m = a <= full ? a : full + (a - full) * kSqueeze;
    return d < 0 ? -m : m;
}

// x is squeezed about the middle of the field, z about the focus.
Spot squeeze(Spot s, float focus) { return {squeezed(s.x, kFullX), focus + squeezed(s.z - focus, kFullZ)}; }

// Straight runs are cut into short pieces before squeezing, so a route bends
// where the scale changes and passes through the same squeezed points (the
// pass circles) it passes through on the field.
std::vector<Spot> subdivide(const std::vector<Spot>& pts) {
    std::vector<Spot> out{pts.front()};
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const Spot a = pts[i - 1], b = pts[i];
        const int n = std::max(1, static_cast<int>(dmath::ceil(dmath::hypot(b.x - a.x, b.z - a.z))));
        for (int k = 1; k <= n; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(n);
            out.push_back({a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t});
        }
    }
    return out;
}

Diagram fit(const World& w) {
    Diagram d;
    float zMin = 1e9f, zMax = -1e9f, xMax = squeezed(kFieldHalfWidth, kFullX) - 1.0f;
    auto take = [&](Spot s) {
        if (!drawable(s)) return;
        const Spot q = squeeze(s, w.focus);
        zMin = std::min(zMin, q.z);
        zMax = std::max(zMax, q.z);
        xMax = std::max(xMax, std::abs(q.x));
    };
    if (w.showLine) take({0, w.line});
    for (const auto& p : w.players) take(p.first);
    for (const auto& s : w.strokes)
        for (Spot p : s.points) take(p);
    for (const auto& r : w.rings) take(r.at);

    constexpr float kMargin = 2.0f;
    float width = 2.0f * (xMax + kMargin);
    float height = (zMax - zMin) + 2.0f * kMargin;
    width = std::max(width, height * d.aspect);
    height = width / d.aspect;
    const float zMid = 0.5f * (zMin + zMax);
    auto at = [&](Spot s) {
        const Spot q = squeeze(s, w.focus);
        return glm::vec2(0.5f + q.x / width, 0.5f + (q.z - zMid) / height);
    };

    d.yardsPerUnit = width;
    d.lineY = w.showLine ? at({0, w.line}).y : -1.0f;
    for (int k = -20; k <= 20; ++k)
        if (k != 0) d.yardLines.push_back(at({0, w.line + 5.0f * static_cast<float>(k)}).y);
    for (const auto& s : w.strokes) {
        DiagramStroke out{{}, s.ink, s.end, s.dashed};
        std::vector<Spot> kept;
        for (Spot p : s.points)
            if (drawable(p)) kept.push_back(p);
        if (kept.size() < 2) continue;
        for (Spot p : subdivide(kept)) out.points.push_back(at(p));
        d.strokes.push_back(std::move(out));
    }
    for (const auto& p : w.players) d.players.push_back({at(p.first), p.second});
    for (const auto& r : w.rings)
        if (drawable(r.at)) d.rings.push_back({at(r.at), r.ink, r.letter});
    return d;
}

// A play that brings its own lineup is drawn from it; the others use the formation whose window
// lists them, or the first formation if that name is not found.
Spots playSpots(const PlayRow& row, float L) {
    if (row.lineup != Lineup::AsChosen) return offenseSpots(lineupBacks(row.lineup), L);
    const FormationRow* f = formationNamed(row.window);
    return offenseSpots(f ? f->backs : formations()[0].backs, L);
}

}  // namespace

Diagram formationDiagram(const FormationRow& row) {
    World w;
    // Null names: a formation only places the men.
    addUnit(w, Unit::Offense, offenseSpots(row.backs, w.line), nullptr, Ink::Offense);
    return fit(w);
}

Diagram playDiagram(const PlayRow& row) {
    World w;
    const Spots spots = playSpots(row, w.line);
    addUnit(w, Unit::Offense, spots, &row.names, Ink::Offense);
    if (row.pass) {
        const auto circles = circleSpots(spots, row.circles);
        // WR1, WR2 and WR3 are thrown to by X, Y and Z, in that order.
        static constexpr char kLetters[] = {'X', 'Y', 'Z'};
        for (std::size_t i = 0; i < circles.size(); ++i)
            if (std::abs(circles[i].x) <= kFieldHalfWidth)
                w.rings.push_back({circles[i], Ink::Target, kLetters[i]});
    }
    return fit(w);
}

Diagram frontDiagram(const FrontRow& row) {
    World w;
    addUnit(w, Unit::Defense, fromLine(row.spots, w.line), nullptr, Ink::Defense);
    return fit(w);
}

Diagram coverageDiagram(const CoverageRow& row, const FrontRow& with) {
    World w;
    Spots spots = fromLine(with.spots, w.line);
    const BackSpots backs = fromLine(row.backs, w.line);  // los = L - 1, as after a front
    // SS, FS, DB1 and DB2 are consecutive positions, so SS + i covers them in the coverage row's
    // order (SS + 2 is DB1). This has to come before addUnit, as the paths start from the final
    // spots.
    for (std::size_t i = 0; i < backs.size(); ++i) spots[SS + i] = backs[i];
    addUnit(w, Unit::Defense, spots, &row.names, Ink::Defense);
    return fit(w);
}

Diagram specialTeamsDiagram(const SpecialTeamsRow& row) {
    const KickSpots& k = kickSpots();
    World w;
    switch (row.kind) {
        case KickCall::Return:
            // The return team only: its blocks and lanes are the call; the
            // kicking team stands far up the field at the same spots every time.
            w.line = 65.0f;
            w.focus = 25.0f;
            w.showLine = false;
            addUnit(w, Unit::Offense, k.userReturn, &row.user, Ink::Offense);
            break;
        case KickCall::Punt:
        case KickCall::KickOff:
        case KickCall::Onside: {
            w.line = w.focus = 35.0f;
            const bool onside = row.kind == KickCall::Onside;
            addUnit(w, Unit::Defense, onside ? k.userOnside : k.userKickOff, &row.user, Ink::Defense);
            Spots receivers = onside ? k.computerHandsTeam : k.computerReturn;
            if (row.returnerLeft) receivers[TB].x = -15.0f;
            addPlayers(w, receivers, Ink::Offense);
            break;
        }
        case KickCall::FieldGoal:
        case KickCall::ExtraPoint:
            addUnit(w, Unit::Offense, fromLine(k.userExtraPoint, w.line), &row.user, Ink::Offense, true);
            addPlayers(w, fromLine(k.computerExtraPointRush, w.line), Ink::Defense);
            break;
        case KickCall::Block:
            addUnit(w, Unit::Defense, fromLine(k.userBlock, w.line), &row.user, Ink::Defense, true);
            addPlayers(w, fromLine(k.computerExtraPoint, w.line), Ink::Offense);
            break;
        case KickCall::Conversion: {
            // The try from the 3 in the formation every down opens with: the
            // goal line ahead, the ball carried across it. The formation and
            // play are called on the pages that follow.
            w.line = w.focus = kTrySpot;
            const Spots spots = offenseSpots(formations()[0].backs, w.line);
            addUnit(w, Unit::Offense, spots, nullptr, Ink::Offense);
            using End = DiagramStroke::End;
            w.strokes.push_back({{{-kFieldHalfWidth, kGoalLine}, {kFieldHalfWidth, kGoalLine}},
                                 Ink::Block,
                                 End::None,
                                 false});
            w.strokes.push_back(
                {{spots[QB], {spots[QB].x, kGoalLine + 3.0f}}, Ink::Carry, End::Arrow, false});
            break;
        }
    }
    return fit(w);
}

// --- Raster ---------------------------------------------------------------------

namespace {

struct Rgb {
    float r, g, b;
};

Rgb inkColor(Ink ink) {
    switch (ink) {
        case Ink::Offense:
            return {0.96f, 0.96f, 0.96f};
        case Ink::Defense:
            return {1.00f, 0.50f, 0.16f};
        case Ink::Route:
            return {1.00f, 0.86f, 0.10f};
        case Ink::Carry:
            return {0.10f, 0.88f, 1.00f};
        case Ink::Block:
            return {0.78f, 0.80f, 0.78f};
        case Ink::Rush:
            return {1.00f, 0.26f, 0.26f};
        case Ink::Drop:
            return {0.50f, 0.72f, 1.00f};
        case Ink::Quarterback:
            return {0.96f, 0.96f, 0.96f};
        case Ink::Target:
            return {1.00f, 0.86f, 0.10f};
        case Ink::UserRing:  // the ring the steered linebacker wears on the field
            return {1.00f, 0.25f, 0.88f};
        case Ink::ManRing:
            return {0.50f, 0.72f, 1.00f};
    }
    return {1, 1, 1};
}

class Canvas {
public:
    // Pixels are stored row by row from the top, so (x, y) is at y * w_ + x.
    Canvas(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h), fill) {}

    // Coverage callback: alpha (0..1) for the pixel centre (x, y).
    template <class Coverage>
    void paint(float x0, float y0, float x1, float y1, Rgb c, Coverage cover) {
        const int ix0 = std::max(0, static_cast<int>(dmath::floor(x0))),
                  iy0 = std::max(0, static_cast<int>(dmath::floor(y0)));
        const int ix1 = std::min(w_ - 1, static_cast<int>(dmath::ceil(x1))),
                  iy1 = std::min(h_ - 1, static_cast<int>(dmath::ceil(y1)));
        for (int y = iy0; y <= iy1; ++y)
            for (int x = ix0; x <= ix1; ++x) {
                const float a = std::clamp(cover(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
                if (a <= 0.0f) continue;
                Rgb& d = px_[static_cast<std::size_t>(y * w_ + x)];
                d = {d.r + (c.r - d.r) * a, d.g + (c.g - d.g) * a, d.b + (c.b - d.b) * a};
            }
    }

    // The edge fades over one pixel: with r = 3, a pixel centre at distance 2.5 gets full ink, at
    // 3 half, at 3.5 none.
    void disc(glm::vec2 c, float r, Rgb color) {
        paint(c.x - r - 1, c.y - r - 1, c.x + r + 1, c.y + r + 1, color,
              [&](float x, float y) { return r + 0.5f - length(x - c.x, y - c.y); });
    }

    // The band is centred on r, with half of `width` on either side.
    void ring(glm::vec2 c, float r, float width, Rgb color) {
        const float o = r + width;
        paint(c.x - o - 1, c.y - o - 1, c.x + o + 1, c.y + o + 1, color,
              [&](float x, float y) { return width * 0.5f + 0.5f - std::abs(length(x - c.x, y - c.y) - r); });
    }

    // A polyline of round-capped segments. Each segment writes its coverage
    // into a mask (keeping the larger value) and the mask is blended once, so
    // joints are not shaded twice; dashed lines skip every other dash.
    void polyline(const std::vector<glm::vec2>& pts, float width, Rgb color, float dash = 0.0f) {
        if (mask_.empty()) mask_.assign(px_.size(), 0.0f);
        const float half = width * 0.5f + 0.5f, pad = half + 1.0f;
        int ux0 = w_, uy0 = h_, ux1 = -1, uy1 = -1;
        float walked = 0.0f;
        for (std::size_t i = 1; i < pts.size(); ++i) {
            const glm::vec2 a = pts[i - 1], b = pts[i], ab = b - a;
            const float len2 = ab.x * ab.x + ab.y * ab.y, len = dmath::sqrt(len2);
            const int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x) - pad));
            const int y0 = std::max(0, static_cast<int>(std::min(a.y, b.y) - pad));
            const int x1 = std::min(w_ - 1, static_cast<int>(std::max(a.x, b.x) + pad));
            const int y1 = std::min(h_ - 1, static_cast<int>(std::max(a.y, b.y) + pad));
            ux0 = std::min(ux0, x0), uy0 = std::min(uy0, y0), ux1 = std::max(ux1, x1),
            uy1 = std::max(uy1, y1);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const float fx = x + 0.5f - a.x, fy = y + 0.5f - a.y;
                    const float t = len2 > 0 ? std::clamp((fx * ab.x + fy * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
                    const float dx = fx - t * ab.x, dy = fy - t * ab.y;
                    const float d2 = dx * dx + dy * dy;
                    if (d2 >= half * half) continue;
                    if (dash > 0.0f && dmath::fmod(walked + t * len, 2.0f * dash) > dash) continue;
                    float& m = mask_[static_cast<std::size_t>(y * w_ + x)];
                    m = std::max(m, std::min(1.0f, half - dmath::sqrt(d2)));
                }
            walked += len;
        }
        for (int y = uy0; y <= uy1; ++y)
            for (int x = ux0; x <= ux1; ++x) {
                float& m = mask_[static_cast<std::size_t>(y * w_ + x)];
                if (m <= 0.0f) continue;
                Rgb& d = px_[static_cast<std::size_t>(y * w_ + x)];
                d = {d.r + (color.r - d.r) * m, d.g + (color.g - d.g) * m, d.b + (color.b - d.b) * m};
                m = 0.0f;
            }
    }

    // Ink depends on the distance to the nearest edge, counted positive inside, so an edge itself
    // gets half ink. The corners must be distinct, because each edge's length is a divisor.
    void triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, Rgb color) {
        const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
        const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // The sign of the area tells which way round the corners run; multiplying by it makes
        // inside positive for either order.
        const float s = area < 0 ? -1.0f : 1.0f;
        auto edge = [s](glm::vec2 p, glm::vec2 q, float x, float y) {
            const glm::vec2 e = q - p;
            return s * (e.x * (y - p.y) - e.y * (x - p.x)) / length(e.x, e.y);
        };
        paint(x0 - 1, y0 - 1, x1 + 1, y1 + 1, color, [&](float x, float y) {
            return 0.5f + std::min({edge(a, b, x, y), edge(b, c, x, y), edge(c, a, x, y)});
        });
    }

    std::vector<unsigned char> rgba() const {
        std::vector<unsigned char> out(px_.size() * 4);
        for (std::size_t i = 0; i < px_.size(); ++i) {
            out[4 * i] = byte(px_[i].r);
            out[4 * i + 1] = byte(px_[i].g);
            out[4 * i + 2] = byte(px_[i].b);
            out[4 * i + 3] = 255;
        }
        return out;
    }

private:
    static unsigned char byte(float v) {
        return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    static float length(float x, float y) { return dmath::sqrt(x * x + y * y); }

    int w_, h_;
    std::vector<Rgb> px_;
    std::vector<float> mask_;
};

}  // namespace

namespace {

// The pass controls' letters as strokes in a unit box (y down), drawn beside
// their target rings.
struct letterShape {
    char letter;
    std::vector<std::vector<glm::vec2>> strokes;
};
// clang-format off
const letterShape kLetterShapes[] = {
    {'X', {{{0, 0}, {1, 1}}, {{1, 0}, {0, 1}}}},
    {'Y', {{{0, 0}, {0.5f, 0.5f}, {1, 0}}, {{0.5f, 0.5f}, {0.5f, 1}}}},
    {'Z', {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}},
};
// clang-format on

void drawLetter(Canvas& cv, char letter, glm::vec2 topLeft, float size, float pen, Rgb color, Rgb outline) {
    for (const letterShape& l : kLetterShapes) {
        if (l.letter != letter) continue;
        for (bool back : {true, false})
            for (const auto& stroke : l.strokes) {
                std::vector<glm::vec2> pts;
                for (glm::vec2 p : stroke) pts.push_back(topLeft + p * size);
                cv.polyline(pts, back ? pen + 2.0f : pen, back ? outline : color);
            }
    }
}

std::vector<unsigned char> drawDiagram(const Diagram& d, int width, int height) {
    const Rgb field{0.11f, 0.37f, 0.17f}, stripe{0.15f, 0.43f, 0.21f}, line{0.92f, 0.92f, 0.92f},
        outline{0.05f, 0.10f, 0.06f};
    Canvas cv(width, height, field);
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    auto px = [&](glm::vec2 p) { return glm::vec2(p.x * W, (1.0f - p.y) * H); };

    for (float y : d.yardLines)
        if (y > 0.0f && y < 1.0f) cv.polyline({px({0, y}), px({1, y})}, std::max(1.0f, H / 160), stripe);
    cv.polyline({px({0, d.lineY}), px({1, d.lineY})}, std::max(2.0f, H / 80), line);

    const float pxPerYard = W / d.yardsPerUnit;
    const float stroke = std::max(2.5f, H / 38);
    for (const DiagramStroke& s : d.strokes) {
        std::vector<glm::vec2> pts;
        for (glm::vec2 p : s.points) pts.push_back(px(p));
        const Rgb c = inkColor(s.ink);
        // Blocks are short and close together: a thinner pen keeps them apart.
        const float pen = s.ink == Ink::Block ? std::max(2.0f, stroke * 0.6f) : stroke;
        const float head = pen * 3.0f;
        // The direction at the tip, taken over a head's length of the path
        // (the path comes in short pieces).
        const glm::vec2 tip = pts.back();
        std::size_t back = pts.size() - 2;
        while (back > 0 && dmath::hypot(tip.x - pts[back].x, tip.y - pts[back].y) < head) --back;
        glm::vec2 dir = tip - pts[back];
        const float len = dmath::hypot(dir.x, dir.y);
        if (len < 0.5f) continue;
        dir /= len;
        const glm::vec2 side(-dir.y, dir.x);
        if (s.end == DiagramStroke::End::Arrow) {
            // Stop the shaft inside the head so the tip stays sharp.
            const float h = std::min(head, len);
            const glm::vec2 cut = tip - dir * h * 0.6f;
            while (pts.size() > 2 &&
                   dmath::hypot(pts[pts.size() - 2].x - tip.x, pts[pts.size() - 2].y - tip.y) < h * 0.6f)
                pts.pop_back();
            pts.back() = cut;
            cv.polyline(pts, pen, c, s.dashed ? pen * 1.6f : 0.0f);
            cv.triangle(tip, tip - dir * h + side * h * 0.6f, tip - dir * h - side * h * 0.6f, c);
        } else {
            cv.polyline(pts, pen, c, s.dashed ? pen * 1.6f : 0.0f);
            if (s.end == DiagramStroke::End::Bar)
                cv.polyline({tip + side * pen * 1.5f, tip - side * pen * 1.5f}, pen, c);
        }
    }

    // Players 1.5 yards apart (the line) must stay separate dots.
    const float dot = std::clamp(0.7f * pxPerYard, 3.0f, H / 24);
    for (const DiagramDot& r : d.rings)
        if (r.ink == Ink::Target) cv.ring(px(r.at), dot * 1.5f, stroke * 0.8f, inkColor(r.ink));
    for (const DiagramDot& p : d.players) {
        cv.disc(px(p.at), dot + 1.5f, outline);
        cv.disc(px(p.at), dot, inkColor(p.ink));
    }
    for (const DiagramDot& r : d.rings)
        if (r.ink != Ink::Target) cv.ring(px(r.at), dot + stroke * 0.9f, stroke * 0.7f, inkColor(r.ink));
    // Each target's letter level with its ring, on the side away from the
    // nearest other target (targets stand in pairs on one side of the ball);
    // a letter that would leave the box goes to the other side.
    const float letter = std::max(7.0f, H / 9);
    const float gap = dot * 1.5f + stroke;
    for (const DiagramDot& r : d.rings) {
        if (!r.letter) continue;
        const glm::vec2 c = px(r.at);
        float nearest = 1e9f, side = c.x < W * 0.5f ? -1.0f : 1.0f;
        for (const DiagramDot& o : d.rings) {
            if (!o.letter || &o == &r) continue;
            const float dx = px(o.at).x - c.x;
            if (std::abs(dx) < nearest) {
                nearest = std::abs(dx);
                side = dx > 0.0f ? -1.0f : 1.0f;
            }
        }
        float x = side > 0.0f ? c.x + gap : c.x - gap - letter;
        if (x < 1.0f || x + letter > W - 1.0f) x = side > 0.0f ? c.x - gap - letter : c.x + gap;
        glm::vec2 at(std::clamp(x, 1.0f, W - letter - 1.0f),
                     std::clamp(c.y - letter * 0.5f, 1.0f, H - letter - 1.0f));
        drawLetter(cv, r.letter, at, letter, std::max(1.5f, stroke * 0.7f), inkColor(r.ink), outline);
    }

    return cv.rgba();
}

}  // namespace

platform::TextureRef renderDiagram(const Diagram& d, int width, int height, std::string path) {
    return renderDiagram(std::make_shared<const Diagram>(d), width, height, std::move(path));
}

platform::TextureRef renderDiagram(std::shared_ptr<const Diagram> d, int width, int height,
                                   std::string path) {
    auto tex = std::make_shared<platform::Texture>();
    tex->path = std::move(path);
    tex->width = width;
    tex->height = height;
    // Drawn when first shown: a page that is never looked at costs nothing.
    tex->makePixels = [d = std::move(d), width, height](platform::Texture& t) {
        t.rgba = drawDiagram(*d, width, height);
    };
    return tex;
}

}  // namespace playcalling
