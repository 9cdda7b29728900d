// The offensive play catalogue: 26 runs and 28 passes.
//
// Each row names the plays window that lists it. A play that re-places the
// players is listed under the formation its own lineup resembles; a play that
// keeps the chosen spots is listed under the one formation whose spots suit its
// assignments (flats and "locate" aim at absolute x, so those plays sit where
// their circle falls on the receiver's path).
#include <algorithm>

#include "playcalling/callTables.h"

namespace playcalling {

namespace {

using L = Lineup;
using Six = std::array<std::string_view, 6>;  // QB, TB, FB, WR1, WR2, WR3
using Circles = std::array<Spot, 3>;

// Builds a run's row at compile time. The names cover all eleven players in the column order LT,
// LG, C, RG, RT, QB, TB, FB, WR1, WR2, WR3; all("zoneRt") gives everyone the same name. Only
// IRtPowerRt passes writesFormation, with "IRt"; the other runs, even those with a lineup of their
// own such as MotionIRtPowerRt, take the default.
constexpr PlayRow run(std::string_view op, Lineup lineup, std::string_view window, Names names,
                      std::string_view writesFormation = {}) {
    // The initialisers are positional, so they must follow PlayRow's member order, the same order
    // pass uses below. The false and the empty braces after it mark a row that is not a pass and
    // has no target circles, since on a run no receiver is thrown to.
    return PlayRow{op, lineup, window, names, false, {}, writesFormation};
}

// Line blocking from LT to RT for a pass that names no other: 26 of the 28 passes take it as the
// default argument. The word "pass" is an assignment name here. The quarterback's entry in those
// rows uses the same word, but each position looks a name up in its own table, so the two need not
// mean the same movement.
constexpr std::array<std::string_view, 5> kPassLine = {"pass", "pass", "pass", "pass", "pass"};
// The two quick screens split the line instead: tackle and guard on each side go toward their own
// side, and the center alone keeps "pass". This goes with WR1 on "quickScreenLt" and WR3 on
// "quickScreenRt", whose circles have z = -1. WR2 gets "zoneLt", a name the runs use, and his
// circle at (-999, 999) lies far from every other circle in the table.
constexpr std::array<std::string_view, 5> kScreenLine = {"zoneLt", "zoneLt", "pass", "zoneRt", "zoneRt"};

// Builds a pass row from two parts, so a row spells out only the six players behind and outside
// the line. Circles X, Y and Z belong to WR1, WR2 and WR3 in that order. In pass090 the receivers
// have hitch, go and hitch, and the circles have z = 6, 15 and 6. Whoever changes a receiver's
// route must change the circle in the same place too, or the circle no longer lies on his path.
constexpr PlayRow pass(std::string_view op, Lineup lineup, std::string_view window, Six backs,
                       Circles circles, std::array<std::string_view, 5> line = kPassLine) {
    // The two loops below fill slots 0 to 4 and 5 to 10. Together that is 5 + 6 = 11 names, so no
    // player is left without an assignment.
    Names n{};
    // The line goes first, in the order LT, LG, C, RG, RT. For a quick screen this gives n[0] =
    // "zoneLt", n[2] = "pass" and n[4] = "zoneRt".
    for (std::size_t i = 0; i < 5; ++i) n[i] = line[i];
    // The shift by 5 puts the quarterback in slot 5 and WR3 in slot 10. In pass090, backs[3] =
    // "hitch" lands in n[8], the slot of WR1. The order matches the list of position classes in
    // routeShapes.cpp, where index 8 is playerWR1; shifting a slot would hand a player a name
    // meant for another position.
    for (std::size_t i = 0; i < 6; ++i) n[5 + i] = backs[i];
    // The true marks the row as a pass, and the circles travel with it. The closing empty braces
    // are the writesFormation field: no pass carries a formation name to write, not even
    // passTripsLtQuickScreen, which brings its own lineup.
    return PlayRow{op, lineup, window, n, true, circles, {}};
}

// clang-format off
constexpr PlayRow kPlays[] = {
    // --- Runs --------------------------------------------------------------------------------------
    //                                                 LT           LG           C            RG               RT               QB               TB             FB             WR1        WR2        WR3
    run("powerRt",        L::AsChosen, "IRt",      all("zoneRt")),
    run("powerLt",        L::AsChosen, "powerILt", all("zoneLt")),
    run("zoneRt",         L::AsChosen, "twins",    all("zoneRt")),
    run("zoneLt",         L::AsChosen, "shotgun",  all("zoneLt")),
    run("counterLt",      L::AsChosen, "powerILt", {"counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "zoneLt", "zoneLt", "zoneLt"}),
    run("counterRt",      L::AsChosen, "IRt",      {"counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "zoneRt", "zoneRt", "zoneRt"}),
    run("SplitRtBlastRt", L::SplitBacksTightEndRt, "splitLt",
                                                   {"zoneRt", "counterRt", "counterRt", "counterRt", "counterRt", "zoneRt", "zoneRt", "isoRt", "zoneRt", "zoneLt", "zoneRt"}),
    run("BlastRt",        L::AsChosen, "IRt",      {"zoneRt", "counterRt", "counterRt", "counterRt", "counterRt", "zoneRt", "zoneRt", "passBlockLt", "zoneRt", "zoneLt", "zoneRt"}),
    run("sweepLt",        L::AsChosen, "powerILt", {"zoneLt", "zoneLt", "zoneLt", "counterSweepLt", "counterSweepLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt"}),
    run("ShotgunSweepLt", L::AsChosen, "shotgun",  {"zoneLt", "zoneLt", "zoneLt", "counterLt", "counterLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt"}),
    run("trapLt",         L::AsChosen, "twins",    {"zoneLt", "slamRt", "slamRt", "trapLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneRt", "zoneLt", "zoneRt"}),
    run("trapRt",         L::AsChosen, "splitLt",  {"zoneLt", "trapRt", "slamLt", "slamLt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneLt", "zoneRt", "zoneLt"}),
    run("isoRt",          L::AsChosen, "IRt",      {"zoneRt", "zoneRt", "zoneRt", "slamLt", "slamRt", "zoneRt", "zoneRt", "isoRt", "zoneRt", "zoneRt", "zoneRt"}),
    run("isoLt",          L::AsChosen, "powerILt", {"slamLt", "slamRt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "isoLt", "zoneLt", "zoneLt", "zoneLt"}),
    run("QBtrapLt",       L::AsChosen, "twins",    {"zoneLt", "slamRt", "slamRt", "trapLt", "zoneLt", "pass", "passBlockRt", "zoneLt", "zoneRt", "zoneLt", "zoneRt"}),
    run("QBblastRt",      L::AsChosen, "twins",    {"zoneRt", "counterRt", "counterRt", "counterRt", "counterRt", "pass", "passBlockRt", "zoneLt", "zoneRt", "zoneLt", "zoneRt"}),
    run("QBdrawRt",       L::AsChosen, "shotgun",  {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "shotgunQBDraw", "passBlockRt", "zoneRt", "zoneRt", "zoneLt", "zoneRt"}),
    run("QBCounterRt",    L::AsChosen, "shotgun",  {"zoneRt", "counterRt", "counterRt", "counterRt", "counterRt", "shotgunQBDraw", "passBlockRt", "zoneRt", "zoneRt", "zoneLt", "zoneRt"}),
    run("IRtPowerRt",     L::IRt,      "IRt",      all("zoneRt"), "IRt"),
    run("MotionIRtPowerRt", L::IRt,    "IRt",      {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "motionRt", "zoneRt", "zoneRt", "zoneRt"}),
    run("MotionDoublesPowerRt", L::DoublesMotion, "spreadRt",
                                                   {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "motionRt", "zoneRt", "zoneRt", "zoneRt"}),
    run("MotionPowerILtPowerLt", L::PowerILt, "powerILt",
                                                   {"zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "motionLt", "zoneLt", "zoneLt", "zoneLt"}),
    run("motionZoneRt",   L::AsChosen, "motion",   {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "motionRt", "zoneRt", "zoneRt", "zoneRt"}),
    run("motionZoneLt",   L::AsChosen, "motion",   {"zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "motionLt", "zoneLt", "zoneLt", "zoneLt"}),
    run("motionCounterLt", L::AsChosen, "motion",  {"counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "motionRt", "zoneLt", "zoneLt", "zoneLt"}),
    run("MotionTripsRtCounterRt", L::TripsRtMotion, "trips",
                                                   {"counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "motionLt", "zoneRt", "zoneRt", "zoneRt"}),

    // --- Passes ------------------------------------------------------------------------------------
    //                                                  QB      TB             FB             WR1              WR2        WR3                X              Y              Z
    pass("pass090",        L::AsChosen, "empty",    {"pass", "passBlockRt", "passBlockLt", "hitch",      "go",      "hitch"},      {{{0, 6},     {0, 15},      {0, 6}}}),
    pass("pass009",        L::AsChosen, "spreadRt", {"pass", "passBlockRt", "passBlockLt", "hitch",      "hitch",   "go"},         {{{0, 6},     {0, 6},       {0, 15}}}),
    pass("motionPass090",  L::AsChosen, "motion",   {"pass", "passBlockRt", "motionRt",    "hitch",      "go",      "hitch"},      {{{0, 6},     {0, 15},      {0, 6}}}),
    pass("motionPass009",  L::AsChosen, "motion",   {"pass", "passBlockRt", "motionRt",    "hitch",      "hitch",   "go"},         {{{0, 6},     {0, 6},       {0, 15}}}),
    pass("pass99_Ylocate", L::AsChosen, "IRt",      {"pass", "passBlockRt", "passBlockLt", "go",         "locate",  "go"},         {{{0, 20},    {-4.5f, 8},   {0, 20}}}),
    pass("pass92_Yflat",   L::SplitBacksTightEndRt, "splitLt",
                                                    {"pass", "passBlockRt", "passBlockLt", "slantRt",    "flatRt",  "slantLt"},    {{{5, 10},    {10, 3},      {-5, 10}}}),
    pass("pass92_YflatLt", L::AsChosen, "splitLt",  {"pass", "passBlockRt", "passBlockLt", "slantRt",    "flatLt",  "slantLt"},    {{{5, 10},    {-10, 3},     {-5, 10}}}),
    pass("pass54",         L::AsChosen, "empty",    {"pass", "passBlockRt", "passBlockLt", "curl",       "curl",    "curl"},       {{{0, 10},    {0, 10},      {0, 10}}}),
    pass("pass99Go",       L::AsChosen, "empty",    {"pass", "passBlockRt", "passBlockLt", "go",         "go",      "go"},         {{{0, 18},    {0, 15},      {0, 18}}}),
    pass("pass56Smash",    L::AsChosen, "spreadRt", {"pass", "passBlockRt", "passBlockLt", "smashLt",    "postRt",  "smashRt"},    {{{0, 6},     {5, 15},      {0, 6}}}),
    pass("pass57Smash",    L::AsChosen, "spreadRt", {"pass", "passBlockRt", "passBlockLt", "smashLt",    "postLt",  "smashRt"},    {{{0, 6},     {-5, 15},     {0, 6}}}),
    pass("pass51hiLo",     L::SplitBacksTightEndRt, "splitLt",
                                                    {"pass", "passBlockRt", "passBlockLt", "digRt",      "flatLt",  "postLt"},     {{{5, 10},    {-15, 3},     {-5, 15}}}),
    pass("pass59storm",    L::AsChosen, "shotgun",  {"pass", "passBlockRt", "passBlockLt", "go",         "outLt",   "curl"},       {{{0, 18},    {-6, 10},     {0, 10}}}),
    pass("pass50storm",    L::AsChosen, "trips",    {"pass", "passBlockRt", "passBlockLt", "hitch",      "outRt",   "go"},         {{{0, 6},     {6, 10},      {0, 18}}}),
    pass("passQuickScreen", L::AsChosen, "empty",   {"pass", "passBlockRt", "passBlockLt", "quickScreenLt", "zoneLt", "quickScreenRt"}, {{{3, -1}, {-999, 999},  {-3, -1}}}, kScreenLine),
    pass("passTripsLtQuickScreen", L::TripsLt, "trips",
                                                    {"pass", "passBlockRt", "passBlockLt", "quickScreenLt", "zoneLt", "quickScreenRt"}, {{{3, -1}, {-999, 999},  {-3, -1}}}, kScreenLine),
    pass("pass52wheelLt",  L::AsChosen, "splitLt",  {"pass", "passBlockRt", "passBlockLt", "slantRt",    "wheelLt", "slantLt"},    {{{5, 10},    {-10, 15},    {-5, 10}}}),
    pass("pass080",        L::AsChosen, "shotgun",  {"pass", "passBlockRt", "passBlockLt", "hitch",      "postLt",  "hitch"},      {{{0, 6},     {-5, 15},     {0, 6}}}),
    pass("pass72wheelComeback", L::AsChosen, "spreadRt",
                                                    {"pass", "passBlockRt", "passBlockLt", "comebackLt", "wheelRt", "slantLt"},    {{{-1.5f, 15}, {10, 15},     {-5, 10}}}),
    pass("pass585",        L::AsChosen, "empty",    {"pass", "passBlockRt", "passBlockLt", "comebackLt", "postRt",  "comebackRt"}, {{{-1.5f, 15}, {5, 15},      {1.5f, 15}}}),
    pass("pass53Pig",      L::AsChosen, "twins",    {"pass", "passBlockRt", "passBlockLt", "outLt",      "postLt",  "outLt"},      {{{-4, 10},   {-5, 15},     {-6, 10}}}),
    pass("passPostDragDig", L::AsChosen, "twins",   {"pass", "passBlockRt", "passBlockLt", "postRt",     "dragLt",  "outLt"},      {{{5, 15},    {-10, 4},     {-5, 10}}}),
    // The catalogue's Y and Z offsets were each other's: WR2 runs the corner
    // ("postRt" from the right slot) and WR3 the drag, so the circles trade places.
    pass("pass78cornerDrag", L::AsChosen, "spreadRt",
                                                    {"pass", "passBlockRt", "passBlockLt", "postRt",     "postRt",  "dragLt"},     {{{5, 15},    {5, 15},      {-10, 4}}}),
    pass("pass56hiLoComeback", L::SplitBacksTightEndRt, "splitLt",
                                                    {"pass", "passBlockRt", "passBlockLt", "digRt",      "dragLt",  "comebackRt"}, {{{5, 10},    {-10, 4},     {1.5f, 15}}}),
    pass("passBootLtFlood", L::AsChosen, "powerILt", {"pass", "passBlockRt", "passBlockLt", "comebackLt", "dragLt",  "outLt"},      {{{-1.5f, 15}, {-10, 4},     {-6, 10}}}),
    pass("passCounterLtPass", L::AsChosen, "IRt",   {"pass", "passBlockRt", "passBlockLt", "digRt",      "dragLt",  "postRt"},     {{{6, 10},    {-10, 4},     {5, 15}}}),
    pass("passYoutZcornerDrag", L::AsChosen, "trips",
                                                    {"pass", "passBlockRt", "passBlockLt", "dragRt",     "outRt",   "postLt"},     {{{10, 4},    {6, 10},      {-5, 15}}}),
    pass("passTEflatDrag", L::AsChosen, "twins",    {"pass", "passBlockRt", "passBlockLt", "dragRt",     "flatRt",  "digRt"},      {{{10, 4},    {10, 3},      {6, 10}}}),
};
// clang-format on
static_assert(std::size(kPlays) == kPlayCount);

}  // namespace

// The span views the static table, so it stays valid for the whole run and copies no rows.
// playCalls registers plays by index from it: runs are 0 to 25, passes 26 to 53. The operation
// name and the row that playOp runs share one index, so rows may be reordered freely, but adding
// or removing one needs kPlayCount changed as well, or the static_assert after the table stops the
// build.
std::span<const PlayRow> plays() { return kPlays; }

// Finds a row by its operation name and returns null when there is none, so callers must test the
// result. The match is exact, including case: "BlastRt" is found, "blastRt" is not. The pointer
// leads into the static table, so it stays valid and must not be deleted.
const PlayRow* findPlay(std::string_view op) {
    // The rows are grouped by runs and passes, not sorted by name, so the search walks them from
    // the front. It stops at the first match; a second row with the same name would never be
    // reached from here.
    auto it =
        std::find_if(std::begin(kPlays), std::end(kPlays), [&](const PlayRow& r) { return r.op == op; });
    // The end position is not a row, so it has to be ruled out before the dereference. Otherwise
    // &*it gives the address of the row itself, not of a copy: "isoRt" yields the address of
    // kPlays[12].
    return it == std::end(kPlays) ? nullptr : &*it;
}

}  // namespace playcalling
