/*
 * Turns numbers into display text and text back into numbers, keeping nothing between calls.
 * formatFloat and roundHalfEvenToInt both go through roundHalfEven, so a shown figure and an int
 * made from the same value agree within int's range. parseInt takes the whole text or nothing,
 * while parseDecimal may stop early: a caller that wants the full range used must compare the
 * returned pointer with its end.
 */
#include "platform/format.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/detmath.h"

namespace platform {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// floor, the difference and the +1 are exact on doubles, so no step rounds
// and the FPU's mode never matters.
double roundHalfEven(double v) {
    double lower = dmath::floor(v);
    double diff = v - lower;
    if (diff > 0.5) return lower + 1.0;
    if (diff < 0.5) return lower;
    // Exactly half way, the even neighbour wins: -2.5 has lower -3 and diff 0.5, and -3 is odd, so
    // the result is -2. NaN and infinities also land here, since their diff is NaN and fails both
    // tests above; adding 1 leaves them as they were.
    return dmath::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

int roundHalfEvenToInt(double v) {
    const double whole = roundHalfEven(v);
    // NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(whole)) return 0;
    // Both ends of int are exact doubles.
    if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(whole);
}

std::string formatFloat(float value, const std::string& pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::size_t minDigits = 0;
    for (char ch : pattern)
        if (ch == '0') ++minDigits;
    if (minDigits == 0) minDigits = 1;
    double rounded = roundHalfEven(static_cast<double>(value));
    bool negative = rounded < 0.0;  // -0.0 is not below zero: no "-0"
    std::string digits;
    if (std::fabs(rounded) < 9.0e15) {
        // Whole and below 2^53: the integer prints the same digits, without printf.
        digits = std::to_string(static_cast<long long>(std::fabs(rounded)));
    } else {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", std::fabs(rounded));  // exact for whole numbers
        digits = buf;
    }
    // The sign is added after the padding and doesn't count as a digit: -7 with "00" gives "-07".
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string formatInt(int value) { return std::to_string(value); }

std::optional<int> parseInt(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
    if (begin == end) return std::nullopt;
    long long magnitude = 0;
    for (std::size_t i = begin; i < end; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checked at each digit, so magnitude can't overflow however long the text is. The one
        // extra lets 2147483648 through for INT_MIN; the test after the loop refuses it without a
        // minus.
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    long long v = negative ? -magnitude : magnitude;
    if (v > INT_MAX || v < INT_MIN) return std::nullopt;
    return static_cast<int>(v);
}

namespace {

template <class T>
std::from_chars_result parseDecimalAs(const char* first, const char* last, T& out) {
#ifdef __EMSCRIPTEN__
    // strtod reads more than from_chars does: blanks, a '+', hexadecimal.
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
        return {first, std::errc::invalid_argument};
    for (const char* p = first; p != last; ++p)
        if (*p == 'x' || *p == 'X') return {first, std::errc::invalid_argument};
    // strtof and strtod need a terminating zero, which the caller's range may not have.
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    // A float is read by strtof directly, as going through double would round twice.
    const T value =
        sizeof(T) == sizeof(float) ? T(std::strtof(text.c_str(), &end)) : T(std::strtod(text.c_str(), &end));
    const char* stop = first + (end - text.c_str());
    if (stop == first) return {first, std::errc::invalid_argument};
    // out keeps its old value on every error path.
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    out = value;
    return {stop, std::errc()};
#else
    return std::from_chars(first, last, out);
#endif
}

}  // namespace

std::from_chars_result parseDecimal(const char* first, const char* last, float& out) {
    return parseDecimalAs(first, last, out);
}

std::from_chars_result parseDecimal(const char* first, const char* last, double& out) {
    return parseDecimalAs(first, last, out);
}

}  // namespace platform
