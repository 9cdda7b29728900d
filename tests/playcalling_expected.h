// Expected call data, transcribed from the playbook sheets independently of the
// game's own tables (a typo in either shows up as a mismatch).
#pragma once
#include <array>
#include <string_view>

namespace expected {

// Holds reference spots and assignment names for offensive and defensive calls as constant tables,
// with no logic of its own. Spots are XZ pairs, and the arrays are positional, so reordering a
// list changes what it says. Formations, lineups, fronts and coverages lie at negative z, while
// the computer offense and the four loose arrays at the end lie at positive z, so a sign must
// survive any edit. Rows with an op or play string are identified by it, but computer offense rows
// only by their place in the table. Each coordinate is a multiple of 0.25, which a float holds
// exactly.
struct XZ { float x; float z; };
// op and name must both be written out, because one does not always follow from the other:
// formationIRt has the name IRt, but formationSpread has spreadRt. A row with fewer than six spots
// still compiles, and the rest become {0, 0}, so a forgotten spot shows up as a player at the
// origin and not as a build error. The string_views own nothing; they stay valid because the rows
// are built from literals.
struct Formation { std::string_view op; std::string_view name; std::array<XZ, 6> backs; };
// The braces nest for the std::array, the plain array inside it and each XZ, so a new row needs
// all three levels. The first slot is at x 0 in each row, at z -2 except in shotgun and motion,
// where it is at -5. Those two rows have identical spots and differ only in op and name, so spots
// alone cannot tell which formation was called.
inline const Formation kFormations[] = {
    {"formationIRt", "IRt", {{{0.0f, -2.0f}, {0.0f, -6.0f}, {0.0f, -4.0f}, {-16.0f, -1.0f}, {4.5f, -1.0f}, {16.0f, -2.0f}}}},
    {"formationSplitLt", "splitLt", {{{0.0f, -2.0f}, {2.0f, -5.0f}, {-2.0f, -5.0f}, {-16.0f, -1.0f}, {-4.5f, -1.0f}, {16.0f, -2.0f}}}},
    {"formationEmpty", "empty", {{{0.0f, -2.0f}, {4.5f, -2.0f}, {-4.5f, -2.0f}, {-16.0f, -1.0f}, {-8.5f, -1.0f}, {16.0f, -2.0f}}}},
    {"formationSpread", "spreadRt", {{{0.0f, -2.0f}, {0.0f, -6.0f}, {-8.5f, -2.0f}, {-18.0f, -1.0f}, {8.5f, -1.0f}, {16.0f, -2.0f}}}},
    {"formationTrips", "trips", {{{0.0f, -2.0f}, {0.0f, -5.0f}, {6.5f, -2.0f}, {-16.0f, -1.0f}, {10.5f, -1.0f}, {14.0f, -2.0f}}}},
    {"formationTwins", "twins", {{{0.0f, -2.0f}, {0.0f, -6.0f}, {0.0f, -4.0f}, {-16.0f, -1.0f}, {4.5f, -1.0f}, {-10.0f, -2.0f}}}},
    {"formationPowerILt", "powerILt", {{{0.0f, -2.0f}, {0.0f, -6.0f}, {-2.0f, -4.0f}, {-16.0f, -1.0f}, {-4.5f, -1.0f}, {16.0f, -1.0f}}}},
    {"formationShotgun", "shotgun", {{{0.0f, -5.0f}, {3.0f, -5.0f}, {-8.5f, -2.0f}, {-18.0f, -1.0f}, {8.5f, -1.0f}, {16.0f, -2.0f}}}},
    {"formationMotion", "motion", {{{0.0f, -5.0f}, {3.0f, -5.0f}, {-8.5f, -2.0f}, {-18.0f, -1.0f}, {8.5f, -1.0f}, {16.0f, -2.0f}}}},
};

// Uses the same six slots as Formation, so a lineup can be compared with a formation index by
// index; play matches an op in kPlays. Some rows repeat a formation exactly, as IRtPowerRt does
// with formationIRt. Others shift a few slots: MotionDoublesPowerRt is formationSpread with slot 2
// at z -3.5 instead of -2, and passTripsLtQuickScreen is formationTrips with the x of slots 2 and
// 4 negated, 6.5 to -6.5 and 10.5 to -10.5, while the outer slots stay put. A change to a
// formation therefore does not carry over here.
struct Lineup { std::string_view play; std::array<XZ, 6> backs; };
// Every play that re-places the players, with its spots.
inline const Lineup kLineups[] = {
    {"SplitRtBlastRt", {{{0.0f, -2.0f}, {-2.0f, -5.0f}, {2.0f, -5.0f}, {-16.0f, -1.0f}, {4.5f, -1.0f}, {16.0f, -2.0f}}}},
    {"pass92_Yflat", {{{0.0f, -2.0f}, {-2.0f, -5.0f}, {2.0f, -5.0f}, {-16.0f, -1.0f}, {4.5f, -1.0f}, {16.0f, -2.0f}}}},
    {"pass51hiLo", {{{0.0f, -2.0f}, {-2.0f, -5.0f}, {2.0f, -5.0f}, {-16.0f, -1.0f}, {4.5f, -1.0f}, {16.0f, -2.0f}}}},
    {"pass56hiLoComeback", {{{0.0f, -2.0f}, {-2.0f, -5.0f}, {2.0f, -5.0f}, {-16.0f, -1.0f}, {4.5f, -1.0f}, {16.0f, -2.0f}}}},
    {"MotionIRtPowerRt", {{{0.0f, -2.0f}, {0.0f, -6.0f}, {0.0f, -4.0f}, {-16.0f, -1.0f}, {4.5f, -1.0f}, {16.0f, -2.0f}}}},
    {"IRtPowerRt", {{{0.0f, -2.0f}, {0.0f, -6.0f}, {0.0f, -4.0f}, {-16.0f, -1.0f}, {4.5f, -1.0f}, {16.0f, -2.0f}}}},
    {"MotionPowerILtPowerLt", {{{0.0f, -2.0f}, {0.0f, -6.0f}, {-2.0f, -4.0f}, {-16.0f, -1.0f}, {-4.5f, -1.0f}, {16.0f, -1.0f}}}},
    {"MotionDoublesPowerRt", {{{0.0f, -2.0f}, {0.0f, -6.0f}, {-8.5f, -3.5f}, {-18.0f, -1.0f}, {8.5f, -1.0f}, {16.0f, -2.0f}}}},
    {"MotionTripsRtCounterRt", {{{0.0f, -2.0f}, {0.0f, -5.0f}, {6.5f, -3.5f}, {-16.0f, -1.0f}, {10.5f, -1.0f}, {14.0f, -2.0f}}}},
    {"passTripsLtQuickScreen", {{{0.0f, -2.0f}, {0.0f, -5.0f}, {-6.5f, -2.0f}, {-16.0f, -1.0f}, {-10.5f, -1.0f}, {14.0f, -2.0f}}}},
};

// names holds one assignment for each of eleven players, and the three circles belong to the last
// three, names[8] to names[10]. In pass090 these are hitch, go, hitch, with circles at z 6, 15 and
// 6. The circles read as offsets and not as field spots: the three curls of pass54 all have {0,
// 10}, which would otherwise put them on top of each other. A names list that is too short
// compiles and leaves empty strings at the end.
struct Play { std::string_view op; std::array<std::string_view, 11> names; bool pass; std::array<XZ, 3> circles; };
// Runs come first with pass false and {} for circles, which gives three {0, 0} pairs, so check
// pass before reading them. An op does not predict its assignments: powerRt and zoneRt both give
// zoneRt to all eleven. Nor does a route name fix its circle, since go appears at z 15, 18 and 20,
// so each circle has to be entered by hand. Motion sits at names[7]; motionPass090 is pass090 with
// motionRt there instead of passBlockLt. In the two quick screens the middle player has zoneLt,
// and his circle is {-999, 999}, far outside all other spots here.
inline const Play kPlays[] = {
    {"powerRt", {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt"}, false, {}},
    {"powerLt", {"zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt"}, false, {}},
    {"zoneRt", {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt"}, false, {}},
    {"zoneLt", {"zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt"}, false, {}},
    {"counterLt", {"counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "zoneLt", "zoneLt", "zoneLt"}, false, {}},
    {"counterRt", {"counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "zoneRt", "zoneRt", "zoneRt"}, false, {}},
    {"SplitRtBlastRt", {"zoneRt", "counterRt", "counterRt", "counterRt", "counterRt", "zoneRt", "zoneRt", "isoRt", "zoneRt", "zoneLt", "zoneRt"}, false, {}},
    {"BlastRt", {"zoneRt", "counterRt", "counterRt", "counterRt", "counterRt", "zoneRt", "zoneRt", "passBlockLt", "zoneRt", "zoneLt", "zoneRt"}, false, {}},
    {"sweepLt", {"zoneLt", "zoneLt", "zoneLt", "counterSweepLt", "counterSweepLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt"}, false, {}},
    {"ShotgunSweepLt", {"zoneLt", "zoneLt", "zoneLt", "counterLt", "counterLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt"}, false, {}},
    {"trapLt", {"zoneLt", "slamRt", "slamRt", "trapLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneRt", "zoneLt", "zoneRt"}, false, {}},
    {"trapRt", {"zoneLt", "trapRt", "slamLt", "slamLt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneLt", "zoneRt", "zoneLt"}, false, {}},
    {"isoRt", {"zoneRt", "zoneRt", "zoneRt", "slamLt", "slamRt", "zoneRt", "zoneRt", "isoRt", "zoneRt", "zoneRt", "zoneRt"}, false, {}},
    {"isoLt", {"slamLt", "slamRt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "isoLt", "zoneLt", "zoneLt", "zoneLt"}, false, {}},
    {"QBtrapLt", {"zoneLt", "slamRt", "slamRt", "trapLt", "zoneLt", "pass", "passBlockRt", "zoneLt", "zoneRt", "zoneLt", "zoneRt"}, false, {}},
    {"QBblastRt", {"zoneRt", "counterRt", "counterRt", "counterRt", "counterRt", "pass", "passBlockRt", "zoneLt", "zoneRt", "zoneLt", "zoneRt"}, false, {}},
    {"QBdrawRt", {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "shotgunQBDraw", "passBlockRt", "zoneRt", "zoneRt", "zoneLt", "zoneRt"}, false, {}},
    {"QBCounterRt", {"zoneRt", "counterRt", "counterRt", "counterRt", "counterRt", "shotgunQBDraw", "passBlockRt", "zoneRt", "zoneRt", "zoneLt", "zoneRt"}, false, {}},
    {"IRtPowerRt", {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt"}, false, {}},
    {"MotionIRtPowerRt", {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "motionRt", "zoneRt", "zoneRt", "zoneRt"}, false, {}},
    {"MotionDoublesPowerRt", {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "motionRt", "zoneRt", "zoneRt", "zoneRt"}, false, {}},
    {"MotionPowerILtPowerLt", {"zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "motionLt", "zoneLt", "zoneLt", "zoneLt"}, false, {}},
    {"motionZoneRt", {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "motionRt", "zoneRt", "zoneRt", "zoneRt"}, false, {}},
    {"motionZoneLt", {"zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "motionLt", "zoneLt", "zoneLt", "zoneLt"}, false, {}},
    {"motionCounterLt", {"counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "counterLt", "motionRt", "zoneLt", "zoneLt", "zoneLt"}, false, {}},
    {"MotionTripsRtCounterRt", {"counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "counterRt", "motionLt", "zoneRt", "zoneRt", "zoneRt"}, false, {}},
    {"pass090", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "hitch", "go", "hitch"}, true, {{{0.0f, 6.0f}, {0.0f, 15.0f}, {0.0f, 6.0f}}}},
    {"pass009", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "hitch", "hitch", "go"}, true, {{{0.0f, 6.0f}, {0.0f, 6.0f}, {0.0f, 15.0f}}}},
    {"motionPass090", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "motionRt", "hitch", "go", "hitch"}, true, {{{0.0f, 6.0f}, {0.0f, 15.0f}, {0.0f, 6.0f}}}},
    {"motionPass009", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "motionRt", "hitch", "hitch", "go"}, true, {{{0.0f, 6.0f}, {0.0f, 6.0f}, {0.0f, 15.0f}}}},
    {"pass99_Ylocate", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "go", "locate", "go"}, true, {{{0.0f, 20.0f}, {-4.5f, 8.0f}, {0.0f, 20.0f}}}},
    {"pass92_Yflat", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "slantRt", "flatRt", "slantLt"}, true, {{{5.0f, 10.0f}, {10.0f, 3.0f}, {-5.0f, 10.0f}}}},
    {"pass92_YflatLt", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "slantRt", "flatLt", "slantLt"}, true, {{{5.0f, 10.0f}, {-10.0f, 3.0f}, {-5.0f, 10.0f}}}},
    {"pass54", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "curl", "curl", "curl"}, true, {{{0.0f, 10.0f}, {0.0f, 10.0f}, {0.0f, 10.0f}}}},
    {"pass99Go", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "go", "go", "go"}, true, {{{0.0f, 18.0f}, {0.0f, 15.0f}, {0.0f, 18.0f}}}},
    {"pass56Smash", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "smashLt", "postRt", "smashRt"}, true, {{{0.0f, 6.0f}, {5.0f, 15.0f}, {0.0f, 6.0f}}}},
    {"pass57Smash", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "smashLt", "postLt", "smashRt"}, true, {{{0.0f, 6.0f}, {-5.0f, 15.0f}, {0.0f, 6.0f}}}},
    {"pass51hiLo", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "digRt", "flatLt", "postLt"}, true, {{{5.0f, 10.0f}, {-15.0f, 3.0f}, {-5.0f, 15.0f}}}},
    {"pass59storm", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "go", "outLt", "curl"}, true, {{{0.0f, 18.0f}, {-6.0f, 10.0f}, {0.0f, 10.0f}}}},
    {"pass50storm", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "hitch", "outRt", "go"}, true, {{{0.0f, 6.0f}, {6.0f, 10.0f}, {0.0f, 18.0f}}}},
    {"passQuickScreen", {"zoneLt", "zoneLt", "pass", "zoneRt", "zoneRt", "pass", "passBlockRt", "passBlockLt", "quickScreenLt", "zoneLt", "quickScreenRt"}, true, {{{3.0f, -1.0f}, {-999.0f, 999.0f}, {-3.0f, -1.0f}}}},
    {"passTripsLtQuickScreen", {"zoneLt", "zoneLt", "pass", "zoneRt", "zoneRt", "pass", "passBlockRt", "passBlockLt", "quickScreenLt", "zoneLt", "quickScreenRt"}, true, {{{3.0f, -1.0f}, {-999.0f, 999.0f}, {-3.0f, -1.0f}}}},
    {"pass52wheelLt", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "slantRt", "wheelLt", "slantLt"}, true, {{{5.0f, 10.0f}, {-10.0f, 15.0f}, {-5.0f, 10.0f}}}},
    {"pass080", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "hitch", "postLt", "hitch"}, true, {{{0.0f, 6.0f}, {-5.0f, 15.0f}, {0.0f, 6.0f}}}},
    {"pass72wheelComeback", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "comebackLt", "wheelRt", "slantLt"}, true, {{{-1.5f, 15.0f}, {10.0f, 15.0f}, {-5.0f, 10.0f}}}},
    {"pass585", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "comebackLt", "postRt", "comebackRt"}, true, {{{-1.5f, 15.0f}, {5.0f, 15.0f}, {1.5f, 15.0f}}}},
    {"pass53Pig", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "outLt", "postLt", "outLt"}, true, {{{-4.0f, 10.0f}, {-5.0f, 15.0f}, {-6.0f, 10.0f}}}},
    {"passPostDragDig", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "postRt", "dragLt", "outLt"}, true, {{{5.0f, 15.0f}, {-10.0f, 4.0f}, {-5.0f, 10.0f}}}},
    {"pass78cornerDrag", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "postRt", "postRt", "dragLt"}, true, {{{5.0f, 15.0f}, {5.0f, 15.0f}, {-10.0f, 4.0f}}}},
    {"pass56hiLoComeback", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "digRt", "dragLt", "comebackRt"}, true, {{{5.0f, 10.0f}, {-10.0f, 4.0f}, {1.5f, 15.0f}}}},
    {"passBootLtFlood", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "comebackLt", "dragLt", "outLt"}, true, {{{-1.5f, 15.0f}, {-10.0f, 4.0f}, {-6.0f, 10.0f}}}},
    {"passCounterLtPass", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "digRt", "dragLt", "postRt"}, true, {{{6.0f, 10.0f}, {-10.0f, 4.0f}, {5.0f, 15.0f}}}},
    {"passYoutZcornerDrag", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "dragRt", "outRt", "postLt"}, true, {{{10.0f, 4.0f}, {6.0f, 10.0f}, {-5.0f, 15.0f}}}},
    {"passTEflatDrag", {"pass", "pass", "pass", "pass", "pass", "pass", "passBlockRt", "passBlockLt", "dragRt", "flatRt", "digRt"}, true, {{{10.0f, 4.0f}, {10.0f, 3.0f}, {6.0f, 10.0f}}}},
};

