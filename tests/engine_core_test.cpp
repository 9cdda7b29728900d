/*
 * Runs the engine inside the test: a builder registered under a scene name fills the scene,
 * loading calls the builder, and stepFrame moves time on one frame at a time. Small components
 * count their ticks or write lines to a journal owned by the test, and the expectations read those
 * counts and the order of the lines. The tests cover lookups and references, the order of starts
 * and ticks, physics contacts, calls and fields by name, animator parameters and the choice of
 * camera. Pointers taken in a builder belong to the loaded scene and are used while it lives. The
 * match state is static, so its tests put the start values back before they rely on them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "state/globalScript.h"

using namespace platform;

namespace {

// Records every hook it sees, with the frame it happened in.
class Probe : public Component {
    GRIDIRON_COMPONENT(Probe)
public:
    // Null until a test points it at a vector, and note() then writes nothing. Several probes may
    // share one vector, which is how the order between objects is seen.
    std::vector<std::string>* journal = nullptr;
    int ticks = 0;
    int steps = 0;
    int disables = 0;
    void start() override { note("start"); }
    void onDisable() override { ++disables; }
    void update() override { ++ticks; }
    void fixedUpdate() override { ++steps; }
    void onContactBegin(SceneObject& other) override { note("begin " + other.name); }
    void onContactEnd(SceneObject& other) override { note("end " + other.name); }
    // Writes the owner's name before the event, so a contact between a and b reads "a: begin b" in
    // a's line and "b: begin a" in b's.
    void note(const std::string& what) {
        if (journal) journal->push_back(object().name + ": " + what);
    }
    // Takes no arguments, so it can be called through a binding such as "Probe.ping".
    void ping() { note("ping"); }
    // Takes an int and a float to exercise argument conversion. std::to_string writes a float with
    // six decimals, so add(3, 2) gives "add 3 2.000000".
    void add(int a, float b) { note("add " + std::to_string(a) + " " + std::to_string(b)); }
};
// Only what is listed here can be reached by name; steps, disables and the journal are plain C++
// members.
void Probe::describe(ClassBuilder<Probe>& c) {
    c.field("ticks", &Probe::ticks).op("ping", &Probe::ping).op("add", &Probe::add);
}
GRIDIRON_DEFINE_COMPONENT(Probe, Component)

// Every kind of member a field list may hold.
#define LISTED_FIELDS(X)        \
    X(ObjectRef, target, {})    \
    X(float, speed, 2.5f)       \
    X(Animator*, anim, nullptr) \
    X(ClipRef, clip, {})
class Listed : public Component {
    GRIDIRON_COMPONENT(Listed)
public:
    // The same list is expanded here to declare the members and in describe to register them, so
    // the two cannot drift apart. The third entry of a row is the member's initial value.
    LISTED_FIELDS(GRIDIRON_DECLARE_FIELD)
};
void Listed::describe(ClassBuilder<Listed>& c) { LISTED_FIELDS(GRIDIRON_REGISTER_FIELD) }
GRIDIRON_DEFINE_COMPONENT(Listed, Component)

}  // namespace

// Switching c off leaves a and d as the active enemies, in the order they were made. With a off as
// well, the first enemy found is d.
TEST(SceneFinds, ReturnActiveObjectsInCreationOrder) {
    Engine engine;
    engine.registerScene("t", [](Scene& s) {
        s.create("a").tag = "Enemy";
        s.create("b").tag = "Blocker";
        s.create("c").tag = "Enemy";
        s.create("d").tag = "Enemy";
    });
    Scene& s = engine.loadSceneNow("t");
    s.findAny("c")->setActive(false);
    auto enemies = s.findAllWithTag("Enemy");
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0]->name, "a");
    EXPECT_EQ(enemies[1]->name, "d");
    // find passes over inactive objects, while findAny still reaches them; a test needs findAny to
    // switch an object back on.
    EXPECT_EQ(s.find("c"), nullptr);
    EXPECT_NE(s.findAny("c"), nullptr);
    s.findAny("a")->setActive(false);
    EXPECT_EQ(s.findWithTag("Enemy")->name, "d");
}

// The helmet is never switched off itself. It counts as inactive because its parent is, and so
// find no longer returns it.
TEST(SceneFinds, InactiveParentHidesChildren) {
    Engine engine;
    engine.registerScene("t", [](Scene& s) {
        SceneObject& p = s.create("p");
        s.create("helmet", &p);
    });
    Scene& s = engine.loadSceneNow("t");
    SceneObject* p = s.find("p");
    EXPECT_EQ(p->findChild("helmet")->name, "helmet");
    p->setActive(false);
    EXPECT_EQ(s.find("helmet"), nullptr);
    EXPECT_FALSE(s.findAny("helmet")->activeInHierarchy());
}

TEST(Handles, DestroyedObjectReadsAbsent) {
    Engine engine;
    engine.registerScene("t", [](Scene& s) { s.create("x"); });
    Scene& s = engine.loadSceneNow("t");
    ObjectRef ref = s.find("x");
    ASSERT_TRUE(ref);
    s.destroy(*ref);
    // The reference reads absent as soon as destroy is called, before a frame has passed.
    EXPECT_FALSE(ref);
    engine.stepFrame();
    s.create("y");  // may reuse the slot; the old handle must stay absent
    EXPECT_FALSE(ref);
    // Loading the scene again makes another object named "x". The old reference stands for one
    // particular object, not for its name, so it stays absent.
    engine.loadSceneNow("t");
    EXPECT_FALSE(ref);
}

// Setting a reference twice to the same object must leave it valid, and setting it to y must not
// mistake y for the destroyed x because both used the same slot.
TEST(Handles, SetToAnObjectNamesThatObjectEvenInAReusedSlot) {
    Engine engine;
    engine.registerScene("t", [](Scene& s) { s.create("x"); });
    Scene& s = engine.loadSceneNow("t");
    SceneObject* x = s.find("x");
    ObjectRef ref;
    ref = x;
    ref = x;  // again, as code run every frame sets it
    EXPECT_EQ(ref.get(), x);
    s.destroy(*x);
    engine.stepFrame();
    SceneObject& y = s.create("y");  // takes the slot x left
    ref = &y;
    EXPECT_EQ(ref.get(), &y);
    ref = nullptr;
    EXPECT_FALSE(ref);
}

// References share their table with the scene: copies and moves made after
// the scene is gone still read absent, and the last one frees the table.
TEST(Handles, ReferencesOutlivingTheirSceneReadAbsent) {
    // Declared outside the block that holds the engine, so they outlive it and the scenes it
    // owned.
    ObjectRef kept, moved;
    {
        Engine engine;
        engine.registerScene("t", [](Scene& s) { s.create("x"); });
        Scene& s = engine.loadSceneNow("t");
        kept = s.find("x");
        moved = kept;
        ASSERT_TRUE(kept);
        engine.loadSceneNow("t");  // the first scene goes; its table stays for the references
        EXPECT_FALSE(kept);
        // From here the two references belong to different scenes: kept to the one that was
        // replaced, moved to the one now loaded.
        moved = engine.scene()->find("x");
        EXPECT_TRUE(moved);
    }
    EXPECT_FALSE(kept);
    EXPECT_FALSE(moved);
    ObjectRef copy = kept;
    // Both copying and moving are tried once the engine is gone. The moved-from reference must
    // read absent too.
    ObjectRef taken = std::move(moved);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(taken);
    EXPECT_FALSE(moved);
}

namespace {
// Its physics tick is private: the pass must still see it as its own.
class PrivateSteps : public Component {
    GRIDIRON_COMPONENT(PrivateSteps)
public:
    int steps = 0;

private:
    void fixedUpdate() override { ++steps; }
};
void PrivateSteps::describe(ClassBuilder<PrivateSteps>&) {}
GRIDIRON_DEFINE_COMPONENT(PrivateSteps, Component)
}  // namespace

// Classes without a tick of their own are left out of that pass; any tick a
// class declares, public or not, keeps it in.
TEST(Timing, OnlyClassesWithTheirOwnTicksJoinThePasses) {
    // These questions are asked of a type, not an object: Body has no start, update or fixedUpdate
    // of its own, while Probe has both ticks. PrivateSteps has only the physics one.
    EXPECT_FALSE(Component::ownsFixedUpdate<Body>());
    EXPECT_FALSE(Component::ownsUpdate<Body>() || Component::ownsStart<Body>());
    EXPECT_TRUE(Component::ownsUpdate<Probe>());
    EXPECT_TRUE(Component::ownsFixedUpdate<Probe>());
    EXPECT_TRUE(Component::ownsFixedUpdate<PrivateSteps>());
    EXPECT_FALSE(Component::ownsUpdate<PrivateSteps>());
    Engine engine;
    PrivateSteps* steps = nullptr;
    engine.registerScene("t", [&](Scene& s) {
        SceneObject& o = s.create("p");
        o.add<Body>();
        steps = &o.add<PrivateSteps>();
        // Switched off while the scene is built, so that the first sixty frames show a class that
        // belongs to the pass but has no enabled instance.
        steps->setEnabled(false);
    });
    engine.loadSceneNow("t");
    for (int i = 0; i < 60; ++i) engine.stepFrame();
    EXPECT_EQ(steps->steps, 0);
    steps->setEnabled(true);
    for (int i = 0; i < 60; ++i) engine.stepFrame();
    // Once enabled it gets the full share of physics steps, 50 in 60 frames, and none for the time
    // it was off.
    EXPECT_EQ(steps->steps, 50);
}

// Frames come at 60 a second and physics steps at 50, so six frames hold five steps. The 180
// frames of the whole test therefore give 150 steps, with no drift between the two stretches.
TEST(Timing, SixtyFramesRunFiftyPhysicsSteps) {
    Engine engine;
    Probe* probe = nullptr;
    engine.registerScene("t", [&](Scene& s) { probe = &s.create("p").add<Probe>(); });
    engine.loadSceneNow("t");
    for (int i = 0; i < 60; ++i) engine.stepFrame();
    EXPECT_EQ(probe->ticks, 60);
    EXPECT_EQ(probe->steps, 50);
    for (int i = 0; i < 120; ++i) engine.stepFrame();
    EXPECT_EQ(probe->steps, 150);
}

namespace {
// Only a start hook: the frame passes it by once it has started.
class Still : public Component {
    GRIDIRON_COMPONENT(Still)
public:
    int starts = 0;
    void start() override { ++starts; }
};
void Still::describe(ClassBuilder<Still>&) {}
GRIDIRON_DEFINE_COMPONENT(Still, Component)

// On a chosen frame adds a Probe to another object, from its own tick.
class Adder : public Component {
    // onFrame is compared with the scene's frame count, which reads n during the nth stepFrame;
    // added stays null until that frame.
    GRIDIRON_COMPONENT(Adder)
public:
    SceneObject* target = nullptr;
    std::uint64_t onFrame = 0;
    Probe* added = nullptr;
    void update() override {
        if (scene().frameCount() == onFrame) added = &target->add<Probe>();
    }
    // Even an empty override is a tick of the class's own, so this component joins the physics
    // pass as well.
    void fixedUpdate() override {}
};
void Adder::describe(ClassBuilder<Adder>&) {}
GRIDIRON_DEFINE_COMPONENT(Adder, Component)
}  // namespace

TEST(Timing, AnObjectWithNothingToTickTicksAgainOnceItGetsAComponent) {
    Engine engine;
    Adder* adder = nullptr;
    Still* still = nullptr;
    engine.registerScene("t", [&](Scene& s) {
        adder = &s.create("adder").add<Adder>();
        // Made after the adder, so the walk over the objects has yet to reach it when the Probe is
        // added on frame 5.
        SceneObject& quiet = s.create("quiet");
        still = &quiet.add<Still>();
        adder->target = &quiet;
        adder->onFrame = 5;
    });
    engine.loadSceneNow("t");
    for (int i = 0; i < 4; ++i) engine.stepFrame();
    // Added from an earlier object's tick: it starts and ticks in that same frame.
    engine.stepFrame();
    ASSERT_TRUE(adder->added);
    EXPECT_EQ(adder->added->ticks, 1);
    // Frame 5 gave the first tick and these 59 frames give the rest. At five steps to six frames
    // they hold a little over 49 physics steps, hence 49 below.
    for (int i = 0; i < 59; ++i) engine.stepFrame();
    EXPECT_EQ(adder->added->ticks, 60);
    EXPECT_EQ(adder->added->steps, 49);  // physics steps from the frame after it started
    EXPECT_EQ(still->starts, 1);
    // Off and on again: a started component does not start twice.
    still->setEnabled(false);
    // A frame passes in each state, so the engine sees the component off and then on, and would
    // run a second start if it made one.
    engine.stepFrame();
    still->setEnabled(true);
    engine.stepFrame();
    EXPECT_EQ(still->starts, 1);
}

namespace {
// Runs an action from its frame tick on one chosen frame.
class OnFrame : public Component {
    GRIDIRON_COMPONENT(OnFrame)
public:
    // Left at 0 it matches no stepped frame, because the count is 1 in the first. That matters
    // while action is empty: calling an empty std::function throws.
    std::uint64_t frame = 0;
    std::function<void()> action;
    void update() override {
        if (scene().frameCount() == frame) action();
    }
};
void OnFrame::describe(ClassBuilder<OnFrame>&) {}
GRIDIRON_DEFINE_COMPONENT(OnFrame, Component)
}  // namespace

// A component added from a frame tick ticks in that frame exactly when a walk
// over the objects active at the frame's start would still reach its object.
TEST(Timing, ComponentsAddedDuringTheTicksFollowTheFramesSnapshot) {
    // pick may change the scene first and then returns the object that gets the new Probe.
    // ticksThatFrame is 1 when that object was active at the frame's start and is still ahead in
    // the walk, otherwise 0.
    struct Case {
        const char* what;
        int ticksThatFrame;
        std::function<SceneObject*(Scene&, SceneObject& before, SceneObject& after, SceneObject& off)> pick;
    };
    const Case cases[] = {
        {"a quiet object later in order", 1,
         [](Scene&, SceneObject&, SceneObject& after, SceneObject&) { return &after; }},
        {"the same, after the structure changed earlier in the frame", 1,
         [](Scene& s, SceneObject& before, SceneObject& after, SceneObject&) {
             // Forces the list of active objects to be rebuilt in the middle of the walk. The
             // later object was in the frame's snapshot, so it must be reached once, neither
             // skipped nor visited again.
             before.setActive(false);
             s.activeObjects();  // the active list is recomputed mid-frame
             return &after;
         }},
        {"an object earlier in order", 0,
         [](Scene&, SceneObject& before, SceneObject&, SceneObject&) { return &before; }},
        {"an object made during the frame", 0,
         [](Scene& s, SceneObject&, SceneObject&, SceneObject&) { return &s.create("new"); }},
        {"an object switched on during the frame", 0,
         [](Scene&, SceneObject&, SceneObject&, SceneObject& off) {
             // The object was off when the frame began and so is not in the snapshot, although it
             // comes after the caller and is active by the time the Probe is added.
             off.setActive(true);
             return &off;
         }},
        {"an object under a parent switched on during the frame", 0,
         [](Scene& s, SceneObject&, SceneObject&, SceneObject&) {
             // The inner object was never switched off itself; its parent kept it out of the
             // snapshot, and switching the parent on comes too late for this frame.
             s.findAny("hidden")->setActive(true);
             return s.findAny("inner");
         }},
        {"an object taken out from under a parent that is off", 0,
         [](Scene& s, SceneObject&, SceneObject&, SceneObject&) {
             SceneObject* inner = s.findAny("inner");
             // Without its parent the object is active at once, but it was hidden when the frame
             // began, so its first tick is in the next frame.
             inner->setParent(nullptr);
             return inner;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine for each case, as the actions change the structure of the scene and would
        // carry over into the next.
        Engine engine;
        Probe* added = nullptr;
        engine.registerScene("t", [&](Scene& s) {
            SceneObject& before = s.create("before");
            before.add<Still>();
            auto& adder = s.create("adder").add<OnFrame>();
            SceneObject& after = s.create("after");
            after.add<Still>();
            SceneObject& off = s.create("off");  // nothing to tick, and switched off
            off.setActive(false);
            SceneObject& hidden = s.create("hidden");  // off, with a quiet child
            s.create("inner", &hidden);
            hidden.setActive(false);
            adder.frame = 3;
            // The action runs on frame 3, long after the builder has returned. before, after and
            // off are references to objects of the scene, so capturing them by reference reaches
            // those objects and not the builder's locals; pick is copied.
            adder.action = [&, &sc = s, pick = c.pick] {
                added = &pick(sc, before, after, off)->add<Probe>();
            };
        });
        engine.loadSceneNow("t");
        for (int i = 0; i < 3; ++i) engine.stepFrame();
        ASSERT_TRUE(added);
        EXPECT_EQ(added->ticks, c.ticksThatFrame);
        // A component starts before its first tick, so one that had no tick in this frame must not
        // have started either.
        EXPECT_EQ(added->started(), c.ticksThatFrame == 1);
        engine.stepFrame();
        // The next frame takes a new snapshot that holds the object. The later object goes from 1
        // tick to 2, and one switched on during the frame goes from 0 to 1.
        EXPECT_EQ(added->ticks, c.ticksThatFrame + (added->object().activeInHierarchy() ? 1 : 0));
    }
}

// What one frame tick does to the ticks after it in the same frame: the
// rest of the walk sees every change at once, whether or not it moves the
// structure.
TEST(Timing, ATickChangesTheRestOfItsFrame) {
    // What an action may touch. The members are references into the scene, so a Parts is made in
    // the builder, once the objects exist, and kept through a pointer.
    struct Parts {
        SceneObject& first;  // the acting tick, then its own probe
        Probe& own;
        SceneObject& later;  // a probe of its own
        Probe& latePeer;     // on the later object, switched off from the start
    };
    struct Case {
        const char* what;
        std::function<Probe*(Scene&, Parts&)> act;  // the probe to count
        int ticksThatFrame;
    };
    // A row's count is of ticks after the action in that same frame: 0 where the change must keep
    // the probe from being reached, 1 where it must still be reached.
    const Case cases[] = {
        {"switches a later object off",
         [](Scene&, Parts& p) {
             p.later.setActive(false);
             return p.later.get<Probe>();
         },
         0},
        {"switches a later component off",
         [](Scene&, Parts& p) {
             // get returns the first Probe attached, the enabled one, and not latePeer, which was
             // attached after it.
             p.later.get<Probe>()->setEnabled(false);
             return p.later.get<Probe>();
         },
         0},
        {"switches a later component on",
         [](Scene&, Parts& p) {
             p.latePeer.setEnabled(true);
             return &p.latePeer;
         },
         1},
        {"switches its own object off",
         [](Scene&, Parts& p) {
             // The object's own Probe was attached after the acting component, so it is still to
             // come in the walk and must be skipped once the object is off.
             p.first.setActive(false);
             return &p.own;
         },
         0},
        {"adds a component to its own object", [](Scene&, Parts& p) { return &p.first.add<Probe>(); }, 1},
        {"makes an object",
         [](Scene& s, Parts& p) {
             // A new object changes the scene's structure in the middle of the walk; the later
             // object must still get its one tick.
             s.create("new");
             return p.later.get<Probe>();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        Probe* counted = nullptr;
        int before = 0;
        std::unique_ptr<Parts> parts;
        engine.registerScene("t", [&](Scene& s) {
            SceneObject& first = s.create("first");
            // Attached before the object's own Probe, so the action runs ahead of that Probe's
            // tick.
            auto& actor = first.add<OnFrame>();
            Probe& own = first.add<Probe>();
            SceneObject& later = s.create("later");
            later.add<Probe>();
            Probe& peer = later.add<Probe>();
            peer.setEnabled(false);
            parts.reset(new Parts{first, own, later, peer});
            actor.frame = 4;
            actor.action = [&, &sc = s, act = c.act] {
                counted = act(sc, *parts);
                // Read after the action has run, so the difference below holds only the ticks from
                // the rest of this frame. For a Probe the action has just added this is 0.
                before = counted->ticks;
            };
        });
        engine.loadSceneNow("t");
        for (int i = 0; i < 4; ++i) engine.stepFrame();
        ASSERT_TRUE(counted);
        EXPECT_EQ(counted->ticks - before, c.ticksThatFrame);
    }
}

namespace {
// Runs an action from its start hook.
class OnStart : public Component {
    GRIDIRON_COMPONENT(OnStart)
public:
    std::function<void()> action;
    // Calls action without a test for empty, so it has to be set after add and before the next
    // scan for starts.
    void start() override { action(); }
};
void OnStart::describe(ClassBuilder<OnStart>&) {}
GRIDIRON_DEFINE_COMPONENT(OnStart, Component)
}  // namespace

// A start hook that adds a component: the scan that runs it starts the new
// one too exactly when a walk over every object in creation order would
// still reach its object; otherwise the next scan does.
TEST(Timing, ComponentsAddedByAStartHookStartAsACreationOrderWalkReachesThem) {
    // pick returns the object that gets a new Probe while the scan is running. The journal lists
    // the starts in order and tells an early start from a late one, which the flag alone would
    // not.
    struct Case {
        const char* what;
        std::function<SceneObject&(Scene&, SceneObject& before, SceneObject& self, SceneObject& after,
                                   SceneObject& off)>
            pick;
        bool startsInThatScan;
        std::vector<std::string> journal;  // of that scan
    };
    const std::vector<Case> cases = {
        {"an object earlier in order, its own start long done",
         [](Scene&, SceneObject& before, SceneObject&, SceneObject&, SceneObject&) -> SceneObject& {
             return before;
         },
         false,
         {"after: start"}},
        {"its own object",
         [](Scene&, SceneObject&, SceneObject& self, SceneObject&, SceneObject&) -> SceneObject& {
             return self;
         },
         true,
         {"self: start", "after: start"}},
        {"an object later in order",
         [](Scene&, SceneObject&, SceneObject&, SceneObject& after, SceneObject&) -> SceneObject& {
             // The object already holds a Probe waiting to start, so the journal shows two equal
             // lines: the first is that one's, the second the added one's.
             return after;
         },
         true,
         {"after: start", "after: start"}},
        {"an object made by the hook",
         [](Scene& s, SceneObject&, SceneObject&, SceneObject&, SceneObject&) -> SceneObject& {
             // A new object goes to the end of the creation order, so its start comes after the
             // one waiting on the later object.
             return s.create("new");
         },
         true,
         {"after: start", "new: start"}},
        {"an object switched off",
         [](Scene&, SceneObject&, SceneObject&, SceneObject&, SceneObject& off) -> SceneObject& {
             return off;
         },
         false,
         {"after: start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        // The scene is built empty and filled by hand afterwards, so that the test decides when
        // each scan for starts runs.
        engine.registerScene("t", [](Scene&) {});
        Scene& s = engine.loadSceneNow("t");
        std::vector<std::string> journal;
        SceneObject& before = s.create("before");
        before.add<Probe>().journal = &journal;
        // Starts the first object's Probe ahead of time. Clearing the journal then leaves only the
        // lines of the scan under test.
        s.runPendingStarts();
        journal.clear();
        SceneObject& self = s.create("self");
        SceneObject& after = s.create("after");
        SceneObject& off = s.create("off");
        off.setActive(false);
        Probe* added = nullptr;
        // add only attaches the component and start waits for the scan, so there is time to give
        // it its action.
        self.add<OnStart>().action = [&, pick = c.pick] {
            added = &pick(s, before, self, after, off).add<Probe>();
            // Set inside the hook, before the scan can reach the new Probe; set any later, its
            // start line would be missing from the journal.
            added->journal = &journal;
        };
        after.add<Probe>().journal = &journal;
        s.runPendingStarts();
        ASSERT_TRUE(added);
        EXPECT_EQ(added->started(), c.startsInThatScan);
        // Compares the whole list, so a start that is missing, doubled or out of order fails.
        EXPECT_EQ(journal, c.journal);
        // The next scan starts it wherever it is, once its object is active.
        off.setActive(true);
        s.runPendingStarts();
        EXPECT_TRUE(added->started());
    }
}

namespace {
// Counts its ticks; finish() ends them as its own tick could.
class Finisher : public Component {
    GRIDIRON_COMPONENT(Finisher)
public:
    int ticks = 0;
    void update() override { ++ticks; }
    // Forwards to the inherited endFrameTicks, so that a test or another object's tick can call
    // it.
    void finish() { endFrameTicks(); }
};
void Finisher::describe(ClassBuilder<Finisher>&) {}
GRIDIRON_DEFINE_COMPONENT(Finisher, Component)
}  // namespace

// A component switched off and told its ticks are over never ticks again once
// switched back on, however the frames walked past it while it was off.
TEST(Timing, TicksEndedWhileSwitchedOffStayEnded) {
    struct Case {
        const char* what;
        bool fromATick;  // finish() from an earlier object's tick, else between frames
    };
    const Case cases[] = {{"between frames", false}, {"from an earlier tick in the frame", true}};
    for (const Case& c : cases) {
        // Both cases first run 3 frames with the component on, then switch it off. The count must
        // still be 3 at the end, after it has been on again for 3 more frames.
        SCOPED_TRACE(c.what);
        Engine engine;
        Finisher* f = nullptr;
        OnFrame* caller = nullptr;
        engine.registerScene("t", [&](Scene& s) {
            caller = &s.create("caller").add<OnFrame>();
            f = &s.create("finisher").add<Finisher>();
        });
        Scene& s = engine.loadSceneNow("t");
        for (int i = 0; i < 3; ++i) engine.stepFrame();
        ASSERT_EQ(f->ticks, 3);
        f->setEnabled(false);
        s.create("other");  // the frames that follow see the structure afresh with it off
        engine.stepFrame();
        engine.stepFrame();
        if (c.fromATick) {
            // The count stands at the last finished frame, so one more names the frame the next
            // stepFrame will run. After five frames the action is set for the sixth.
            caller->frame = s.frameCount() + 1;
            caller->action = [&] { f->finish(); };
        } else {
            f->finish();
        }
        engine.stepFrame();
        f->setEnabled(true);
        for (int i = 0; i < 3; ++i) engine.stepFrame();
        EXPECT_EQ(f->ticks, 3);
    }
}

// Time short of a whole frame is carried over: 0.5 of a frame runs none, 0.6 more makes 1.1 and
// runs one, and 3.0 on top of the 0.1 left runs three.
TEST(Timing, AccumulatorRunsWholeFramesOnly) {
    Engine engine;
    engine.registerScene("t", [](Scene& s) { s.create("p"); });
    engine.loadSceneNow("t");
    EXPECT_EQ(engine.advance(kFrameSeconds * 0.5), 0);
    EXPECT_EQ(engine.advance(kFrameSeconds * 0.6), 1);
    EXPECT_EQ(engine.advance(kFrameSeconds * 3.0), 3);
    EXPECT_EQ(engine.frameCount(), 4u);
    // A long stall is capped instead of spiralling.
    EXPECT_EQ(engine.advance(5.0), 8);
    // What the capped call did not run is dropped. Five seconds are 300 frames; 8 were run, and
    // the rest must not turn up in the next call.
    EXPECT_EQ(engine.advance(0.0), 0);
}

// loadScene only asks for the change: the old scene stays current until the next frame. After that
// one frame the new scene is in place and its start hook has run.
TEST(SceneLoad, CompletesOnALaterFrame) {
    Engine engine;
    std::vector<std::string> journal;
    engine.registerScene("one", [&](Scene& s) { s.create("a").add<Probe>().journal = &journal; });
    engine.registerScene("two", [&](Scene& s) { s.create("b").add<Probe>().journal = &journal; });
    engine.loadSceneNow("one");
    auto load = engine.loadScene("two");
    EXPECT_FALSE(load->done());
    EXPECT_EQ(engine.sceneName(), "one");
    engine.stepFrame();
    EXPECT_TRUE(load->done());
    EXPECT_EQ(engine.sceneName(), "two");
    EXPECT_EQ(journal, (std::vector<std::string>{"a: start", "b: start"}));
}

TEST(SceneLoad, UnknownNameIsLoggedNotFatal) {
    Engine engine;
    engine.log().echo = false;
    engine.registerScene("one", [](Scene& s) { s.create("a"); });
    engine.loadSceneNow("one");
    auto load = engine.loadScene("nowhere");
    // An unknown name is reported on the returned load at once, without waiting for a frame, and
    // the current scene stays.
    EXPECT_TRUE(load->failed());
    engine.stepFrame();
    EXPECT_EQ(engine.sceneName(), "one");
    EXPECT_TRUE(engine.log().contains("nowhere"));
}

TEST(Routines, WaitSecondsAndFramesAndStopOnDeactivate) {
    Engine engine;
    std::vector<std::string> journal;
    Probe* a = nullptr;
    Probe* b = nullptr;
    engine.registerScene("t", [&](Scene& s) {
        a = &s.create("a").add<Probe>();
        b = &s.create("b").add<Probe>();
    });
    engine.loadSceneNow("t");
    int fired = -1, frameFired = -1, dropped = 0;
    // One second is 60 frames, so this fires on frame 60, and a wait of one frame fires on frame
    // 1.
    a->waitSeconds(1.0f, [&] { fired = static_cast<int>(engine.frameCount()); });
    a->waitFrame([&] { frameFired = static_cast<int>(engine.frameCount()); });
    b->waitSeconds(0.5f, [&] { ++dropped; });
    engine.stepFrame();
    EXPECT_EQ(frameFired, 1);
    // A wait belongs to its component's object. Half a second would have been up on frame 30, but
    // the object goes off after frame 1 and the wait is dropped. The 70 frames that follow pass
    // both due times.
    b->object().setActive(false);
    for (int i = 0; i < 70; ++i) engine.stepFrame();
    EXPECT_EQ(fired, 60);
    EXPECT_EQ(dropped, 0);
}

// The hook is told when an object leaves the shown state, whether by its own switch or by a
// parent's, and once for each time that happens.
TEST(Components, OnDisableReachesOnlyWhatWasShowing) {
    Engine engine;
    Probe *parent = nullptr, *shown = nullptr, *hidden = nullptr, *belowHidden = nullptr;
    engine.registerScene("t", [&](Scene& s) {
        SceneObject& p = s.create("p");
        parent = &p.add<Probe>();
        shown = &s.create("shown", &p).add<Probe>();
        SceneObject& h = s.create("hidden", &p);
        hidden = &h.add<Probe>();
        belowHidden = &s.create("belowHidden", &h).add<Probe>();
        // The probes are attached before this switch, so both the hidden object and its child
        // count one disable during the build.
        h.setActive(false);
    });
    engine.loadSceneNow("t");
    // Switched off while building, with what it holds.
    EXPECT_EQ(hidden->disables, 1);
    EXPECT_EQ(belowHidden->disables, 1);
    EXPECT_EQ(shown->disables, 0);
    parent->object().setActive(false);
    EXPECT_EQ(parent->disables, 1);
    EXPECT_EQ(shown->disables, 1);
    // Not showing before: not told again.
    EXPECT_EQ(hidden->disables, 1);
    EXPECT_EQ(belowHidden->disables, 1);
    // Already off: nothing more leaves the screen.
    parent->object().setActive(false);
    shown->object().setActive(false);
    EXPECT_EQ(parent->disables, 1);
    EXPECT_EQ(shown->disables, 1);
    // Switching the parent on is not enough for the child, whose own flag was cleared above, so it
    // is switched on separately. Switching it off again is its second time out of view, while the
    // parent's count stays at 1.
    parent->object().setActive(true);
    shown->object().setActive(true);
    shown->object().setActive(false);
    EXPECT_EQ(shown->disables, 2);
    EXPECT_EQ(parent->disables, 1);
}

TEST(Physics, ContactBeginAndEndPairUpAndPrecedeFrameTicks) {
    Engine engine;
    std::vector<std::string> journal;
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    engine.registerScene("t", [&](Scene& s) {
        a = &s.create("a");
        a->add<Body>();
        a->add<Probe>().journal = &journal;
        b = &s.create("b");
        // Far beyond the 0.9 at which two such bodies touch, so the first three frames must add
        // nothing to the journal.
        b->position = {5, 0, 0};
        b->add<Body>();
        b->add<Probe>().journal = &journal;
    });
    engine.loadSceneNow("t");
    journal.clear();
    for (int i = 0; i < 3; ++i) engine.stepFrame();
    b->position = {0.5f, 0, 0};
    // Two frames, here and in the other contact tests: one frame in six has no physics step, so a
    // single frame might not see the bodies' new places, while two in a row hold at least one
    // step.
    engine.stepFrame();
    engine.stepFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a: begin b", "b: begin a"}));
    // Solid bodies are pushed apart to touching distance.
    EXPECT_NEAR(b->position.x - a->position.x, 0.9f, 1e-3f);
    journal.clear();
    // Placed by hand rather than pushed; the step that next runs finds the pair apart and tells
    // each side once.
    b->position = {4, 0, 0};
    engine.stepFrame();
    engine.stepFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a: end b", "b: end a"}));
}

namespace {
// Bodies in crossing lanes that overtake each other along x, pushing where
// they meet. With fresh set, one far-off body more joins before every frame,
// so no two steps sweep the same list of bodies.
struct Crossing {
    Engine engine;
    std::vector<SceneObject*> movers;
    std::vector<float> startX;
    // The constructor runs the whole experiment: 90 frames, or 75 physics steps. The test
    // afterwards only compares where the bodies ended up.
    explicit Crossing(bool fresh) {
        engine.registerScene("t", [&](Scene& s) {
            for (int k = 0; k < 6; ++k) {
                SceneObject& o = s.create("m" + std::to_string(k));
                // Odd bodies run towards +x and even ones towards -x. The six start at 0, 6.5,
                // 2.6, 3.9, 5.2 and 1.3 along x, in lanes 0.35 apart, closer than the 0.9 at which
                // bodies touch. Those level in neighbouring lanes therefore push each other.
                o.position = {float(k % 2 ? 6 - k : k) * 1.3f, 0, 0.35f * float(k)};
                Body& b = o.add<Body>();
                b.kinematic = false;
                b.velocity = {k % 2 ? 3.0f + float(k) : -2.0f - float(k), 0, k % 3 ? 0.4f : -0.4f};
                movers.push_back(&o);
                startX.push_back(o.position.x);
            }
        });
        engine.loadSceneNow("t");
        for (int f = 0; f < 90; ++f) {
            if (fresh) {
                SceneObject& far = engine.scene()->create("far" + std::to_string(f));
                // From 1000 upwards and 10 apart, these bodies stay clear of the movers and of one
                // another. They change the list of bodies without adding a push.
                far.position = {1000.0f + 10.0f * float(f), 0, 0};
                far.add<Body>();
            }
            engine.stepFrame();
        }
    }
};
}  // namespace

TEST(Physics, SweepOrderCarriedOverStepsPushesAsAFreshSortDoes) {
    // The same start run twice: once with an unchanged list, where the order along x can be
    // carried from step to step, and once with a list that differs before each frame.
    const Crossing kept(false), fresh(true);
    int overtaken = 0;
    for (std::size_t i = 0; i < kept.movers.size(); ++i) {
        const SceneObject& a = *kept.movers[i];
        const SceneObject& b = *fresh.movers[i];
        // Bit for bit: the pushes add up in the sweep's order.
        EXPECT_EQ(std::memcmp(&a.position, &b.position, sizeof a.position), 0) << a.name;
        // Counts the pairs whose order along x at the end differs from the start. With few of them
        // the comparison above would say little about an order that had to change.
        for (std::size_t j = i + 1; j < kept.movers.size(); ++j)
            if ((a.position.x < kept.movers[j]->position.x) != (kept.startX[i] < kept.startX[j])) ++overtaken;
    }
    // The bodies changed places along x: the carried order had to be mended.
    EXPECT_GT(overtaken, 3);
}

// The end of the contact is told inside setActive, with no frame after it, and it reaches the
// object that stays active.
TEST(Physics, DeactivatingEndsContacts) {
    Engine engine;
    std::vector<std::string> journal;
    SceneObject* b = nullptr;
    engine.registerScene("t", [&](Scene& s) {
        SceneObject& a = s.create("a");
        a.add<Body>().trigger = true;
        a.add<Probe>().journal = &journal;
        b = &s.create("b");
        b->position = {0.2f, 0, 0};
        b->add<Body>();
    });
    engine.loadSceneNow("t");
    engine.stepFrame();
    engine.stepFrame();
    EXPECT_EQ(journal.back(), "a: begin b");
    EXPECT_NEAR(b->position.x, 0.2f, 1e-6f);  // triggers never push
    b->setActive(false);
    EXPECT_EQ(journal.back(), "a: end b");
}

TEST(Physics, ContactsBegunTogetherComeInPairOrder) {
    // Three pairs start touching in one step: they are told by the earlier
    // made body of each pair, then the later one (a-c, a-d, b-c), whatever
    // order the sweep along x meets them in.
    Engine engine;
    std::vector<std::string> journal;
    std::vector<SceneObject*> made;
    engine.registerScene("t", [&](Scene& s) {
        for (const char* name : {"a", "b", "c", "d"}) {
            SceneObject& o = s.create(name);
            // Ten units apart to begin with, so there are no contacts before the bodies are put in
            // place together.
            o.position = {10.0f * float(made.size()), 0, 0};
            o.add<Body>().trigger = true;
            o.add<Probe>().journal = &journal;
            made.push_back(&o);
        }
    });
    engine.loadSceneNow("t");
    engine.stepFrame();
    journal.clear();
    // With touching at 0.9, the pairs a-c, a-d and b-c are 0.8 apart and touch, while a-b at 1.6,
    // c-d at about 1.13 and b-d at about 1.79 do not. Along x, c lies before b although b was made
    // first.
    const glm::vec3 at[] = {{0, 0, 0}, {1.6f, 0, 0}, {0.8f, 0, 0}, {0, 0, 0.8f}};
    for (std::size_t k = 0; k < made.size(); ++k) made[k]->position = at[k];
    engine.stepFrame();
    engine.stepFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a: begin c", "c: begin a", "a: begin d", "d: begin a",
                                                 "b: begin c", "c: begin b"}));
}

namespace {
// Hears only the ends of contacts; a body alone hears nothing.
class EndsOnly : public Component {
    GRIDIRON_COMPONENT(EndsOnly)
public:
    std::vector<std::string> heard;
    // Overrides the end hook alone, which is enough for the class to take part in contacts.
    void onContactEnd(SceneObject& other) override { heard.push_back(other.name); }
};
void EndsOnly::describe(ClassBuilder<EndsOnly>&) {}
GRIDIRON_DEFINE_COMPONENT(EndsOnly, Component)
}  // namespace

TEST(Physics, ContactsReachEveryClassWithAHookOfItsOwn) {
    EXPECT_FALSE(Component::ownsContacts<Body>());
    EXPECT_TRUE(Component::ownsContacts<Probe>());
    EXPECT_TRUE(Component::ownsContacts<EndsOnly>());
    // Told past the components that have no hooks, and in attach order.
    Engine engine;
    std::vector<std::string> journal;
    EndsOnly* ends = nullptr;
    SceneObject* b = nullptr;
    engine.registerScene("t", [&](Scene& s) {
        SceneObject& a = s.create("a");
        a.add<Body>().trigger = true;
        // Sits between the body and the Probe, with no hook for a beginning, so the telling has to
        // pass over it and still reach the Probe behind it.
        ends = &a.add<EndsOnly>();
        a.add<Probe>().journal = &journal;
        b = &s.create("b");
        b->position = {0.5f, 0, 0};
        // Both bodies are triggers, so they overlap without being pushed, and the contact ends
        // only when b is moved away.
        b->add<Body>().trigger = true;
    });
    engine.loadSceneNow("t");
    engine.stepFrame();
    engine.stepFrame();
    b->position = {5, 0, 0};
    engine.stepFrame();
    engine.stepFrame();
    // There is no line from b, which carries a body and no component that listens.
    EXPECT_EQ(journal, (std::vector<std::string>{"a: start", "a: begin b", "a: end b"}));
    EXPECT_EQ(ends->heard, (std::vector<std::string>{"b"}));
}

TEST(Physics, TouchingAnyFindsAContactFromEitherEnd) {
    // a - b - c in a row, b overlapping both, a and c apart; made in that
    // order, so b is the later of its pair with a and the earlier with c.
    Engine engine;
    SceneObject *a = nullptr, *b = nullptr, *c = nullptr;
    engine.registerScene("t", [&](Scene& s) {
        a = &s.create("a");
        b = &s.create("b");
        c = &s.create("c");
        b->position = {0.6f, 0, 0};
        c->position = {1.2f, 0, 0};
        for (SceneObject* o : {a, b, c}) o->add<Body>().trigger = true;  // stay where put
    });
    engine.loadSceneNow("t");
    engine.stepFrame();
    engine.stepFrame();
    // Builds the test that touchingAny applies to the other object of a contact. It keeps only the
    // pointer to the name, which here is a string literal.
    auto named = [](const char* name) { return [name](const SceneObject& o) { return o.name == name; }; };
    const Physics& p = engine.scene()->physics();
    struct Case {
        SceneObject* self;
        const char* other;
        bool expect;
    };
    // b stands in a contact once as the later body and once as the earlier, so a search from one
    // end alone would miss a row. a and c are 1.2 apart and share only their neighbour.
    const Case cases[] = {
        {b, "a", true},  {b, "c", true}, {a, "b", true}, {c, "b", true}, {a, "c", false},  // not in contact
        {b, "b", false},  // never its own contact
        {b, "z", false},  // in contact, but none accepted
    };
    for (const Case& k : cases)
        EXPECT_EQ(p.touchingAny(*k.self, named(k.other)), k.expect) << k.self->name << " " << k.other;
}

TEST(Registry, CallsOperationsWithTypedArguments) {
    Engine engine;
    std::vector<std::string> journal;
    Probe* p = nullptr;
    engine.registerScene("t", [&](Scene& s) {
        p = &s.create("p").add<Probe>();
        p->journal = &journal;
    });
    engine.loadSceneNow("t");
    const ClassInfo& k = p->classInfo();
    // An int is accepted where the operation takes a float, and is widened: the 2 arrives as
    // 2.000000.
    invoke(*k.findOp("add"), p, {Value(3), Value(2)});
    EXPECT_EQ(journal.back(), "p: add 3 2.000000");
    EXPECT_THROW(invoke(*k.findOp("add"), p, {Value(3)}), CallError);
    // The other way round is refused, since a float given for an int would lose its fraction. Too
    // few and too many arguments throw as well.
    EXPECT_THROW(invoke(*k.findOp("add"), p, {Value(2.5f), Value(1)}), CallError);
    EXPECT_THROW(invoke(*k.findOp("ping"), p, {Value(true)}), CallError);
    const FieldInfo* f = k.findField("ticks");
    EXPECT_TRUE(f->set(p, Value(7)));
    // A value of the wrong type is refused by returning false, not by throwing, and the field
    // keeps the 7 set before.
    EXPECT_FALSE(f->set(p, Value(std::string("x"))));
    EXPECT_EQ(std::get<int>(f->get(p)), 7);
}

TEST(Registry, CallBindingCallsOnlyAParameterlessOperationOfTheNamedClass) {
    Engine engine;
    engine.log().echo = false;
    std::vector<std::string> journal;
    engine.registerScene("t", [&journal](Scene& s) { s.create("p").add<Probe>().journal = &journal; });
    Scene& s = engine.loadSceneNow("t");
    SceneObject& p = *s.findAny("p");
    journal.clear();
    struct Case {
        const char* binding;
        bool called;
    };
    // The class part may name a base of the component's class, as "Component.ping" does. An
    // operation with parameters, a wrong class, a missing dot or an empty half is refused.
    const Case cases[] = {
        {"Probe.ping", true},  {"Component.ping", true}, {"Probe.add", false}, {"Probe.nothing", false},
        {"Other.ping", false}, {"ping", false},          {".ping", false},     {"Probe.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.binding);
        journal.clear();
        EXPECT_EQ(callBinding(p, c.binding), c.called);
        // The journal is checked besides the result, so a binding that reports failure must not
        // have called the operation anyway.
        EXPECT_EQ(journal.size(), c.called ? 1u : 0u);
    }
    // Without a class name the first component offering the operation answers.
    BoundOp any = findOperation(p, "", "add");
    ASSERT_TRUE(any);
    EXPECT_EQ(any.self, p.get<Probe>());
    EXPECT_FALSE(findOperation(p, "", "nothing"));
}

TEST(Registry, ComponentLinkFollowsItsReferenceAndReadsAbsentOnceTheObjectIsGone) {
    Engine engine;
    engine.registerScene("t", [](Scene& s) {
        s.create("a").add<Probe>();
        s.create("b").add<Probe>();
        s.create("plain");
    });
    Scene& s = engine.loadSceneNow("t");
    // One link is used for all the lookups below, so whatever it remembers of an earlier answer
    // must give way when the reference changes.
    ComponentLink<Probe> link;
    ObjectRef ref = s.findAny("a");
    EXPECT_EQ(link.of(ref), s.findAny("a")->get<Probe>());
    ref = s.findAny("b");
    EXPECT_EQ(link.of(ref), s.findAny("b")->get<Probe>());
    // An object without such a component and an empty reference both give null, even though the
    // link has just answered with a Probe.
    EXPECT_EQ(link.of(ObjectRef(s.findAny("plain"))), nullptr);
    EXPECT_EQ(link.of(ObjectRef()), nullptr);
    // Pointed at a again so that the last answer before the destroy is a live Probe. The link must
    // not hand that pointer out afterwards.
    ref = s.findAny("a");
    ASSERT_NE(link.of(ref), nullptr);
    s.destroy(*s.findAny("a"));
    engine.stepFrame();
    EXPECT_EQ(link.of(ref), nullptr);
}

TEST(Registry, AFieldListDeclaresAndRegistersEachMemberByItsKind) {
    Engine engine;
    engine.registerScene("t", [](Scene& s) {
        SceneObject& o = s.create("o");
        Listed& l = o.add<Listed>();
        l.anim = &o.add<Animator>();
        l.target = &s.create("other");
    });
    Scene& s = engine.loadSceneNow("t");
    Listed& l = *s.findAny("o")->get<Listed>();
    const ClassInfo& k = Listed::staticClass();
    std::vector<std::string> names;
    for (const FieldInfo* f : k.allFields()) names.push_back(f->name);
    // The registered order is the order of the list. The comparison is exact, so a member added to
    // the list has to be added here too.
    EXPECT_EQ(names, (std::vector<std::string>{"target", "speed", "anim", "clip"}));
    EXPECT_EQ(l.speed, 2.5f);

    // Value fields read and write; component pointers and resources only read.
    EXPECT_TRUE(k.findField("speed")->set(&l, Value(4.0f)));
    EXPECT_EQ(l.speed, 4.0f);
    EXPECT_EQ(std::get<ObjectRef>(k.findField("target")->get(&l)).get(), s.findAny("other"));
    // A component pointer is read as a reference to the object that holds the component, here the
    // same object that carries the Listed.
    EXPECT_EQ(std::get<ObjectRef>(k.findField("anim")->get(&l)).get(), s.findAny("o"));
    // A field that can only be read has an empty set function, which is what code should test
    // before writing.
    EXPECT_FALSE(k.findField("anim")->set);
    // A resource reads as no value while unset, and as its path once a clip is assigned.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(k.findField("clip")->get(&l)));
    auto clip = std::make_shared<AudioClip>();
    clip->path = "Sounds/whistle";
    l.clip = clip;
    EXPECT_EQ(std::get<std::string>(k.findField("clip")->get(&l)), "Sounds/whistle");
    EXPECT_FALSE(k.findField("clip")->set);
}

// The values set here fall into two groups: settings and scores that resetGlobalVars puts back,
// and team names, numbers, playoff round and celebration that have to live on from one match to
// the next.
TEST(MatchState, ResetRestoresMatchFieldsAndKeepsTheRoster) {
    globalScript::restoreStartValues();
    EXPECT_TRUE(globalScript::onOffense);
    EXPECT_TRUE(globalScript::kickReturn);
    EXPECT_EQ(globalScript::lineOfScrimmage, 65.0f);
    EXPECT_FALSE(globalScript::numbers.has_value());

    globalScript::difficulty = 4;
    globalScript::time = 900;
    globalScript::maxStamina = 100;
    globalScript::soundFX = false;
    globalScript::teamNamePlayer = "Bears";
    globalScript::numPlayer[5] = 88;
    globalScript::playoffRound = 3;
    globalScript::celebrationName = "celebration4";
    globalScript::formation = "formationIRt";
    globalScript::scoreHome = 14;
    globalScript::resetGlobalVars();

    EXPECT_EQ(globalScript::difficulty, 1);
    EXPECT_EQ(globalScript::time, 300.0f);
    EXPECT_EQ(globalScript::maxStamina, 200.0f);
    EXPECT_TRUE(globalScript::soundFX);
    EXPECT_EQ(globalScript::scoreHome, 0);
    EXPECT_FALSE(globalScript::formation.has_value());
    EXPECT_EQ(*globalScript::teamNamePlayer, "Bears");
    EXPECT_EQ(globalScript::numPlayer[5], 88);
    EXPECT_EQ(globalScript::playoffRound, 3);
    EXPECT_EQ(*globalScript::celebrationName, "celebration4");
    // The fields are static and last as long as the process, so the changes would otherwise leak
    // into later tests.
    globalScript::restoreStartValues();
}

TEST(MatchState, RegistryReachesEveryRosterSlotByName) {
    const ClassInfo& k = globalScript::info();
    globalScript::restoreStartValues();
    globalScript g;  // computed fields read through an instance reference
    // Array slots are registered under numbered names: "numPlayer12" is numPlayer[12], and a write
    // to "numPlayer22" shows up in the static array below.
    EXPECT_EQ(std::get<int>(k.findField("numPlayer12")->get(&g)), 97);
    EXPECT_EQ(std::get<int>(k.findField("skinTone16")->get(&g)), 3);
    // numbers holds no value after the start values are restored, so reading one of its entries
    // gives no value and does not throw.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(k.findField("numbers.3")->get(&g)));
    EXPECT_TRUE(k.findField("numPlayer22")->set(&g, Value(21)));
    EXPECT_EQ(globalScript::numPlayer[22], 21);
    EXPECT_NE(k.findOp("resetGlobalVars"), nullptr);
    globalScript::restoreStartValues();
}

// Every writable field of the registry given a value other than its start value.
std::map<std::string, Value> perturbMatchState(globalScript& g) {
    std::map<std::string, Value> before;
    for (const FieldInfo* f : globalScript::info().allFields()) {
        before[f->name] = f->get(&g);
        // Fields without a set function are noted but not changed; they can still show up as
        // changed later if what they are computed from changes.
        if (!f->set) continue;
        // changed starts out holding no value, and a Value holds one kind at a time, so only the
        // branch for that kind fills it.
        Value v = f->get(&g), changed;
        if (auto* b = std::get_if<bool>(&v)) changed = !*b;
        if (auto* i = std::get_if<int>(&v)) changed = *i + 7;
        if (auto* x = std::get_if<float>(&v)) changed = *x + 7.5f;
        // An optional text that is absent also reads as no value, so its registered type decides
        // whether it may be given a string.
        if (std::holds_alternative<std::string>(v) ||
            (std::holds_alternative<std::monostate>(v) && f->type == ValueType::String))
            changed = std::string("changed");
        // Kinds the branches do not handle leave changed empty and are passed over. For the rest
        // the write has to succeed.
        if (!std::holds_alternative<std::monostate>(changed)) EXPECT_TRUE(f->set(&g, changed)) << f->name;
    }
    return before;
}

std::set<std::string> changedFields(globalScript& g, const std::map<std::string, Value>& before) {
    std::set<std::string> out;
    // Walks the same registry as the function above, so each name is present in before; at() would
    // throw if one were not.
    for (const FieldInfo* f : globalScript::info().allFields())
        if (!(f->get(&g) == before.at(f->name))) out.insert(f->name);
    return out;
}

// Restoring has to undo a change to each field altered above, so a new registered field that it
// forgets turns up in this set by name.
TEST(MatchState, RestoreStartValuesGivesBackEveryRegisteredField) {
    globalScript::restoreStartValues();
    globalScript g;
    auto before = perturbMatchState(g);
    globalScript::restoreStartValues();
    EXPECT_TRUE(changedFields(g, before).empty());
}

TEST(MatchState, ResetGlobalVarsKeepsExactlyTheMenusTeamRosterAndPlayoffFields) {
    globalScript::restoreStartValues();
    globalScript g;
    auto before = perturbMatchState(g);
    globalScript::resetGlobalVars();
    // The sets must be equal, so the test fails both when a kept field is reset and when another
    // survives. A new writable field has to be handled by resetGlobalVars or added to this list.
    std::set<std::string> kept = {"teamName",
                                  "teamNamePlayer",
                                  "teamNameComputer",
                                  "playoffs",
                                  "playoffRound",
                                  "playoffConference",
                                  "celebrationName",
                                  "unlockedCelebrations",
                                  "unlockedCelebrations1",
                                  "unlockedCelebrations2",
                                  "rules"};
    for (int i = 1; i <= 22; ++i) {
        kept.insert("numPlayer" + std::to_string(i));
        kept.insert("skinTone" + std::to_string(i));
    }
    EXPECT_EQ(changedFields(g, before), kept);
    globalScript::restoreStartValues();
}

TEST(SceneFinds, TagIndexFollowsRetagsAndDestroys) {
    Engine engine;
    engine.registerScene("t", [](Scene& s) {
        for (const char* n : {"a", "b", "c"}) s.create(n).tag = "Enemy";
    });
    Scene& s = engine.loadSceneNow("t");
    SceneObject* a = s.find("a");
    SceneObject* c = s.find("c");
    // Assigning the tag moves the object to its new row at once; the lookups below need no frame
    // in between.
    a->tag = "Player";
    EXPECT_EQ(s.findWithTag("Player"), a);
    EXPECT_EQ(s.countWithTag("Enemy"), 2);
    a->tag = "Enemy";  // back in, and still first in creation order
    EXPECT_EQ(s.findAllWithTag("Enemy").front(), a);
    c->tag = s.find("b")->tag;  // assigning one tag from another keeps owners apart
    EXPECT_EQ(c->tag, "Enemy");
    s.destroy(*a);
    engine.stepFrame();
    EXPECT_EQ(s.findWithTag("Enemy")->name, "b");
    EXPECT_EQ(s.findWithTag("Player"), nullptr);
    // The three objects all got a tag while building, so the default row is empty until d is made
    // without one.
    EXPECT_EQ(s.countWithTag("Untagged"), 0);
    s.create("d");
    EXPECT_EQ(s.findWithTag("Untagged")->name, "d");
}

// The list per tag has to be right directly after each change, with no frame stepped, and always
// in creation order. Otherwise code that walks it within a frame would meet objects that are off
// or gone.
TEST(SceneFinds, ActiveByTagFollowsRetagsActivationAndDestroys) {
    Engine engine;
    engine.registerScene("t", [](Scene& s) {
        for (const char* n : {"a", "b", "c"}) s.create(n).tag = "Enemy";
    });
    Scene& s = engine.loadSceneNow("t");
    SceneObject* a = s.find("a");
    SceneObject* b = s.find("b");
    SceneObject* c = s.find("c");
    using List = std::vector<SceneObject*>;
    EXPECT_EQ(s.activeWithTag("Enemy"), (List{a, b, c}));
    a->tag = "Player";
    EXPECT_EQ(s.activeWithTag("Enemy"), (List{b, c}));
    EXPECT_EQ(s.activeWithTag("Player"), (List{a}));
    b->setActive(false);
    EXPECT_EQ(s.activeWithTag("Enemy"), (List{c}));
    a->tag = "Enemy";
    EXPECT_EQ(s.activeWithTag("Enemy"), (List{a, c}));
    s.destroy(*c);
    EXPECT_EQ(s.activeWithTag("Enemy"), (List{a}));
    // b kept its tag while it was off, so it comes back into the list by activation alone, in its
    // place after a.
    b->setActive(true);
    engine.stepFrame();
    EXPECT_EQ(s.activeWithTag("Enemy"), (List{a, b}));
    EXPECT_EQ(s.activeWithTag("Untagged"), s.findAllWithTag("Untagged"));
}

// A tag resolved once answers as its name does, through retags, activation
// changes and destroys; "Untagged" resolves to the row that scans the scene.
TEST(SceneFinds, TagIdsAnswerAsTheirNames) {
    Engine engine;
    engine.registerScene("t", [](Scene& s) {
        for (const char* n : {"a", "b", "c"}) s.create(n).tag = "Enemy";
        s.create("plain");
    });
    Scene& s = engine.loadSceneNow("t");
    const TagId enemy = s.tagId("Enemy"), player = s.tagId("Player"), untagged = s.tagId("Untagged");
    // A TagId made with no arguments equals the one for "Untagged", so an unset id means untagged
    // objects and not an invalid row.
    EXPECT_EQ(untagged, TagId{});
    EXPECT_EQ(s.tagId("Enemy"), enemy) << "one row per name";
    EXPECT_NE(enemy, player);
    // Run after each kind of change: asks the same question by id and by name and requires the
    // same answer, for the first object and for the whole list.
    auto same = [&](const char* when) {
        for (auto [id, name] : {std::pair{enemy, "Enemy"}, {player, "Player"}, {untagged, "Untagged"}}) {
            EXPECT_EQ(s.findWithTag(id), s.findWithTag(std::string(name))) << when << " " << name;
            EXPECT_EQ(s.activeWithTag(id), s.findAllWithTag(name)) << when << " " << name;
        }
    };
    same("built");
    // A list handed out stays put while new names add rows.
    const std::vector<SceneObject*>& held = s.activeWithTag(enemy);
    for (int i = 0; i < 100; ++i) s.tagId("new" + std::to_string(i));
    EXPECT_EQ(held.size(), 3u);
    SceneObject* a = s.find("a");
    a->tag = "Player";
    EXPECT_EQ(a->tag.id(), player);
    same("retagged");
    s.find("b")->setActive(false);
    same("deactivated");
    a->tag = "Untagged";
    EXPECT_EQ(a->tag.id(), untagged);
    same("untagged");
    s.destroy(*s.find("c"));
    engine.stepFrame();
    same("destroyed");
    // By now a is untagged, b is switched off and c destroyed, so no active enemy is left.
    EXPECT_EQ(s.findWithTag(enemy), nullptr);
    EXPECT_EQ(s.findWithTag(untagged), a) << "first untagged object in creation order";
}

// Parameters resolved once: resolving adds nothing, the first set adds the
// entry as a set by name would, and both ways reach the same entry.
TEST(Animator, ParameterHandlesReachTheNamedEntry) {
    Animator anim;
    anim.setBool("early", true);
    // "early" has been set already and "late" has not, so the two handles cover a parameter that
    // exists and one that does not yet.
    const Animator::Param early = anim.boolParam("early"), late = anim.boolParam("late");
    EXPECT_EQ(anim.boolParam("late").row, late.row) << "one row per name";
    EXPECT_EQ(anim.bools().count("late"), 0u) << "resolving adds no parameter";
    anim.setBool(early, false);
    EXPECT_FALSE(anim.getBool("early"));
    anim.setBool(late, true);
    EXPECT_TRUE(anim.getBool("late"));
    anim.setBool("late", false);
    EXPECT_FALSE(anim.getBool("late"));
    // The handles and the names led to the same two entries; a handle with storage of its own
    // would have shown up as a third.
    EXPECT_EQ(anim.bools().size(), 2u);
    // A trigger consumed under a handle is made afresh by the next set.
    const Animator::Param kick = anim.boolParam("trigger:kick");
    anim.setTrigger("kick");
    anim.setBool(kick, true);
    // Removes the entry while the handle lives on. The next set through the handle must make a new
    // entry and not write to the removed one.
    anim.resetTrigger("kick");
    EXPECT_FALSE(anim.triggered("kick"));
    anim.setBool(kick, true);
    EXPECT_TRUE(anim.triggered("kick"));
}

// Guards against remembering a parameter by the address of its name, which would be wrong when a
// buffer is refilled.
TEST(Animator, ParametersByConstantNameFollowTheTextNotTheAddress) {
    Animator anim;
    char name[] = "alpha";
    anim.setBool(name, true);
    std::strcpy(name, "gamma");  // the same address now names another parameter
    // Were the address taken for the name, this would clear "alpha" and the check below would
    // fail.
    anim.setBool(name, false);
    anim.setBool(name, true);
    EXPECT_TRUE(anim.getBool("alpha"));
    EXPECT_TRUE(anim.getBool("gamma"));
    // The literal has another address than the buffer but the same text, and must reach the same
    // parameter.
    anim.setBool("alpha", false);
    EXPECT_FALSE(anim.getBool("alpha"));
    // A parameter erased and set again by the same text is made afresh.
    const char* trigger = "trigger:kick";
    anim.setTrigger("kick");
    anim.setBool(trigger, true);
    anim.resetTrigger("kick");
    EXPECT_FALSE(anim.triggered("kick"));
    anim.setBool(trigger, true);
    EXPECT_TRUE(anim.triggered("kick"));
}

namespace {
// Root of a small family: one derived class is registered with this as its base, the other only
// inherits from it in C++.
class Base : public Component {
    GRIDIRON_COMPONENT(Base)
};
void Base::describe(ClassBuilder<Base>&) {}
GRIDIRON_DEFINE_COMPONENT(Base, Component)
class Registered : public Base {
    GRIDIRON_COMPONENT(Registered)
};
void Registered::describe(ClassBuilder<Registered>&) {}
GRIDIRON_DEFINE_COMPONENT(Registered, Base)
// Derives without registering: lookups must not mistake a Base for it.
class Unregistered : public Base {};
}  // namespace

TEST(Components, LookupByTypeHonoursDerivation) {
    Engine engine;
    engine.registerScene("t", [](Scene& s) {
        s.create("base").add<Base>();
        s.create("derived").add<Registered>();
        s.create("plain").add<Unregistered>();
    });
    Scene& s = engine.loadSceneNow("t");
    EXPECT_NE(s.find("derived")->get<Base>(), nullptr);
    EXPECT_NE(s.find("derived")->get<Registered>(), nullptr);
    EXPECT_EQ(s.find("base")->get<Registered>(), nullptr);
    // The unregistered class has no class record of its own, so a lookup that went by the record
    // alone could return this plain Base under the wrong type.
    EXPECT_EQ(s.find("base")->get<Unregistered>(), nullptr);
    EXPECT_NE(s.find("plain")->get<Unregistered>(), nullptr);
    // Lookup by the base type must still find it, since it really is a Base.
    EXPECT_NE(s.find("plain")->get<Base>(), nullptr);
    EXPECT_EQ(s.find("plain")->get<Body>(), nullptr);
}

TEST(Timing, PhysicsPhaseRestartsWithEachScene) {
    Engine engine;
    std::vector<int> stepsAt;
    Probe* probe = nullptr;
    engine.registerScene("t", [&](Scene& s) { probe = &s.create("p").add<Probe>(); });
    // Seven frames leave the physics clock part way through its cycle of six frames. If a load did
    // not start the clock again, the steps after it would fall on other frames than in the run
    // with no warm-up.
    for (int warmup : {0, 7}) {
        engine.loadSceneNow("t");
        for (int i = 0; i < warmup; ++i) engine.stepFrame();
        // The builder runs again on each load and points probe at the new scene's component, so
        // the counts below start from zero.
        engine.loadSceneNow("t");
        std::vector<int> steps;
        // Twelve frames are two cycles of the 60 to 50 ratio; noting the running total after each
        // shows on which frames the steps fall, not merely how many there were.
        for (int i = 0; i < 12; ++i) {
            engine.stepFrame();
            steps.push_back(probe->steps);
        }
        // The first round records the pattern and the second is held against it.
        if (stepsAt.empty())
            stepsAt = steps;
        else
            EXPECT_EQ(steps, stepsAt) << "after " << warmup << " frames of another scene";
    }
}

// The main camera is the first in creation order that is enabled, on an active object and marked
// isMain. A remembered answer would have to notice a change to any of these.
TEST(Cameras, MainCameraFollowsSwitchesAndDemotions) {
    Engine engine;
    engine.registerScene("t", [](Scene& s) {
        s.create("early");
        s.create("field").add<Camera>();
        SceneObject& td = s.create("cameraTD");
        td.add<Camera>();
        td.setActive(false);
    });
    Scene& s = engine.loadSceneNow("t");
    Camera* field = s.find("field")->get<Camera>();
    Camera* td = s.findAny("cameraTD")->get<Camera>();
    EXPECT_EQ(mainCamera(s), field);
    field->isMain = false;  // demoted without any structure change
    EXPECT_EQ(mainCamera(s), nullptr);
    // The second camera needs no marking, since isMain is true unless cleared; being on an
    // inactive object was all that held it back.
    s.findAny("cameraTD")->setActive(true);
    EXPECT_EQ(mainCamera(s), td);
    field->isMain = true;
    // Disabling the component has the same effect as switching its object off: the choice goes
    // back to the first camera.
    td->setEnabled(false);
    EXPECT_EQ(mainCamera(s), field);
    // A camera given later to an earlier object wins; one destroyed is gone.
    field->isMain = false;
    EXPECT_EQ(mainCamera(s), nullptr);
    SceneObject& late = s.create("late");
    late.setActive(false);  // a structure change: the next answer is looked for again
    EXPECT_EQ(mainCamera(s), nullptr);
    late.setActive(true);
    // This camera is attached last so far, but its object was the first one made, and the order of
    // the objects decides.
    Camera* first = &s.find("early")->add<Camera>();
    EXPECT_EQ(mainCamera(s), first);
    Camera* lateCam = &late.add<Camera>();
    EXPECT_EQ(mainCamera(s), first) << "creation order decides";
    // The destroyed camera must drop out of the answer at once, before the frame that follows, and
    // the answer must stay the same after it.
    s.destroy(first->object());
    EXPECT_EQ(mainCamera(s), lateCam);
    engine.stepFrame();
    EXPECT_EQ(mainCamera(s), lateCam);
}
