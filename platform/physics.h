// Physics: one body per player, a vertical capsule seen as a circle on the
// ground plane. Each step integrates velocities, reports contact begin / end
// for overlapping pairs and pushes solid bodies apart.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

#include "platform/component.h"

namespace platform {

class Body : public Component {
    GRIDIRON_COMPONENT(Body)
public:
    float radius = 0.45f;
    float height = 1.9f;
    glm::vec3 velocity{0.0f};
    bool freezeRotation = true;
    bool freezeVertical = false;
    // Kinematic bodies move only when code moves their object; they are still
    // pushed apart from other solid bodies unless they are triggers.
    bool kinematic = true;
    // A trigger reports contacts but never pushes or is pushed.
    bool trigger = false;
};

class Physics {
public:
    // One physics step of dt seconds over the scene's active bodies.
    void step(class Scene& scene, float dt);
    // Forget contacts of an object (on deactivate / destroy), reporting ends.
    void forget(class Scene& scene, const SceneObject& object);
    std::size_t contactCount() const { return contacts_.size(); }
    bool touching(const SceneObject& a, const SceneObject& b) const;
    // Whether a touches an object that `accept` takes: one pass over the
    // contacts, where asking touching of each candidate makes one per candidate.
    template <class Accept>
    bool touchingAny(const SceneObject& a, Accept accept) const {
        for (const Contact& c : contacts_) {
            const SceneObject* other = c.a == &a ? c.b : c.b == &a ? c.a : nullptr;
            if (other && accept(*other)) return true;
        }
        return false;
    }

private:
    struct Contact {
        // The creation serials, smaller in the high half: one compare orders
        // pairs as the smaller serial, then the larger, would.
        std::uint64_t serials;
        SceneObject* a;
        SceneObject* b;
        bool operator<(const Contact& o) const { return serials < o.serials; }
        bool operator==(const Contact& o) const { return serials == o.serials; }
    };
    std::vector<Contact> contacts_;  // sorted
    std::vector<Contact> scratch_;
    std::vector<Contact> begun_;
    std::vector<Contact> ended_;
    std::vector<Body*> bodies_;
    // The bodies of active objects, enabled or not: kept per structure change.
    std::vector<Body*> activeBodies_;
    std::vector<SceneObject*> withBody_;  // every live object with a body
    std::uint64_t bodiesScene_ = 0, bodiesEpoch_ = 0, bodiesMembership_ = 0;
    // A body as the sweep reads it: its world position at the start of the
    // step and the shape, copied so the pair tests stay within the list.
    struct Item {
        Body* body;
        glm::vec3 pos;
        float radius, height;
        bool trigger;
    };
    std::vector<Item> items_;
    struct Key {
        float x;
        std::uint32_t index;  // into items_
    };
    std::vector<Key> keys_;            // sorted along x
    std::vector<Body*> sortedBodies_;  // the bodies keys_ was last sorted for
};

}  // namespace platform
