// The play-calling tables: offensive formations, the play catalogue, the
// defensive fronts and coverages, the special-teams calls and the computer's
// choices. Each table reads like a sheet of the playbook; one routine per kind
// (callPlans.h) turns a row and the line of scrimmage into spots and names.
//
// Conventions. x is lateral (the user's offense faces +z, so -x is its left).
// Scrimmage spots are offsets from L, the line of scrimmage at the moment of
// the call; kick-off and kick-return spots are absolute. Position orders (the roster's,
// players/roster.h):
//   offense  LT, LG, C, RG, RT, QB, TB, FB, WR1, WR2, WR3
//   defense  DL1, DL2, DL3, LB1, LB2, LB3, LB4, SS, FS, DB1, DB2
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "players/roster.h"

namespace playcalling {

struct Spot {
    float x = 0.0f;
    float z = 0.0f;
    bool operator==(const Spot&) const = default;
};

constexpr std::size_t kUnit = players::kUnitSize;
using Spots = std::array<Spot, kUnit>;
using Names = std::array<std::string_view, kUnit>;

// Row counts, fixed so each row can be registered as an operation of its own.
constexpr std::size_t kFormationCount = 9;
constexpr std::size_t kPlayCount = 54;
constexpr std::size_t kFrontCount = 7;
constexpr std::size_t kCoverageCount = 7;
constexpr std::size_t kSpecialTeamsCount = 14;
constexpr std::size_t kComputerOffenseCount = 15;
constexpr std::size_t kComputerDefenseCount = 4;

using players::DefensePos;
using players::OffensePos;
using enum players::OffensePos;
using enum players::DefensePos;

// The same name for the whole unit.
constexpr Names all(std::string_view name) {
    Names n{};
    n.fill(name);
    return n;
}

// --- Offensive formations ---------------------------------------------------

// QB, TB, FB, WR1, WR2, WR3 as offsets from L; the five linemen never move.
using Backs = std::array<Spot, 6>;

struct FormationRow {
    std::string_view op;     // "formationIRt"
    std::string_view label;  // on its card and its plays window: "I-Form Right"
    std::string_view name;   // written to globalScript.formation; keys the plays window
    Backs backs;
    bool shotgun = false;  // also sets globalScript.shotgun
};

// The linemen's x at z = L - 1 (LT, LG, C, RG, RT).
constexpr std::array<float, 5> kLineX = {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f};
constexpr float kLineZ = -1.0f;

std::span<const FormationRow> formations();
const FormationRow* findFormation(std::string_view op);
const FormationRow* formationNamed(std::string_view name);

// --- Play catalogue ---------------------------------------------------------

// The spots a play lines up in: the formation chosen before, or a set of its own.
enum class Lineup { AsChosen, SplitBacksTightEndRt, IRt, PowerILt, DoublesMotion, TripsRtMotion, TripsLt };

struct LineupRow {
    Lineup lineup;
    std::string_view label;
    Backs backs;
};
std::span<const LineupRow> lineups();
const Backs& lineupBacks(Lineup lineup);

struct PlayRow {
    std::string_view op;
    std::string_view label;  // on its card: "Power Right"
    Lineup lineup = Lineup::AsChosen;
    // The formation whose plays window lists the play: the one whose spots the
    // play is drawn for (its own lineup when it re-places the players).
    std::string_view window;
    Names names{};
    bool pass = false;
    std::array<Spot, 3> circles{};     // X from WR1, Y from WR2, Z from WR3
    std::string_view writesFormation;  // empty: leaves globalScript.formation alone
};

std::span<const PlayRow> plays();
const PlayRow* findPlay(std::string_view op);

// --- Defensive fronts and coverages ----------------------------------------

struct FrontRow {
    std::string_view op;
    std::string_view label;  // on its card: "3-4"
    std::string_view name;   // written to globalScript.formation
    Spots spots;             // offsets from L
};

// The four backs' spots are offsets from los + 1: with the front's los = L - 1
// they read as offsets from L, as the coverage sheet gives them.
struct CoverageRow {
    std::string_view op;
    std::string_view label;     // on its card: "Cover 1 (man)"
    std::array<Spot, 4> backs;  // SS, FS, DB1, DB2
    Names names;
};

std::span<const FrontRow> fronts();
std::span<const CoverageRow> coverages();
const FrontRow* findFront(std::string_view op);
const CoverageRow* findCoverage(std::string_view op);

// --- The computer's calls -----------------------------------------------------

// Offense: the computer lines up on the high-z side with mirrored x. TB, FB,
// WR1, WR2, WR3 as offsets from L; the line and QB stand the same in every row.
struct ComputerOffenseRow {
    std::array<Spot, 5> backs;
    Names names;
};
constexpr std::array<float, 5> kComputerLineX = {3.0f, 1.5f, 0.0f, -1.5f, -3.0f};
constexpr float kComputerLineZ = 0.5f;
constexpr Spot kComputerQB = {0.0f, 1.5f};

struct ComputerDefenseRow {
    std::array<Spot, 7> front;  // DL1 .. LB4
    std::array<Spot, 4> backs;  // SS, FS, DB1, DB2 (replace the front's backs at once)
    Names names;
};

// Row r of the sheet is element r - 1 (draws are 1..15 and 1..4).
std::span<const ComputerOffenseRow> computerOffense();
std::span<const ComputerDefenseRow> computerDefense();

// --- Special teams ------------------------------------------------------------

// FieldGoal and Punt: the fourth-down kicks of Pro rules.
enum class KickCall { Return, KickOff, Onside, ExtraPoint, Block, Conversion, FieldGoal, Punt };

struct SpecialTeamsRow {
    std::string_view op;
    std::string_view label;  // on its card: "Onside Kick"
    KickCall kind;
    Names user;                 // the user's unit
    Names computer;             // the computer's unit
    bool returnerLeft = false;  // kickOffLt: the computer's returner at x = -15
};
std::span<const SpecialTeamsRow> specialTeams();
const SpecialTeamsRow* findSpecialTeams(std::string_view op);

// Spot sheets of the kicking game (absolute unless noted).
struct KickSpots {
    Spots userReturn;              // the user's offense receiving a kick-off
    Spots computerKickOff;         // the computer's defense kicking off
    Spots userKickOff;             // kickOff, kickOffLt
    Spots userOnside;              // kickOffOnsideKick
    Spots computerReturn;          // kickOff (kickOffLt moves the TB)
    Spots computerHandsTeam;       // kickOffOnsideKick
    Spots userExtraPoint;          // offsets from L
    Spots computerExtraPointRush;  // offsets from L
    Spots userBlock;               // offsets from L
    Spots computerExtraPoint;      // offsets from L
};
const KickSpots& kickSpots();

}  // namespace playcalling
