// The four difficulty levels and every number that depends on them: one row
// per level, one column per number. The difficulty menu, the playoff bracket,
// the computer's players, the extra-point slider and the turnover draws all
// read their value here.
//
// A new rule that varies by level is a new column: a member at the end of
// difficultyRow and a value at the end of each row.
#pragma once

#include <array>
#include <cstddef>

namespace difficulty {

// The slider step that means "keep the step the slider has".
inline constexpr float kKeepStep = 0.0f;

struct difficultyRow {
    int level;                 // globalScript.difficulty
    float maxStamina;          // the steered user player's stamina limit
    float computerSpeedBonus;  // added to a computer player's speed
    int computerStrength;      // a computer player's strength
    float extraPointStep;      // slider marker step after a turn; kKeepStep keeps it
    int bigHitFumbleAbove;     // a big hit fumbles on a draw (1 to 9) above this
    int interceptionAbove;     // a contested computer pass is intercepted above this
    int onsideRecoveryAbove;   // the user recovers a contested onside kick above this
    // Pro rules only (the designed rules never read these). Chances are per cent.
    float proDefenseSpeed;    // added to the speed of the computer's defenders and kick coverage
    float proOffenseSpeed;    // added to the speed of the computer's offense and kick returners
    int proStrength;          // a computer player's strength
    float proCoverRadius;     // yards from a pass's target within which a defender contests it
    int proInterception;      // a contested pass of the user's is intercepted
    int proBreakUp;           // ... or else knocked down
    int proComputerMiss;      // a computer pass falls incomplete though nobody is near
    int proComputerBrokenUp;  // ... and when a user defender is within proCoverRadius
    int proThrowAway;         // the computer's quarterback, pressured with nobody open, throws it away
    int proFumble;            // the user's carrier fumbles on a hard hit
    int proLinebackerAbove;   // a computer pass contested by LB2 is intercepted on a draw (1 to 9) above this
    float proChaseSpeed;      // yards a second at least of the side chasing a turnover run back
    float proReaction;        // seconds the computer's defenders take to react to the snap, on average
    int proBackBreak;         // the computer's back on a run shrugs off the first hit, per cent
    float proRunJump;         // added to the computer's defenders' speed on every user run
    int proComputerExtraPoint;  // the computer's extra point is good
    int proComputerKick;        // added to the computer's field-goal chance at its distance
    int proUserKick;            // added to the user's, once his slider is in the good zone
    float proCoverSpeed;        // added to the speed of the computer's coverage on the user's returns
};

// clang-format off
inline constexpr std::array<difficultyRow, 4> kDifficultyTable{{
//   level  stamina  speed+  strength  slider     fumble>  interception>  onside>
//          | Pro:   defense+ offense+ strength  cover  int  break  miss  broken  away  fumble  LB2>  chase  react  back  run+
//          | Pro kicks: computer's extra point, computer's field goal+, user's field goal+, cover+
    {1,     200.0f,  0.0f,    40,      0.5f,      4,       4,             5,
                     1.5f,    -0.72f,  100,      4.5f,  3,   13,    22,   50,     80,   1,  8,    8.5f,  0.45f,  65,   0.4f,
                     88,  -8, -1,  0.6f},
    {2,     150.0f,  0.75f,   90,      1.0f,      5,       5,             6,
                     1.8f,    -0.7f,   100,      4.5f,  3,   18,    24,   49,     55,   2,  7,    8.5f,  0.05f,  78,   0.2f,
                     92,  -6, -3,  0.3f},
    {3,     125.0f,  1.5f,   140,      1.5f,      6,       6,             7,
                     1.95f,   -0.55f,  100,      4.5f,  4,   24,    24,   52,     40,   2,  8,    9.5f,  0.0f,   70,   0.0f,
                     95,  -8, -1,  0.0f},
    {4,     100.0f,  2.25f,  190,      kKeepStep, 7,       7,             8,
                     1.9f,    -0.5f,   100,      4.5f,  9,   29,    20,   45,     15,   3,  8,    9.5f,  0.0f,   88,   0.0f,
                     97,  -6, -6,  0.0f},
}};
// clang-format on

inline constexpr int kLowestLevel = kDifficultyTable.front().level;
inline constexpr int kHighestLevel = kDifficultyTable.back().level;

constexpr bool levelsRunInOrder() {
    for (std::size_t i = 0; i < kDifficultyTable.size(); ++i)
        if (kDifficultyTable[i].level != kLowestLevel + static_cast<int>(i)) return false;
    return true;
}
static_assert(levelsRunInOrder(), "one row per level, from the lowest up, none missing");

// The row of `level`. A level outside the table (a script may set any
// difficulty) plays as the nearest level that exists.
constexpr const difficultyRow& row(int level) {
    const int clamped = level < kLowestLevel ? kLowestLevel : level > kHighestLevel ? kHighestLevel : level;
    return kDifficultyTable[static_cast<std::size_t>(clamped - kLowestLevel)];
}

}  // namespace difficulty
