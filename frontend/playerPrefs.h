// The stored settings the front end reads and writes: the playoff round, the
// user's team name and helmet team, and the 22 jersey numbers and skin tones.
// Every read passes the field's current value as the default, so a key never
// written leaves its field as it is.
#pragma once

#include <vector>

namespace platform {
class Settings;
struct StoredKey;
}  // namespace platform

namespace frontend {

// What the editor's name field takes: twenty characters of what the font
// draws (Basic Latin to Latin Extended-A).
inline constexpr int kTeamNameChars = 20;
inline constexpr char32_t kTeamNameMaxCodePoint = 0x17F;

// The rules of the 47 keys: the playoff round 1 to 4, the skin tones 1 to 3,
// any 32-bit jersey number (what the number field takes), the team name as
// the name field takes it and a helmet team the game offers; each falls back
// to its field's start value.
std::vector<platform::StoredKey> storedKeys();

// Takes in what other running copies stored, then checks and repairs the
// stored keys and the player's options (the repair is saved and the main menu tells the player what
// was reset).
void checkStoredSettings(platform::Settings& store);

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
