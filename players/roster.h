// The 44 players, listed once. Every other roster (the units, a team's 22,
// the position factory, the controller's player fields, the uniforms, the
// previews) is made from this list or is a table indexed in its order.
//
// Order: user offense, user defense, computer offense, computer defense.
// A player's class, and the scene object that carries it, is its team's
// prefix ("player" for the user's, "computer" for the computer's) followed
// by its position: "playerQB", "computerDB2".
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// X(arg, team, position) for each position of a unit, in unit order. arg is
// passed through untouched, for a caller that needs a macro of its own.
// clang-format off
#define GRIDIRON_OFFENSE_POSITIONS(X, arg, team)                                          \
    X(arg, team, LT) X(arg, team, LG) X(arg, team, C) X(arg, team, RG) X(arg, team, RT)   \
    X(arg, team, QB) X(arg, team, TB) X(arg, team, FB)                                    \
    X(arg, team, WR1) X(arg, team, WR2) X(arg, team, WR3)
#define GRIDIRON_DEFENSE_POSITIONS(X, arg, team)                                          \
    X(arg, team, DL1) X(arg, team, DL2) X(arg, team, DL3)                                 \
    X(arg, team, LB1) X(arg, team, LB2) X(arg, team, LB3) X(arg, team, LB4)               \
    X(arg, team, SS) X(arg, team, FS) X(arg, team, DB1) X(arg, team, DB2)

// The whole roster: X(arg, team, position), team being player or computer,
// so team##position is the class.
#define GRIDIRON_ROSTER(X, arg)                                                           \
    GRIDIRON_OFFENSE_POSITIONS(X, arg, player) GRIDIRON_DEFENSE_POSITIONS(X, arg, player) \
    GRIDIRON_OFFENSE_POSITIONS(X, arg, computer) GRIDIRON_DEFENSE_POSITIONS(X, arg, computer)
// clang-format on

namespace players {

#define GRIDIRON_ROSTER_ENUMERATOR(arg, team, position) position,
// A position's place in its unit: the column order of every call table.
enum OffensePos : std::size_t { GRIDIRON_OFFENSE_POSITIONS(GRIDIRON_ROSTER_ENUMERATOR, , ) };
enum DefensePos : std::size_t { GRIDIRON_DEFENSE_POSITIONS(GRIDIRON_ROSTER_ENUMERATOR, , ) };
#undef GRIDIRON_ROSTER_ENUMERATOR

constexpr std::size_t kUnitSize = 11;
constexpr std::size_t kTeamSize = 2 * kUnitSize;
constexpr std::size_t kRosterSize = 2 * kTeamSize;
static_assert(WR3 + 1 == kUnitSize && DB2 + 1 == kUnitSize, "a unit is eleven positions");

// Where each unit starts in the roster.
constexpr std::size_t kUserOffense = 0;
constexpr std::size_t kUserDefense = kUnitSize;
constexpr std::size_t kComputerOffense = kTeamSize;
constexpr std::size_t kComputerDefense = kTeamSize + kUnitSize;

constexpr int kUserTeam = 1;  // Player::team
constexpr int kComputerTeam = 2;

// Both names view whole string literals, so their data() is a C string.
struct RosterEntry {
    std::string_view className;  // also the scene object's name
    std::string_view position;   // "LT", "DB2": the class name without the team's prefix
    int team;                    // kUserTeam or kComputerTeam
    bool offense;
    std::size_t slot;  // place in the unit: an OffensePos or a DefensePos
};

namespace detail {
#define GRIDIRON_ROSTER_CLASS(arg, team, position) #team #position,
#define GRIDIRON_ROSTER_POSITION(arg, team, position) #position,
constexpr std::array<std::string_view, kRosterSize> kClassNames{GRIDIRON_ROSTER(GRIDIRON_ROSTER_CLASS, )};
constexpr std::array<std::string_view, kRosterSize> kPositions{GRIDIRON_ROSTER(GRIDIRON_ROSTER_POSITION, )};
#undef GRIDIRON_ROSTER_CLASS
#undef GRIDIRON_ROSTER_POSITION
}  // namespace detail

constexpr std::array<RosterEntry, kRosterSize> kRoster = [] {
    std::array<RosterEntry, kRosterSize> r{};
    for (std::size_t i = 0; i < kRosterSize; ++i)
        r[i] = {detail::kClassNames[i], detail::kPositions[i], i < kTeamSize ? kUserTeam : kComputerTeam,
                (i / kUnitSize) % 2 == 0, i % kUnitSize};
    return r;
}();

// The roster index of a class, or kRosterSize for a name that is none.
constexpr std::size_t rosterIndex(std::string_view className) {
    for (std::size_t i = 0; i < kRosterSize; ++i)
        if (kRoster[i].className == className) return i;
    return kRosterSize;
}

// A user's slot, 1 to 22 in roster order, is what the team editor and the
// saved uniforms count in.
constexpr const RosterEntry& userSlot(int slot) { return kRoster[static_cast<std::size_t>(slot - 1)]; }

}  // namespace players
