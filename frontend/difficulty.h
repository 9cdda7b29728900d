// The four difficulty levels: what each sets in the match state. The menu's
// difficulty screen and the playoff bracket read the same rows.
#pragma once

#include <array>

namespace frontend {

struct DifficultyRow {
    int difficulty;
    float maxStamina;
};

// clang-format off
inline constexpr std::array<DifficultyRow, 4> kDifficulties{{
    {1, 200.0f},
    {2, 150.0f},
    {3, 125.0f},
    {4, 100.0f},
}};
// clang-format on

// Sets globalScript.difficulty and maxStamina from row `level` (1 to 4).
void applyDifficulty(int level);

}  // namespace frontend
