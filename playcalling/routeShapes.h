// What each assignment name makes a player of the user's team do, as a path
// from his spot: the waypoints of his position's assignment table, in the form
// the playbook diagrams draw (and the tests use to check that every pass
// circle lies on its receiver's route).
#pragma once

#include <string_view>
#include <vector>

#include "playcalling/callTables.h"

namespace playcalling {

enum class Unit { Offense, Defense };

// How the player runs the path (the mode flag the assignment raises).
enum class Move {
    Block,     // walk the path, then block (no flag)
    Carry,     // the tail back's path toward the hole (the ball comes to him)
    Route,     // a receiver's route; he waits for the pass at its end
    HandOff,   // the quarterback walks to the first point and hands off
    DropBack,  // the quarterback drops to the point; the user takes over
    Motion,    // pre-snap motion across, then the path
    Hold,      // the holder or returner stays put
    Kick,      // the kicker's run-up
    Rush,      // a defender's rush, then pursuit
    Drop,      // a defender's drop, then pursuit
    Man,       // man coverage
    User,      // the defender the user steers
};

struct Path {
    Move move = Move::Block;
    std::vector<Spot> points;  // field coordinates, the player's spot first
    bool known = false;        // false: the position has no behaviour for the name
};

// The path of position `pos` of the user's unit given `name`, standing on
// `spot` with the line of scrimmage at L; `onTry` picks the rows a position
// runs on the try after a touchdown.
Path assignmentPath(Unit unit, std::size_t pos, std::string_view name, Spot spot, float L,
                    bool onTry = false);

// Pre-snap motion ends at this x before the path starts (toward +x for
// "motionRt", -x for "motionLt").
constexpr float kMotionX = 6.0f;

}  // namespace playcalling
