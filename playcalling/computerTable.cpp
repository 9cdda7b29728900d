// The computer's play list: 15 offensive rows and 4 defensive combinations,
// each drawn with equal chance whatever the situation.
#include "playcalling/callTables.h"

namespace playcalling {

namespace {

// The linemen, QB, TB and FB get the same names in each pass; only the three receivers' routes
// vary. The list follows the offense order, so passNames("slantLt", "go", "slantRt") puts
// "slantLt" at index 8 (WR1), "go" at 9 and "slantRt" at 10.
constexpr Names passNames(std::string_view wr1, std::string_view wr2, std::string_view wr3) {
    return {"pass", "pass", "pass", "pass", "pass", "passToX", "blockLt", "blockRt", wr1, wr2, wr3};
}

// clang-format off
//                                      TB           FB           WR1          WR2            WR3
constexpr ComputerOffenseRow kOffense[] = {
    /*  1 */ {{{{0, 7.5f}, {0, 4.5f},   {18, 0.5f},  {-4.5f, 0.5f}, {-18, 1.5f}}}, all("zoneRt")},
    /*  2 */ {{{{0, 7.5f}, {0, 4.5f},   {18, 0.5f},  {4.5f, 0.5f},  {-18, 1.5f}}}, all("zoneLt")},
    /*  3 */ {{{{0, 7.5f}, {-6, 1.5f},  {18, 0.5f},  {4.5f, 0.5f},  {-18, 1.5f}}}, all("zoneLt")},
    /*  4 */ {{{{0, 7.5f}, {6, 1.5f},   {18, 0.5f},  {-4.5f, 0.5f}, {-18, 1.5f}}}, all("zoneLt")},
    /*  5 */ {{{{0, 7.5f}, {-6, 1.5f},  {18, 0.5f},  {4.5f, 0.5f},  {-18, 1.5f}}}, all("zoneRt")},
    /*  6 */ {{{{0, 7.5f}, {6, 1.5f},   {18, 0.5f},  {-4.5f, 0.5f}, {-18, 1.5f}}}, all("zoneRt")},
    /*  7 */ {{{{0, 5.5f}, {6, 1.5f},   {18, 0.5f},  {-4.5f, 0.5f}, {-18, 1.5f}}}, all("diveRt")},
    /*  8 */ {{{{0, 7.5f}, {0, 4.5f},   {18, 0.5f},  {-4.5f, 0.5f}, {-18, 1.5f}}}, passNames("curl", "go", "curl")},
    /*  9 */ {{{{0, 7.5f}, {0, 4.5f},   {-18, 1.5f}, {-4.5f, 0.5f}, {18, 0.5f}}},  passNames("curl", "go", "curl")},
    /* 10 */ {{{{0, 5.5f}, {8, 2.5f},   {-18, 1.5f}, {12.5f, 0.5f}, {18, 0.5f}}},  passNames("slantLt", "go", "slantRt")},
    /* 11 */ {{{{0, 5.5f}, {-18, 0.5f}, {-8, 1.5f},  {8, 0.5f},     {18, 0.5f}}},  passNames("slantLt", "go", "slantRt")},
    /* 12 */ {{{{0, 5.5f}, {-18, 0.5f}, {-8, 1.5f},  {4.5f, 0.5f},  {18, 1.5f}}},  passNames("slantLt", "go", "slantRt")},
    /* 13 */ {{{{0, 5.5f}, {-16, 0.5f}, {-16, 3.5f}, {4.5f, 0.5f},  {18, 1.5f}}},  passNames("quickScreenLt", "go", "slantRt")},
    /* 14 */ {{{{0, 5.5f}, {-16, 0.5f}, {-16, 3.5f}, {4.5f, 0.5f},  {18, 1.5f}}},  passNames("quickScreenRt", "go", "slantRt")},
    /* 15 */ {{{{0, 5.5f}, {-18, 0.5f}, {16, 3.5f},  {4.5f, 0.5f},  {16, 0.5f}}},  passNames("quickScreenRt", "go", "slantRt")},
};

//                         DL1          DL2         DL3         LB1          LB2            LB3           LB4
constexpr std::array<Spot, 7> kFrontA = {{{-3, 0.5f}, {0, 0.5f}, {3, 0.5f}, {-6, 0.5f}, {-1.5f, 3.5f}, {1.5f, 3.5f}, {6, 0.5f}}};
// Four men are on the line here, the three DL and LB4, with three linebackers at 3.5; kFrontA has
// five at 0.5 and two behind. Depths are positive because the computer stands on the high-z side
// of L.
constexpr std::array<Spot, 7> kFrontB = {{{-4, 0.5f}, {-2, 0.5f}, {2, 0.5f}, {-5, 3.5f}, {0, 3.5f},     {5, 3.5f},    {4, 0.5f}}};
//                                        SS            FS          DB1           DB2
constexpr std::array<Spot, 4> kThreeDeep = {{{-10, 4.5f}, {0, 8.5f},  {-20, 8.5f}, {20, 8.5f}}};
// SS and FS share the deep field at 8.5 while the DBs come up to 2.5. In kThreeDeep the FS and
// both DBs are deep and SS is the one at 4.5.
constexpr std::array<Spot, 4> kTwoDeep   = {{{-8, 8.5f},  {8, 8.5f},  {-20, 2.5f}, {20, 2.5f}}};
//                               DL1     DL2     DL3     LB1     LB2     LB3     LB4     SS      FS      DB1     DB2
constexpr Names kTwoDeepNames = {"cov3", "cov3", "cov3", "cov3", "cov2", "cov3", "cov3", "cov2", "cov2", "cov2", "cov2"};

// The rows pair each front with each coverage. Spots and names must change together: kTwoDeepNames
// gives "cov2" to the four backs and LB2, and "cov3" to the other six.
constexpr ComputerDefenseRow kDefense[] = {
    /* 1 */ {kFrontA, kThreeDeep, all("cov3")},
    /* 2 */ {kFrontA, kTwoDeep,   kTwoDeepNames},
    /* 3 */ {kFrontB, kThreeDeep, all("cov3")},
    /* 4 */ {kFrontB, kTwoDeep,   kTwoDeepNames},
};
// clang-format on
static_assert(std::size(kDefense) == kComputerDefenseCount);
// The draws run from 1 to this count, so a missing row would let the last draw read past the end
// of the span.
static_assert(std::size(kOffense) == kComputerOffenseCount);

}  // namespace

std::span<const ComputerOffenseRow> computerOffense() { return kOffense; }
std::span<const ComputerDefenseRow> computerDefense() { return kDefense; }

}  // namespace playcalling
