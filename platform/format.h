// Number and text formatting the game shows: the float patterns "0" and "00"
// (rounded half to even, as the scoreboard's texts are), plain decimal
// integers and decimal parsing; and the rounding every whole yard is made by.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace platform {

// Each '0' in the pattern is one digit at least: "0" gives one, "00" two
// ("07"). Rounds half to even whatever the floating-point mode; never shows
// "-0"; NaN and infinities read "NaN", "Infinity", "-Infinity".
std::string formatFloat(float value, const std::string& pattern);

// The game's one rounding: to the nearest whole number, halves to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), exact and independent of the
// floating-point rounding mode. NaN and infinities come back unchanged.
double roundHalfEven(double value);
// The same as an int: beyond int's range it gives the nearest end of the
// range, NaN gives 0; no input overflows the conversion.
int roundHalfEvenToInt(double value);
std::string formatInt(int value);
// A decimal integer with an optional sign and blanks around it (" -12 "),
// in 32-bit range; anything else (empty, "1a", "+-1", "1 2", overflow) is none.
std::optional<int> parseInt(const std::string& text);

// A decimal float or double as std::from_chars reads one (no blanks, no '+'):
// the browser build's library has no floating-point from_chars.
std::from_chars_result parseDecimal(const char* first, const char* last, float& out);
std::from_chars_result parseDecimal(const char* first, const char* last, double& out);

// A float's bits, for caches that must hold for exactly one value (0.0 and
// -0.0 differ; a NaN equals itself). std::bit_cast would do, but the browser
// build's library does not have it.
inline std::uint32_t floatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace platform
