// Assignment tables: what each assignment name makes a position do.
//
// A row gives a name, the mode flags it raises and the waypoints it queues.
// Coordinates are written as in the playbook's own notation:
//   Px, Pz   the player's spot when setPlay runs (Px+2: two yards toward +x)
//   L        globalScript.lineOfScrimmage when setPlay runs
//   a number an absolute field coordinate
// Waypoints take the player's own height, or height 0 where marked Ground.
// applyAssignment walks a table once: the first row whose name matches (and
// whose situation holds) is applied; a name the table lacks adds nothing.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

class Player;

namespace players {

struct Coord {
    enum class Origin { SpotX, SpotZ, Line, Field };
    Origin origin = Origin::Field;
    float offset = 0.0f;

    constexpr Coord() = default;
    constexpr Coord(Origin o, float d) : origin(o), offset(d) {}
    constexpr Coord(float absolute)
        : origin(Origin::Field), offset(absolute) {}  // NOLINT: implicit by design

    float resolve(const glm::vec3& spot, float lineOfScrimmage) const;
};

constexpr Coord operator+(Coord c, float d) { return {c.origin, c.offset + d}; }
constexpr Coord operator-(Coord c, float d) { return {c.origin, c.offset - d}; }

inline constexpr Coord Px{Coord::Origin::SpotX, 0.0f};
inline constexpr Coord Pz{Coord::Origin::SpotZ, 0.0f};
inline constexpr Coord L{Coord::Origin::Line, 0.0f};

enum class Height { Own, Ground };

struct Point {
    Coord x;
    Coord z;
    Height y = Height::Own;
};
inline constexpr Height Ground = Height::Ground;

// Mode flags a row raises (and the stance switch), combined with |.
enum Mode : unsigned {
    NoFlag = 0,
    RunningRoute = 1u << 0,
    HandingOff = 1u << 1,
    Droppingback = 1u << 2,
    Holding = 1u << 3,
    Kicking = 1u << 4,
    MotioningRt = 1u << 5,
    MotioningLt = 1u << 6,
    WaitingForPass = 1u << 7,
    Blitzing = 1u << 8,
    ManToMan = 1u << 9,
    Controllable = 1u << 10,
    // After queuing: "preSnapDB" off, "preSnapRB" on (wait in the linemen's crouch).
    CrouchStance = 1u << 11,
};
constexpr Mode operator|(Mode a, Mode b) { return Mode(unsigned(a) | unsigned(b)); }

// The defense's words for the same flags.
inline constexpr Mode Rush = Blitzing;
inline constexpr Mode Drop = Droppingback;
inline constexpr Mode Kick = Kicking;
inline constexpr Mode Man = ManToMan;

// When a row applies: always, or only on (or off) a try after a touchdown.
enum class Situation { Any, Try, Scrimmage };

struct Assignment {
    std::string name;
    Mode flags = NoFlag;
    std::vector<Point> points;
    Situation when = Situation::Any;
};
using AssignmentTable = std::vector<Assignment>;

// Rows of several tables, in order (a position's own rows, then shared ones).
AssignmentTable join(std::initializer_list<const AssignmentTable*> parts);

// The row the table gives the name in the current situation, or null.
const Assignment* findAssignment(const AssignmentTable& table, const std::string& play);

// Appends the row's waypoints to the player's list and raises its flags.
// Returns false (and changes nothing) for a name the table does not know.
bool applyAssignment(Player& player, const AssignmentTable& table, const std::string& play);

}  // namespace players
