// The user's defense: what each assignment name makes each defender do.
// The user defends the low-z side of the line: a rush goes toward higher z,
// a drop toward lower z. Rush raises blitzing, Drop droppingback, Kick
// kicking, Man manToMan (it queues nothing); Controllable hands the player
// to the user.
//
// Choices of ours, for names these positions were sent without a behaviour:
//  - "allOutBlitz" on a scrimmage down: the free safety stays home as the one
//    deep safety (his deep drop), so the call still has a last man behind it.
//  - "allOutBlitz" on the try (the extra-point block): the three linemen and
//    the free safety rush the kick with everyone else.
#include "players/positions/positions.h"

namespace {

using namespace players;

// clang-format off

// --- Linemen ------------------------------------------------------------------------------
// DL2 is the kick-off kicker; his run-up points lie on the ground.
const AssignmentTable kDL1 = {
    {"kickoff", Rush, {{Px, L + 30}}},
    {"cov1", Rush, {{Px, L + 2}}},
    {"cov2", Rush, {{Px, L + 2}}},
    {"cov3", Rush, {{Px, L + 2}}},
    {"cov4", Rush, {{Px, L + 2}}},
    {"edgeTwist", Rush, {{Px, L - 2}, {Px - 1.5f, L - 3}, {Px - 4, L - 3}, {Px - 7.5f, L}}},
    {"zoneBlitz", Rush, {{Px - 10, L - 10}}},
    {"allOutBlitz", Rush, {{Px, L + 2}}},
};
const AssignmentTable kDL2 = {
    {"kickoff", Kick, {{Px, L - 6, Ground}, {Px, L + 2, Ground}, {Px, L + 10, Ground}, {Px, L - 2, Ground}}},
    {"cov1", Rush, {{Px, L + 2}}},
    {"cov2", Rush, {{Px, L + 2}}},
    {"cov3", Rush, {{Px, L + 2}}},
    {"cov4", Rush, {{Px, L + 2}}},
    {"edgeTwist", Rush, {{Px, L + 2}}},
    {"allOutBlitz", Rush, {{Px, L + 2}}},
};
const AssignmentTable kDL3 = {
    {"kickoff", Rush, {{Px, L + 30}}},
    {"cov1", Rush, {{Px, L + 2}}},
    {"cov2", Rush, {{Px, L + 2}}},
    {"cov3", Rush, {{Px + 2, L + 2}}},
    {"cov4", Rush, {{Px, L + 2}}},
    {"edgeTwist", Rush, {{Px, L - 2}, {Px + 1.5f, L - 3}, {Px + 5, L - 3}, {Px + 7.5f, L}}},
    {"zoneBlitz", Rush, {{Px + 10, L - 10}}},
    {"allOutBlitz", Rush, {{Px, L + 2}}},
};

// --- Linebackers ----------------------------------------------------------------------------
const AssignmentTable kLB1 = {
    {"kickoff", Rush, {{Px, L + 30}}},
    {"cov1", Rush, {{Px, L + 2}}},
    {"cov2", Rush, {{Px, L + 2}}},
    {"cov3", Rush, {{Px, L + 2}}},
    {"cov4", Rush, {{Px - 6, L - 4}}},
    {"edgeTwist", Rush, {{-1, L}, {-1, L + 2}}},
    {"allOutBlitz", Rush, {{Px, L + 2}}},
};
// The user's linebacker: steered by the user, queues nothing.
const AssignmentTable kLB2 = {
    {"kickoff", Controllable, {}},
    {"cov1", Controllable, {}},
    {"cov2", Controllable, {}},
    {"cov3", Controllable, {}},
    {"cov4", Controllable, {}},
};
const AssignmentTable kLB3 = {
    {"kickoff", Rush, {{Px, L + 30}}},
    {"cov1", Rush, {{Px, L + 2}}},
    {"cov2", Drop, {{Px - 2, L - 10}}},
    {"cov3", Drop, {{Px, L - 6}, {Px + 3, L - 8}}},
    {"cov4", Drop, {{Px - 2, L - 6}}},
    {"edgeTwist", Drop, {{Px + 4, L - 6}}},
    {"allOutBlitz", Rush, {{Px, L + 2}}},
    {"zoneBlitz", Rush, {{2, L + 2}}},
};
const AssignmentTable kLB4 = {
    {"kickoff", Rush, {{Px, L + 30}}},
    {"cov1", Rush, {{Px, L + 2}}},
    {"cov2", Rush, {{Px, L + 2}}},
    {"cov3", Rush, {{Px + 6, L - 4}}},
    {"cov4", Rush, {{Px + 6, L - 4}}},
    {"edgeTwist", Rush, {{1, L}, {1, L + 2}}},
    {"allOutBlitz", Rush, {{Px, L + 2}}},
    {"zoneBlitz", Rush, {{Px, L + 2}}},
};

// --- Defensive backs --------------------------------------------------------------------------
const AssignmentTable kSS = {
    {"kickoff", Rush, {{Px, L + 30}}},
    {"cov1", Man, {}},
    {"cov2", Drop, {{Px, L - 22}}},
    {"cov3", Drop, {{Px - 4, L - 7}}},
    {"cov4", Drop, {{Px, L - 22}}},
    {"allOutBlitz", Rush, {{Px, L + 2}}},
};
const AssignmentTable kFS = {
    {"kickoff", Drop, {{Px, L - 20}}},
    {"cov1", Drop, {{Px, L - 22}}},
    {"cov2", Drop, {{Px, L - 22}}},
    {"cov3", Drop, {{Px, L - 22}}},
    {"cov4", Drop, {{Px, L - 22}}},
    {"allOutBlitz", Drop, {{Px, L - 22}}, Situation::Scrimmage},
    {"allOutBlitz", Rush, {{Px, L + 2}}, Situation::Try},
};
const AssignmentTable kDB1 = {
    {"kickoff", Rush, {{Px, L + 30}}},
    {"cov1", Man, {}},
    {"cov2", Drop, {{Px - 2, L - 2}, {Px, L - 5}, {Px - 1, L - 3}, {Px, L - 5}}},
    {"cov3", Drop, {{Px, L - 18}}},
    {"cov4", Drop, {{Px, L - 18}}},
    {"allOutBlitz", Rush, {{-10, L + 2}}},
};
const AssignmentTable kDB2 = {
    {"kickoff", Rush, {{Px, L + 30}}},
    {"cov1", Man, {}},
    {"cov2", Drop, {{Px + 2, L - 2}, {Px, L - 5}, {Px + 1, L - 3}, {Px, L - 5}}},
    {"cov3", Drop, {{Px, L - 18}}},
    {"cov4", Drop, {{Px, L - 18}}},
    {"allOutBlitz", Rush, {{10, L + 2}}},
};

// clang-format on

}  // namespace

