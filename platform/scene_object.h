// Scene objects: a name, a tag, an active flag, a place in the hierarchy, a
// transform and a list of components.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/value.h"

namespace platform {

class Scene;
class SceneObject;

// A tag resolved once by name (Scene::tagId): a row of the scene's tag
// table, valid for the scene that gave it. Row 0 is "Untagged".
struct TagId {
    std::uint32_t row = 0;
    bool operator==(const TagId&) const = default;
};

// An object's tag. Reads and compares like a string; assigning it keeps the
// scene's tag index current, so finds by tag never scan the whole scene.
class Tag {
public:
    explicit Tag(SceneObject& owner) : owner_(owner), value_("Untagged") {}
    Tag(const Tag&) = delete;
    Tag& operator=(const Tag& other) { return *this = other.value_; }
    Tag& operator=(const std::string& value);
    Tag& operator=(const char* value) { return *this = std::string(value); }

    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }  // NOLINT: reads as a string
    const char* c_str() const { return value_.c_str(); }
    bool empty() const { return value_.empty(); }
    std::size_t size() const { return value_.size(); }
    bool operator==(const std::string& other) const { return value_ == other; }
    bool operator==(const char* other) const { return value_ == other; }
    bool operator==(const Tag& other) const { return value_ == other.value_; }
    friend std::ostream& operator<<(std::ostream& out, const Tag& tag) { return out << tag.value_; }
    TagId id() const { return id_; }

private:
    friend class Scene;
    SceneObject& owner_;
    std::string value_;
    TagId id_;
};

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name, std::uint32_t serial);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    Tag tag{*this};

    // Transform, relative to the parent (roots: world). Euler angles in
    // degrees; yaw (euler.y) 0 faces +z, 90 faces +x.
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};

    // Roots (most objects) answer without a call: their position is the world one.
    glm::vec3 worldPosition() const { return parent_ ? composedPosition() : position; }
    void setWorldPosition(const glm::vec3& p);
    float yaw() const { return euler.y; }
    glm::vec3 forward() const;
    // Turn to face a point (yaw and pitch; no roll).
    void lookAt(const glm::vec3& point);

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return activeEpoch_ == *sceneEpoch_ ? activeCached_ : refreshActive(); }
    void setActive(bool active);

    SceneObject* parent() const { return parent_; }
    void setParent(SceneObject* parent);
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject* findChild(const std::string& childName) const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c), Component::ownsUpdate<T>() || Component::ownsStart<T>(),
               Component::ownsFixedUpdate<T>(), Component::ownsContacts<T>());
        return ref;
    }
    // First component of type T (or derived from it).
    template <class T>
    T* get() const {
        // Registered classes answer by walking their class entries (pointer
        // compares); anything else falls back to dynamic_cast.
        if constexpr (requires { T::staticClass(); }) {
            static const ClassInfo& want = T::staticClass();
            if (want.type == &typeid(T)) {
                for (std::size_t k = 0; k < classes_.size(); ++k)
                    if (classes_[k]->isA(want)) return static_cast<T*>(components_[k].get());
                return nullptr;
            }
        }
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    Component* getByClass(const std::string& className) const;
    // The physics body, if the object has one (cached: physics asks every step).
    class Body* body() const {
        return body_;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Scene& scene() const { return *scene_; }
    ObjectRef ref() const { return ObjectRef(this); }
    // Creation order within the scene; finds and frame ticks follow it.
    std::uint32_t serial() const { return serial_; }

private:
    friend class Scene;
    friend class ObjectRef;
    void attach(std::unique_ptr<Component> c, bool frameTicks, bool fixedTicks, bool contacts);
    bool refreshActive() const;
    glm::vec3 composedPosition() const;  // through the parents

    Scene* scene_;
    const std::uint64_t* sceneEpoch_;  // the scene's structure epoch
    std::uint32_t serial_;
    std::uint32_t slot_ = 0;
    bool active_ = true;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // Each component's class entry, read once on attach: get walks these.
    std::vector<const ClassInfo*> classes_;
    bool destroyed_pending_ = false;
    bool unstarted_ = false;  // on the scene's list of objects waiting for a start
    class Body* body_ = nullptr;
    // activeInHierarchy is asked constantly; cache it per structure change.
    mutable std::uint64_t activeEpoch_ = 0;
    mutable bool activeCached_ = false;
    // The components the frame and physics ticks still visit, in attach
    // order: a component leaves once it has started and shows it has only
    // the base tick (it would do nothing there again); attaching adds.
    std::vector<Component*> updates_;
    std::vector<Component*> fixedUpdates_;
};

// A typed reference to the component of class T (or interface T) on the
// object a scene reference names: looked up once, and again only when the
// reference changes, so game code calls game code through types.
template <class T>
class ComponentLink {
public:
    T* of(const ObjectRef& object) {
        if (!object) return nullptr;
        if (!(object == object_)) {
            object_ = object;
            component_ = object->template get<T>();
        }
        return component_;
    }

private:
    ObjectRef object_;
    T* component_ = nullptr;
};

}  // namespace platform
