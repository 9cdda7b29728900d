// The difficulty menu's choice: a level's row of the difficulty table reaches
// the match state, and a level outside the table plays as the nearest one.
#include <gtest/gtest.h>

#include <climits>

#include "frontend/difficulty.h"
#include "state/globalScript.h"

TEST(Difficulty, AChosenLevelSetsItsRowAndOutsideLevelsTakeTheNearest) {
    struct Case {
        int level;
        int difficulty;
        float maxStamina;
    } const cases[] = {
        {1, 1, 200.0f},  {2, 2, 150.0f}, {3, 3, 125.0f},  {4, 4, 100.0f},       {0, 1, 200.0f},
        {-7, 1, 200.0f}, {5, 4, 100.0f}, {99, 4, 100.0f}, {INT_MIN, 1, 200.0f}, {INT_MAX, 4, 100.0f},
    };
    for (const Case& c : cases) {
        globalScript::restoreStartValues();
        frontend::applyDifficulty(c.level);
        EXPECT_EQ(globalScript::difficulty, c.difficulty) << c.level;
        EXPECT_EQ(globalScript::maxStamina, c.maxStamina) << c.level;
    }
    globalScript::restoreStartValues();
}
