// The computer's offense: what each assignment name makes each position do.
// The computer attacks toward -z: Pz-6 is six yards downfield for these
// players, Pz+30 thirty yards back toward their own goal, and a name ending
// in Rt goes toward -x.
#include "players/positions/positions.h"

namespace {

using namespace players;

// clang-format off

// --- Line ---------------------------------------------------------------------------------
// The two sides differ only on the dive: the center and right side go further.
const AssignmentTable kLineLeft = {  // computerLT, computerLG
    {"returnMid", NoFlag, {{Px + 1, Pz + 30}}},
    {"handsTeam", NoFlag, {{Px - 1.5f, Pz - 1}}},
    {"fieldGoal", NoFlag, {{Px, Pz + 1}}},
    {"zoneRt", NoFlag, {{Px - 1.5f, Pz - 1.5f}}},
    {"zoneLt", NoFlag, {{Px + 1.5f, Pz - 1.5f}}},
    {"diveRt", NoFlag, {{Px, Pz - 3.5f}}},
    {"pass", NoFlag, {{Px, Pz - 1.5f}}},
};
const AssignmentTable kLineRight = {  // computerC, computerRG, computerRT
    {"returnMid", NoFlag, {{Px + 1, Pz + 30}}},
    {"handsTeam", NoFlag, {{Px - 1.5f, Pz - 1}}},
    {"fieldGoal", NoFlag, {{Px, Pz + 1}}},
    {"zoneRt", NoFlag, {{Px - 1.5f, Pz - 1.5f}}},
    {"zoneLt", NoFlag, {{Px + 1.5f, Pz - 1.5f}}},
    {"diveRt", NoFlag, {{Px, Pz - 6.5f}}},
    {"pass", NoFlag, {{Px, Pz - 1.5f}}},
};

// --- Backs ----------------------------------------------------------------------------------
// The quarterback hands off at his first waypoint and throws on reaching his
// drop point; he is also the try's kicker.
const AssignmentTable kQB = {
    {"returnMid", NoFlag, {{Px + 1, Pz + 30}}},
    {"handsTeam", NoFlag, {{Px, Pz - 1}}},
    {"fieldGoal", Kicking, {{Px, Pz - 4.5f}}},
    {"zoneRt", HandingOff, {{Px - 1, Pz + 4}, {Px - 1, Pz + 12}, {Px + 4, Pz - 12}}},
    {"zoneLt", HandingOff, {{Px + 1, Pz + 4}, {Px + 1, Pz + 12}, {Px - 4, Pz + 12}}},
    {"diveRt", HandingOff, {{Px, Pz + 1}, {Px, Pz + 12}}},
    {"passToX", Droppingback, {{Px, Pz + 7}}},
};

// The tail back returns kicks and holds on the try; every run path ends in
// the user's end zone.
const AssignmentTable kTB = {
    {"returnMid", WaitingForPass | RunningRoute, {{0, 0}}},
    {"handsTeam", WaitingForPass | RunningRoute, {{Px + 4, Pz}, {Px, Pz + 2}, {0, 0}}},
    {"fieldGoal", Holding, {{Px, Pz}}},
    {"zoneRt", NoFlag, {{Px - 2.5f, Pz - 2}, {-14, L}, {-10, -2}}},
    {"zoneLt", NoFlag, {{Px + 2.5f, Pz - 2}, {14, L}, {18, -2}}},
    {"diveRt", NoFlag, {{Px - 1, L}, {Px, L - 6}, {Px, -2}}},
    {"blockLt", NoFlag, {{Px + 2.5f, Pz + 2.5f}}},
    {"blockRt", NoFlag, {{Px - 2.5f, Pz + 2.5f}}},
};

const AssignmentTable kFB = {
    {"returnMid", NoFlag, {{Px + 1, Pz + 30}}},
    {"handsTeam", NoFlag, {{Px, Pz - 1}}},
    {"fieldGoal", NoFlag, {{Px, Pz + 1}}},
    {"zoneRt", NoFlag, {{Px - 3.5f, Pz - 3.5f}}},
    {"zoneLt", NoFlag, {{Px + 3.5f, Pz - 3.5f}}},
    {"diveRt", NoFlag, {{Px - 3.5f, Pz - 3.5f}}},
    {"blockLt", NoFlag, {{Px + 2.5f, Pz + 2.5f}}},
    {"blockRt", NoFlag, {{Px - 2.5f, Pz + 2.5f}}},
};

// --- Receivers --------------------------------------------------------------------------------
const AssignmentTable kReceiverShared = {
    {"handsTeam", NoFlag, {{Px, Pz - 1}}},
    {"fieldGoal", NoFlag, {{Px, Pz}}},
    {"zoneRt", NoFlag, {{Px - 1.5f, Pz - 1.5f}}},
    {"zoneLt", NoFlag, {{Px + 1.5f, Pz - 1.5f}}},
    {"diveRt", NoFlag, {{Px - 1.5f, Pz - 1.5f}}},
    {"hitch", RunningRoute, {{Px, Pz - 6}}},
    {"curl", RunningRoute, {{Px, Pz - 10}}},
    {"go", RunningRoute, {{Px, Pz - 25}}},
    {"slantRt", RunningRoute, {{Px, Pz - 5}, {Px - 5, Pz - 10}}},
    {"slantLt", RunningRoute, {{Px, Pz - 5}, {Px + 5, Pz - 10}}},
};

// On the kick return the receivers run back, then forward again to block.
const AssignmentTable kWR1Own = {
    {"returnMid", NoFlag, {{Px, Pz + 20}, {0, 50}}},
    {"quickScreenLt", RunningRoute, {{Px + 3, Pz - 1}}},
    {"quickScreenRt", RunningRoute, {{Px - 3, Pz - 1}}},
};
const AssignmentTable kWR2Own = {
    {"returnMid", NoFlag, {{Px, Pz + 20}, {-10, 50}}},
};
const AssignmentTable kWR3Own = {
    {"returnMid", NoFlag, {{Px, Pz + 20}, {10, 50}}},
};
const AssignmentTable kWR1 = join({&kWR1Own, &kReceiverShared});
const AssignmentTable kWR2 = join({&kWR2Own, &kReceiverShared});
const AssignmentTable kWR3 = join({&kWR3Own, &kReceiverShared});

// clang-format on

}  // namespace

GRIDIRON_DEFINE_POSITION(computerLT, OffensePosition, kLineLeft)
GRIDIRON_DEFINE_POSITION(computerLG, OffensePosition, kLineLeft)
GRIDIRON_DEFINE_POSITION(computerC, OffensePosition, kLineRight)
GRIDIRON_DEFINE_POSITION(computerRG, OffensePosition, kLineRight)
GRIDIRON_DEFINE_POSITION(computerRT, OffensePosition, kLineRight)
GRIDIRON_DEFINE_POSITION(computerQB, OffensePosition, kQB)
GRIDIRON_DEFINE_POSITION(computerTB, OffensePosition, kTB)
GRIDIRON_DEFINE_POSITION(computerFB, OffensePosition, kFB)
GRIDIRON_DEFINE_POSITION(computerWR1, OffensePosition, kWR1)
GRIDIRON_DEFINE_POSITION(computerWR2, OffensePosition, kWR2)
GRIDIRON_DEFINE_POSITION(computerWR3, OffensePosition, kWR3)
