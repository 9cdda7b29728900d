// The user's defensive fronts, coverages and blitzes.
#include <algorithm>

#include "playcalling/callTables.h"

namespace playcalling {

namespace {

// clang-format off
//                                              DL1          DL2           DL3          LB1           LB2           LB3          LB4           SS          FS         DB1          DB2
constexpr FrontRow kFronts[] = {
    {"front34",         "3-4",            "34",            {{{-3, -1},    {0, -1},      {3, -1},     {-5.5f, -1},  {-1.5f, -5},  {1.5f, -5},  {5.5f, -1},  {-8, -6}, {0, -13}, {-20, -7}, {20, -7}}}},
    {"front43",         "4-3",            "43",            {{{-4.5f, -1}, {-1.5f, -1},  {1.5f, -1},  {-4.5f, -5},  {0, -5},      {4.5f, -5},  {4.5f, -1},  {-8, -6}, {0, -13}, {-20, -7}, {20, -7}}}},
    {"front61",         "6-1",            "61",            {{{-3, -1},    {-2, -1},     {2, -1},     {-5.5f, -1},  {0, -5},      {0, -1},     {5.5f, -1},  {-8, -6}, {0, -13}, {-20, -7}, {20, -7}}}},
    {"frontBear",       "Bear",           "Bear",          {{{-1.5f, -1}, {0, -1},      {1.5f, -1},  {-5.5f, -1},  {-2.5f, -5},  {2.5f, -5},  {5.5f, -1},  {-8, -6}, {0, -13}, {-20, -7}, {20, -7}}}},
    {"front3manRush",   "3 Man Rush",     "front3manRush", {{{-3, -1},    {0, -1},      {3, -1},     {-5.5f, -5},  {-1.5f, -5},  {1.5f, -5},  {5.5f, -5},  {-8, -6}, {0, -13}, {-20, -7}, {20, -7}}}},
    {"frontGoaline",    "Goal Line",      "goaline",       {{{-2, -1},    {-0.75f, -1}, {0.75f, -1}, {-4.5f, -1},  {-2.5f, -5},  {4.5f, -1},  {2, -1},     {-4, -6}, {0, -9},  {-20, -4}, {20, -4}}}},
    {"frontOverloadRt", "Overload Right", "43",            {{{-4.5f, -1}, {0, -1},      {1.5f, -1},  {-4.5f, -5},  {0, -5},      {3, -1},     {5.5f, -1},  {-8, -6}, {0, -13}, {-20, -7}, {20, -7}}}},
};

//                              SS           FS           DB1          DB2
constexpr CoverageRow kCoverages[] = {
    {"cov1",        "Cover 1 (man)", {{{-5, -11},  {5, -11},   {-20, -9},  {20, -9}}},  all("cov1")},
    {"cov2",        "Cover 2",       {{{-8, -11},  {8, -11},   {-20, -5},  {20, -5}}},  all("cov2")},
    {"cov3",        "Cover 3",       {{{-10, -5},  {0, -11},   {-20, -11}, {20, -11}}}, all("cov3")},
    {"cov4",        "Cover 4",       {{{-5, -11},  {5, -11},   {-20, -9},  {20, -9}}},  all("cov4")},
    {"edgeTwist",   "Edge Twist",    {{{-10, -5},  {0, -11},   {-20, -11}, {20, -11}}},
     //  DL1          DL2          DL3          LB1          LB2          LB3          LB4          SS      FS      DB1     DB2
        {"edgeTwist", "edgeTwist", "edgeTwist", "edgeTwist", "edgeTwist", "edgeTwist", "edgeTwist", "cov3", "cov3", "cov3", "cov3"}},
    // The free safety's "allOutBlitz" keeps him home as the one deep man (his
    // position's table drops him deep on a scrimmage down).
    {"allOutBlitz", "All-Out Blitz", {{{-8, -3},   {10, -6},   {-12, -2},  {12, -2}}},
        {"cov3", "cov3", "cov3", "allOutBlitz", "cov3", "allOutBlitz", "allOutBlitz", "allOutBlitz", "allOutBlitz", "allOutBlitz", "allOutBlitz"}},
    {"zoneBlitz",   "Zone Blitz",    {{{-10, -5},  {0, -11},   {-20, -11}, {20, -11}}},
        {"zoneBlitz", "cov3", "zoneBlitz", "cov3", "cov3", "zoneBlitz", "zoneBlitz", "cov3", "cov3", "cov3", "cov3"}},
};
// clang-format on
static_assert(std::size(kCoverages) == kCoverageCount);
// The array takes its length from its rows, so adding or removing a front fails to compile until
// kFrontCount in callTables.h is changed to match. That keeps the header's fixed count and the
// span's length equal.
static_assert(std::size(kFronts) == kFrontCount);

// Shared lookup for both tables: it needs nothing of Row but an `op` member, and N is deduced from
// the array passed in. The result points into the static table, so it stays valid for the whole
// run and must not be freed. An unknown name gives null.
template <class Row, std::size_t N>
const Row* findOp(const Row (&rows)[N], std::string_view op) {
    // Compares the text of the names exactly, case included, and stops at the first match, so a
    // duplicated op would hide the later row. The key is op, not name: "front43" finds the second
    // front, while "43" finds nothing and is in any case the name of two rows.
    auto it = std::find_if(std::begin(rows), std::end(rows), [&](const Row& r) { return r.op == op; });
    // The end test has to come first, since dereferencing the end iterator is undefined.
    return it == std::end(rows) ? nullptr : &*it;
}

}  // namespace

// A view of the static rows in table order, without a copy.
std::span<const FrontRow> fronts() { return kFronts; }
// The blitzes are rows here too, after cov1 to cov4, so a loop over this span meets all seven.
std::span<const CoverageRow> coverages() { return kCoverages; }
// Searches the fronts alone: "cov2" gives null here, so check the result before using it.
const FrontRow* findFront(std::string_view op) { return findOp(kFronts, op); }
// A found row places just the four backs, while its names cover all eleven defenders; the front
// seven's spots must come from a FrontRow.
const CoverageRow* findCoverage(std::string_view op) { return findOp(kCoverages, op); }

}  // namespace playcalling
