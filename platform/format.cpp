#include "platform/format.h"

#include <climits>
#include <cmath>
#include <cstdio>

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
    return dmath::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

int roundHalfEvenToInt(double v) {
    const double whole = roundHalfEven(v);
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
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    long long v = negative ? -magnitude : magnitude;
    if (v > INT_MAX || v < INT_MIN) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace platform
