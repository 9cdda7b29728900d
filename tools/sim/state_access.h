// What a scripted session can reach: scene objects by name (or by the one
// component class they carry), globalScript, and PATHs into either. Reads,
// writes, operation calls and JSON dumps of the live engine state.
//
// PATH forms:
//   globalScript.FIELD            (also globalScript.numbers.N)
//   scene.name, scene.count.TAG   (active objects carrying TAG)
//   OBJ.position[.x|.y|.z]  OBJ.yaw  OBJ.active  OBJ.tag  OBJ.text  OBJ.sprite
//   OBJ.texture                   (main texture of its renderer, read-only)
//   OBJ.state  OBJ.param.NAME     (animator state and parameters)
//   OBJ.FIELD  OBJ.CLASS.FIELD    (a component's registered field; .x/.y/.z of vectors)
// Built-in names win over component fields of the same name; the CLASS form
// reaches those fields.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/value.h"
#include "state/globalScript.h"

namespace platform {
class Engine;
class Component;
class SceneObject;
}  // namespace platform

namespace gridiron::sim {

// A runtime fault of a script line: unknown object, field or operation,
// wrong type, read-only target. The runner reports it with the line (exit 1).
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A whole number given to an int field or parameter that no int can hold
// (2147483648): refused rather than wrapped. The runner reports it with the
// line as a malformed value (exit 2).
struct RangeError : ScriptError {
    using ScriptError::ScriptError;
};

// The name a script reaches an object by: its own, or "parent/child" when
// another object of the scene goes by the same name.
std::string objectName(const platform::SceneObject& o);

// Numbers as a person reads them: shortest round-trip form of a float.
std::string formatValue(const platform::Value& value);
// Floats go through their shortest decimal form so dumps stay short and stable.
nlohmann::ordered_json toJson(const platform::Value& value);

class StateAccess {
public:
    explicit StateAccess(platform::Engine& engine) : engine_(engine) {}

    // References read as the referenced object's name (or absent).
    platform::Value read(const std::string& path) const;
    void write(const std::string& path, const platform::Value& value);
    // "OBJ.OP" or "OBJ.CLASS.OP"; string arguments name objects where the
    // operation takes a scene object.
    void call(const std::string& target, const std::vector<platform::Value>& args);

    // The whole state: {"scene", "frame", "globalScript", "objects"}.
    nlohmann::ordered_json dump() const;
    // One object's entry (or globalScript's fields).
    nlohmann::ordered_json dumpOne(const std::string& name) const;

private:
    struct Target {
        platform::SceneObject* object = nullptr;
        platform::Component* preferred = nullptr;  // set when named by class
        bool global = false;
    };
    Target resolve(const std::string& name) const;
    platform::SceneObject* findObject(const std::string& name) const;
    nlohmann::ordered_json dumpObject(const platform::SceneObject& o) const;
    nlohmann::ordered_json dumpGlobal() const;
    platform::Value toObjectArg(const platform::Value& v) const;

    platform::Engine& engine_;
    // Static fields need an instance to read through; this one owns nothing.
    mutable globalScript global_;
};

}  // namespace gridiron::sim
