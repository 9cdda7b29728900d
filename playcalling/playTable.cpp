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

// Builds the row of a run. All eleven assignments are spelled out at the table, in the order LT,
// LG, C, RG, RT, QB, TB, FB, WR1, WR2, WR3, because the line's work differs from run to run:
// trapLt gives its line zoneLt, slamRt, slamRt, trapLt, zoneLt. Only IRtPowerRt passes
// writesFormation, as "IRt"; MotionIRtPowerRt uses the same lineup and leaves it at the default,
// so the lineup alone does not decide that field.
constexpr PlayRow run(std::string_view op, std::string_view label, Lineup lineup, std::string_view window,
                      Names names, std::string_view writesFormation = {}) {
    // The values are matched by position, so their order has to follow PlayRow. Several neighbours
    // are string views, and swapping op and label would still compile. The false is the pass flag,
    // which playOp hands to readSpeed along with the number of times the play was called; a pass
    // built through run() would be rated as a run there. The circles are left at their default,
    // since a run has none to give.
    return PlayRow{op, label, lineup, window, names, false, {}, writesFormation};
}

// The five linemen from LT to RT, in the order of the first five places of Names. It is the
// default of pass(), and 26 of the 28 passes use it; only the two quick screens name another line.
constexpr std::array<std::string_view, 5> kPassLine = {"pass", "pass", "pass", "pass", "pass"};
// The two linemen on the left get zoneLt, the two on the right zoneRt, and the center between them
// keeps "pass". passQuickScreen and passTripsLtQuickScreen use it, and both also give WR2 "zoneLt"
// instead of a route, so a change here alters both plays.
constexpr std::array<std::string_view, 5> kScreenLine = {"zoneLt", "zoneLt", "pass", "zoneRt", "zoneRt"};

// Builds the row of a pass from two groups, the six backs and receivers and the five linemen, so
// that a row need not repeat the usual line. The circles stand in the order X, Y, Z and belong to
// WR1, WR2 and WR3. In pass92_Yflat, slantRt goes with {5, 10}, flatRt with {10, 3} and slantLt
// with {-5, 10}. Exchanging two receivers' routes therefore means exchanging their circles too.
// There is no parameter for writesFormation, so a pass cannot set it.
constexpr PlayRow pass(std::string_view op, std::string_view label, Lineup lineup, std::string_view window,
                       Six backs, Circles circles, std::array<std::string_view, 5> line = kPassLine) {
    // Names is filled by index, so it starts value-initialized; a constexpr function before C++20
    // may not leave a local uninitialized. The two loops below then write places 0 to 10, each
    // once. As the table is constexpr, they run during compilation, and an index outside one of
    // the arrays would stop the build instead of failing in a match.
    Names n{};
    // The line takes places 0 to 4. For a quick screen that gives n[0] and n[1] "zoneLt", n[2]
    // "pass", n[3] and n[4] "zoneRt".
    for (std::size_t i = 0; i < 5; ++i) n[i] = line[i];
    // The shift by 5 puts the backs behind the line: QB at 5, TB at 6, FB at 7 and the receivers
    // at 8, 9 and 10. In motionPass090, backs[2] is "motionRt" and lands in n[7], the fullback's
    // place, while backs[4], "go", lands in n[9] for WR2. This has to agree with the order in
    // which the runs list their names, since both kinds of row fill the same field.
    for (std::size_t i = 0; i < 6; ++i) n[5 + i] = backs[i];
    // The circles are stored as given and never worked out from the routes, so a changed route
    // needs its circle moved by hand. The same route can carry different spots: "go" has {0, 20}
    // in pass99_Ylocate, but {0, 18} for WR1 and {0, 15} for WR2 in pass99Go. Nor does the Lt or
    // Rt in a name settle the sign of the first number: flatLt has {-10, 3} in pass92_YflatLt, yet
    // quickScreenLt has {3, -1}.
    return PlayRow{op, label, lineup, window, n, true, circles, {}};
}

