// A scene: the objects of one screen of the game, in creation order, with
// their delayed routines and physics. Built by a registered builder function.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_object.h"

namespace platform {

class Engine;
class Physics;

// The slots that object references index; the scene holds it, and so does
// every reference into it, so a reference outliving its scene reads absent.
struct ObjectTable : ObjectTableLife {
    std::vector<std::uint32_t> freeSlots;
};

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Different for every scene the process builds: caches keyed by the
    // scene and its structure epoch cannot mistake a new scene for an old one.
    std::uint64_t instance() const { return instance_; }
    Engine& engine() const { return engine_; }
    Physics& physics() const { return *physics_; }

    SceneObject& create(const std::string& objectName, SceneObject* parent = nullptr);
    // Destroyed at the end of the current frame; the handle reads absent at once.
    void destroy(SceneObject& object);

    // Finds skip inactive objects and return creation order.
    SceneObject* find(const std::string& objectName) const;
    SceneObject* findWithTag(const std::string& tag) const;
    std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
    // The same list, kept until the structure or a tag changes: for code that
    // asks every frame. Do not hold across calls that may change it.
    const std::vector<SceneObject*>& activeWithTag(std::string_view tag) const;
    // Code that asks every frame resolves the tag's name once; the finds by
    // id answer as those by name do.
    TagId tagId(std::string_view tag) const;
    SceneObject* findWithTag(TagId tag) const;
    const std::vector<SceneObject*>& activeWithTag(TagId tag) const;
    int countWithTag(const std::string& tag) const;
    // Also sees inactive objects (scripts, scene builders).
    SceneObject* findAny(const std::string& objectName) const;
    template <class T>
    T* findComponent() const {
        for (SceneObject* o : objects_)
            if (!o->destroyed_pending_ && o->activeInHierarchy())
                if (T* t = o->get<T>()) return t;
        return nullptr;
    }
    // Every live object in creation order (active or not).
    const std::vector<SceneObject*>& objects() const { return objects_; }
    // The objects active in the hierarchy, in creation order; recomputed only
    // after a structure change. Do not hold across calls that may change it.
    const std::vector<SceneObject*>& activeObjects() const;

    // One logic frame: pending starts, the physics steps that fall in it,
    // frame ticks, then delayed routines.
    void frame(int physicsSteps);
    std::uint64_t frameCount() const { return frameCount_; }

    // Delayed routines.
    void schedule(Component* owner, float seconds, bool oneFrame, std::function<void()> fn);
    void cancelRoutines(const Component* owner);
    void cancelRoutinesBelow(const SceneObject& root);

    void runPendingStarts();
    // Keeps the tag index current; called by Tag on assignment.
    void retag(SceneObject& object);
    // Bumped by anything that can change which objects are active in the
    // hierarchy or which components wait for their start hook.
    void touchStructure() {
        ++structureEpoch_;
        ++changes_;
    }
    std::uint64_t structureEpoch() const { return structureEpoch_; }
    // Bumped when an object or a component is added or an object destroyed:
    // a list of objects kept by what they carry stays good until it moves.
    std::uint64_t membershipEpoch() const { return membershipEpoch_; }
    // Scratch for mainCamera(), kept with the scene it describes: its last
    // answer, and the objects that carry a camera, in creation order.
    struct CameraCache {
        std::uint64_t epoch = 0;
        Component* camera = nullptr;
        std::uint64_t listedAt = 0;
        std::vector<SceneObject*> withCamera;
    };
    CameraCache& cameraCache() const { return cameraCache_; }
    void dispatchContact(SceneObject& a, SceneObject& b, bool begin);

private:
    friend class ObjectRef;
    friend class SceneObject;
    void flushDestroyed();
    std::vector<SceneObject*> findAllWithTag(TagId tag) const;