// A front places all eleven defenders, unlike Coverage, which gives spots for four. Look rows up
// by op and not by name, because name is not unique: front43 and frontOverloadRt both carry "43".
// Slot order has to stay the same from row to row for the rows to be comparable.
struct Front { std::string_view op; std::string_view name; std::array<XZ, 11> spots; };
// The last four spots are the same in six of the seven rows: {-8, -6}, {0, -13}, {-20, -7} and
// {20, -7}. frontGoaline is the exception and pulls them in to {-4, -6}, {0, -9} and z -4 on both
// sides. The first seven slots carry the differences. front34 has slots 4 and 5 back at z -5,
// front43 has slots 3, 4 and 5 there, and frontOverloadRt starts from front43 but moves slot 5 up
// to {3, -1}, slot 1 to x 0 and slot 6 to x 5.5.
inline const Front kFronts[] = {
    {"front34", "34", {{{-3.0f, -1.0f}, {0.0f, -1.0f}, {3.0f, -1.0f}, {-5.5f, -1.0f}, {-1.5f, -5.0f}, {1.5f, -5.0f}, {5.5f, -1.0f}, {-8.0f, -6.0f}, {0.0f, -13.0f}, {-20.0f, -7.0f}, {20.0f, -7.0f}}}},
    {"front43", "43", {{{-4.5f, -1.0f}, {-1.5f, -1.0f}, {1.5f, -1.0f}, {-4.5f, -5.0f}, {0.0f, -5.0f}, {4.5f, -5.0f}, {4.5f, -1.0f}, {-8.0f, -6.0f}, {0.0f, -13.0f}, {-20.0f, -7.0f}, {20.0f, -7.0f}}}},
    {"front61", "61", {{{-3.0f, -1.0f}, {-2.0f, -1.0f}, {2.0f, -1.0f}, {-5.5f, -1.0f}, {0.0f, -5.0f}, {0.0f, -1.0f}, {5.5f, -1.0f}, {-8.0f, -6.0f}, {0.0f, -13.0f}, {-20.0f, -7.0f}, {20.0f, -7.0f}}}},
    {"frontBear", "Bear", {{{-1.5f, -1.0f}, {0.0f, -1.0f}, {1.5f, -1.0f}, {-5.5f, -1.0f}, {-2.5f, -5.0f}, {2.5f, -5.0f}, {5.5f, -1.0f}, {-8.0f, -6.0f}, {0.0f, -13.0f}, {-20.0f, -7.0f}, {20.0f, -7.0f}}}},
    {"front3manRush", "front3manRush", {{{-3.0f, -1.0f}, {0.0f, -1.0f}, {3.0f, -1.0f}, {-5.5f, -5.0f}, {-1.5f, -5.0f}, {1.5f, -5.0f}, {5.5f, -5.0f}, {-8.0f, -6.0f}, {0.0f, -13.0f}, {-20.0f, -7.0f}, {20.0f, -7.0f}}}},
    {"frontGoaline", "goaline", {{{-2.0f, -1.0f}, {-0.75f, -1.0f}, {0.75f, -1.0f}, {-4.5f, -1.0f}, {-2.5f, -5.0f}, {4.5f, -1.0f}, {2.0f, -1.0f}, {-4.0f, -6.0f}, {0.0f, -9.0f}, {-20.0f, -4.0f}, {20.0f, -4.0f}}}},
    {"frontOverloadRt", "43", {{{-4.5f, -1.0f}, {0.0f, -1.0f}, {1.5f, -1.0f}, {-4.5f, -5.0f}, {0.0f, -5.0f}, {3.0f, -1.0f}, {5.5f, -1.0f}, {-8.0f, -6.0f}, {0.0f, -13.0f}, {-20.0f, -7.0f}, {20.0f, -7.0f}}}},
};

