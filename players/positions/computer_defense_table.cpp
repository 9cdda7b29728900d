// The computer's defense: what each assignment name makes each defender do.
// The computer defends the high-z side of the line: a rush goes toward lower
// z, a drop toward higher z. Lateral offsets are the same as the user's side,
// not mirrored. Crouch: on the try these wait for the snap in the linemen's
// stance.
#include "players/positions/positions.h"

namespace {

using namespace players;

// clang-format off

// --- Linemen and the outside linebackers -----------------------------------------------------
const AssignmentTable kDL1 = {
    {"kickoff", Rush, {{Px, L - 30}}},
    {"cov3", Rush, {{Px, L - 2}}},
    {"fg", Rush, {{Px, L - 4}}},
};
const AssignmentTable kDL2 = {
    {"kickoff", Rush, {{Px, L - 30}}},
    {"cov3", Rush, {{Px, L - 2}}},
    {"fg", Rush, {{Px, L - 4}}},
};
const AssignmentTable kDL3 = {
    {"kickoff", Rush, {{Px, L - 30}}},
    {"cov3", Rush, {{Px + 2, L - 2}}},
    {"fg", Rush, {{Px, L - 4}}},
};
const AssignmentTable kLB1 = {
    {"kickoff", Rush, {{Px, L - 30}}},
    {"cov3", Rush, {{Px, L - 2}}},
    {"fg", Rush | CrouchStance, {{Px, L - 4}}},
};
const AssignmentTable kLB4 = {
    {"kickoff", Rush, {{Px, L - 30}}},
    {"cov3", Rush, {{Px + 6, L + 4}}},
    {"fg", Rush, {{Px, L - 4}}},
};

// --- Inside linebackers and defensive backs ----------------------------------------------
// LB2 is the kick-off kicker; his run-up points lie on the ground.
const AssignmentTable kLB2 = {
    {"kickoff", Kick, {{Px, L + 6, Ground}, {Px, L - 2, Ground}, {Px, L - 20, Ground}, {Px, L + 2, Ground}}},
    {"cov2", Drop, {{0, L + 10}}},
    {"cov3", Drop, {{Px - 3, L + 6}, {Px - 3, L + 8}}},
    {"fg", Rush | CrouchStance, {{Px, L - 4}}},
};
const AssignmentTable kLB3 = {
    {"kickoff", Rush, {{Px, L - 30}}},
    {"cov3", Drop, {{Px, L + 6}, {Px + 3, L + 8}}},
    {"fg", Rush | CrouchStance, {{Px, L - 4}}},
};
const AssignmentTable kSS = {
    {"kickoff", Rush, {{Px, L - 30}}},
    {"cov2", Drop, {{Px - 6, L + 18}}},
    {"cov3", Drop, {{Px - 4, L + 7}}},
    {"fg", Rush | CrouchStance, {{Px, L - 4}}},
};
const AssignmentTable kFS = {
    {"kickoff", Drop, {{Px, L - 20}}},
    {"cov2", Drop, {{Px + 6, L + 18}}},
    {"cov3", Drop, {{Px, L + 22}}},
    {"fg", Rush, {{Px, L - 4}}},
};
// The cornerbacks' kick-off coverage turns back briefly before going on.
const AssignmentTable kCornerback = {  // computerDB1, computerDB2
    {"kickoff", Rush, {{Px, L - 30}, {Px, L - 25}, {Px, L - 40}}},
    {"cov2", Drop, {{Px, L + 6}}},
    {"cov3", Drop, {{Px, L + 18}}},
    {"fg", Rush | CrouchStance, {{Px, L - 4}}},
};

// clang-format on

}  // namespace

GRIDIRON_DEFINE_POSITION(computerDL1, DefensePosition, kDL1)
GRIDIRON_DEFINE_POSITION(computerDL2, DefensePosition, kDL2)
GRIDIRON_DEFINE_POSITION(computerDL3, DefensePosition, kDL3)
GRIDIRON_DEFINE_POSITION(computerLB1, DefensePosition, kLB1)
GRIDIRON_DEFINE_POSITION(computerLB2, DefensePosition, kLB2)
GRIDIRON_DEFINE_POSITION(computerLB3, DefensePosition, kLB3)
GRIDIRON_DEFINE_POSITION(computerLB4, DefensePosition, kLB4)
GRIDIRON_DEFINE_POSITION(computerSS, DefensePosition, kSS)
GRIDIRON_DEFINE_POSITION(computerFS, DefensePosition, kFS)
GRIDIRON_DEFINE_POSITION(computerDB1, DefensePosition, kCornerback)
GRIDIRON_DEFINE_POSITION(computerDB2, DefensePosition, kCornerback)
