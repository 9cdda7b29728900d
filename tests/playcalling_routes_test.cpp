// The catalogue against the assignment paths: every name a call sends is one
// its position knows, and every pass circle lies on its receiver's route from
// the spots the play is drawn (and listed) with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "playcalling/callPlans.h"
#include "playcalling/callTables.h"
#include "playcalling/routeShapes.h"
#include "players/positions/registry.h"
#include "players/roster.h"

using namespace playcalling;

namespace {

// Shortest distance from a point to a chain of straight segments, which decides whether a pass
// circle lies on a route. Each segment is measured at its closest point and the smallest distance
// is kept. From {3, 4} to the path {0, 0}, {10, 0}, t is 30 / 100 = 0.3, the closest point is {3,
// 0} and the result is 4. The path needs at least one point, since path[0] is read at once.
float distanceToPath(Spot p, const std::vector<Spot>& path) {
    float best = std::hypot(p.x - path[0].x, p.z - path[0].z);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Spot a = path[i - 1], b = path[i];
        const float dx = b.x - a.x, dz = b.z - a.z;
        const float len2 = dx * dx + dz * dz;
        // Two equal points in a row give len2 = 0, as in the passer's drop when he already stands
        // at its end. Taking t = 0 avoids dividing by zero and measures to that point.
        float t = len2 > 0 ? ((p.x - a.x) * dx + (p.z - a.z) * dz) / len2 : 0.0f;
        // Without the clamp, distance would be measured to the endless line. On a segment from {0,
        // 0} to {10, 0}, the point {12, 0} gives t = 1.2, is held at 1 and comes out 2 away
        // instead of 0.
        t = std::clamp(t, 0.0f, 1.0f);
        best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.z - (a.z + t * dz)));
    }
    return best;
}

// The spots a play is run from when called from its own plays window.
Spots spotsFor(const PlayRow& play, float L) {
    // A play with a fixed lineup brings its own spots. One run as chosen takes those of the
    // formation whose window lists it.
    if (play.lineup != Lineup::AsChosen) return offenseSpots(lineupBacks(play.lineup), L);
    const FormationRow* f = formationNamed(play.window);
    EXPECT_NE(f, nullptr) << play.op << " lists under " << play.window;
    // This function returns a value, so it cannot use ASSERT. The empty backs let it finish after
    // the failure has been recorded.
    return offenseSpots(f ? f->backs : Backs{}, L);
}

// A receiver counts a waypoint reached within a yard, so a circle that close
// to his path is on it.
constexpr float kOnRoute = 1.0f + 1e-3f;

// x is measured from the middle of the field to either side, and z runs along it with ten yards
// beyond each goal line.
bool offField(Spot s) { return std::abs(s.x) > 24.6f || s.z > 110.0f || s.z < -10.0f; }

}  // namespace

// An unknown name would leave a player without a path, so each name in the play and coverage
// tables is looked up for the position that receives it.
TEST(PlaycallingRoutes, EveryNameACallSendsIsOneItsPositionKnows) {
    const float L = 50.0f;
    for (const PlayRow& p : plays()) {
        const Spots s = spotsFor(p, L);
        for (std::size_t i = 0; i < kUnit; ++i)
            EXPECT_TRUE(assignmentPath(Unit::Offense, i, p.names[i], s[i], L).known)
                << p.op << " position " << i << " \"" << p.names[i] << "\"";
    }
    for (const CoverageRow& c : coverages()) {
        // One front supplies the starting spots for each coverage, so that the names are what
        // varies here.
        const Spots s = fromLine(fronts()[0].spots, L);
        for (std::size_t i = 0; i < kUnit; ++i)
            // LB2 is the user's on every defensive down, whatever he is sent.
            if (i != LB2)
                EXPECT_TRUE(assignmentPath(Unit::Defense, i, c.names[i], s[i], L).known)
                    << c.op << " position " << i << " \"" << c.names[i] << "\"";
    }
}

