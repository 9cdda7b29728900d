// The component base: behaviour attached to a scene object, with the engine's
// hooks (start, frame tick, physics tick, contacts) and delayed routines.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "platform/reflect.h"

namespace platform {

class Engine;
class Scene;
class SceneObject;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kPhysicsSeconds = 1.0f / 50.0f;

class Component {
public:
    virtual ~Component() = default;

    static const ClassInfo& staticClass();
    virtual const ClassInfo& classInfo() const { return staticClass(); }

    // Hooks. start runs once, before the first frame tick in which the object
    // is active in the hierarchy and the component enabled. The ticks, update
    // and fixedUpdate, are overridden the same way (declared below).
    virtual void start() {}
    virtual void onContactBegin(SceneObject& /*other*/) {}
    virtual void onContactEnd(SceneObject& /*other*/) {}
    // Runs when the object stops being active in the hierarchy (it or a
    // parent deactivated), so what only shows while active can be let go.
    virtual void onDisable() {}

    SceneObject& object() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;

    // Seconds of the current logic frame (1/60) or physics step (1/50).
    float deltaTime() const { return *inPhysics_ ? kPhysicsSeconds : kFrameSeconds; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool started() const { return started_; }

    // Delayed routines owned by this component: they are dropped when the
    // component's object is deactivated or destroyed, as a coroutine would be.
    void waitSeconds(float seconds, std::function<void()> then);
    void waitFrame(std::function<void()> then);
    void stopRoutines();

    // Whether class T has ticks of its own; one it cannot see (declared
    // private in T) counts as its own. A component with neither a frame tick
    // nor a start hook of its own, or without a physics tick of its own, is
    // left out of that pass from the start: the base tick would only mark it quiet.
    template <class T>
    static constexpr bool ownsUpdate() {
        if constexpr (requires { &T::update; })
            return !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        else
            return true;
    }
    template <class T>
    static constexpr bool ownsStart() {
        if constexpr (requires { &T::start; })
            return !std::is_same_v<decltype(&T::start), void (Component::*)()>;
        else
            return true;
    }
    // Whether class T hears contacts: a class with only the base hooks is
    // passed by when contacts are told (they would do nothing).
    template <class T>
    static constexpr bool ownsContacts() {
        using Hook = void (Component::*)(SceneObject&);
        if constexpr (requires {
                          &T::onContactBegin;
                          &T::onContactEnd;
                      })
            return !std::is_same_v<decltype(&T::onContactBegin), Hook> ||
                   !std::is_same_v<decltype(&T::onContactEnd), Hook>;
        else
            return true;
    }
    template <class T>
    static constexpr bool ownsFixedUpdate() {
        if constexpr (requires { &T::fixedUpdate; })
            return !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
        else
            return true;
    }

protected:
    // For a frame tick that will never again have anything to do: the frame
    // ticks pass this component by from the end of this one.
    void endFrameTicks();

private:
    friend class Scene;
    friend class SceneObject;
    // The frame and physics ticks. The base ones do nothing and, on their first
    // call, mark the component quiet so the ticks pass it by from then on.
    // Private so an override cannot call them by mistake and mark itself.
    // Out of line: the passes call the ticks through the table, with no guess at the base one.
    virtual void update();
    virtual void fixedUpdate();

    SceneObject* object_ = nullptr;
    const bool* inPhysics_ = nullptr;  // the engine's, set on attach
    bool enabled_ = true;
    bool started_ = false;
    bool quietUpdate_ = false;
    bool quietFixed_ = false;
    bool hearsContacts_ = true;
};

// An operation found by name on a scene object, with the component that answers it.
struct BoundOp {
    Component* self = nullptr;
    const OpInfo* op = nullptr;
    explicit operator bool() const { return op != nullptr; }
};

// The one place that calls game code by name, for buttons, input fields and
// scripted sessions. With a class name, the operation of that component on the
// object; with an empty one, of the first component that offers it.
BoundOp findOperation(SceneObject& object, const std::string& className, const std::string& opName);
// Calls "class.operation" on the object without arguments. False, having called
// nothing, when the binding is malformed or names no parameterless operation.
bool callBinding(SceneObject& object, const std::string& binding);

}  // namespace platform