GRIDIRON_DEFINE_POSITION(playerDL1, DefensePosition, kDL1)
GRIDIRON_DEFINE_POSITION(playerDL2, DefensePosition, kDL2)
GRIDIRON_DEFINE_POSITION(playerDL3, DefensePosition, kDL3)
GRIDIRON_DEFINE_POSITION(playerLB1, DefensePosition, kLB1)
GRIDIRON_DEFINE_POSITION(playerLB3, DefensePosition, kLB3)
GRIDIRON_DEFINE_POSITION(playerLB4, DefensePosition, kLB4)
GRIDIRON_DEFINE_POSITION(playerSS, DefensePosition, kSS)
GRIDIRON_DEFINE_POSITION(playerFS, DefensePosition, kFS)
GRIDIRON_DEFINE_POSITION(playerDB1, CornerbackPosition, kDB1)
GRIDIRON_DEFINE_POSITION(playerDB2, CornerbackPosition, kDB2)

playerLB2::playerLB2() : players::DefensePosition(kLB2) {}
const players::AssignmentTable& playerLB2::table() { return kLB2; }
void playerLB2::describe(platform::ClassBuilder<playerLB2>& c) { c.op("bigHit", &playerLB2::bigHit); }
GRIDIRON_DEFINE_COMPONENT(playerLB2, Player)