TEST(PlaycallingRoutes, EveryPassCircleLiesOnItsReceiversRoute) {
    // Some routes are measured from the line and others from the receiver's spot, so a second line
    // at 4 shows that circles and routes still meet when the ball is elsewhere.
    for (float L : {50.0f, 4.0f}) {
        for (const PlayRow& p : plays()) {
            if (!p.pass) continue;
            const Spots s = spotsFor(p, L);
            const auto circles = circleSpots(s, p.circles);
            for (std::size_t i = 0; i < 3; ++i) {
                SCOPED_TRACE(std::string(p.op) + " circle " + "XYZ"[i]);
                // An x offset beyond 100 marks a circle the play does not use. There is no route
                // to compare it with, so it is checked to be off the field and then skipped.
                if (std::abs(p.circles[i].x) > 100) {
                    EXPECT_TRUE(offField(circles[i])) << "an unused circle is put out of reach";
                    continue;
                }
                // Circles and receivers share an order: circle 0 belongs to WR1, 1 to WR2 and 2 to
                // WR3, which relies on those constants being consecutive.
                const Path route = assignmentPath(Unit::Offense, WR1 + i, p.names[WR1 + i], s[WR1 + i], L);
                // A receiver who blocks has no route to throw to, so giving him a used circle
                // fails here.
                ASSERT_EQ(route.move, Move::Route);
                EXPECT_LE(distanceToPath(circles[i], route.points), kOnRoute);
            }
        }
    }
}

// Pins one play by name, because circles swapped between two receivers can look plausible in the
// table.
TEST(PlaycallingRoutes, TheCornerDragCirclesSitOnTheirOwnReceivers) {
    const PlayRow* p = findPlay("pass78cornerDrag");
    ASSERT_NE(p, nullptr);
    const float L = 30.0f;
    const Spots s = spotsFor(*p, L);
    // An offset counts from the receiver's own spot, so it is added to that before the distance to
    // his route is measured.
    auto onRoute = [&](std::size_t wr, Spot offset) {
        const Path r = assignmentPath(Unit::Offense, wr, p->names[wr], s[wr], L);
        return distanceToPath({s[wr].x + offset.x, s[wr].z + offset.z}, r.points) <= kOnRoute;
    };
    // As first written the Y and Z offsets each belonged to the other route.
    EXPECT_FALSE(onRoute(WR2, {-10, 4}));
    EXPECT_FALSE(onRoute(WR3, {5, 15}));
    EXPECT_EQ(p->names[WR2], "postRt");
    EXPECT_EQ(p->names[WR3], "dragLt");
    // circles[1] is WR2's and circles[2] is WR3's, so each is tested against its own receiver.
    EXPECT_TRUE(onRoute(WR2, p->circles[1]));
    EXPECT_TRUE(onRoute(WR3, p->circles[2]));
}

TEST(PlaycallingRoutes, EveryFormationWindowListsPlaysAndEveryPlayOneWindow) {
    std::map<std::string_view, int> perWindow;
    for (const PlayRow& p : plays()) {
        ASSERT_NE(formationNamed(p.window), nullptr) << p.op;
        ++perWindow[p.window];
    }
    // Each window counted above belongs to a known formation, so equal totals mean that no
    // formation is left without plays.
    EXPECT_EQ(perWindow.size(), formations().size());
    for (const auto& [w, n] : perWindow)
        EXPECT_LE(n, 8) << w << " holds more plays than its window has room for";
}

