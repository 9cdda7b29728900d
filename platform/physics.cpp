#include "platform/physics.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/detmath.h"
#include "platform/scene.h"

namespace platform {

void Body::describe(ClassBuilder<Body>& c) {
    c.field("radius", &Body::radius)
        .field("height", &Body::height)
        .field("velocity", &Body::velocity)
        .field("freezeRotation", &Body::freezeRotation)
        .field("freezeVertical", &Body::freezeVertical)
        .field("kinematic", &Body::kinematic)
        .field("trigger", &Body::trigger);
}
GRIDIRON_DEFINE_COMPONENT(Body, Component)

namespace {
// Touching pairs stay in contact within this margin, so bodies pushed apart
// to exactly touching distance do not flicker between begin and end.
constexpr float kContactSkin = 0.05f;

}  // namespace

void Physics::step(Scene& scene, float dt) {
    // The objects with a body change only with the membership; which of them
    // are active, with the structure. Both lists keep creation order.
    if (bodiesScene_ != scene.instance() || bodiesMembership_ != scene.membershipEpoch()) {
        withBody_.clear();
        for (SceneObject* o : scene.objects())
            if (o->body()) withBody_.push_back(o);
        bodiesMembership_ = scene.membershipEpoch();
        bodiesEpoch_ = 0;
    }
    if (bodiesScene_ != scene.instance() || bodiesEpoch_ != scene.structureEpoch()) {
        activeBodies_.clear();
        for (SceneObject* o : withBody_)
            if (o->activeInHierarchy()) activeBodies_.push_back(o->body());
        bodiesScene_ = scene.instance();
        bodiesEpoch_ = scene.structureEpoch();
    }
    bodies_.clear();
    for (Body* b : activeBodies_)
        if (b->enabled()) bodies_.push_back(b);

    for (Body* b : bodies_) {
        if (b->kinematic) continue;
        glm::vec3 v = b->velocity;
        if (b->freezeVertical) v.y = 0.0f;
        b->object().position += v * dt;
    }

    // Sweep along x: only bodies whose x extents overlap are tested.
    float maxRadius = 0.0f;
    // Filled in place: an Item built whole and then copied in stalls on the
    // partial stores it is made of.
    items_.resize(bodies_.size());
    for (std::size_t k = 0; k < bodies_.size(); ++k) {
        Body* b = bodies_[k];
        Item& it = items_[k];
        it.body = b;
        it.pos = b->object().worldPosition();
        it.radius = b->radius;
        it.height = b->height;
        it.trigger = b->trigger;
        maxRadius = std::max(maxRadius, b->radius);
    }
    // Sorted as small keys, then gathered. Bodies level along x keep their
    // order among the bodies: std::sort leaves ties in an order of its own,
    // which differs between standard libraries (the native and WebAssembly
    // builds), and the pushes below add up in this order.
    keys_.resize(items_.size());
    for (std::size_t k = 0; k < items_.size(); ++k)
        keys_[k] = {items_[k].pos.x, static_cast<std::uint32_t>(k)};
    std::sort(keys_.begin(), keys_.end(),
              [](const Key& l, const Key& r) { return l.x < r.x || (l.x == r.x && l.index < r.index); });
    sorted_.resize(items_.size());
    for (std::size_t k = 0; k < keys_.size(); ++k) sorted_[k] = items_[keys_[k].index];

    scratch_.clear();
    begun_.clear();
    const Item* items = sorted_.data();
    const std::size_t count = sorted_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Item& ia = items[i];
        // No body is wider than maxRadius, so a pair this far apart along x
        // fails the distance test below: rounding keeps every step of it in order.
        const float reach = ia.radius + maxRadius + kContactSkin;
        for (std::size_t j = i + 1; j < count && items[j].pos.x - ia.pos.x < reach; ++j) {
            const Item& ib = items[j];
            const glm::vec3& pa = ia.pos;
            const glm::vec3& pb = ib.pos;
            float dx = pa.x - pb.x, dz = pa.z - pb.z, r = ia.radius + ib.radius;
            float d2 = dx * dx + dz * dz;
            if (d2 >= (r + kContactSkin) * (r + kContactSkin)) continue;
            if (!(pa.y < pb.y + ib.height && pb.y < pa.y + ia.height)) continue;
            SceneObject& oa = ia.body->object();
            SceneObject& ob = ib.body->object();
            Contact key = oa.serial() < ob.serial() ? Contact{oa.serial(), ob.serial(), &oa, &ob}
                                                    : Contact{ob.serial(), oa.serial(), &ob, &oa};
            bool was = std::binary_search(contacts_.begin(), contacts_.end(), key);
            if (!was && d2 >= r * r) continue;
            scratch_.push_back(key);
            if (!was) begun_.push_back(key);
            if (ia.trigger || ib.trigger) continue;
            // Push apart along the ground, half each.
            float d = dmath::sqrt(d2);
            float depth = r - d;
            if (depth <= 0.0f) continue;
            if (d < 1e-4f) {
                dx = oa.serial() < ob.serial() ? -1.0f : 1.0f;
                dz = 0.0f;
                d = 1.0f;
            }
            glm::vec3 n{dx / d, 0.0f, dz / d};
            oa.position += n * (depth * 0.5f);
            ob.position -= n * (depth * 0.5f);
        }
    }
    std::sort(scratch_.begin(), scratch_.end());
    std::sort(begun_.begin(), begun_.end());

    // Ends first (pairs that stopped touching), then begins, both in pair order.
    ended_.clear();
    std::set_difference(contacts_.begin(), contacts_.end(), scratch_.begin(), scratch_.end(),
                        std::back_inserter(ended_));
    contacts_.swap(scratch_);
    for (const Contact& c : ended_) scene.dispatchContact(*c.a, *c.b, false);
    for (const Contact& c : begun_) scene.dispatchContact(*c.a, *c.b, true);
}

void Physics::forget(Scene& scene, const SceneObject& object) {
    // Only objects with a body are ever in contact (parts of a model, pages
    // of the interface are not).
    if (!object.body()) return;
    std::vector<Contact> gone;
    for (const Contact& c : contacts_)
        if (c.a == &object || c.b == &object) gone.push_back(c);
    if (gone.empty()) return;
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [&](const Contact& c) { return c.a == &object || c.b == &object; }),
                    contacts_.end());
    for (const Contact& c : gone) scene.dispatchContact(*c.a, *c.b, false);
}

bool Physics::touching(const SceneObject& a, const SceneObject& b) const {
    for (const Contact& c : contacts_)
        if ((c.a == &a && c.b == &b) || (c.a == &b && c.b == &a)) return true;
    return false;
}

}  // namespace platform
