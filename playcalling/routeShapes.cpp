// The paths are read from the position classes' own assignment tables, so a
// diagram always shows what the players will do; this file only turns a row's
// flags into the way the path is drawn.
#include "playcalling/routeShapes.h"

#include <array>
#include <string>

#include "players/positions/registry.h"

namespace playcalling {

namespace {

using players::Mode;

const players::AssignmentTable& tableOf(Unit unit, std::size_t pos) {
    // The user's 22, looked up once: the diagrams show his side of the ball.
    static const auto tables = [] {
        std::array<const players::AssignmentTable*, players::kTeamSize> t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = players::assignmentsOf(std::string(players::kRoster[i].className));
        return t;
    }();
    return *tables[(unit == Unit::Offense ? players::kUserOffense : players::kUserDefense) + pos];
}

bool applies(players::Situation when, bool onTry) {
    switch (when) {
        case players::Situation::Any:
            return true;
        case players::Situation::Try:
            return onTry;
        case players::Situation::Scrimmage:
            return !onTry;
    }
    return false;
}

Move moveOf(Unit unit, Mode m, const Path& path) {
    auto has = [m](Mode flag) { return (unsigned(m) & unsigned(flag)) != 0; };
    if (has(players::Controllable)) return Move::User;
    if (has(players::ManToMan)) return Move::Man;
    if (has(players::Blitzing)) return Move::Rush;
    if (has(players::Kicking)) return Move::Kick;
    if (has(players::Holding)) return Move::Hold;
    if (has(players::MotioningRt) || has(players::MotioningLt)) return Move::Motion;
    if (has(players::HandingOff)) return Move::HandOff;
    if (has(players::Droppingback)) {
        if (unit == Unit::Defense) return Move::Drop;
        // A quarterback "dropping" to a point ahead of him keeps the ball and runs.
        return path.points.back().z > path.points.front().z ? Move::Carry : Move::DropBack;
    }
    if (has(players::RunningRoute)) return Move::Route;
    return Move::Block;
}

}  // namespace

Path assignmentPath(Unit unit, std::size_t pos, std::string_view name, Spot spot, float L, bool onTry) {
    Path path;
    path.points.push_back(spot);
    const players::Assignment* row = nullptr;
    for (const players::Assignment& a : tableOf(unit, pos))
        if (a.name == name && applies(a.when, onTry)) {
            row = &a;
            break;
        }
    // LB2 is always the user's: the call only tells him where he stands.
    if (unit == Unit::Defense && pos == LB2) {
        path.move = Move::User;
        path.known = row != nullptr;
        return path;
    }
    if (!row) return path;
    path.known = true;
    const glm::vec3 at(spot.x, 0.0f, spot.z);
    const bool motionLeft = (unsigned(row->flags) & unsigned(players::MotioningLt)) != 0;
    const bool motion = motionLeft || (unsigned(row->flags) & unsigned(players::MotioningRt)) != 0;
    if (motion) path.points.push_back({motionLeft ? -kMotionX : kMotionX, spot.z});
    for (const players::Point& p : row->points)
        path.points.push_back({p.x.resolve(at, L), p.z.resolve(at, L)});
    path.move = moveOf(unit, row->flags, path);
    // The quarterback hands off at his first point; the rest is never walked.
    if (path.move == Move::HandOff && path.points.size() > 2) path.points.resize(2);
    // A returner's only point is his own spot: he waits there.
    if (path.move == Move::Route && path.points.size() == 2 && path.points[1] == spot) path.move = Move::Hold;
    return path;
}

}  // namespace playcalling
