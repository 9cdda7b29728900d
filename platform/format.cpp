#include "platform/format.h"

#include <charconv>
#include <cmath>

namespace platform {

std::string formatFloat(float value, const std::string& pattern) {
    std::size_t minDigits = 0;
    for (char ch : pattern)
        if (ch == '0') ++minDigits;
    if (minDigits == 0) minDigits = 1;
    double rounded = std::nearbyint(static_cast<double>(value));  // default mode: half to even
    if (rounded == 0.0) rounded = 0.0;                              // no "-0"
    bool negative = rounded < 0;
    std::string digits = std::to_string(static_cast<long long>(std::fabs(rounded)));
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string formatInt(int value) { return std::to_string(value); }

std::optional<int> parseInt(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (*begin == '+') ++begin;
    int out = 0;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return out;
}

}  // namespace platform
