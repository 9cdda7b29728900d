/*
 * Names a Value's kind and fits values to typed slots, choosing each conversion by the kinds held
 * and wanted.
 */
#include "platform/value.h"

#include <cmath>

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

// The cast holds only while ValueType lists its kinds in the order of Value's alternatives, with
// None for monostate at index 0.
ValueType valueTypeOf(const Value& value) { return static_cast<ValueType>(value.index()); }

bool convertValue(const Value& in, ValueType want, Value& out) {
    ValueType have = valueTypeOf(in);
    if (have == want) {
        out = in;
        return true;
    }
    if (want == ValueType::Float && have == ValueType::Int) {
        out = static_cast<float>(std::get<int>(in));
        return true;
    }
    if (want == ValueType::Int && have == ValueType::Float) {
        float f = std::get<float>(in);
        // NaN differs from itself, so the first test turns it away, as it does 3.5; 3.0 goes on to
        // become 3.
        if (std::floor(f) != f || std::fabs(f) > 2147483647.0f) return false;
        out = static_cast<int>(f);
        return true;
    }
    // Strings and references may be absent.
    if (have == ValueType::None && (want == ValueType::String || want == ValueType::Object)) {
        // True does not mean that out holds the wanted kind: here it is monostate.
        out = in;
        return true;
    }
    return false;
}

}  // namespace platform
