// The wiring check of a built scene, for the mistakes a scene builder can
// make: an object reference in a component's registered fields left unset,
// and a control bound to an operation that does not exist. Each problem
// names the object, so the test of every scene and the debug-build assert
// at scene start say what to fix.
#pragma once

#include <string>
#include <vector>

namespace platform {

class Scene;
class SceneObject;

// A reference field that may stay unset when a scene starts: one its
// component finds or sets itself, or one only some scenes need. A class name
// covers the classes derived from it.
struct OptionalReference {
    std::string className;
    std::string field;
    // Set by the component's own start hook: checked once it has started
    // (a component on an inactive object has not).
    bool boundAtStart = false;
};

// "OBJECT: CLASS.FIELD is not set" for each unset reference field not listed
// in optional, and "OBJECT: ..." for each Button binding or InputField
// onEndEdit that names no parameterless operation of the target object.
std::vector<std::string> findWiringProblems(const Scene& scene,
                                            const std::vector<OptionalReference>& optional);

// Why a "component.operation" binding cannot be called on target (empty: it can).
std::string bindingProblem(const SceneObject& target, const std::string& binding);

// "parent/child": objects that share a name are told apart by their parents.
std::string objectPath(const SceneObject& object);

}  // namespace platform