    Engine& engine_;
    std::string name_;
    std::uint64_t instance_;
    ObjectTable* table_;  // one of its holders
    std::vector<SceneObject*> objects_;
    // The tag table: a row per tag name ever used or asked for, row 0
    // "Untagged". Each row lists its objects in creation order ("Untagged"
    // lists none) and keeps the active ones until the structure or a tag
    // changes. A deque: a list handed out stays put when a new name adds a row.
    struct TagList {
        std::uint64_t epoch = 0, tagEpoch = 0;
        std::vector<SceneObject*> objects;
    };
    struct TagRow {
        std::string name;
        std::vector<SceneObject*> objects;
        TagList active;
    };
    mutable std::deque<TagRow> tags_;
    mutable std::map<std::string, std::uint32_t, std::less<>> tagRows_;
    std::unique_ptr<Physics> physics_;
    std::uint32_t nextSerial_ = 0;
    std::uint64_t frameCount_ = 0;
    std::uint64_t structureEpoch_ = 1;
    std::uint64_t membershipEpoch_ = 1;
    // Bumped with either epoch: the frame pass's walk checks this one after each tick.
    std::uint64_t changes_ = 0;
    void touchMembership() {
        ++membershipEpoch_;
        ++changes_;
    }
    std::uint64_t startsScannedAt_ = 0;
    // The live objects with a component not yet started, in creation order:
    // the start scan walks these only. An object leaves once the scan finds
    // all of its components started.
    std::vector<SceneObject*> unstarted_;
    std::uint64_t unstartedEdits_ = 0;  // bumped by every object put on it
    void noteUnstarted(SceneObject& object);
    mutable std::vector<SceneObject*> active_;
    // Live objects with components the physics or frame ticks still visit,
    // in creation order; a pass walks those of them active when it starts.
    std::vector<SceneObject*> fixedTickers_, frameTickers_;
    // Those of them active in the hierarchy, kept per structure epoch.
    struct ActiveTickers {
        std::uint64_t epoch = 0;
        std::vector<SceneObject*> objects;
    };
    ActiveTickers activeFixed_, activeFrame_;
    enum class Pass { None, Fixed, Frame };
    Pass pass_ = Pass::None;
    // The objects the running pass walks: the kept active list, or a copy of
    // it (passOwn_) once an object has joined during the pass.
    const std::vector<SceneObject*>* passList_ = nullptr;
    std::vector<SceneObject*> passOwn_;
    std::size_t passAt_ = 0;           // index in passList_ of the object ticking now
    std::uint32_t passSerialEnd_ = 0;  // objects from this serial on came later
    // What the objects whose activity could have changed since the pass
    // started held just before, in the order they changed.
    struct Before {
        const SceneObject* object;
        const SceneObject* parent;
        bool active, destroyed;
    };
    std::vector<Before> passWas_;
    void beforeActivityChange(const SceneObject& object);
    bool tickersEmptied_ = false;
    void runPass(Pass pass);
    // The frame pass's ticks in walking order, kept while the structure, the
    // membership and every object's list of ticks stay as they were.
    struct FrameTick {
        SceneObject* object;
        Component* component;
        std::uint32_t at;        // the object's index in passList_
        std::uint32_t k : 31;    // the tick's index in the object's list
        std::uint32_t last : 1;  // the object's last tick
    };
    struct FrameTickList {
        std::uint64_t epoch = 0, membership = 0, edits = 0;
        std::vector<FrameTick> entries;
    };
    FrameTickList frameTickList_;
    std::uint64_t tickEdits_ = 1;  // bumped when quiet ticks leave an object's list
    void runFrameTicks();
    void frameTicksFrom(std::size_t at, std::size_t k, bool quiet);
    void dropQuietUpdates(SceneObject& object);
    // A component joined an object whose list for a pass was empty.
    void joinTickers(SceneObject& object, bool frame, bool fixed);
    bool activeWhenPassStarted(const SceneObject& object) const;
    mutable CameraCache cameraCache_;
    std::uint64_t tagEpoch_ = 1;  // bumped by every retag
    mutable std::uint64_t activeAt_ = 0;

    struct Routine {
        Component* owner;
        float secondsLeft;
        bool oneFrame;
        std::uint64_t queuedFrame;
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<Routine> routines_;
    std::vector<SceneObject*> doomed_;
};

}  // namespace platform