// Traces sample assignments to exact points, covering those measured from the line and those
// measured from the player's spot. With the line at 40, flatRt ends at z 43 whatever his depth,
// while slantLt from {-16, 39} goes five yards straight to {-16, 44} and then cuts to {-26, 54}.
TEST(PlaycallingRoutes, PathsFollowTheirReferencePoints) {
    struct Case {
        Unit unit;
        std::size_t pos;
        const char* name;
        Spot spot;
        std::vector<Spot> want;  // after the spot itself
    };
    const float L = 40.0f;
    const Case cases[] = {
        {Unit::Offense, WR2, "flatRt", {20, 39}, {{18, 43}}},                // absolute x, z from the line
        {Unit::Offense, WR1, "slantLt", {-16, 39}, {{-16, 44}, {-26, 54}}},  // from his spot
        {Unit::Offense, QB, "zoneLt", {0, 38}, {{1, 36}}},                   // hands off at the first point
        {Unit::Offense, QB, "pass", {0, 35}, {{0, 35}}},                     // drops to L - 5
        {Unit::Offense, FB, "motionLt", {-8.5f, 38}, {{-6, 38}, {-7.5f, 39.5f}}},
        {Unit::Offense, TB, "zoneRt", {0, 34}, {{2, 36}}},
        {Unit::Defense, LB1, "edgeTwist", {-4.5f, 35}, {{-1, 40}, {-1, 42}}},
        {Unit::Defense, DB2, "allOutBlitz", {12, 38}, {{10, 42}}},
        {Unit::Defense, FS, "cov3", {0, 29}, {{0, 18}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Path p = assignmentPath(c.unit, c.pos, c.name, c.spot, L);
        ASSERT_TRUE(p.known);
        // The first point of a path is the player's starting spot, so it has one more point than
        // the table lists and the comparison below is shifted by one.
        ASSERT_EQ(p.points.size(), c.want.size() + 1);
        for (std::size_t i = 0; i < c.want.size(); ++i) {
            EXPECT_FLOAT_EQ(p.points[i + 1].x, c.want[i].x);
            EXPECT_FLOAT_EQ(p.points[i + 1].z, c.want[i].z);
        }
    }
    // The all-out blitz keeps the free safety deep; on the try he rushes the kick.
    EXPECT_EQ(assignmentPath(Unit::Defense, FS, "allOutBlitz", {0, 30}, L).move, Move::Drop);
    // The last argument marks a try. The same name and spot then give a rush instead of a drop.
    EXPECT_EQ(assignmentPath(Unit::Defense, FS, "allOutBlitz", {0, 30}, L, true).move, Move::Rush);
    for (std::size_t dl : {DL1, DL2, DL3})
        EXPECT_EQ(assignmentPath(Unit::Defense, dl, "allOutBlitz", {0, 39}, L, true).move, Move::Rush);
    // The user's linebacker has no known assignment and is reported as Move::User, which is why
    // the name check for coverages leaves him out.
    EXPECT_FALSE(assignmentPath(Unit::Defense, LB2, "edgeTwist", {0, 0}, L).known);
    // A name must match one of this position's own exactly; a near miss is unknown.
    EXPECT_FALSE(assignmentPath(Unit::Offense, WR2, "quickScreenLt2", {0, 0}, L).known);
    EXPECT_EQ(assignmentPath(Unit::Defense, LB2, "edgeTwist", {0, 0}, L).move, Move::User);
}

// The computer's players take their assignments from tables found through their roster class, so
// its calls are checked against those tables instead of assignmentPath.
TEST(PlaycallingRoutes, TheComputersPositionsKnowEveryNameItsCallsSend) {
    auto knows = [](const players::AssignmentTable& table, std::string_view name) {
        return std::any_of(table.begin(), table.end(),
                           [&](const players::Assignment& a) { return a.name == name; });
    };
    // Goes from roster slot to class name to assignment table. The result is dereferenced at once,
    // so the class in each slot used here must have a table.
    auto tableAt = [](std::size_t i) -> const players::AssignmentTable& {
        return *players::assignmentsOf(std::string(players::kRoster[i].className));
    };
    // The computer's two units start at their own roster offsets, and i counts positions within
    // the unit.
    auto offenseTable = [&](std::size_t i) { return tableAt(players::kComputerOffense + i); };
    auto defenseTable = [&](std::size_t i) { return tableAt(players::kComputerDefense + i); };
    for (std::size_t r = 0; r < computerOffense().size(); ++r)
        for (std::size_t i = 0; i < kUnit; ++i)
            EXPECT_TRUE(knows(offenseTable(i), computerOffense()[r].names[i]))
                << "row " << r + 1 << " position " << i;
    for (std::size_t r = 0; r < computerDefense().size(); ++r)
        for (std::size_t i = 0; i < kUnit; ++i)
            EXPECT_TRUE(knows(defenseTable(i), computerDefense()[r].names[i]))
                << "row " << r + 1 << " position " << i;
    for (const SpecialTeamsRow& s : specialTeams()) {
        // Conversion rows are passed over, so their computer names are not looked up here.
        if (s.kind == KickCall::Conversion) continue;
        // A special teams row has one list of names for the computer, and the kind of kick decides
        // which unit receives it. For these four kinds it is the offense, for the remaining ones
        // the defense.
        const bool computerOnOffense = s.kind == KickCall::KickOff || s.kind == KickCall::Onside ||
                                       s.kind == KickCall::Block || s.kind == KickCall::Punt;
        for (std::size_t i = 0; i < kUnit; ++i)
            EXPECT_TRUE(knows(computerOnOffense ? offenseTable(i) : defenseTable(i), s.computer[i]))
                << s.op << " " << i;
    }
}
