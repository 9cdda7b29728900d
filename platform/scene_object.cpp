/*
 * Implements placement, hierarchy, activity and component attachment for scene objects, along with
 * the counted table behind object references. Activity answers are cached against the scene's
 * structure epoch, so setActive, setParent and attach call touchStructure to make them stale.
 * setActive and setParent first call beforeActivityChange, while the old state can still be read,
 * because a running tick pass asks who was active when it began.
 */
#include "platform/scene_object.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace platform {

// The last holder, scene or reference, frees the table; deleting it as an ObjectTable takes
// freeSlots with it.
void releaseObjectTable(ObjectTableLife* table) {
    if (--table->holders == 0) delete static_cast<ObjectTable*>(table);
}

ObjectRef::ObjectRef(const SceneObject* object) {
    if (!object) return;
    ObjectTable* t = object->scene().table_;
    table_ = t;
    hold();
    index_ = object->slot_;
    generation_ = t->slots[object->slot_].generation;
}

ObjectRef& ObjectRef::operator=(const SceneObject* object) {
    // Already naming this object: keep the hold instead of releasing and retaking it. The table
    // comparison must come first, since table_ is null in an empty reference.
    if (object && table_ == object->scene().table_ && index_ == object->slot_ &&
        generation_ == table_->slots[object->slot_].generation)
        return *this;
    return *this = ObjectRef(object);
}

Tag& Tag::operator=(const std::string& value) {
    if (value == value_) return *this;
    // Stored before retag, which is given only the object and has to read the new name from it.
    value_ = value;
    owner_.scene().retag(owner_);
    return *this;
}

// activeEpoch_ starts at 0 and the scene's epoch at 1, so the first activity question is computed,
// not read from the cache.
SceneObject::SceneObject(Scene& scene, std::string n, std::uint32_t serial)
    : name(std::move(n)), scene_(&scene), sceneEpoch_(&scene.structureEpoch_), serial_(serial) {}

SceneObject::~SceneObject() = default;

// Works outward from the nearest parent, at each level turning, then scaling, then shifting. With
// a parent at (10, 0, 0), yaw 90 and scale 1, a local (0, 0, 2) turns to (2, 0, 0) and ends at
// (12, 0, 0).
glm::vec3 SceneObject::composedPosition() const {
    glm::vec3 p = position;
    for (SceneObject* a = parent_; a; a = a->parent_) {
        // Children turn with their parent's yaw.
        float r = glm::radians(a->euler.y);
        float c, s;
        dmath::sincos(r, s, c);
        p = glm::vec3(c * p.x + s * p.z, p.y, -s * p.x + c * p.z) * a->scale + a->position;
    }
    return p;
}

void SceneObject::setWorldPosition(const glm::vec3& p) {
    if (!parent_) {
        position = p;
        return;
    }
    glm::vec3 origin = parent_->worldPosition();
    // Turns about one axis add up, so a single inverse turn by the sum undoes the parents' yaws.
    float yawSum = 0.0f;
    for (SceneObject* a = parent_; a; a = a->parent_) yawSum += a->euler.y;
    float r = glm::radians(yawSum);
    float c, s;
    dmath::sincos(r, s, c);
    glm::vec3 d = p - origin;
    position = glm::vec3(c * d.x - s * d.z, d.y, s * d.x + c * d.z);
}

glm::vec3 SceneObject::forward() const {
    float yawR = glm::radians(euler.y), pitchR = glm::radians(euler.x);
    float sy, cy, sp, cp;
    dmath::sincos(yawR, sy, cy);
    dmath::sincos(pitchR, sp, cp);
    return {sy * cp, -sp, cy * cp};
}

