#include "platform/scene.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/physics.h"

namespace platform {

namespace {
// Shared by all scenes, so a new scene gets an instance number of its own even if it reuses an old
// one's address.
std::uint64_t scenesBuilt = 0;
}

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine),
      name_(std::move(name)),
      instance_(++scenesBuilt),
      table_(new ObjectTable()),
      physics_(std::make_unique<Physics>()) {
    tags_.push_back(TagRow{"Untagged", {}, {}});
    tagRows_.emplace("Untagged", 0);
}

Scene::~Scene() {
    routines_.clear();
    // Components may hold handles into the table; release objects first.
    for (auto& slot : table_->slots) slot.object.reset();
    table_->open = false;
    releaseObjectTable(table_);
}

SceneObject& Scene::create(const std::string& objectName, SceneObject* parent) {
    std::uint32_t slot;
    if (!table_->freeSlots.empty()) {
        slot = table_->freeSlots.back();
        table_->freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(table_->slots.size());
        table_->slots.emplace_back();
    }
    touchMembership();
    auto obj = std::make_unique<SceneObject>(*this, objectName, nextSerial_++);
    obj->slot_ = slot;
    SceneObject& ref = *obj;
    table_->slots[slot].object = std::move(obj);
    objects_.push_back(&ref);
    if (parent) ref.setParent(parent);
    return ref;
}

void Scene::destroy(SceneObject& object) {
    if (object.destroyed_pending_) return;
    touchMembership();
    cancelRoutinesBelow(object);
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        physics_->forget(*this, *o);
        beforeActivityChange(*o);
        o->destroyed_pending_ = true;
        table_->slots[o->slot_].pending = true;
        touchStructure();
        doomed_.push_back(o);
        for (SceneObject* c : o->children_) stack.push_back(c);
    }
}

void Scene::flushDestroyed() {
    if (doomed_.empty()) return;
    touchMembership();
    for (SceneObject* o : doomed_) {
        if (o->parent_ && !o->parent_->destroyed_pending_) o->setParent(nullptr);
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](SceneObject* o) { return o->destroyed_pending_; }),
                   objects_.end());
    std::erase_if(unstarted_, [](SceneObject* o) { return o->destroyed_pending_; });
    std::erase_if(fixedTickers_, [](SceneObject* o) { return o->destroyed_pending_; });
    std::erase_if(frameTickers_, [](SceneObject* o) { return o->destroyed_pending_; });
    for (SceneObject* o : doomed_) {
        if (o->tag.id_.row != 0) {
            auto& list = tags_[o->tag.id_.row].objects;
            list.erase(std::remove(list.begin(), list.end(), o), list.end());
        }
        auto& slot = table_->slots[o->slot_];
        ++slot.generation;
        slot.pending = false;
        table_->freeSlots.push_back(o->slot_);
        slot.object.reset();
    }
    doomed_.clear();
}

SceneObject* Scene::find(const std::string& objectName) const {
    for (SceneObject* o : objects_)
        if (o->name == objectName && o->activeInHierarchy()) return o;
    return nullptr;
}

// Unlike find(), this also gives objects that are switched off.
SceneObject* Scene::findAny(const std::string& objectName) const {
    for (SceneObject* o : objects_)
        if (o->name == objectName && !o->destroyed_pending_) return o;
    return nullptr;
}

TagId Scene::tagId(std::string_view tag) const {
    if (auto it = tagRows_.find(tag); it != tagRows_.end()) return {it->second};
    const auto row = static_cast<std::uint32_t>(tags_.size());
    tags_.push_back(TagRow{std::string(tag), {}, {}});
    tagRows_.emplace(std::string(tag), row);
    return {row};
}

SceneObject* Scene::findWithTag(const std::string& tag) const { return findWithTag(tagId(tag)); }

