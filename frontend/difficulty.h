// The difficulty menu's and the playoff bracket's choice of level and of the
// rules: what they set in the match state. The numbers are the rows of
// state/difficultyTable.h; the rule sets those of state/rules.h.
#pragma once

#include "platform/value.h"

namespace platform {
class Engine;
}

namespace frontend {

// Sets globalScript.difficulty and maxStamina from the row of `level` (1 to
// 4; another level takes the nearest row).
void applyDifficulty(int level);

// Both screens show the rules on a control that switches them and one line
// saying what they change. The stored choice becomes globalScript.rules when
// the screen starts; a press moves to the next set and stores it.
void loadRules(platform::Engine& engine);
void nextRules(platform::Engine& engine);
void showRules(const platform::ObjectRef& control, const platform::ObjectRef& line);

}  // namespace frontend
