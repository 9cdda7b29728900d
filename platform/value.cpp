/*
 * Classifies and converts what a Value holds. The type is read from the variant's index;
 * conversion copies on a match, widens ints, and narrows floats only when whole and in range. The
 * last test separates a whole number that is too large from one with a fraction.
 */
#include "platform/value.h"

#include <cmath>

#include "platform/detmath.h"
#include "platform/scene_object.h"

namespace platform {

const char* valueTypeName(ValueType type) {
    switch (type) {
        case ValueType::None:
            return "absent";
        case ValueType::Bool:
            return "bool";
        case ValueType::Int:
            return "int";
        case ValueType::Float:
            return "float";
        case ValueType::String:
            return "string";
        case ValueType::Vec3:
            return "vector";
        case ValueType::Object:
            return "scene object";
    }
    return "?";
}

// Relies on ValueType listing its members in the order of Value's alternatives; a new one must go
// at the same position in both.
ValueType valueTypeOf(const Value& value) { return static_cast<ValueType>(value.index()); }

namespace {

// 2^31, exact as a float: an int holds every whole float in [-2^31, 2^31).
// (2147483647 rounds up to it as a float, so it cannot be the bound.)
constexpr float kIntEnd = 2147483648.0f;

bool fitsInt(float f) { return f >= -kIntEnd && f < kIntEnd; }

}  // namespace

bool convertValue(const Value& in, ValueType want, Value& out) {
    ValueType have = valueTypeOf(in);
    if (have == want) {
        out = in;
        return true;
    }
    if (want == ValueType::Float && have == ValueType::Int) {
        // Always accepted, though beyond 2^24 it may round: 16777217 becomes 16777216.
        out = static_cast<float>(std::get<int>(in));
        return true;
    }
    if (want == ValueType::Int && have == ValueType::Float) {
        float f = std::get<float>(in);
        // Must come before the cast, which is undefined out of range: 3.0 passes, 3.5 and
        // 2147483648.0 are refused, and NaN fails the equality.
        if (dmath::floor(f) != f || !fitsInt(f)) return false;
        out = static_cast<int>(f);
        return true;
    }
    // Strings and references may be absent.
    if (have == ValueType::None && (want == ValueType::String || want == ValueType::Object)) {
        out = in;
        return true;
    }
    return false;
}

bool wholeOutsideInt(const Value& value) {
    const float* f = std::get_if<float>(&value);
    return f && dmath::floor(*f) == *f && !fitsInt(*f);
}

}  // namespace platform