SceneObject* Scene::findWithTag(TagId tag) const {
    if (tag.row == 0) {
        for (SceneObject* o : objects_)
            if (o->tag.id_.row == 0 && o->activeInHierarchy()) return o;
        return nullptr;
    }
    for (SceneObject* o : tags_[tag.row].objects)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(const std::string& tag) const {
    return findAllWithTag(tagId(tag));
}

std::vector<SceneObject*> Scene::findAllWithTag(TagId tag) const {
    std::vector<SceneObject*> out;
    if (tag.row == 0) {
        for (SceneObject* o : objects_)
            if (o->tag.id_.row == 0 && o->activeInHierarchy()) out.push_back(o);
        return out;
    }
    for (SceneObject* o : tags_[tag.row].objects)
        if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

const std::vector<SceneObject*>& Scene::activeWithTag(std::string_view tag) const {
    return activeWithTag(tagId(tag));
}

const std::vector<SceneObject*>& Scene::activeWithTag(TagId tag) const {
    TagList& l = tags_[tag.row].active;
    if (l.epoch != structureEpoch_ || l.tagEpoch != tagEpoch_) {
        l.objects = findAllWithTag(tag);
        l.epoch = structureEpoch_;
        l.tagEpoch = tagEpoch_;
    }
    return l.objects;
}

int Scene::countWithTag(const std::string& tag) const {
    const TagId id = tagId(tag);
    int n = 0;
    if (id.row == 0) {
        for (SceneObject* o : objects_)
            if (o->tag.id_.row == 0 && o->activeInHierarchy()) ++n;
        return n;
    }
    for (SceneObject* o : tags_[id.row].objects)
        if (o->activeInHierarchy()) ++n;
    return n;
}

void Scene::retag(SceneObject& object) {
    ++tagEpoch_;
    auto bySerial = [](const SceneObject* a, const SceneObject* b) { return a->serial() < b->serial(); };
    if (object.tag.id_.row != 0) {
        auto& list = tags_[object.tag.id_.row].objects;
        list.erase(std::remove(list.begin(), list.end(), &object), list.end());
    }
    object.tag.id_ = tagId(object.tag.str());
    if (object.tag.id_.row != 0) {
        auto& list = tags_[object.tag.id_.row].objects;
        list.insert(std::upper_bound(list.begin(), list.end(), &object, bySerial), &object);
    }
}

const std::vector<SceneObject*>& Scene::activeObjects() const {
    if (activeAt_ != structureEpoch_) {
        active_.clear();
        for (SceneObject* o : objects_)
            if (o->activeInHierarchy()) active_.push_back(o);
        activeAt_ = structureEpoch_;
    }
    return active_;
}

void Scene::runPendingStarts() {
    // Nothing can be waiting for a start unless the structure changed.
    if (startsScannedAt_ == structureEpoch_) return;
    std::uint64_t epoch = structureEpoch_;  // start hooks may change it again
    // In creation order, as a walk over every object would go: the hooks may
    // add objects and components, and an object is reached only if it comes
    // after the one starting now (its serial is larger), as in that walk.
    auto bySerialOrder = [](const SceneObject* a, std::uint32_t serial) { return a->serial() < serial; };
    for (auto it = unstarted_.begin(); it != unstarted_.end();) {
        SceneObject* o = *it;
        if (!o->activeInHierarchy()) {
            ++it;
            continue;
        }
        const std::uint64_t edits = unstartedEdits_;
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (!c->started_ && c->enabled_) {
                c->started_ = true;
                c->start();
            }
        }
        // The hooks may have put objects on the list: find this one again by its serial.
        if (edits != unstartedEdits_)
            it = std::lower_bound(unstarted_.begin(), unstarted_.end(), o->serial(), bySerialOrder);
        bool waiting = false;
        for (const auto& c : o->components_) waiting = waiting || !c->started_;
        if (waiting) {
            ++it;
        } else {
            o->unstarted_ = false;
            it = unstarted_.erase(it);
        }
    }
    startsScannedAt_ = epoch;
}

void Scene::noteUnstarted(SceneObject& object) {
    auto at = std::upper_bound(
        unstarted_.begin(), unstarted_.end(), &object,
        [](const SceneObject* a, const SceneObject* b) { return a->serial() < b->serial(); });
    unstarted_.insert(at, &object);
    object.unstarted_ = true;
    ++unstartedEdits_;
}

namespace {
// Serials rise with creation while slots are reused, so creation order has to come from the
// serial.
bool bySerial(const SceneObject* a, const SceneObject* b) { return a->serial() < b->serial(); }
}  // namespace

// One pass visits the objects active when it starts, in creation order, as a
// walk over a snapshot of them would; objects with nothing to tick are left
// out of the snapshot, and put in (joinTickers) if they get something to tick
// before the walk reaches them.
void Scene::runPass(Pass pass) {
    const bool fixed = pass == Pass::Fixed;
    passWas_.clear();
    passSerialEnd_ = nextSerial_;
    ActiveTickers& active = fixed ? activeFixed_ : activeFrame_;
    if (active.epoch != structureEpoch_) {
        active.objects.clear();
        for (SceneObject* o : fixed ? fixedTickers_ : frameTickers_)
            if (o->activeInHierarchy()) active.objects.push_back(o);
        active.epoch = structureEpoch_;
    }
    // The pass walks the kept list itself until an object joins it (joinTickers).
    passList_ = &active.objects;
    pass_ = pass;
    for (passAt_ = 0; fixed && passAt_ < passList_->size(); ++passAt_) {
        SceneObject* o = (*passList_)[passAt_];
        if (o->fixedUpdates_.empty() || !o->activeInHierarchy()) continue;
        bool quiet = false;
        for (std::size_t k = 0; k < o->fixedUpdates_.size(); ++k) {
            Component* c = o->fixedUpdates_[k];
            if (c->enabled_ && c->started_) c->fixedUpdate();
            quiet = quiet || c->quietFixed_;
        }
        if (quiet) {
            std::erase_if(o->fixedUpdates_, [](const Component* c) { return c->quietFixed_; });
            tickersEmptied_ = tickersEmptied_ || o->fixedUpdates_.empty();
        }
    }
    if (!fixed) runFrameTicks();
    pass_ = Pass::None;
    passWas_.clear();
    if (tickersEmptied_) {
        auto noFixed = [](SceneObject* o) { return o->fixedUpdates_.empty(); };
        auto noFrame = [](SceneObject* o) { return o->updates_.empty(); };
        std::erase_if(fixedTickers_, noFixed);
        std::erase_if(frameTickers_, noFrame);
        // A list from an older epoch may name objects already freed: it is rebuilt anyway.
        for (ActiveTickers* a : {&activeFixed_, &activeFrame_})
            if (a->epoch != structureEpoch_) a->epoch = 0;
        if (activeFixed_.epoch) std::erase_if(activeFixed_.objects, noFixed);
        if (activeFrame_.epoch) std::erase_if(activeFrame_.objects, noFrame);
        tickersEmptied_ = false;
    }
}

// The frame pass walks a flat list of the ticks, made from the pass list while
// nothing that could change it has moved: every object on it is then active,
// no object's list of ticks has grown or shrunk, and no component left out
// as switched off has been switched on. Once a tick changes the
// structure or adds a component, the walk goes on object by object from where
// it was (frameTicksFrom), reading everything afresh as before.
void Scene::runFrameTicks() {
    FrameTickList& l = frameTickList_;
    if (l.epoch != structureEpoch_ || l.membership != membershipEpoch_ || l.edits != tickEdits_) {
        l.entries.clear();
        for (std::size_t at = 0; at < passList_->size(); ++at) {
            SceneObject* o = (*passList_)[at];
            const std::size_t first = l.entries.size();
            for (std::size_t k = 0; k < o->updates_.size(); ++k) {
                Component* c = o->updates_[k];
                // One switched off does nothing until switched on, which
                // changes the structure; unless it is quiet and is to leave.
                if (c->enabled_ || c->quietUpdate_)
                    l.entries.push_back(
                        {o, c, static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(k), false});
            }
            if (l.entries.size() > first) l.entries.back().last = true;
        }
        l.epoch = structureEpoch_;
        l.membership = membershipEpoch_;
        l.edits = tickEdits_;
    }
    const std::uint64_t changes = changes_;
    // The list stays as it is while the walk goes on here: it is only remade above.
    const FrameTick* const end = l.entries.data() + l.entries.size();
    bool quiet = false;
    for (const FrameTick* at = l.entries.data(); at != end; ++at) {
        const FrameTick& t = *at;
        passAt_ = t.at;
        Component* c = t.component;
        if (c->enabled_) {
            // Components switched on during this frame start before their first tick.
            // Nothing has changed since the walk began (it stops here otherwise),
            // unless the start hook changed it: then the object may be off.
            if (!c->started_) {
                c->started_ = true;
                c->start();
                if (changes_ == changes || t.object->activeInHierarchy()) c->update();
            } else {
                c->update();
            }
            quiet = quiet || c->quietUpdate_;
        } else {
            quiet = quiet || (c->started_ && c->quietUpdate_);
        }
        if (changes_ != changes) {
            frameTicksFrom(t.at, t.k + 1, quiet);
            return;
        }
        if (t.last) {
            if (quiet) dropQuietUpdates(*t.object);
            quiet = false;
        }
    }
}

void Scene::frameTicksFrom(std::size_t at, std::size_t k, bool quiet) {
    for (passAt_ = at; passAt_ < passList_->size(); ++passAt_, k = 0) {
        SceneObject* o = (*passList_)[passAt_];
        if (k == 0) {
            if (o->updates_.empty() || !o->activeInHierarchy()) continue;
            quiet = false;
        }
        for (; k < o->updates_.size(); ++k) {
            Component* c = o->updates_[k];
            if (c->enabled_) {
                if (!c->started_) {
                    c->started_ = true;
                    c->start();
                }
                if (o->activeInHierarchy()) c->update();
            }
            quiet = quiet || (c->started_ && c->quietUpdate_);
        }
        if (quiet) dropQuietUpdates(*o);
    }
}

// Started with the base tick: switching it off and on changes nothing, so it leaves.
void Scene::dropQuietUpdates(SceneObject& o) {
    std::erase_if(o.updates_, [](const Component* c) { return c->started_ && c->quietUpdate_; });
    tickersEmptied_ = tickersEmptied_ || o.updates_.empty();
    ++tickEdits_;
}

// As activeInHierarchy reads an object, with what each object held when the
// pass started: the first note of it if it changed since, else what it holds.
bool Scene::activeWhenPassStarted(const SceneObject& object) const {
    if (object.serial() >= passSerialEnd_) return false;  // made during the pass
    if (passWas_.empty()) return object.activeInHierarchy();
    auto then = [this](const SceneObject* o) -> const Before* {
        for (const Before& w : passWas_)
            if (w.object == o) return &w;
        return nullptr;
    };
    const Before* self = then(&object);
    bool active = !(self ? self->destroyed : object.destroyed_pending_);
    for (const SceneObject* o = &object; o && active;) {
        const Before* w = then(o);
        active = w ? w->active : o->active_;
        o = w ? w->parent : o->parent_;
    }
    return active;
}

void Scene::beforeActivityChange(const SceneObject& object) {
    if (pass_ == Pass::None) return;
    passWas_.push_back({&object, object.parent_, object.active_, object.destroyed_pending_});
}

void Scene::joinTickers(SceneObject& object, bool frame, bool fixed) {
    auto join = [&](std::vector<SceneObject*>& list) {
        auto at = std::upper_bound(list.begin(), list.end(), &object, bySerial);
        if (at != list.begin() && *(at - 1) == &object) return;  // emptied this pass, not yet dropped
        list.insert(at, &object);
    };
    if (frame) join(frameTickers_);
    if (fixed) join(fixedTickers_);
    // A walk over the pass's snapshot would still reach it: put it in.
    if (((pass_ == Pass::Frame && frame) || (pass_ == Pass::Fixed && fixed)) &&
        object.serial() > (*passList_)[passAt_]->serial() && activeWhenPassStarted(object)) {
        if (passList_ != &passOwn_) {
            passOwn_ = *passList_;
            passList_ = &passOwn_;
        }
        auto from = passOwn_.begin() + static_cast<std::ptrdiff_t>(passAt_) + 1;
        auto at = std::upper_bound(from, passOwn_.end(), &object, bySerial);
        if (at == from || *(at - 1) != &object) passOwn_.insert(at, &object);
    }
}

void Scene::frame(int physicsSteps) {
    ++frameCount_;
    runPendingStarts();

    for (int s = 0; s < physicsSteps; ++s) {
        engine_.setInPhysics(true);
        runPass(Pass::Fixed);
        physics_->step(*this, kPhysicsSeconds);
        engine_.setInPhysics(false);
    }

    // Objects switched on during the ticks get theirs from the next frame.
    runPass(Pass::Frame);

    // Delayed routines resume after the frame ticks, in the order they were queued.
    std::size_t count = routines_.size();
    // Routines queued by these calls lie beyond count and wait for a later frame.
    for (std::size_t i = 0; i < count; ++i) {
        // One queued during frame 10 is passed over in frame 10, so a one-frame routine runs in
        // frame 11.
        if (routines_[i].cancelled || routines_[i].queuedFrame >= frameCount_) continue;
        bool due;
        if (routines_[i].oneFrame) {
            due = true;
        } else {
            routines_[i].secondsLeft -= kFrameSeconds;
            // Repeated subtraction leaves rounding errors; without the tolerance a tiny remainder
            // would cost an extra frame.
            due = routines_[i].secondsLeft <= 1e-6f;
        }
        if (!due) continue;
        routines_[i].cancelled = true;
        // Moved out before the call: if it queues a routine the vector may reallocate, and a
        // function still stored there would be moved while running.
        auto fn = std::move(routines_[i].fn);
        fn();  // may queue more routines; indexes stay valid, references do not
    }
    // Must come before the flush: cancelRoutinesBelow() follows the owner of every queued routine,
    // cancelled or not, so none may outlive its object.
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(), [](const Routine& r) { return r.cancelled; }),
        routines_.end());
    flushDestroyed();
}

