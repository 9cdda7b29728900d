// The assignment paths of the user's offense (backs, receivers, line) and
// defense, as the position tables give them. A point is written relative to
// the player's spot (P), or with an absolute x and/or a z measured from the
// line of scrimmage; the names follow the tables' notation:
//   P(dx, dz)   (Px + dx, Pz + dz)
//   PL(dx, dz)  (Px + dx, L + dz)
//   A(x, dz)    (x, L + dz)
//   AO(x, dz)   (x, Pz + dz)
#include "playcalling/routeShapes.h"

#include <algorithm>
#include <cstdint>

namespace playcalling {

namespace {

enum class XRef : std::uint8_t { Own, Abs };
enum class ZRef : std::uint8_t { Own, Line };

struct Pt {
    float x;
    float z;
    XRef xr;
    ZRef zr;
};
constexpr Pt P(float dx, float dz) { return {dx, dz, XRef::Own, ZRef::Own}; }
constexpr Pt PL(float dx, float dz) { return {dx, dz, XRef::Own, ZRef::Line}; }
constexpr Pt A(float x, float dz) { return {x, dz, XRef::Abs, ZRef::Line}; }
constexpr Pt AO(float x, float dz) { return {x, dz, XRef::Abs, ZRef::Own}; }

using Mask = std::uint16_t;
constexpr Mask bit(std::size_t pos) { return static_cast<Mask>(1u << pos); }

struct ShapeRow {
    std::string_view name;
    Mask positions;
    Move move;
    std::array<Pt, 4> pts;
    std::uint8_t count;
};

template <class... Pts>
constexpr ShapeRow S(std::string_view name, Mask positions, Move move, Pts... pts) {
    return ShapeRow{name, positions, move, {pts...}, static_cast<std::uint8_t>(sizeof...(Pts))};
}

using M = Move;

// --- The user's offense ---------------------------------------------------------
constexpr Mask kLine = bit(LT) | bit(LG) | bit(C) | bit(RG) | bit(RT);
constexpr Mask kWRs = bit(WR1) | bit(WR2) | bit(WR3);
constexpr Mask kOthers = bit(QB) | bit(FB) | kWRs;  // everyone but the returner on kick returns

// clang-format off
constexpr ShapeRow kOffenseShapes[] = {
    // Kick returns: the returner waits on his spot; the others run back and block.
    S("returnLeft",   bit(TB), M::Hold, P(0, 0)),
    S("returnMid",    bit(TB), M::Hold, P(0, 0)),
    S("returnRight",  bit(TB), M::Hold, P(0, 0)),
    S("returnWallLt", bit(TB), M::Hold, P(0, 0)),
    S("returnWallRt", bit(TB), M::Hold, P(0, 0)),
    S("returnCross",  bit(TB), M::Hold, P(0, 0)),
    S("returnLeft",   kLine | kOthers, M::Block, P(0, -30), P(-10, -30)),
    S("returnRight",  kLine | kOthers, M::Block, P(0, -30), P(10, -30)),
    S("returnWallLt", kLine | kOthers, M::Block, P(0, -30), AO(-15, -10)),
    S("returnWallRt", kLine | kOthers, M::Block, P(0, -30), AO(15, -10)),
    S("returnCross",  kLine | bit(QB) | kWRs, M::Block, P(-10, -30), P(10, -30)),
    S("returnCross",  bit(FB), M::Block, P(-10, -10), P(10, -10), P(-10, -10)),
    S("returnMid",    bit(LT) | bit(C), M::Block, P(10, -30)),
    S("returnMid",    bit(LG), M::Block, P(1, -30)),
    S("returnMid",    bit(RG) | bit(RT), M::Block, P(8, -30)),
    S("returnMid",    bit(QB), M::Block, P(-5, -10)),
    S("returnMid",    bit(FB), M::Block, P(8, -10)),
    S("returnMid",    bit(WR2), M::Block, P(8, -20)),
    S("returnMid",    bit(WR1) | bit(WR3), M::Block, P(-8, -20)),

    // The try.
    S("fieldGoal", bit(LT), M::Block, P(0, 0)),
    S("fieldGoal", bit(LG) | bit(C) | bit(RG) | bit(RT) | bit(FB), M::Block, P(0, 1)),
    S("fieldGoal", bit(QB), M::Hold, P(0, 0)),
    S("fieldGoal", bit(TB), M::Kick, P(0, 4.5f)),
    S("fieldGoal", kWRs, M::Block, P(0, 0)),

    // The line.
    S("zoneRt",  kLine, M::Block, P(1.5f, 1.5f)),
    S("zoneLt",  kLine, M::Block, P(-1.5f, 1.5f)),
    S("slamRt",  kLine, M::Block, P(2.5f, 2.5f)),
    S("slamLt",  kLine, M::Block, P(-2.5f, 2.5f)),
    S("trapRt",  kLine, M::Block, P(1.5f, -2.5f), P(2, -2.5f), P(3.5f, 2.5f)),
    S("trapLt",  kLine, M::Block, P(-1.5f, -2.5f), P(-2, -2.5f), P(-3.5f, 2.5f)),
    S("pass",    kLine, M::Block, P(0, 1.5f)),
    S("counterRt", bit(LT), M::Block, P(2.5f, -2.5f), P(7.5f, -2.5f), P(9.5f, 4.5f)),
    S("counterRt", bit(LG), M::Block, P(2.5f, -2.5f), P(5.5f, -2.5f), P(8.5f, 4.5f)),
    S("counterRt", bit(C) | bit(RG) | bit(RT), M::Block, P(-2.5f, 2.5f)),
    S("counterLt", bit(LT) | bit(LG) | bit(C), M::Block, P(2.5f, 2.5f)),
    S("counterLt", bit(RG), M::Block, P(-2.5f, -2.5f), P(-5.5f, -2.5f), P(-8.5f, 4.5f)),
    S("counterLt", bit(RT), M::Block, P(-2.5f, -2.5f), P(-6.5f, -2.5f), P(-9.5f, 4.5f)),
    S("counterSweepLt", bit(RG), M::Block, P(-2.5f, -2.5f), P(-8.5f, -2.5f), P(-11.5f, 4.5f)),
    S("counterSweepLt", bit(RT), M::Block, P(-2.5f, -2.5f), P(-9.5f, -2.5f), P(-12.5f, 4.5f)),

    // The quarterback.
    S("zoneRt",        bit(QB), M::HandOff, P(1, -2), P(1, -12)),
    S("zoneLt",        bit(QB), M::HandOff, P(1, -2), P(1, -12)),
    S("counterRt",     bit(QB), M::HandOff, P(-1, -2.5f), P(-3, -9)),
    S("counterLt",     bit(QB), M::HandOff, P(1, -2.5f), P(3, -9)),
    S("shotgunZoneRt", bit(QB), M::HandOff, P(-1, -1), P(-4, -1)),
    S("shotgunZoneLt", bit(QB), M::HandOff, P(1, -1), P(4, -1)),
    S("shotgunQBDraw", bit(QB), M::Carry, PL(0, -0.5f)),  // he keeps the ball and runs
    S("pass",          bit(QB), M::DropBack, PL(0, -5)),

    // The tail back and full back.
    S("zoneRt",        bit(TB), M::Carry, A(2, -4)),
    S("zoneLt",        bit(TB), M::Carry, A(-2, -4)),
    S("counterRt",     bit(TB), M::Carry, P(-2, 0), P(0, 2)),
    S("counterLt",     bit(TB), M::Carry, P(2, 0), P(0, 2)),
    S("shotgunZoneRt", bit(TB), M::Carry, A(3, -4)),
    S("shotgunZoneLt", bit(TB), M::Carry, A(-3, -4)),
    S("zoneRt",        bit(FB), M::Block, P(3.5f, 3.5f)),
    S("zoneLt",        bit(FB), M::Block, P(-3.5f, 3.5f)),
    S("counterRt",     bit(FB), M::Block, P(-3.5f, 3.5f)),
    S("counterLt",     bit(FB), M::Block, P(3.5f, 3.5f)),
    S("isoRt",         bit(FB), M::Block, A(2, 4)),
    S("isoLt",         bit(FB), M::Block, A(-2, 4)),
    S("motionRt",      bit(FB), M::Motion, AO(6.5f, 1.5f)),
    S("motionLt",      bit(FB), M::Motion, AO(-7.5f, 1.5f)),
    S("passBlockRt",   bit(TB) | bit(FB), M::Block, P(2.5f, 2.5f)),
    S("passBlockLt",   bit(TB) | bit(FB), M::Block, P(-2.5f, 2.5f)),

    // The receivers: run-play blocks and the route tree.
    S("zoneRt",        kWRs, M::Block, P(1.5f, 1.5f)),
    S("zoneLt",        kWRs, M::Block, P(-1.5f, 1.5f)),
    S("counterRt",     bit(WR2), M::Block, P(-2.5f, -2.5f)),
    S("hitch",         kWRs, M::Route, P(0, 6)),
    S("curl",          kWRs, M::Route, P(0, 10)),
    S("go",            kWRs, M::Route, P(0, 25)),
    S("slantRt",       kWRs, M::Route, P(0, 5), P(10, 15)),
    S("slantLt",       kWRs, M::Route, P(0, 5), P(-10, 15)),
    S("flatRt",        kWRs, M::Route, A(18, 3)),
    S("flatLt",        kWRs, M::Route, A(-18, 3)),
    S("postRt",        kWRs, M::Route, P(0, 10), P(10, 20)),
    S("postLt",        kWRs, M::Route, P(0, 10), P(-10, 20)),
    S("digRt",         kWRs, M::Route, P(0, 10), P(10, 10)),
    S("digLt",         kWRs, M::Route, P(0, 10), P(-10, 10)),
    S("outRt",         kWRs, M::Route, P(0, 10), P(6, 10)),
    S("outLt",         kWRs, M::Route, P(0, 10), P(-6, 10)),
    S("comebackRt",    kWRs, M::Route, P(0, 18), P(1.5f, 15)),
    S("comebackLt",    kWRs, M::Route, P(0, 18), P(-1.5f, 15)),
    S("dragRt",        kWRs, M::Route, P(4, 4), P(20, 4)),
    S("dragLt",        kWRs, M::Route, P(-4, 4), P(-20, 4)),
    S("wheelRt",       kWRs, M::Route, P(8, 4), P(10, 20)),
    S("wheelLt",       kWRs, M::Route, P(-8, 4), P(-10, 20)),
    S("locate",        kWRs, M::Route, P(0, 3), AO(0, 8)),
    S("locateRt",      kWRs, M::Route, P(0, 3), P(4, 8), P(5, 6)),
    S("locateLt",      kWRs, M::Route, P(0, 3), P(-4, 8), P(-5, 6)),
    S("smashRt",       kWRs, M::Route, P(-5, 5), P(0, 5)),
    S("smashLt",       kWRs, M::Route, P(5, 5), P(0, 5)),
    S("quickScreenRt", kWRs, M::Route, P(-3, -1)),
    S("quickScreenLt", kWRs, M::Route, P(3, -1)),
};

// --- The user's defense ---------------------------------------------------------
constexpr Mask kDL = bit(DL1) | bit(DL2) | bit(DL3);
constexpr Mask kCoverRush = bit(DL1) | bit(DL2) | bit(DL3) | bit(LB1) | bit(LB3) | bit(LB4) | bit(SS) | bit(DB1) | bit(DB2);

constexpr ShapeRow kDefenseShapes[] = {
    S("kickoff",     kCoverRush & ~bit(DL2), M::Rush, PL(0, 30)),
    S("kickoff",     bit(DL2), M::Kick, PL(0, -6), PL(0, 2), PL(0, 10), PL(0, -2)),
    S("kickoff",     bit(FS), M::Drop, PL(0, -20)),
    S("cov1",        kDL | bit(LB1) | bit(LB3) | bit(LB4), M::Rush, PL(0, 2)),
    S("cov2",        kDL | bit(LB1) | bit(LB4), M::Rush, PL(0, 2)),
    S("cov3",        bit(DL1) | bit(DL2) | bit(LB1), M::Rush, PL(0, 2)),
    S("cov3",        bit(DL3), M::Rush, PL(2, 2)),
    S("cov4",        kDL, M::Rush, PL(0, 2)),
    S("edgeTwist",   bit(DL1), M::Rush, PL(0, -2), PL(-1.5f, -3), PL(-4, -3), PL(-7.5f, 0)),
    S("edgeTwist",   bit(DL2), M::Rush, PL(0, 2)),
    S("edgeTwist",   bit(DL3), M::Rush, PL(0, -2), PL(1.5f, -3), PL(5, -3), PL(7.5f, 0)),
    S("zoneBlitz",   bit(DL1), M::Rush, PL(-10, -10)),
    S("zoneBlitz",   bit(DL3), M::Rush, PL(10, -10)),

    S("cov4",        bit(LB1), M::Rush, PL(-6, -4)),
    S("edgeTwist",   bit(LB1), M::Rush, A(-1, 0), A(-1, 2)),
    S("allOutBlitz", bit(LB1) | bit(LB3) | bit(LB4) | bit(SS), M::Rush, PL(0, 2)),
    S("cov2",        bit(LB3), M::Drop, PL(-2, -10)),
    S("cov3",        bit(LB3), M::Drop, PL(0, -6), PL(3, -8)),
    S("cov4",        bit(LB3), M::Drop, PL(-2, -6)),
    S("edgeTwist",   bit(LB3), M::Drop, PL(4, -6)),
    S("zoneBlitz",   bit(LB3), M::Rush, A(2, 2)),
    S("cov3",        bit(LB4), M::Rush, PL(6, -4)),
    S("cov4",        bit(LB4), M::Rush, PL(6, -4)),
    S("edgeTwist",   bit(LB4), M::Rush, A(1, 0), A(1, 2)),
    S("zoneBlitz",   bit(LB4), M::Rush, PL(0, 2)),

    S("cov1",        bit(SS) | bit(DB1) | bit(DB2), M::Man, PL(0, 0)),
    S("cov1",        bit(FS), M::Drop, PL(0, -22)),
    S("cov2",        bit(SS) | bit(FS), M::Drop, PL(0, -22)),
    S("cov2",        bit(DB1), M::Drop, PL(-2, -2), PL(0, -5), PL(-1, -3), PL(0, -5)),
    S("cov2",        bit(DB2), M::Drop, PL(2, -2), PL(0, -5), PL(1, -3), PL(0, -5)),
    S("cov3",        bit(SS), M::Drop, PL(-4, -7)),
    S("cov3",        bit(FS), M::Drop, PL(0, -22)),
    S("cov3",        bit(DB1) | bit(DB2), M::Drop, PL(0, -18)),
    S("cov4",        bit(SS) | bit(FS), M::Drop, PL(0, -22)),
    S("cov4",        bit(DB1) | bit(DB2), M::Drop, PL(0, -18)),
    S("allOutBlitz", bit(DB1), M::Rush, A(-10, 2)),
    S("allOutBlitz", bit(DB2), M::Rush, A(10, 2)),
};
// clang-format on

Spot resolve(const Pt& p, Spot spot, float L) {
    return {p.xr == XRef::Own ? spot.x + p.x : p.x, (p.zr == ZRef::Own ? spot.z : L) + p.z};
}

}  // namespace

Path assignmentPath(Unit unit, std::size_t pos, std::string_view name, Spot spot, float L) {
    Path path;
    path.points.push_back(spot);
    // LB2 is always the user's: the call only tells him where he stands.
    if (unit == Unit::Defense && pos == LB2) {
        path.move = Move::User;
        path.known = true;
        return path;
    }
    const auto rows = unit == Unit::Offense ? std::span<const ShapeRow>(kOffenseShapes)
                                            : std::span<const ShapeRow>(kDefenseShapes);
    auto it = std::find_if(rows.begin(), rows.end(), [&](const ShapeRow& r) {
        return r.name == name && (r.positions & bit(pos)) != 0;
    });
    if (it == rows.end()) return path;
    path.known = true;
    path.move = it->move;
    if (it->move == Move::Motion)
        path.points.push_back({name == "motionLt" ? -kMotionX : kMotionX, spot.z});
    for (std::size_t i = 0; i < it->count; ++i) path.points.push_back(resolve(it->pts[i], spot, L));
    // The quarterback hands off at his first point; the rest is never walked.
    if (it->move == Move::HandOff) path.points.resize(2);
    return path;
}

}  // namespace playcalling