void SceneObject::lookAt(const glm::vec3& point) {
    glm::vec3 d = point - worldPosition();
    float flat = dmath::sqrt(d.x * d.x + d.z * d.z);
    // A point at the object's own position gives no direction, so the old angles stay.
    if (flat < 1e-6f && std::fabs(d.y) < 1e-6f) return;
    euler.y = glm::degrees(dmath::atan2(d.x, d.z));
    // Level with the point (players looking along the ground) the pitch is a
    // zero of -d.y's sign, as atan2 gives it for a positive run.
    euler.x = d.y == 0.0f && flat > 0.0f ? -d.y : glm::degrees(dmath::atan2(-d.y, flat));
    euler.z = 0.0f;
}

// The walk stops at the first inactive ancestor. The result holds until the structure epoch moves.
bool SceneObject::refreshActive() const {
    bool active = !destroyed_pending_;
    for (const SceneObject* o = this; o && active; o = o->parent_) active = o->active_;
    activeCached_ = active;
    activeEpoch_ = scene_->structureEpoch_;
    return active;
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    // Read before active_ changes; it is false when an ancestor was already inactive, and then
    // there is nothing to stop.
    bool wasActive = activeInHierarchy();
    scene_->beforeActivityChange(*this);
    active_ = active;
    scene_->touchStructure();
    if (wasActive && !active) {
        // As with coroutines: deactivating stops the routines of the subtree
        // and ends its contacts.
        scene_->cancelRoutinesBelow(*this);
        // Only the part that was showing hears onDisable: below an object
        // already inactive nothing was.
        std::vector<std::pair<SceneObject*, bool>> stack{{this, true}};
        while (!stack.empty()) {
            auto [o, showing] = stack.back();
            stack.pop_back();
            scene_->physics().forget(*scene_, *o);
            if (showing)
                for (auto& c : o->components_) c->onDisable();
            // Hidden branches are still walked so physics forgets them too, but showing stays
            // false from an inactive child downward, even for descendants whose own flag is set.
            for (auto* c : o->children_) stack.push_back({c, showing && c->active_});
        }
    }
}

// The transform is left as it is, so the same numbers are now read relative to the new parent.
// Null makes the object a root.
void SceneObject::setParent(SceneObject* parent) {
    scene_->beforeActivityChange(*this);
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    scene_->touchStructure();
}

// Any direct child wins over a deeper one; after that the search goes depth first. Inactive
// children are found too.
SceneObject* SceneObject::findChild(const std::string& childName) const {
    for (SceneObject* c : children_)
        if (c->name == childName && !c->destroyed_pending_) return c;
    // Models nest their parts; search deeper when the direct children miss.
    for (SceneObject* c : children_)
        if (SceneObject* d = c->findChild(childName)) return d;
    return nullptr;
}

Component* SceneObject::getByClass(const std::string& className) const {
    for (auto& c : components_)
        for (const ClassInfo* k = &c->classInfo(); k; k = k->base)
            if (k->name == className) return c.get();
    return nullptr;
}

void SceneObject::attach(std::unique_ptr<Component> c, bool frameTicks, bool fixedTicks, bool contacts) {
    c->object_ = this;
    c->hearsContacts_ = contacts;
    c->inPhysics_ = &scene_->engine().inPhysicsFlag();
    scene_->touchMembership();
    // Decided before the pushes below, which would make both lists non-empty.
    const bool frameJoins = frameTicks && updates_.empty(), fixedJoins = fixedTicks && fixedUpdates_.empty();
    if (frameTicks) updates_.push_back(c.get());
    if (fixedTicks) fixedUpdates_.push_back(c.get());
    // Before the structure changes: a running pass asks who was active when it started.
    if (frameJoins || fixedJoins) scene_->joinTickers(*this, frameJoins, fixedJoins);
    if (!unstarted_) scene_->noteUnstarted(*this);
    scene_->touchStructure();
    if (!body_) body_ = dynamic_cast<Body*>(c.get());
    // Must stay index for index with components_, because get finds a match here and returns the
    // component at the same place. The move comes last, as the lines above still use c.
    classes_.push_back(&c->classInfo());
    components_.push_back(std::move(c));
}

}  // namespace platform