// The two arrays differ in length on purpose of the data: only four players get a spot, but all
// eleven get an assignment name. An index into backs is therefore not an index into names.
struct Coverage { std::string_view op; std::array<XZ, 4> backs; std::array<std::string_view, 11> names; };
// Spots do not identify a coverage. cov1 and cov4 share theirs, as do cov3, edgeTwist and
// zoneBlitz, so those rows differ only in their names. The last three rows mix assignments within
// one call, which makes the order of names matter: edgeTwist gives its own name to the first seven
// and cov3 to the last four, while zoneBlitz uses its own name at indexes 0, 2, 5 and 6 and cov3
// elsewhere.
inline const Coverage kCoverages[] = {
    {"cov1", {{{-5.0f, -11.0f}, {5.0f, -11.0f}, {-20.0f, -9.0f}, {20.0f, -9.0f}}}, {"cov1", "cov1", "cov1", "cov1", "cov1", "cov1", "cov1", "cov1", "cov1", "cov1", "cov1"}},
    {"cov2", {{{-8.0f, -11.0f}, {8.0f, -11.0f}, {-20.0f, -5.0f}, {20.0f, -5.0f}}}, {"cov2", "cov2", "cov2", "cov2", "cov2", "cov2", "cov2", "cov2", "cov2", "cov2", "cov2"}},
    {"cov3", {{{-10.0f, -5.0f}, {0.0f, -11.0f}, {-20.0f, -11.0f}, {20.0f, -11.0f}}}, {"cov3", "cov3", "cov3", "cov3", "cov3", "cov3", "cov3", "cov3", "cov3", "cov3", "cov3"}},
    {"cov4", {{{-5.0f, -11.0f}, {5.0f, -11.0f}, {-20.0f, -9.0f}, {20.0f, -9.0f}}}, {"cov4", "cov4", "cov4", "cov4", "cov4", "cov4", "cov4", "cov4", "cov4", "cov4", "cov4"}},
    {"edgeTwist", {{{-10.0f, -5.0f}, {0.0f, -11.0f}, {-20.0f, -11.0f}, {20.0f, -11.0f}}}, {"edgeTwist", "edgeTwist", "edgeTwist", "edgeTwist", "edgeTwist", "edgeTwist", "edgeTwist", "cov3", "cov3", "cov3", "cov3"}},
    {"allOutBlitz", {{{-8.0f, -3.0f}, {10.0f, -6.0f}, {-12.0f, -2.0f}, {12.0f, -2.0f}}}, {"cov3", "cov3", "cov3", "allOutBlitz", "cov3", "allOutBlitz", "allOutBlitz", "allOutBlitz", "allOutBlitz", "allOutBlitz", "allOutBlitz"}},
    {"zoneBlitz", {{{-10.0f, -5.0f}, {0.0f, -11.0f}, {-20.0f, -11.0f}, {20.0f, -11.0f}}}, {"zoneBlitz", "cov3", "zoneBlitz", "cov3", "cov3", "zoneBlitz", "zoneBlitz", "cov3", "cov3", "cov3", "cov3"}},
};

