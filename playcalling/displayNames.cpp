/*
 * Turns the identifiers the calls use into the wording on the cards. Two constant tables hold
 * pairs of call and display text, one for formations and one for plays, and nothing changes them
 * at run time. Screens that list the cards take a whole table as a span, while a single lookup
 * searches the formations first, then the plays, and falls back to the identifier itself.
 */
#include "playcalling/displayNames.h"

namespace playcalling {

namespace {

// clang-format off
constexpr DisplayName kFormations[] = {
    {"formationIRt",      "I-Form Right"},   {"IRt",      "I-Form Right"},
    {"formationSplitLt",  "Split Backs Left"}, {"splitLt", "Split Backs Left"},
    {"formationEmpty",    "Empty Backfield"}, {"empty",   "Empty Backfield"},
    {"formationSpread",   "Spread Right"},   {"spreadRt", "Spread Right"},
    {"formationTrips",    "Trips"},          {"trips",    "Trips"},
    {"formationTwins",    "Twins"},          {"twins",    "Twins"},
    {"formationPowerILt", "Power I Left"},   {"powerILt", "Power I Left"},
    {"formationShotgun",  "Shotgun"},        {"shotgun",  "Shotgun"},
    {"formationMotion",   "Motion"},         {"motion",   "Motion"},
};

// Keys are compared whole and case-sensitively, so "BlastRt" and "SplitRtBlastRt" are separate
// entries and "blastRt" would match neither. A play missing here still gets a label, its raw
// identifier, so an omission shows up on screen and not as an error.
constexpr DisplayName kPlays[] = {
    // Runs
    {"powerRt",                "Power Right"},
    {"powerLt",                "Power Left"},
    {"zoneRt",                 "Zone Right"},
    {"zoneLt",                 "Zone Left"},
    {"counterLt",              "Counter Left"},
    {"counterRt",              "Counter Right"},
    {"SplitRtBlastRt",         "Split Blast Right"},
    {"BlastRt",                "Blast Right"},
    {"sweepLt",                "Sweep Left"},
    {"ShotgunSweepLt",         "Shotgun Sweep Left"},
    {"trapLt",                 "Trap Left"},
    {"trapRt",                 "Trap Right"},
    {"isoRt",                  "Iso Right"},
    {"isoLt",                  "Iso Left"},
    {"QBtrapLt",               "QB Trap Left"},
    {"QBblastRt",              "QB Blast Right"},
    {"QBdrawRt",               "QB Draw Right"},
    {"QBCounterRt",            "QB Counter Right"},
    {"IRtPowerRt",             "I-Form Power Right"},
    {"MotionIRtPowerRt",       "Motion Power Right"},
    {"MotionDoublesPowerRt",   "Doubles Motion Power Right"},
    {"MotionPowerILtPowerLt",  "Motion Power I Left"},
    {"motionZoneRt",           "Motion Zone Right"},
    {"motionZoneLt",           "Motion Zone Left"},
    {"motionCounterLt",        "Motion Counter Left"},
    {"MotionTripsRtCounterRt", "Trips Motion Counter Right"},
    // Passes
    {"pass090",                "Pass: 0-9-0"},
    {"pass009",                "Pass: 0-0-9"},
    {"motionPass090",          "Motion Pass: 0-9-0"},
    {"motionPass009",          "Motion Pass: 0-0-9"},
    {"pass99_Ylocate",         "Pass: Y Locate"},
    {"pass92_Yflat",           "Pass: Y Flat"},
    {"pass92_YflatLt",         "Pass: Y Flat Left"},
    {"pass54",                 "Pass: 54"},
    {"pass99Go",               "Pass: All Go"},
    {"pass56Smash",            "Pass: Smash 56"},
    {"pass57Smash",            "Pass: Smash 57"},
    {"pass51hiLo",             "Pass: Hi-Lo"},
    {"pass59storm",            "Pass: Storm 59"},
    {"pass50storm",            "Pass: Storm 50"},
    {"passQuickScreen",        "Quick Screen"},
    {"passTripsLtQuickScreen", "Trips Left Quick Screen"},
    {"pass52wheelLt",          "Pass: Wheel Left"},
    {"pass080",                "Pass: 0-8-0"},
    {"pass72wheelComeback",    "Pass: Wheel Comeback"},
    {"pass585",                "Pass: 5-8-5"},
    {"pass53Pig",              "Pass: Pig 53"},
    {"passPostDragDig",        "Pass: Post Drag Dig"},
    {"pass78cornerDrag",       "Pass: Corner Drag"},
    {"pass56hiLoComeback",     "Pass: Hi-Lo Comeback"},
    {"passBootLtFlood",        "Bootleg Left Flood"},
    {"passCounterLtPass",      "Counter Left Pass"},
    {"passYoutZcornerDrag",    "Pass: Y Out, Z Corner"},
    {"passTEflatDrag",         "Pass: TE Flat Drag"},
};
// clang-format on

}  // namespace

// Holds two rows for each formation, the operation and the short name, so code that makes one card
// per row would show each formation twice.
std::span<const DisplayName> formationDisplayNames() { return kFormations; }
// The span views a constant table that lives as long as the program, so it can be kept without
// copying.
std::span<const DisplayName> playDisplayNames() { return kPlays; }

// Scans both tables in order and returns the first match, so a key must not stand in both: the
// formation's text would hide the play's.
std::string_view displayName(std::string_view call) {
    // Either form of a formation matches here: "formationIRt" and "IRt" both give "I-Form Right".
    for (const DisplayName& d : kFormations)
        if (d.call == call) return d.display;
    // A play such as "pass54" gets here after missing all 18 formation rows, and gives "Pass: 54".
    for (const DisplayName& d : kPlays)
        if (d.call == call) return d.display;
    // This is the caller's own view, not table text. On a miss the result stays valid only as long
    // as the string passed in, so don't keep it after a temporary string is gone.
    return call;
}

}  // namespace playcalling
