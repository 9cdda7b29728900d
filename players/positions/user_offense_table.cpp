// The user's offense: what each assignment name makes each position do.
// The user attacks toward +z; +x is to the right of a player facing downfield.
// A row without flags leaves the player to the default routine: walk the
// waypoints, then block the nearest opponent.
//
// Sections: kick-return blocking shared by backs and line, backs and
// receivers, the receivers' route tree, the line.
#include "players/positions/positions.h"

namespace {

using namespace players;

// clang-format off

// --- Kick returns: everyone but the returner runs back and blocks -----------------
const AssignmentTable kReturnBlock = {
    {"returnLeft", NoFlag, {{Px, Pz - 30}, {Px - 10, Pz - 30}}},
    {"returnRight", NoFlag, {{Px, Pz - 30}, {Px + 10, Pz - 30}}},
    {"returnWallLt", NoFlag, {{Px, Pz - 30}, {-15, Pz - 10}}},
    {"returnWallRt", NoFlag, {{Px, Pz - 30}, {15, Pz - 10}}},
    {"returnCross", NoFlag, {{Px - 10, Pz - 30}, {Px + 10, Pz - 30}}},
};

// --- Backs and receivers -----------------------------------------------------------
// The quarterback hands off on reaching his first waypoint; the later ones
// only make sure the first is not his last.
const AssignmentTable kQBOwn = {
    {"returnMid", NoFlag, {{Px - 5, Pz - 10}}},
    {"fieldGoal", Holding, {{Px, Pz}}},
    {"zoneRt", HandingOff, {{Px + 1, Pz - 2}, {Px + 1, Pz - 12}}},
    {"zoneLt", HandingOff, {{Px + 1, Pz - 2}, {Px + 1, Pz - 12}}},
    {"counterRt", HandingOff, {{Px - 1, Pz - 2.5f}, {Px - 3, Pz - 9}}},
    {"counterLt", HandingOff, {{Px + 1, Pz - 2.5f}, {Px + 3, Pz - 9}}},
    {"shotgunZoneRt", HandingOff, {{Px - 1, Pz - 1}, {Px - 4, Pz - 1}}},
    {"shotgunZoneLt", HandingOff, {{Px + 1, Pz - 1}, {Px + 4, Pz - 1}}},
    {"shotgunQBDraw", Droppingback, {{Px, L - 0.5f}}},
    {"pass", Droppingback, {{Px, L - 5}}},
};
const AssignmentTable kQB = join({&kQBOwn, &kReturnBlock});

// The returner waits on his own spot for the kick.
const AssignmentTable kTB = {
    {"returnLeft", RunningRoute, {{Px, Pz}}},
    {"returnMid", RunningRoute, {{Px, Pz}}},
    {"returnRight", RunningRoute, {{Px, Pz}}},
    {"returnWallLt", RunningRoute, {{Px, Pz}}},
    {"returnWallRt", RunningRoute, {{Px, Pz}}},
    {"returnCross", RunningRoute, {{Px, Pz}}},
    {"fieldGoal", Kicking, {{Px, Pz + 4.5f}}},
    {"zoneRt", NoFlag, {{2, L - 4}}},
    {"zoneLt", NoFlag, {{-2, L - 4}}},
    {"counterRt", NoFlag, {{Px - 2, Pz}, {Px, Pz + 2}}},
    {"counterLt", NoFlag, {{Px + 2, Pz}, {Px, Pz + 2}}},
    {"shotgunZoneRt", NoFlag, {{3, L - 4}}},
    {"shotgunZoneLt", NoFlag, {{-3, L - 4}}},
    {"passBlockRt", NoFlag, {{Px + 2.5f, Pz + 2.5f}}},
    {"passBlockLt", NoFlag, {{Px - 2.5f, Pz + 2.5f}}},
};

const AssignmentTable kFBOwn = {
    {"returnMid", NoFlag, {{Px + 8, Pz - 10}}},
    {"returnCross", NoFlag, {{Px - 10, Pz - 10}, {Px + 10, Pz - 10}, {Px - 10, Pz - 10}}},
    {"fieldGoal", NoFlag, {{Px, Pz + 1}}},
    {"zoneRt", NoFlag, {{Px + 3.5f, Pz + 3.5f}}},
    {"zoneLt", NoFlag, {{Px - 3.5f, Pz + 3.5f}}},
    {"counterRt", NoFlag, {{Px - 3.5f, Pz + 3.5f}}},
    {"counterLt", NoFlag, {{Px + 3.5f, Pz + 3.5f}}},
    {"isoRt", NoFlag, {{2, L + 4}}},
    {"isoLt", NoFlag, {{-2, L + 4}}},
    {"motionRt", MotioningRt, {{6.5f, Pz + 1.5f}}},
    {"motionLt", MotioningLt, {{-7.5f, Pz + 1.5f}}},
    {"passBlockRt", NoFlag, {{Px + 2.5f, Pz + 2.5f}}},
    {"passBlockLt", NoFlag, {{Px - 2.5f, Pz + 2.5f}}},
};
const AssignmentTable kFB = join({&kFBOwn, &kReturnBlock});

// Every route sets runningRoute: walk it, then wait for the pass at its end.
// Smash and quick screen are named after the receiver's side and break back
// toward the middle.
const AssignmentTable kRoutes = {
    {"hitch", RunningRoute, {{Px, Pz + 6}}},
    {"curl", RunningRoute, {{Px, Pz + 10}}},
    {"go", RunningRoute, {{Px, Pz + 25}}},
    {"slantRt", RunningRoute, {{Px, Pz + 5}, {Px + 10, Pz + 15}}},
    {"slantLt", RunningRoute, {{Px, Pz + 5}, {Px - 10, Pz + 15}}},
    {"flatRt", RunningRoute, {{18, L + 3}}},
    {"flatLt", RunningRoute, {{-18, L + 3}}},
    {"postRt", RunningRoute, {{Px, Pz + 10}, {Px + 10, Pz + 20}}},
    {"postLt", RunningRoute, {{Px, Pz + 10}, {Px - 10, Pz + 20}}},
    {"digRt", RunningRoute, {{Px, Pz + 10}, {Px + 10, Pz + 10}}},
    {"digLt", RunningRoute, {{Px, Pz + 10}, {Px - 10, Pz + 10}}},
    {"outRt", RunningRoute, {{Px, Pz + 10}, {Px + 6, Pz + 10}}},
    {"outLt", RunningRoute, {{Px, Pz + 10}, {Px - 6, Pz + 10}}},
    {"comebackRt", RunningRoute, {{Px, Pz + 18}, {Px + 1.5f, Pz + 15}}},
    {"comebackLt", RunningRoute, {{Px, Pz + 18}, {Px - 1.5f, Pz + 15}}},
    {"dragRt", RunningRoute, {{Px + 4, Pz + 4}, {Px + 20, Pz + 4}}},
    {"dragLt", RunningRoute, {{Px - 4, Pz + 4}, {Px - 20, Pz + 4}}},
    {"wheelRt", RunningRoute, {{Px + 8, Pz + 4}, {Px + 10, Pz + 20}}},
    {"wheelLt", RunningRoute, {{Px - 8, Pz + 4}, {Px - 10, Pz + 20}}},
    {"locate", RunningRoute, {{Px, Pz + 3}, {0, Pz + 8}}},
    {"locateRt", RunningRoute, {{Px, Pz + 3}, {Px + 4, Pz + 8}, {Px + 5, Pz + 6}}},
    {"locateLt", RunningRoute, {{Px, Pz + 3}, {Px - 4, Pz + 8}, {Px - 5, Pz + 6}}},
    {"smashRt", RunningRoute, {{Px - 5, Pz + 5}, {Px, Pz + 5}}},
    {"smashLt", RunningRoute, {{Px + 5, Pz + 5}, {Px, Pz + 5}}},
    {"quickScreenRt", RunningRoute, {{Px - 3, Pz - 1}}},
    {"quickScreenLt", RunningRoute, {{Px + 3, Pz - 1}}},
};

// Receivers on runs and the kick: a step into the play, then block.
const AssignmentTable kReceiverBlock = {
    {"fieldGoal", NoFlag, {{Px, Pz}}},
    {"zoneRt", NoFlag, {{Px + 1.5f, Pz + 1.5f}}},
    {"zoneLt", NoFlag, {{Px - 1.5f, Pz + 1.5f}}},
};

const AssignmentTable kWR1WR3Own = {
    {"returnMid", NoFlag, {{Px - 8, Pz - 20}}},
};
const AssignmentTable kWR2Own = {
    {"returnMid", NoFlag, {{Px + 8, Pz - 20}}},
    {"counterRt", NoFlag, {{Px - 2.5f, Pz - 2.5f}}},
};
const AssignmentTable kWR1WR3 = join({&kWR1WR3Own, &kReturnBlock, &kReceiverBlock, &kRoutes});
const AssignmentTable kWR2 = join({&kWR2Own, &kReturnBlock, &kReceiverBlock, &kRoutes});

// --- The line -------------------------------------------------------------------------
// No row sets a flag: every path ends in a block. Three-waypoint rows are
// pulls: back and to the side, along behind the line, then upfield.
const AssignmentTable kLineShared = {
    {"zoneRt", NoFlag, {{Px + 1.5f, Pz + 1.5f}}},
    {"zoneLt", NoFlag, {{Px - 1.5f, Pz + 1.5f}}},
    {"slamRt", NoFlag, {{Px + 2.5f, Pz + 2.5f}}},
    {"slamLt", NoFlag, {{Px - 2.5f, Pz + 2.5f}}},
    {"trapRt", NoFlag, {{Px + 1.5f, Pz - 2.5f}, {Px + 2, Pz - 2.5f}, {Px + 3.5f, Pz + 2.5f}}},
    {"trapLt", NoFlag, {{Px - 1.5f, Pz - 2.5f}, {Px - 2, Pz - 2.5f}, {Px - 3.5f, Pz + 2.5f}}},
    {"pass", NoFlag, {{Px, Pz + 1.5f}}},
};

const AssignmentTable kLTOwn = {
    {"returnMid", NoFlag, {{Px + 10, Pz - 30}}},
    {"fieldGoal", NoFlag, {{Px, Pz}}},
    {"counterRt", NoFlag, {{Px + 2.5f, Pz - 2.5f}, {Px + 7.5f, Pz - 2.5f}, {Px + 9.5f, Pz + 4.5f}}},
    {"counterLt", NoFlag, {{Px + 2.5f, Pz + 2.5f}}},
};
const AssignmentTable kLGOwn = {
    {"returnMid", NoFlag, {{Px + 1, Pz - 30}}},
    {"fieldGoal", NoFlag, {{Px, Pz + 1}}},
    {"counterRt", NoFlag, {{Px + 2.5f, Pz - 2.5f}, {Px + 5.5f, Pz - 2.5f}, {Px + 8.5f, Pz + 4.5f}}},
    {"counterLt", NoFlag, {{Px + 2.5f, Pz + 2.5f}}},
};
const AssignmentTable kCOwn = {
    {"returnMid", NoFlag, {{Px + 10, Pz - 30}}},
    {"fieldGoal", NoFlag, {{Px, Pz + 1}}},
    {"counterRt", NoFlag, {{Px - 2.5f, Pz + 2.5f}}},
    {"counterLt", NoFlag, {{Px + 2.5f, Pz + 2.5f}}},
};
const AssignmentTable kRGOwn = {
    {"returnMid", NoFlag, {{Px + 8, Pz - 30}}},
    {"fieldGoal", NoFlag, {{Px, Pz + 1}}},
    {"counterRt", NoFlag, {{Px - 2.5f, Pz + 2.5f}}},
    {"counterLt", NoFlag, {{Px - 2.5f, Pz - 2.5f}, {Px - 5.5f, Pz - 2.5f}, {Px - 8.5f, Pz + 4.5f}}},
    {"counterSweepLt", NoFlag, {{Px - 2.5f, Pz - 2.5f}, {Px - 8.5f, Pz - 2.5f}, {Px - 11.5f, Pz + 4.5f}}},
};
const AssignmentTable kRTOwn = {
    {"returnMid", NoFlag, {{Px + 8, Pz - 30}}},
    {"fieldGoal", NoFlag, {{Px, Pz + 1}}},
    {"counterRt", NoFlag, {{Px - 2.5f, Pz + 2.5f}}},
    {"counterLt", NoFlag, {{Px - 2.5f, Pz - 2.5f}, {Px - 6.5f, Pz - 2.5f}, {Px - 9.5f, Pz + 4.5f}}},
    {"counterSweepLt", NoFlag, {{Px - 2.5f, Pz - 2.5f}, {Px - 9.5f, Pz - 2.5f}, {Px - 12.5f, Pz + 4.5f}}},
};
const AssignmentTable kLT = join({&kLTOwn, &kReturnBlock, &kLineShared});
const AssignmentTable kLG = join({&kLGOwn, &kReturnBlock, &kLineShared});
const AssignmentTable kC = join({&kCOwn, &kReturnBlock, &kLineShared});
const AssignmentTable kRG = join({&kRGOwn, &kReturnBlock, &kLineShared});
const AssignmentTable kRT = join({&kRTOwn, &kReturnBlock, &kLineShared});

// clang-format on

}  // namespace

GRIDIRON_DEFINE_POSITION(playerLT, OffensePosition, kLT)
GRIDIRON_DEFINE_POSITION(playerLG, OffensePosition, kLG)
GRIDIRON_DEFINE_POSITION(playerC, OffensePosition, kC)
GRIDIRON_DEFINE_POSITION(playerRG, OffensePosition, kRG)
GRIDIRON_DEFINE_POSITION(playerRT, OffensePosition, kRT)
GRIDIRON_DEFINE_POSITION(playerQB, OffensePosition, kQB)
GRIDIRON_DEFINE_POSITION(playerTB, OffensePosition, kTB)
GRIDIRON_DEFINE_POSITION(playerFB, OffensePosition, kFB)
GRIDIRON_DEFINE_POSITION(playerWR1, OffensePosition, kWR1WR3)
GRIDIRON_DEFINE_POSITION(playerWR2, OffensePosition, kWR2)
GRIDIRON_DEFINE_POSITION(playerWR3, OffensePosition, kWR1WR3)