// Has no op or name, so a row can only be told apart by its position. It lists five spots where
// Formation lists six, so the two cannot be compared index by index, while names still covers
// eleven players.
struct ComputerOffense { std::array<XZ, 5> backs; std::array<std::string_view, 11> names; };
// The number in front of each row counts from 1, so call 8 is kComputerOffense[7]; inserting a row
// in the middle renumbers all that follow. Calls 1 to 7 give one assignment to everybody, and from
// 8 on the first five have pass and names[5] has passToX. Neither array is enough to identify a
// call: 3 and 5 share spots but run zoneLt and zoneRt, 13 and 14 differ only in names[8], and 8
// and 9 share names but swap their third and fifth spots. Indexes 6 and 7 hold blockLt then
// blockRt, whereas passes in kPlays mostly have passBlockRt first.
inline const ComputerOffense kComputerOffense[] = {
    /*  1 */ {{{{0.0f, 7.5f}, {0.0f, 4.5f}, {18.0f, 0.5f}, {-4.5f, 0.5f}, {-18.0f, 1.5f}}}, {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt"}},
    /*  2 */ {{{{0.0f, 7.5f}, {0.0f, 4.5f}, {18.0f, 0.5f}, {4.5f, 0.5f}, {-18.0f, 1.5f}}}, {"zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt"}},
    /*  3 */ {{{{0.0f, 7.5f}, {-6.0f, 1.5f}, {18.0f, 0.5f}, {4.5f, 0.5f}, {-18.0f, 1.5f}}}, {"zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt"}},
    /*  4 */ {{{{0.0f, 7.5f}, {6.0f, 1.5f}, {18.0f, 0.5f}, {-4.5f, 0.5f}, {-18.0f, 1.5f}}}, {"zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt", "zoneLt"}},
    /*  5 */ {{{{0.0f, 7.5f}, {-6.0f, 1.5f}, {18.0f, 0.5f}, {4.5f, 0.5f}, {-18.0f, 1.5f}}}, {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt"}},
    /*  6 */ {{{{0.0f, 7.5f}, {6.0f, 1.5f}, {18.0f, 0.5f}, {-4.5f, 0.5f}, {-18.0f, 1.5f}}}, {"zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt", "zoneRt"}},
    /*  7 */ {{{{0.0f, 5.5f}, {6.0f, 1.5f}, {18.0f, 0.5f}, {-4.5f, 0.5f}, {-18.0f, 1.5f}}}, {"diveRt", "diveRt", "diveRt", "diveRt", "diveRt", "diveRt", "diveRt", "diveRt", "diveRt", "diveRt", "diveRt"}},
    /*  8 */ {{{{0.0f, 7.5f}, {0.0f, 4.5f}, {18.0f, 0.5f}, {-4.5f, 0.5f}, {-18.0f, 1.5f}}}, {"pass", "pass", "pass", "pass", "pass", "passToX", "blockLt", "blockRt", "curl", "go", "curl"}},
    /*  9 */ {{{{0.0f, 7.5f}, {0.0f, 4.5f}, {-18.0f, 1.5f}, {-4.5f, 0.5f}, {18.0f, 0.5f}}}, {"pass", "pass", "pass", "pass", "pass", "passToX", "blockLt", "blockRt", "curl", "go", "curl"}},
    /* 10 */ {{{{0.0f, 5.5f}, {8.0f, 2.5f}, {-18.0f, 1.5f}, {12.5f, 0.5f}, {18.0f, 0.5f}}}, {"pass", "pass", "pass", "pass", "pass", "passToX", "blockLt", "blockRt", "slantLt", "go", "slantRt"}},
    /* 11 */ {{{{0.0f, 5.5f}, {-18.0f, 0.5f}, {-8.0f, 1.5f}, {8.0f, 0.5f}, {18.0f, 0.5f}}}, {"pass", "pass", "pass", "pass", "pass", "passToX", "blockLt", "blockRt", "slantLt", "go", "slantRt"}},
    /* 12 */ {{{{0.0f, 5.5f}, {-18.0f, 0.5f}, {-8.0f, 1.5f}, {4.5f, 0.5f}, {18.0f, 1.5f}}}, {"pass", "pass", "pass", "pass", "pass", "passToX", "blockLt", "blockRt", "slantLt", "go", "slantRt"}},
    /* 13 */ {{{{0.0f, 5.5f}, {-16.0f, 0.5f}, {-16.0f, 3.5f}, {4.5f, 0.5f}, {18.0f, 1.5f}}}, {"pass", "pass", "pass", "pass", "pass", "passToX", "blockLt", "blockRt", "quickScreenLt", "go", "slantRt"}},
    /* 14 */ {{{{0.0f, 5.5f}, {-16.0f, 0.5f}, {-16.0f, 3.5f}, {4.5f, 0.5f}, {18.0f, 1.5f}}}, {"pass", "pass", "pass", "pass", "pass", "passToX", "blockLt", "blockRt", "quickScreenRt", "go", "slantRt"}},
    /* 15 */ {{{{0.0f, 5.5f}, {-18.0f, 0.5f}, {16.0f, 3.5f}, {4.5f, 0.5f}, {16.0f, 0.5f}}}, {"pass", "pass", "pass", "pass", "pass", "passToX", "blockLt", "blockRt", "quickScreenRt", "go", "slantRt"}},
};

// Seven spots, with slots 4 and 5 back at z 3.5 and the other five at 0.5. The same slots drop
// back in front34, but this is not that row with its signs flipped: the outer slots are at x 6
// here and 5.5 there.
inline const std::array<XZ, 7> kFrontA = {{{-3.0f, 0.5f}, {0.0f, 0.5f}, {3.0f, 0.5f}, {-6.0f, 0.5f}, {-1.5f, 3.5f}, {1.5f, 3.5f}, {6.0f, 0.5f}}};
// Here slots 3, 4 and 5 are at z 3.5 and four are at 0.5, the same split as front43. Slot 6, the
// last one, belongs to the near row at {4, 0.5}, so the slots do not run from near to far.
inline const std::array<XZ, 7> kFrontB = {{{-4.0f, 0.5f}, {-2.0f, 0.5f}, {2.0f, 0.5f}, {-5.0f, 3.5f}, {0.0f, 3.5f}, {5.0f, 3.5f}, {4.0f, 0.5f}}};
// Together with one of the seven-spot arrays above, these four make eleven. Three are at z 8.5 and
// the first is closer, at 4.5. The x values are those of cov3 in the same order.
inline const std::array<XZ, 4> kThreeDeep = {{{-10.0f, 4.5f}, {0.0f, 8.5f}, {-20.0f, 8.5f}, {20.0f, 8.5f}}};
// Two are at z 8.5 and the wide pair at 2.5, with the x values of cov2. The depths cannot be
// worked out from the coverage rows by a fixed offset: z -5 in cov2 corresponds to 2.5 here, but z
// -5 in cov3 corresponds to 4.5 in kThreeDeep.
inline const std::array<XZ, 4> kTwoDeep = {{{-8.0f, 8.5f}, {8.0f, 8.5f}, {-20.0f, 2.5f}, {20.0f, 2.5f}}};

}  // namespace expected