void Scene::schedule(Component* owner, float seconds, bool oneFrame, std::function<void()> fn) {
    // A routine cannot start on an inactive object.
    if (!owner->object().activeInHierarchy()) return;
    // The frame number is what makes frame() hold the routine back until the next frame at the
    // earliest.
    routines_.push_back(Routine{owner, seconds, oneFrame, frameCount_, std::move(fn)});
}

// Marks without erasing, because a routine may call this while frame() walks the list by index.
void Scene::cancelRoutines(const Component* owner) {
    for (Routine& r : routines_)
        if (r.owner == owner) r.cancelled = true;
}

void Scene::cancelRoutinesBelow(const SceneObject& root) {
    for (Routine& r : routines_) {
        // Climbs from the owner to the top, so routines on the root itself are caught as well as
        // those on its descendants.
        for (const SceneObject* o = &r.owner->object(); o; o = o->parent())
            if (o == &root) {
                r.cancelled = true;
                break;
            }
    }
}

void Scene::dispatchContact(SceneObject& a, SceneObject& b, bool begin) {
    ObjectRef ra(&a), rb(&b);
    auto send = [begin](SceneObject& self, const ObjectRef& otherRef) {
        for (std::size_t k = 0; k < self.components_.size(); ++k) {
            Component* c = self.components_[k].get();
            if (!c->hearsContacts_) continue;  // the base hooks do nothing
            SceneObject* other = otherRef.get();
            if (!other) return;
            if (begin)
                c->onContactBegin(*other);
            else
                c->onContactEnd(*other);
        }
    };
    send(a, rb);
    if (SceneObject* bb = rb.get()) send(*bb, ra);
}

}  // namespace platform
