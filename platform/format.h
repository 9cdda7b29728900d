// Number and text formatting the game shows: the float patterns "0" and "00"
// (rounded half to even, as the scoreboard's texts are), plain decimal
// integers and decimal parsing.
#pragma once

#include <optional>
#include <string>

namespace platform {

// Each '0' in the pattern is one digit at least: "0" gives one, "00" two
// ("07"). Rounds half to even whatever the floating-point mode; never shows
// "-0"; NaN and infinities read "NaN", "Infinity", "-Infinity".
std::string formatFloat(float value, const std::string& pattern);
std::string formatInt(int value);
// A decimal integer with an optional sign and blanks around it (" -12 "),
// in 32-bit range; anything else (empty, "1a", "+-1", "1 2", overflow) is none.
std::optional<int> parseInt(const std::string& text);

}  // namespace platform
