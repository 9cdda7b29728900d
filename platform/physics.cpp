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
    // Each moved by its own velocity alone: moved as it is listed.
    bodies_.clear();
    for (Body* b : activeBodies_) {
        if (!b->enabled()) continue;
        bodies_.push_back(b);
        if (b->kinematic) continue;
        glm::vec3 v = b->velocity;
        if (b->freezeVertical) v.y = 0.0f;
        b->object().position += v * dt;
    }

    // Sweep along x: only bodies whose x extents overlap are tested.
    float maxRadius = 0.0f;
    // Filled in place: an Item built whole and then copied in stalls on the
    // partial stores it is made of.
    // Sorted as small keys: the sort makes the same moves whatever it moves,
    // so the order (ties included) is the one sorting the entries themselves gives.
    const std::size_t bodyCount = bodies_.size();
    items_.resize(bodyCount);
    bool anyNaN = false;
    for (std::size_t k = 0; k < bodyCount; ++k) {
        Body* b = bodies_[k];
        Item& it = items_[k];
        it.body = b;
        it.pos = b->object().worldPosition();
        it.radius = b->radius;
        it.height = b->height;
        it.trigger = b->trigger;
        maxRadius = std::max(maxRadius, b->radius);
        anyNaN = anyNaN || std::isnan(it.pos.x);
    }
    // Bodies level along x keep their order among the bodies: std::sort leaves
    // ties in an order of its own, which differs between standard libraries
    // (the native and WebAssembly builds), and the pushes below add up in this order.
    auto before = [](const Key& l, const Key& r) { return l.x < r.x || (l.x == r.x && l.index < r.index); };
    if (!anyNaN && bodies_ == sortedBodies_) {
        // The same bodies as last step, which move little: sorted by insertion
        // from last step's order they need a few moves. The order is total, so
        // it is the one a full sort gives (a NaN would break that: it goes below).
        Key* keys = keys_.data();
        for (std::size_t k = 0; k < bodyCount; ++k) keys[k].x = items_[keys[k].index].pos.x;
        for (std::size_t k = 1; k < bodyCount; ++k) {
            const Key key = keys[k];
            std::size_t j = k;
            for (; j > 0 && before(key, keys[j - 1]); --j) keys[j] = keys[j - 1];
            keys[j] = key;
        }
    } else {
        keys_.resize(bodyCount);
        for (std::size_t k = 0; k < bodyCount; ++k)
            keys_[k] = {items_[k].pos.x, static_cast<std::uint32_t>(k)};
        std::sort(keys_.begin(), keys_.end(), before);
        sortedBodies_ = bodies_;
    }

    // The sweep runs along the keys, which hold each x; an item is read only
    // for a pair within reach.
    scratch_.clear();
    const Item* items = items_.data();
    const Key* const end = keys_.data() + keys_.size();
    for (const Key* ki = keys_.data(); ki != end; ++ki) {
        const Item& ia = items[ki->index];
        // No body is wider than maxRadius, so a pair this far apart along x
        // fails the distance test below: rounding keeps every step of it in order.
        const float reach = ia.radius + maxRadius + kContactSkin;
        const float x = ki->x;  // ia's, held apart from the pushes' stores
        for (const Key* kj = ki + 1; kj != end && kj->x - x < reach; ++kj) {
            const Item& ib = items[kj->index];
            const glm::vec3& pa = ia.pos;
            const glm::vec3& pb = ib.pos;
            float dx = pa.x - pb.x, dz = pa.z - pb.z, r = ia.radius + ib.radius;
            float d2 = dx * dx + dz * dz;
            if (d2 >= (r + kContactSkin) * (r + kContactSkin)) continue;
            if (!(pa.y < pb.y + ib.height && pb.y < pa.y + ia.height)) continue;
            SceneObject& oa = ia.body->object();
            SceneObject& ob = ib.body->object();
            auto pair = [](const SceneObject& lo, const SceneObject& hi) {
                return std::uint64_t(lo.serial()) << 32 | hi.serial();
            };
            Contact key =
                oa.serial() < ob.serial() ? Contact{pair(oa, ob), &oa, &ob} : Contact{pair(ob, oa), &ob, &oa};
            // Only a pair in the skin, not overlapping, needs to have touched
            // before to stay in contact; which pairs begin is found below.
            if (d2 >= r * r && !std::binary_search(contacts_.begin(), contacts_.end(), key)) continue;
            scratch_.push_back(key);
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

    // Ends first (pairs that stopped touching), then begins, both in pair order.
    begun_.clear();
    std::set_difference(scratch_.begin(), scratch_.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(begun_));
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
    // Contacts store their objects in serial order, not argument order, so both ways round are
    // checked.
    for (const Contact& c : contacts_)
        if ((c.a == &a && c.b == &b) || (c.a == &b && c.b == &a)) return true;
    return false;
}

}  // namespace platform
