// The difficulty menu's and the playoff bracket's choice of level: what it
// sets in the match state. The numbers are the rows of state/difficultyTable.h.
#pragma once

namespace frontend {

// Sets globalScript.difficulty and maxStamina from the row of `level` (1 to
// 4; another level takes the nearest row).
void applyDifficulty(int level);

}  // namespace frontend
