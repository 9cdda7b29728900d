// The component base: behaviour attached to a scene object, with the engine's
// hooks (start, frame tick, physics tick, contacts) and delayed routines.
#pragma once

#include "platform/reflect.h"

#include <functional>

namespace platform {

class Engine;
class Scene;
class SceneObject;

class Component {
public:
    virtual ~Component() = default;

    static const ClassInfo& staticClass();
    virtual const ClassInfo& classInfo() const { return staticClass(); }

    // Hooks. start runs once, before the first frame tick in which the object
    // is active in the hierarchy and the component enabled.
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onContactBegin(SceneObject& /*other*/) {}
    virtual void onContactEnd(SceneObject& /*other*/) {}

    SceneObject& object() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;

    // Seconds of the current logic frame (1/60) or physics step (1/50).
    float deltaTime() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool started() const { return started_; }

    // Delayed routines owned by this component: they are dropped when the
    // component's object is deactivated or destroyed, as a coroutine would be.
    void waitSeconds(float seconds, std::function<void()> then);
    void waitFrame(std::function<void()> then);
    void stopRoutines();

private:
    friend class Scene;
    friend class SceneObject;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
};

}  // namespace platform
