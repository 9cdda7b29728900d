// The rule sets a match can be played under: "Classic", the game as designed,
// and "Pro", where both sides can fail and the computer reads the game. The
// choice is globalScript.rules (an index into kRuleSets), picked on the
// difficulty screen and the playoff bracket and kept in the stored settings.
//
// A new rule set is a new row at the end of kRuleSets; a rule that differs
// between sets asks pro() (or compares globalScript.rules) where it acts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Settings;
}

namespace rules {

enum Set : int { Classic = 0, Pro = 1 };

struct ruleSetRow {
    Set id;
    const char* name;     // shown on the screens and stored: "Classic"
    const char* option;   // the simulator's --rules value: "classic"
    const char* summary;  // the one line the screens show under the choice
};

// clang-format off
inline constexpr std::array<ruleSetRow, 2> kRuleSets{{
    {Classic, "Classic", "classic", "Classic rules: the game as it was first played."},
    {Pro,     "Pro",     "pro",     "Pro rules: turnovers both ways; the computer reads the game."},
}};
// clang-format on

// The stored key, beside the front end's own.
inline constexpr const char* kSettingsKey = "gridironRules";

// The row of `set`; a value no row has (a script may write any number) is Classic.
const ruleSetRow& row(int set);
// True while the match is played under Pro rules.
bool pro();

// The set named `name` (a row's name, or its option word); none for any other text.
std::optional<Set> fromName(std::string_view name);

// The stored choice; a missing or damaged value reads as Classic.
Set readStored(const platform::Settings& store);
void store(platform::Settings& store, Set set);

// The set after `set` in kRuleSets, wrapping round: what one press of the choice picks.
Set next(int set);

}  // namespace rules
