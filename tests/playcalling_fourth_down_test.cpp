// The rules of fourth downs and tries under Pro rules: what the computer
// chooses on its fourth down and after its touchdowns (the simulator's user
// bots read the same choice for their side), and the field goal's chance and
// range.
#include <gtest/gtest.h>

#include "case_names.h"
#include "playcalling/fourthDown.h"

using playcalling::FourthDown;

namespace {

// One row of the fourth-down table: a situation and the choice expected from computerFourthDown.
// toGoal is the distance to the goal line being attacked, so own 23 is 77, and a negative margin
// means the computer is behind. The text in what also becomes the name of the generated test.
struct fourthCase {
    const char* what;
    float toGoal, toGo;
    int margin;
    float clock;
    bool overtime;
    FourthDown expected;
};
// clang-format off
const fourthCase kFourthCases[] = {
    {"own 23, 14 to go",                  77, 14,   0, 250, false, FourthDown::Punt},
    {"own 45, 5 to go",                   55,  5,   7, 200, false, FourthDown::Punt},
    {"own 45, 5 to go, behind late",      55,  5,  -7,  50, false, FourthDown::GoForIt},
    {"own 49, 1 to go, early",            51,  1,   0, 250, false, FourthDown::Punt},
    {"opp 45, 2 to go",                   45,  2,   0, 250, false, FourthDown::GoForIt},
    {"opp 45, 6 to go",                   45,  6,   0, 250, false, FourthDown::Punt},
    {"opp 38, 8 to go: a 55-yard kick",   38,  8,   0, 250, false, FourthDown::FieldGoal},
    {"opp 39, 8 to go: out of range",     39,  8,   0, 250, false, FourthDown::Punt},
    {"opp 20, 6 to go",                   20,  6,   0, 250, false, FourthDown::FieldGoal},
    {"opp 30, 1 to go",                   30,  1,   0, 250, false, FourthDown::GoForIt},
    {"opp 2, 2 to go",                     2,  2,   0, 250, false, FourthDown::GoForIt},
    {"opp 2, goal from 2, late, tied",     2,  2,   0,  30, false, FourthDown::FieldGoal},
    {"opp 20, behind by 3 late",          20,  6,  -3,  30, false, FourthDown::FieldGoal},
    {"opp 20, behind by 4 late",          20,  6,  -4,  30, false, FourthDown::GoForIt},
    {"overtime, out of range: no punt",   60,  8,   0,   0, true,  FourthDown::GoForIt},
    {"overtime, in range, tied",          25,  8,   0,   0, true,  FourthDown::FieldGoal},
    {"overtime, behind by 7",             25,  8,  -7,   0, true,  FourthDown::GoForIt},
};
// clang-format on

class ComputerFourthDown : public ::testing::TestWithParam<std::size_t> {};

// Neighbouring rows differ in few values to pin down a boundary. At the opponent's 20 with 6 to go
// and 30 left on the clock, a margin of -3 gives a field goal, which would tie, while -4 means
// going for it.
TEST_P(ComputerFourthDown, ChoosesByFieldDistanceScoreAndClock) {
    const fourthCase& c = kFourthCases[GetParam()];
    playcalling::Situation s;
    s.down = 4;
    s.toGoal = c.toGoal;
    s.toGo = c.toGo;
    s.margin = c.margin;
    s.clock = c.clock;
    EXPECT_EQ(playcalling::computerFourthDown(s, c.overtime), c.expected);
}

// The parameter is an index into the table, so a row added there gets its own test without a
// change here.
INSTANTIATE_TEST_SUITE_P(Cases, ComputerFourthDown, ::testing::Range<std::size_t>(0, std::size(kFourthCases)),
                         [](const auto& p) { return caseName(kFourthCases[p.param].what); });

// Every fourth down with five or more to go in its own half is punted while
// the game is not slipping away.
TEST(ComputerFourthDown, PuntsEveryLongFourthInItsOwnHalfUnlessBehindLate) {
    // Starting at 51 keeps the ball short of midfield. Margin and down are left at the defaults of
    // Situation.
    for (float toGoal = 51.0f; toGoal <= 99.0f; toGoal += 1.0f)
        for (float toGo = 5.0f; toGo <= 20.0f; toGo += 1.0f) {
            playcalling::Situation s;
            s.toGoal = toGoal;
            s.toGo = toGo;
            s.clock = 200.0f;
            EXPECT_EQ(playcalling::computerFourthDown(s, false), FourthDown::Punt) << toGoal << " " << toGo;
        }
}

// One try after a touchdown. The margin already holds the six points but not the try, so at -2 a
// conversion ties the game.
struct twoCase {
    int margin;  // after the six
    float clock;
    bool goes;
};
// The clock matters as well as the score: -2 goes for two at 60 but kicks at 250.
const twoCase kTwoCases[] = {
    {-2, 60, true}, {-5, 60, true}, {1, 60, true},    {5, 60, true},   {-1, 60, false},
    {0, 60, false}, {6, 60, false}, {-2, 250, false}, {-8, 60, false},
};

TEST(ComputerTry, GoesForTwoWhenTheScoreCallsForItLate) {
    for (const twoCase& c : kTwoCases)
        EXPECT_EQ(playcalling::computerGoesForTwo(c.margin, c.clock), c.goes)
            << c.margin << " at " << c.clock;
}

TEST(FieldGoal, RangeAndChanceFallWithLength) {
    // A kick is 17 yards longer than the distance to the goal line: 25 gives 42, and 38 gives 55,
    // the longest length in range. Half a yard more is already out.
    EXPECT_EQ(playcalling::fieldGoalYards(25.0f), 42.0f);
    EXPECT_TRUE(playcalling::fieldGoalInRange(38.0f));
    EXPECT_FALSE(playcalling::fieldGoalInRange(38.5f));
    // Starting at 101 lets the first length pass with a chance as high as 100. Equal neighbours
    // are allowed, a rise is not.
    int last = 101;
    for (float yards = 18.0f; yards <= 55.0f; yards += 1.0f) {
        const int c = playcalling::fieldGoalChance(yards);
        EXPECT_LE(c, last) << yards;
        last = c;
    }
    EXPECT_GE(playcalling::fieldGoalChance(37.0f), 80);
    EXPECT_LE(playcalling::fieldGoalChance(55.0f), 50);
    // One yard past the longest kick the chance is exactly zero, in line with the range check.
    EXPECT_EQ(playcalling::fieldGoalChance(56.0f), 0);
}

}  // namespace
