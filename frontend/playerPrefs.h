// The stored settings the front end reads and writes: the playoff round, the
// user's team name and helmet team, and the 22 jersey numbers and skin tones.
// Every read passes the field's current value as the default, so a key never
// written leaves its field as it is.
#pragma once

namespace platform {
class Settings;
}

namespace frontend {

// "savedPlayoffRound", "savedTeamName", "savedTeamNamePlayer", "savedNum1" to
// "savedNum22", "savedSkinTone1" to "savedSkinTone22", in this order, into
// their fields and (when they exist) numbers[i] and skins[i].
void readPlayerPrefs(const platform::Settings& store);

// "savedNum1" to "savedNum22", then "savedSkinTone1" to "savedSkinTone22":
// the 44 reads of each user-team model.
void readNumbersAndTones(const platform::Settings& store);

// The 46 writes of the team editor: the two team names, then the numbers and
// the tones (the round is written only by the game-over window).
void writePlayerPrefs(platform::Settings& store);

// The 44 number and tone writes. Each of these writers reaches the file in
// one write.
void writeNumbersAndTones(platform::Settings& store);

// Stores globalScript.playoffRound under "savedPlayoffRound".
void writePlayoffRound(platform::Settings& store);

}  // namespace frontend
