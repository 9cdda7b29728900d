#include "playcalling/fourthDown.h"

#include <algorithm>
#include <cstdlib>

#include "state/globalScript.h"
#include "state/rules.h"

namespace playcalling {

namespace {

// clang-format off
// A kick's chance by its length: the first row whose length it does not pass.
struct kickRow { float upTo; int percent; };
constexpr kickRow kFieldGoal[] = {
    {27.0f, 99}, {32.0f, 97}, {37.0f, 94}, {42.0f, 80}, {47.0f, 66}, {52.0f, 52}, {55.0f, 42},
};

// The computer's fourth down, first matching row wins. A row matches when the
// situation lies inside every bound it gives.
struct fourthRow {
    float toGoalFrom, toGoalTo;  // yards to the goal it attacks
    float toGoFrom, toGoTo;      // yards to the line to gain
    int marginFrom, marginTo;    // its score minus the user's
    float clockBelow;            // seconds left below this (999: any)
    FourthDown choice;
};
constexpr fourthRow kFourth[] = {
    // Late, a field goal that ties or wins is taken; behind by more it must keep the ball.
    {0,  38,  0, 100,  -3,   0,  60, FourthDown::FieldGoal},
    {0, 100,  0, 100, -99,  -1,  60, FourthDown::GoForIt},
    // Inches from the goal or the line to gain: go for it inside the 40.
    {0,   3,  0,   2, -99,  99, 999, FourthDown::GoForIt},
    {0,  40,  0,   1, -99,  99, 999, FourthDown::GoForIt},
    // In range it kicks for three.
    {0,  38,  0, 100, -99,  99, 999, FourthDown::FieldGoal},
    // Short of range but in the other half: short yardage goes for it.
    {0,  50,  0,   3, -99,  99, 999, FourthDown::GoForIt},
    // Everything else is punted.
    {0, 100,  0, 100, -99,  99, 999, FourthDown::Punt},
};

// After its touchdown the computer goes for two at these margins (its points
// minus the user's, the six counted): one more makes a lead of a field goal
// or a touchdown and its kick, or closes the gap to them.
constexpr int kTwoPointMargins[] = {-10, -5, -2, 1, 5, 12};
// clang-format on

bool inside(float v, float from, float to) { return v >= from && v <= to; }

}  // namespace

int fieldGoalChance(float yards) {
    for (const kickRow& r : kFieldGoal)
        if (yards <= r.upTo) return r.percent;
    return 0;
}

bool puntOffered() {
    return rules::pro() && globalScript::onOffense && globalScript::down == 4 &&
           !globalScript::conversionAttempt && globalScript::overtime == 0;
}

bool fieldGoalOffered() {
    return rules::pro() && globalScript::onOffense && globalScript::down == 4 &&
           !globalScript::conversionAttempt && fieldGoalInRange(100.0f - globalScript::lineOfScrimmage);
}

FourthDown computerFourthDown(const Situation& s, bool overtime) {
    for (const fourthRow& r : kFourth) {
        if (!inside(s.toGoal, r.toGoalFrom, r.toGoalTo) || !inside(s.toGo, r.toGoFrom, r.toGoTo)) continue;
        if (s.margin < r.marginFrom || s.margin > r.marginTo || s.clock >= r.clockBelow) continue;
        if (r.choice == FourthDown::FieldGoal && !fieldGoalInRange(s.toGoal)) continue;
        // No punts in overtime: what is out of range is played.
        if (r.choice == FourthDown::Punt && overtime) return FourthDown::GoForIt;
        return r.choice;
    }
    return FourthDown::GoForIt;
}

bool computerGoesForTwo(int margin, float clock) {
    // Early on a kick is worth more than the chart.
    if (clock > 150.0f) return false;
    return std::find(std::begin(kTwoPointMargins), std::end(kTwoPointMargins), margin) !=
           std::end(kTwoPointMargins);
}

}  // namespace playcalling
