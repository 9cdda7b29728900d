/*
 * Turns a call's table row and the line L into a CallPlan, without touching the match. Rows keep z
 * as an offset from the line, so most planners add L to z and leave x alone; kick-off sheets are
 * already in field coordinates. An optional left empty means the call has no such effect, which
 * differs from setting false or zero. A kick plan can then be refitted to a punt by moving and
 * rescaling its spots.
 */
#include "playcalling/callPlans.h"

namespace playcalling {

Spots offenseSpots(const Backs& backs, float L) {
    Spots s{};
    for (std::size_t i = 0; i < kLineX.size(); ++i) s[i] = {kLineX[i], L + kLineZ};
    // The backs fill the slots from QB on in row order, so a row's order must follow the position
    // indices.
    for (std::size_t i = 0; i < backs.size(); ++i) s[QB + i] = {backs[i].x, L + backs[i].z};
    return s;
}

Spots fromLine(const Spots& offsets, float L) {
    Spots s = offsets;
    for (Spot& p : s) p.z += L;
    return s;
}

BackSpots fromLine(const BackSpots& offsets, float L) {
    BackSpots s = offsets;
    for (Spot& p : s) p.z += L;
    return s;
}

CallPlan planFormation(const FormationRow& row, float L) {
    CallPlan p;
    // The user's calls put los one yard behind L: L = 30 gives 29. planCoverage undoes this same
    // yard, so the two must change together.
    p.los = L - 1.0f;
    p.userOffense = offenseSpots(row.backs, L);
    p.formation = row.name;
    p.then = CallPlan::Then::OpenOffensePlays;
    p.shotgun = row.shotgun;
    return p;
}

CallPlan planPlay(const PlayRow& row, float L) {
    CallPlan p;
    // With AsChosen the plan carries no los and no placements, so the play runs from the formation
    // already called.
    if (row.lineup != Lineup::AsChosen) {
        p.los = L - 1.0f;
        p.userOffense = offenseSpots(lineupBacks(row.lineup), L);
    }
    if (!row.writesFormation.empty()) p.formation = row.writesFormation;
    p.userPlay = row.names;
    // Set for passes only, because the presence of circles is what marks the down a pass play.
    if (row.pass) p.circles = row.circles;
    p.then = CallPlan::Then::RandomDefense;
    return p;
}

CallPlan planFront(const FrontRow& row, float L) {
    CallPlan p;
    p.los = L - 1.0f;
    p.userDefense = fromLine(row.spots, L);
    p.formation = row.name;
    p.then = CallPlan::Then::OpenDefensePlays;
    return p;
}

CallPlan planCoverage(const CoverageRow& row, float los) {
    CallPlan p;
    // Adding 1 recovers the L that planFront used: los 29 puts the backs at offsets from 30, level
    // with their front.
    p.userCoverage = fromLine(row.backs, los + 1.0f);
    p.userScheme = row.names;
    p.then = CallPlan::Then::RandomOffense;
    return p;
}

CallPlan planComputerOffense(const ComputerOffenseRow& row, float L) {
    CallPlan p;
    p.los = L + 0.5f;
    Spots s{};
    for (std::size_t i = 0; i < kComputerLineX.size(); ++i) s[i] = {kComputerLineX[i], L + kComputerLineZ};
    s[QB] = {kComputerQB.x, L + kComputerQB.z};
    // The quarterback's spot is shared by all the computer's rows, so a row's backs start one slot
    // later, at TB.
    for (std::size_t i = 0; i < row.backs.size(); ++i) s[TB + i] = {row.backs[i].x, L + row.backs[i].z};
    p.computerOffense = s;
    p.computerPlay = row.names;
    p.then = CallPlan::Then::SetPlay;
    return p;
}

CallPlan planComputerDefense(const ComputerDefenseRow& row, float L) {
    CallPlan p;
    p.los = L + 0.5f;
    Spots s{};
    for (std::size_t i = 0; i < row.front.size(); ++i) s[i] = {row.front[i].x, L + row.front[i].z};
    // The front call also needs the backs; they are the coverage's spots, so
    // nothing shows a place the backs never take.
    for (std::size_t i = 0; i < row.backs.size(); ++i) s[SS + i] = {row.backs[i].x, L + row.backs[i].z};
    p.computerDefense = s;
    // Measured from L, not from los as in planCoverage, so these equal the spots just written from
    // SS on.
    p.computerCoverage = fromLine(row.backs, L);
    p.computerScheme = row.names;
    p.then = CallPlan::Then::SetPlay;
    return p;
}

CallPlan planSpecialTeams(const SpecialTeamsRow& row, float L) {
    const KickSpots& k = kickSpots();
    CallPlan p;
    switch (row.kind) {
        // A return sets neither los nor a next step, and its spots are used as they stand, without
        // L.
        case KickCall::Return:
            p.kickReturn = true;
            p.userOffense = k.userReturn;
            p.userPlay = row.user;
            p.computerDefense = k.computerKickOff;
            p.computerScheme = row.computer;
            p.unpause = true;
            p.sprintButton = true;
            p.crowdSound = true;
            break;
        case KickCall::KickOff:
        case KickCall::Onside: {
            const bool onside = row.kind == KickCall::Onside;
            p.lineOfScrimmage = 35.0f;
            p.kickOff = true;
            p.kickOffOnside = onside;
            p.los = 35.0f;
            p.userDefense = onside ? k.userOnside : k.userKickOff;
            p.userScheme = row.user;
            // A copy, so moving the returner below leaves the shared kick sheet unchanged.
            Spots receivers = onside ? k.computerHandsTeam : k.computerReturn;
            if (row.returnerLeft) receivers[TB].x = -15.0f;
            p.computerOffense = receivers;
            p.computerPlay = row.computer;
            p.then = CallPlan::Then::SetPlay;
            p.unpause = true;
            // An onside kick leaves both direction flags unset rather than false; an ordinary
            // kick-off sets exactly one of them true.
            if (!onside) {
                p.kickOffMiddle = !row.returnerLeft;
                p.kickOffLt = row.returnerLeft;
                p.crowdSound = true;
            }
            p.sprintButton = true;
            break;
        }
        // A field goal is the extra point plus its own flag, so a change to the case below affects
        // both.
        case KickCall::FieldGoal:
            p.fieldGoal = true;
            [[fallthrough]];
        case KickCall::ExtraPoint:
            p.extraPoint = true;
            p.showExtraPointSlider = true;
            p.los = L - 1.5f;
            p.userOffense = fromLine(k.userExtraPoint, L);
            p.userPlay = row.user;
            p.computerDefense = fromLine(k.computerExtraPointRush, L);
            p.computerScheme = row.computer;
            p.then = CallPlan::Then::SetPlay;
            break;
        case KickCall::Block: {
            p.extraPoint = true;
            p.los = L - 1.0f;
            // Already in field coordinates, so the four backs picked from it for userCoverage must
            // not go through fromLine again.
            const Spots block = fromLine(k.userBlock, L);
            p.userDefense = block;
            p.formation = "fgBlock";
            p.userCoverage = BackSpots{block[SS], block[FS], block[DB1], block[DB2]};
            p.userScheme = row.user;
            p.computerOffense = fromLine(k.computerExtraPoint, L);
            p.computerPlay = row.computer;
            p.then = CallPlan::Then::SetPlay;
            break;
        }
        // Only raises the flag; nobody is placed and no next step is chosen.
        case KickCall::Conversion:
            p.conversionAttempt = true;
            break;
        case KickCall::Punt:
            p.then = CallPlan::Then::Punt;
            break;
    }
    return p;
}

namespace {
// The kick-off sheets' own lines: the kickers' and the returners' deepest and nearest z.
constexpr float kKickOffLine = 35.0f;
// Where the computer's kicking sheet has its line, 35 yards from the far goal at 100.
constexpr float kCoverageLine = 65.0f;
constexpr float kReturnFront = 50.0f;
constexpr float kReceiversClear = 5.0f;  // the front receivers stay this far off the ball

Spots shifted(Spots s, float by) {
    for (Spot& p : s) p.z += by;
    return s;
}
// The user's returners from the goal line (z 0) to their front (z 50), fitted
// between the catch and the line.
Spots fitted(Spots s, float catchZ, float frontZ) {
    // Linear, so the order front to back is kept: with the catch at 20 and the front at 60, z 0
    // goes to 20, 25 to 40 and 50 to 60.
    for (Spot& p : s) p.z = catchZ + p.z * (frontZ - catchZ) / kReturnFront;
    return s;
}
}  // namespace

// Expects a plan holding the unmoved kick sheets; a second pass would shift them again. A plan
// with neither kick flag comes back unchanged.
CallPlan forPunt(CallPlan p, float kickLine, float landing) {
    const float toward = landing > kickLine ? 1.0f : -1.0f;
    // The receivers' front lies on the landing side of the ball: a kick from 40 to 80 puts it at
    // 45, one from 65 to 20 at 60.
    const float front = kickLine + toward * kReceiversClear;
    if (p.kickReturn) {
        // The user receives: his return sheet runs from 0 (the returner) to 50.
        if (p.userOffense) p.userOffense = fitted(*p.userOffense, landing, front);
        if (p.computerDefense) p.computerDefense = shifted(*p.computerDefense, kickLine - kCoverageLine);
    } else if (p.kickOff) {
        // The computer receives: its sheet runs from 100 (the returner) down to 50.
        if (p.userDefense) p.userDefense = shifted(*p.userDefense, kickLine - kKickOffLine);
        if (p.computerOffense) {
            Spots s = *p.computerOffense;
            // The same fit counted down from 100: with landing 80 and front 45, z 100 goes to 80,
            // 75 to 62.5 and 50 to 45.
            for (Spot& q : s) q.z = landing - (100.0f - q.z) * (landing - front) / (100.0f - kReturnFront);
            p.computerOffense = s;
        }
        // Replaces the kick-off's fixed 35 in both fields, to match the shifted kicking team.
        p.lineOfScrimmage = kickLine;
        p.los = kickLine;
    }
    return p;
}

std::array<Spot, 3> circleSpots(const Spots& offense, const CircleOffsets& offsets) {
    std::array<Spot, 3> c{};
    // Offsets count from each receiver's own spot, taking three slots from WR1: a receiver at
    // (-20, 30) with offset (5, 12) gets a circle at (-15, 42).
    for (std::size_t i = 0; i < 3; ++i)
        c[i] = {offense[WR1 + i].x + offsets[i].x, offense[WR1 + i].z + offsets[i].z};
    return c;
}

}  // namespace playcalling
