/*
 * Turns an assignment name into waypoints and mode flags on a player. The name and the current
 * situation pick a row, whose points are then resolved against the player's position and the line
 * of scrimmage at the time of the call. Flags are only raised here, so one already set stays set.
 */
#include "players/positions/assignments.h"

#include "platform/scene_object.h"
#include "players/Player.h"
#include "players/names.h"
#include "state/globalScript.h"

namespace players {

// With the line at 30, L - 4 resolves to 26.
float Coord::resolve(const glm::vec3& spot, float lineOfScrimmage) const {
    switch (origin) {
        case Origin::SpotX:
            return spot.x + offset;
        case Origin::SpotZ:
            return spot.z + offset;
        case Origin::Line:
            return lineOfScrimmage + offset;
        case Origin::Field:
            break;
    }
    return offset;
}

// Order matters: findAssignment takes the first match, so earlier tables override later ones.
AssignmentTable join(std::initializer_list<const AssignmentTable*> parts) {
    AssignmentTable out;
    for (const AssignmentTable* part : parts) out.insert(out.end(), part->begin(), part->end());
    return out;
}

namespace {

bool holds(Situation when) {
    switch (when) {
        case Situation::Any:
            return true;
        case Situation::Try:
            return globalScript::extraPoint;
        case Situation::Scrimmage:
            return !globalScript::extraPoint;
    }
    return false;
}

}  // namespace

// The result points into the table, so it must not outlive the table or a change to its rows.
const Assignment* findAssignment(const AssignmentTable& table, const std::string& play) {
    for (const Assignment& row : table)
        if (row.name == play && holds(row.when)) return &row;
    return nullptr;
}

bool applyAssignment(Player& player, const AssignmentTable& table, const std::string& play) {
    const Assignment* row = findAssignment(table, play);
    if (!row) return false;
    // Every point is measured from this one spot, not from the previous waypoint: from (2, 40),
    // {Px, Pz - 5}, {Px - 5, Pz - 10} gives (2, 35), (-3, 30).
    const glm::vec3 spot = player.object().position;
    const float los = globalScript::lineOfScrimmage;
    for (const Point& p : row->points)
        player.addWaypoint(
            glm::vec3(p.x.resolve(spot, los), p.y == Height::Ground ? 0.0f : spot.y, p.z.resolve(spot, los)));
    const Mode m = row->flags;
    auto raise = [m](Mode flag, bool& field) {
        if (m & flag) field = true;
    };
    raise(RunningRoute, player.runningRoute);
    raise(HandingOff, player.handingOff);
    raise(Droppingback, player.droppingback);
    raise(Holding, player.holding);
    raise(Kicking, player.kicking);
    raise(MotioningRt, player.motioningRt);
    raise(MotioningLt, player.motioningLt);
    raise(WaitingForPass, player.waitingForPass);
    raise(Blitzing, player.blitzing);
    raise(ManToMan, player.manToMan);
    raise(Controllable, player.isControllable);
    // A player without an animator still gets his waypoints and flags.
    if ((m & CrouchStance) && player.anim) {
        player.anim->setBool(animParams::kPreSnapDB, false);
        player.anim->setBool(animParams::kPreSnapRB, true);
    }
    return true;
}

}  // namespace players
