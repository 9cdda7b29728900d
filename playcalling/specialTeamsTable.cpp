// Kick-offs, kick returns and tries: both teams are set up by the same call.
#include <algorithm>

#include "playcalling/callTables.h"

namespace playcalling {

namespace {

using K = KickCall;

// clang-format off
constexpr SpecialTeamsRow kCalls[] = {
    {"kickReturnLeft",        "Return Left",      K::Return,     all("returnLeft"),   all("kickoff")},
    {"kickReturnMiddle",      "Return Middle",    K::Return,     all("returnMid"),    all("kickoff")},
    {"kickReturnRight",       "Return Right",     K::Return,     all("returnRight"),  all("kickoff")},
    {"kickReturnWallLeft",    "Wall Left",        K::Return,     all("returnWallLt"), all("kickoff")},
    {"kickReturnWallRight",   "Wall Right",       K::Return,     all("returnWallRt"), all("kickoff")},
    {"kickReturnCrossBlocks", "Cross Blocks",     K::Return,     all("returnCross"),  all("kickoff")},
    {"kickOff",               "Kick Off",         K::KickOff,    all("kickoff"),      all("returnMid")},
    {"kickOffLt",             "Kick Off Left",    K::KickOff,    all("kickoff"),      all("returnMid"), true},
    {"kickOffOnsideKick",     "Onside Kick",      K::Onside,     all("kickoff"),      all("handsTeam")},
    {"extraPointKick",        "Kick Extra Point", K::ExtraPoint, all("fieldGoal"),    all("fg")},
    // On the try every defender rushes the kick on "allOutBlitz", the linemen
    // and the free safety included (their tables' rows for the try).
    {"fgBlock",               "Block The Kick",   K::Block,      all("allOutBlitz"),  all("fieldGoal")},
    {"conversionAttempt",     "Go For Two",       K::Conversion, {},                  {}},
    // Pro rules, 4th down: the kick lines up as the extra point's; the punt
    // sends the kick-off's coverage and return from the line of scrimmage.
    {"fieldGoal",             "Field goal",       K::FieldGoal,  all("fieldGoal"),    all("fg")},
    {"punt",                  "Punt",             K::Punt,       all("kickoff"),      all("returnMid")},
};

constexpr KickSpots kSpots = {
    //               LT           LG           C            RG          RT          QB           TB          FB           WR1         WR2          WR3
    .userReturn = {{{-15, 50},   {-5, 50},    {-10, 45},   {5, 50},    {15, 50},   {10, 45},    {0, 0},     {-10, 30},   {10, 30},   {-10, 15},   {10, 15}}},
    //               DL1          DL2          DL3          LB1         LB2          LB3         LB4         SS           FS          DB1          DB2
    .computerKickOff = {{{-12, 65}, {12, 65},   {-8, 65},    {-5, 65},   {0.3f, 75},  {5, 65},    {8, 65},    {-16, 65},   {16, 65},   {-20, 65},   {20, 65}}},
    .userKickOff = {{{-22, 35},  {-0.3f, 25}, {-15, 35},   {-10, 35},  {3, 32.5f},  {-5, 35},   {10, 35},   {-20, 35},   {15, 35},   {20, 35},    {22, 35}}},
    .userOnside  = {{{-22, 35},  {-0.3f, 25}, {-15, 35},   {10, 35},   {3, 32.5f},  {12, 35},   {14, 35},   {16, 35},    {18, 35},   {20, 35},    {22, 35}}},
    //               LT           LG           C            RG          RT           QB          TB          FB           WR1         WR2          WR3
    .computerReturn = {{{-10, 50}, {-5, 50},   {0, 55},     {5, 50},    {10, 50},    {0, 65},    {0, 100},   {-10, 55},   {10, 55},   {-15, 65},   {15, 65}}},
    .computerHandsTeam = {{{-2, 50}, {5, 50},  {0, 45},     {8, 45},    {12, 50},    {0, 45},    {12, 60},   {14, 45},    {16, 45},   {18, 45},    {22, 45}}},
    .userExtraPoint = {{{-3, -1.5f}, {-1.5f, -1.5f}, {0, -1.5f}, {1.5f, -1.5f}, {3, -1.5f}, {1, -8.5f}, {0, -11.5f}, {-5, -3.5f}, {-4.5f, -1.5f}, {4.5f, -1.5f}, {5, -3.5f}}},
    //                       DL1          DL2         DL3         LB1            LB2            LB3           LB4           SS          FS         DB1            DB2
    .computerExtraPointRush = {{{-3, 0.5f}, {0, 0.5f}, {3, 0.5f}, {-4.5f, 0.5f}, {-1.5f, 0.5f}, {1.5f, 0.5f}, {4.5f, 0.5f}, {-6, 0.5f}, {0, 6.5f}, {-7.5f, 0.5f}, {7.5f, 0.5f}}},
    .userBlock = {{{-2, -1},     {-0.75f, -1}, {0.75f, -1}, {-3.25f, -1}, {0, -3},     {3.25f, -1},  {4.5f, -1},  {-4.5f, -1}, {2, -1},    {-6, -1},      {6, -1}}},
    //                   LT          LG            C          RG             RT          QB           TB            FB            WR1           WR2            WR3
    .computerExtraPoint = {{{3, 0.5f}, {1.5f, 0.5f}, {0, 0.5f}, {-1.5f, 0.5f}, {-3, 0.5f}, {0, 10.5f}, {-1, 7.5f},  {4.5f, 0.5f}, {5.5f, 2.5f}, {-4.5f, 0.5f}, {-5.5f, 2.5f}}},
};
// clang-format on
static_assert(std::size(kCalls) == kSpecialTeamsCount);

}  // namespace

std::span<const SpecialTeamsRow> specialTeams() { return kCalls; }

const SpecialTeamsRow* findSpecialTeams(std::string_view op) {
    auto it = std::find_if(std::begin(kCalls), std::end(kCalls),
                           [&](const SpecialTeamsRow& r) { return r.op == op; });
    return it == std::end(kCalls) ? nullptr : &*it;
}

const KickSpots& kickSpots() { return kSpots; }

}  // namespace playcalling
