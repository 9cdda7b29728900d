// Number and text formatting the game shows: the float patterns "0" and "00"
// (rounded half to even, as the scoreboard's texts are), plain decimal
// integers and decimal parsing.
#pragma once

#include <optional>
#include <string>

namespace platform {

// pattern "0": at least one digit; "00": at least two. Rounds half to even.
std::string formatFloat(float value, const std::string& pattern);
std::string formatInt(int value);
// Whole-string decimal integer with optional sign; nothing else accepted.
std::optional<int> parseInt(const std::string& text);

}  // namespace platform