// clang-format off
constexpr PlayRow kPlays[] = {
    // --- Runs --------------------------------------------------------------------------------------
    //                                                                                      LT           LG           C            RG               RT               QB               TB             FB             WR1        WR2        WR3
    run("powerRt",                "Power Right",                L::AsChosen, "IRt",      all("zoneRt")),
    run("powerLt",                "Power Left",                 L::AsChosen, "powerILt", all("zoneLt")),
    run("zoneRt",                 "Zone Right",                 L::AsChosen, "twins",    all("zoneRt")),
    run("zoneLt",                 "Zone Left",                  L::AsChosen, "shotgun",  all("zoneLt")),
    run("counterLt",              "Counter Left",               L::AsChosen, "powerILt", {"counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "zoneLt", "zoneLt", "zoneLt"}),
    run("counterRt",              "Counter Right",              L::AsChosen, "IRt",      {"counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "zoneRt", "zoneRt", "zoneRt"}),
    run("SplitRtBlastRt",         "Split Blast Right",          L::SplitBacksTightEndRt, "splitLt",
                                                                                        {"zoneRt", "counterRt", "counterRt", "counterRt", "counterRt", "zoneRt", "zoneRt", "isoRt", "zoneRt", "zoneLt", "zoneRt"}),
    run("BlastRt",                "Blast Right",                L::AsChosen, "IRt",      {"zoneRt", "counterRt", "counterRt", "counterRt", "counterRt", "zoneRt", "zoneRt", "passBlockLt", "zoneRt", "zoneLt", "zoneRt"}),
    run("sweepLt",                "Sweep Left",                 L::AsChosen, "powerILt", {"zoneLt", "zoneLt", "zoneLt", "counterSweepLt", "counterSweepLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt"}),
    run("ShotgunSweepLt",         "Shotgun Sweep Left",         L::AsChosen, "shotgun",  {"zoneLt", "zoneLt", "zoneLt", "counterLt", "counterLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt"}),
    run("trapLt",                 "Trap Left",                  L::AsChosen, "twins",    {"zoneLt", "slamRt", "slamRt", "trapLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneRt", "zoneLt", "zoneRt"}),
    run("trapRt",                 "Trap Right",                 L::AsChosen, "splitLt",  {"zoneLt", "trapRt", "slamLt", "slamLt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneLt", "zoneRt", "zoneLt"}),
    run("isoRt",                  "Iso Right",                  L::AsChosen, "IRt",      {"zoneRt", "zoneRt", "zoneRt", "slamLt", "slamRt", "zoneRt", "zoneRt", "isoRt", "zoneRt", "zoneRt", "zoneRt"}),
    run("isoLt",                  "Iso Left",                   L::AsChosen, "powerILt", {"slamLt", "slamRt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "isoLt", "zoneLt", "zoneLt", "zoneLt"}),
    run("QBtrapLt",               "QB Trap Left",               L::AsChosen, "twins",    {"zoneLt", "slamRt", "slamRt", "trapLt", "zoneLt", "pass", "passBlockRt", "zoneLt", "zoneRt", "zoneLt", "zoneRt"}),
    run("QBblastRt",              "QB Blast Right",             L::AsChosen, "twins",    {"zoneRt", "counterRt", "counterRt", "counterRt", "counterRt", "pass", "passBlockRt", "zoneLt", "zoneRt", "zoneLt", "zoneRt"}),
    run("QBdrawRt",               "QB Draw Right",              L::AsChosen, "shotgun",  {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "shotgunQBDraw", "passBlockRt", "zoneRt", "zoneRt", "zoneLt", "zoneRt"}),
    run("QBCounterRt",            "QB Counter Right",           L::AsChosen, "shotgun",  {"zoneRt", "counterRt", "counterRt", "counterRt", "counterRt", "shotgunQBDraw", "passBlockRt", "zoneRt", "zoneRt", "zoneLt", "zoneRt"}),
    run("IRtPowerRt",             "I-Form Power Right",         L::IRt,      "IRt",      all("zoneRt"), "IRt"),
    run("MotionIRtPowerRt",       "Motion Power Right",         L::IRt,    "IRt",      {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "motionRt", "zoneRt", "zoneRt", "zoneRt"}),
    run("MotionDoublesPowerRt",   "Doubles Motion Power Right", L::DoublesMotion, "spreadRt",
                                                                                        {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "motionRt", "zoneRt", "zoneRt", "zoneRt"}),
    run("MotionPowerILtPowerLt",  "Motion Power I Left",        L::PowerILt, "powerILt",
                                                                                        {"zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "motionLt", "zoneLt", "zoneLt", "zoneLt"}),
    run("motionZoneRt",           "Motion Zone Right",          L::AsChosen, "motion",   {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "motionRt", "zoneRt", "zoneRt", "zoneRt"}),
    run("motionZoneLt",           "Motion Zone Left",           L::AsChosen, "motion",   {"zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "motionLt", "zoneLt", "zoneLt", "zoneLt"}),
    run("motionCounterLt",        "Motion Counter Left",        L::AsChosen, "motion",  {"counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "motionRt", "zoneLt", "zoneLt", "zoneLt"}),
    run("MotionTripsRtCounterRt", "Trips Motion Counter Right", L::TripsRtMotion, "trips",
                                                                                        {"counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "motionLt", "zoneRt", "zoneRt", "zoneRt"}),

    // --- Passes ------------------------------------------------------------------------------------
    //                                                                                       QB      TB             FB             WR1              WR2        WR3                X              Y              Z
    pass("pass090",                "Pass: 0-9-0",                L::AsChosen, "empty",    {"pass", "passBlockRt", "passBlockLt", "hitch",      "go",      "hitch"},      {{{0, 6},     {0, 15},      {0, 6}}}),
    pass("pass009",                "Pass: 0-0-9",                L::AsChosen, "spreadRt", {"pass", "passBlockRt", "passBlockLt", "hitch",      "hitch",   "go"},         {{{0, 6},     {0, 6},       {0, 15}}}),
    pass("motionPass090",          "Motion Pass: 0-9-0",         L::AsChosen, "motion",   {"pass", "passBlockRt", "motionRt",    "hitch",      "go",      "hitch"},      {{{0, 6},     {0, 15},      {0, 6}}}),
    pass("motionPass009",          "Motion Pass: 0-0-9",         L::AsChosen, "motion",   {"pass", "passBlockRt", "motionRt",    "hitch",      "hitch",   "go"},         {{{0, 6},     {0, 6},       {0, 15}}}),
    pass("pass99_Ylocate",         "Pass: Y Locate",             L::AsChosen, "IRt",      {"pass", "passBlockRt", "passBlockLt", "go",         "locate",  "go"},         {{{0, 20},    {-4.5f, 8},   {0, 20}}}),
    pass("pass92_Yflat",           "Pass: Y Flat",               L::SplitBacksTightEndRt, "splitLt",
                                                                                         {"pass", "passBlockRt", "passBlockLt", "slantRt",    "flatRt",  "slantLt"},    {{{5, 10},    {10, 3},      {-5, 10}}}),
    pass("pass92_YflatLt",         "Pass: Y Flat Left",          L::AsChosen, "splitLt",  {"pass", "passBlockRt", "passBlockLt", "slantRt",    "flatLt",  "slantLt"},    {{{5, 10},    {-10, 3},     {-5, 10}}}),
    pass("pass54",                 "Pass: 54",                   L::AsChosen, "empty",    {"pass", "passBlockRt", "passBlockLt", "curl",       "curl",    "curl"},       {{{0, 10},    {0, 10},      {0, 10}}}),
    pass("pass99Go",               "Pass: All Go",               L::AsChosen, "empty",    {"pass", "passBlockRt", "passBlockLt", "go",         "go",      "go"},         {{{0, 18},    {0, 15},      {0, 18}}}),
    pass("pass56Smash",            "Pass: Smash 56",             L::AsChosen, "spreadRt", {"pass", "passBlockRt", "passBlockLt", "smashLt",    "postRt",  "smashRt"},    {{{0, 6},     {5, 15},      {0, 6}}}),
    pass("pass57Smash",            "Pass: Smash 57",             L::AsChosen, "spreadRt", {"pass", "passBlockRt", "passBlockLt", "smashLt",    "postLt",  "smashRt"},    {{{0, 6},     {-5, 15},     {0, 6}}}),
    pass("pass51hiLo",             "Pass: Hi-Lo",                L::SplitBacksTightEndRt, "splitLt",
                                                                                         {"pass", "passBlockRt", "passBlockLt", "digRt",      "flatLt",  "postLt"},     {{{5, 10},    {-15, 3},     {-5, 15}}}),
    pass("pass59storm",            "Pass: Storm 59",             L::AsChosen, "shotgun",  {"pass", "passBlockRt", "passBlockLt", "go",         "outLt",   "curl"},       {{{0, 18},    {-6, 10},     {0, 10}}}),
    pass("pass50storm",            "Pass: Storm 50",             L::AsChosen, "trips",    {"pass", "passBlockRt", "passBlockLt", "hitch",      "outRt",   "go"},         {{{0, 6},     {6, 10},      {0, 18}}}),
    pass("passQuickScreen",        "Quick Screen",               L::AsChosen, "empty",   {"pass", "passBlockRt", "passBlockLt", "quickScreenLt", "zoneLt", "quickScreenRt"}, {{{3, -1}, {-999, 999},  {-3, -1}}}, kScreenLine),
    pass("passTripsLtQuickScreen", "Trips Left Quick Screen",    L::TripsLt, "trips",
                                                                                         {"pass", "passBlockRt", "passBlockLt", "quickScreenLt", "zoneLt", "quickScreenRt"}, {{{3, -1}, {-999, 999},  {-3, -1}}}, kScreenLine),
    pass("pass52wheelLt",          "Pass: Wheel Left",           L::AsChosen, "splitLt",  {"pass", "passBlockRt", "passBlockLt", "slantRt",    "wheelLt", "slantLt"},    {{{5, 10},    {-10, 15},    {-5, 10}}}),
    pass("pass080",                "Pass: 0-8-0",                L::AsChosen, "shotgun",  {"pass", "passBlockRt", "passBlockLt", "hitch",      "postLt",  "hitch"},      {{{0, 6},     {-5, 15},     {0, 6}}}),
    pass("pass72wheelComeback",    "Pass: Wheel Comeback",       L::AsChosen, "spreadRt",
                                                                                         {"pass", "passBlockRt", "passBlockLt", "comebackLt", "wheelRt", "slantLt"},    {{{-1.5f, 15}, {10, 15},     {-5, 10}}}),
    pass("pass585",                "Pass: 5-8-5",                L::AsChosen, "empty",    {"pass", "passBlockRt", "passBlockLt", "comebackLt", "postRt",  "comebackRt"}, {{{-1.5f, 15}, {5, 15},      {1.5f, 15}}}),
    pass("pass53Pig",              "Pass: Pig 53",               L::AsChosen, "twins",    {"pass", "passBlockRt", "passBlockLt", "outLt",      "postLt",  "outLt"},      {{{-4, 10},   {-5, 15},     {-6, 10}}}),
    pass("passPostDragDig",        "Pass: Post Drag Dig",        L::AsChosen, "twins",   {"pass", "passBlockRt", "passBlockLt", "postRt",     "dragLt",  "outLt"},      {{{5, 15},    {-10, 4},     {-5, 10}}}),
    // The catalogue's Y and Z offsets were each other's: WR2 runs the corner
    // ("postRt" from the right slot) and WR3 the drag, so the circles trade places.
    pass("pass78cornerDrag",       "Pass: Corner Drag",          L::AsChosen, "spreadRt",
                                                                                         {"pass", "passBlockRt", "passBlockLt", "postRt",     "postRt",  "dragLt"},     {{{5, 15},    {5, 15},      {-10, 4}}}),
    pass("pass56hiLoComeback",     "Pass: Hi-Lo Comeback",       L::SplitBacksTightEndRt, "splitLt",
                                                                                         {"pass", "passBlockRt", "passBlockLt", "digRt",      "dragLt",  "comebackRt"}, {{{5, 10},    {-10, 4},     {1.5f, 15}}}),
    pass("passBootLtFlood",        "Bootleg Left Flood",         L::AsChosen, "powerILt", {"pass", "passBlockRt", "passBlockLt", "comebackLt", "dragLt",  "outLt"},      {{{-1.5f, 15}, {-10, 4},     {-6, 10}}}),
    pass("passCounterLtPass",      "Counter Left Pass",          L::AsChosen, "IRt",   {"pass", "passBlockRt", "passBlockLt", "digRt",      "dragLt",  "postRt"},     {{{6, 10},    {-10, 4},     {5, 15}}}),
    pass("passYoutZcornerDrag",    "Pass: Y Out, Z Corner",      L::AsChosen, "trips",
                                                                                         {"pass", "passBlockRt", "passBlockLt", "dragRt",     "outRt",   "postLt"},     {{{10, 4},    {6, 10},      {-5, 15}}}),
    pass("passTEflatDrag",         "Pass: TE Flat Drag",         L::AsChosen, "twins",    {"pass", "passBlockRt", "passBlockLt", "dragRt",     "flatRt",  "digRt"},      {{{10, 4},    {10, 3},      {6, 10}}}),
};
// clang-format on
static_assert(std::size(kPlays) == kPlayCount);

}  // namespace

// A view of the table, not a copy; the table has static storage, so the span and pointers into it
// hold for the whole run. playCalls registers an operation for each index below kPlayCount, and
// the static_assert above ties that number to the rows, so adding or removing a play means
// changing the constant with it. Rows may be reordered without breaking a button, because the
// operation's name and its index are taken from the same row.
std::span<const PlayRow> plays() { return kPlays; }

// Finds a row by its operation name, not by the label shown to the player: "pass54" is found,
// "Pass: 54" is not. The pointer leads into the static table, so the caller neither frees it nor
// has to copy the row to keep it.
const PlayRow* findPlay(std::string_view op) {
    // Scans the 54 rows from the top with an exact, case-sensitive comparison. Case matters
    // because the names mix styles: "motionZoneRt" starts small, "MotionIRtPowerRt" with a
    // capital. The operation names are all different; if two rows shared one, the first would be
    // returned and the second could not be reached from here.
    auto it =
        std::find_if(std::begin(kPlays), std::end(kPlays), [&](const PlayRow& r) { return r.op == op; });
    // An unknown name ends at std::end, which must not be dereferenced, so it becomes null and the
    // caller has to test for that. "IRtPowerRt" stops at the nineteenth row, index 18, and returns
    // its address.
    return it == std::end(kPlays) ? nullptr : &*it;
}

}  // namespace playcalling
