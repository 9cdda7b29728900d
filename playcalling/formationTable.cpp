// Offensive formations and the lineups some plays re-place the players in.
#include <algorithm>

#include "playcalling/callTables.h"

namespace playcalling {

namespace {

// clang-format off
//                              QB            TB            FB             WR1            WR2             WR3
constexpr FormationRow kFormations[] = {
    {"formationIRt",      "I-Form Right",     "IRt",      {{{0, -2}, {0, -6}, {0, -4},    {-16, -1}, {4.5f, -1},  {16, -2}}}},
    {"formationSplitLt",  "Split Backs Left", "splitLt",  {{{0, -2}, {2, -5}, {-2, -5},   {-16, -1}, {-4.5f, -1}, {16, -2}}}},
    {"formationEmpty",    "Empty Backfield",  "empty",    {{{0, -2}, {4.5f, -2}, {-4.5f, -2}, {-16, -1}, {-8.5f, -1}, {16, -2}}}},
    {"formationSpread",   "Spread Right",     "spreadRt", {{{0, -2}, {0, -6}, {-8.5f, -2}, {-18, -1}, {8.5f, -1},  {16, -2}}}},
    {"formationTrips",    "Trips",            "trips",    {{{0, -2}, {0, -5}, {6.5f, -2},  {-16, -1}, {10.5f, -1}, {14, -2}}}},
    {"formationTwins",    "Twins",            "twins",    {{{0, -2}, {0, -6}, {0, -4},    {-16, -1}, {4.5f, -1},  {-10, -2}}}},
    {"formationPowerILt", "Power I Left",     "powerILt", {{{0, -2}, {0, -6}, {-2, -4},   {-16, -1}, {-4.5f, -1}, {16, -1}}}},
    {"formationShotgun",  "Shotgun",          "shotgun",  {{{0, -5}, {3, -5}, {-8.5f, -2}, {-18, -1}, {8.5f, -1},  {16, -2}}}, true},
    {"formationMotion",   "Motion",           "motion",   {{{0, -5}, {3, -5}, {-8.5f, -2}, {-18, -1}, {8.5f, -1},  {16, -2}}}},
};

// Columns run as in kFormations: QB, TB, FB, WR1, WR2, WR3. A lineup is told apart by its spots,
// not its label: the first row has the TB at -2 and the FB at 2, the reverse of formationSplitLt,
// and WR2 at 4.5 instead of -4.5. A Lineup value gets spots only through a row here.
constexpr LineupRow kLineups[] = {
    {Lineup::SplitBacksTightEndRt, "split backs, tight end right",
                                         {{{0, -2}, {-2, -5}, {2, -5},     {-16, -1}, {4.5f, -1},   {16, -2}}}},
    {Lineup::IRt,           "I right",   {{{0, -2}, {0, -6}, {0, -4},      {-16, -1}, {4.5f, -1},   {16, -2}}}},
    {Lineup::PowerILt,      "power I left", {{{0, -2}, {0, -6}, {-2, -4},  {-16, -1}, {-4.5f, -1},  {16, -1}}}},
    {Lineup::DoublesMotion, "doubles with motion", {{{0, -2}, {0, -6}, {-8.5f, -3.5f}, {-18, -1}, {8.5f, -1}, {16, -2}}}},
    {Lineup::TripsRtMotion, "trips right with motion", {{{0, -2}, {0, -5}, {6.5f, -3.5f}, {-16, -1}, {10.5f, -1}, {14, -2}}}},
    {Lineup::TripsLt,       "trips left", {{{0, -2}, {0, -5}, {-6.5f, -2}, {-16, -1}, {-10.5f, -1}, {14, -2}}}},
};
// clang-format on
static_assert(std::size(kFormations) == kFormationCount);

}  // namespace

// The table has static storage, so the span, and row pointers from the finders below, stay valid
// for the whole run.
std::span<const FormationRow> formations() { return kFormations; }

// Scans for an exact, case-sensitive match on the operation name; on a duplicate the earlier row
// would win.
const FormationRow* findFormation(std::string_view op) {
    auto it = std::find_if(std::begin(kFormations), std::end(kFormations),
                           [&](const FormationRow& r) { return r.op == op; });
    // The end iterator is no row, so a miss becomes null and callers must test for it, as
    // displayName does.
    return it == std::end(kFormations) ? nullptr : &*it;
}

// Matches the window key, not the label: "trips" finds the formationTrips row, "Trips" finds
// nothing.
const FormationRow* formationNamed(std::string_view name) {
    auto it = std::find_if(std::begin(kFormations), std::end(kFormations),
                           [&](const FormationRow& r) { return r.name == name; });
    return it == std::end(kFormations) ? nullptr : &*it;
}

std::span<const LineupRow> lineups() { return kLineups; }

// Looks the row up by its enum value, not by position, so rows may be reordered freely. The
// reference is to the table's own spots, not a copy.
const Backs& lineupBacks(Lineup lineup) {
    for (const LineupRow& r : kLineups)
        if (r.lineup == lineup) return r.backs;
    // AsChosen has no spots of its own; callers never ask for them.
    static constexpr Backs kNone{};
    // Being static, kNone outlives the call, so the returned reference does not dangle.
    return kNone;
}

}  // namespace playcalling
