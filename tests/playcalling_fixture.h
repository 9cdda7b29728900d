// A small match-scene stand-in for play-calling tests: the playbook object with
// its windows, the snap button, the slider and a playCalls whose controller
// link records every call in order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "playcalling/controllerLink.h"
#include "playcalling/playBook.h"
#include "playcalling/playCalls.h"
#include "state/globalScript.h"

namespace pctest {

// One logged controller call: the operation name, then its spots flattened to numbers or its
// assignment names, whichever the call carried. A test runs an operation by name on playCalls,
// playCalls calls its link, the Recorder turns that call into one of these and appends it to the
// scene's log, and the test reads the log back through named() or order().
struct Call {
    std::string op;
    std::vector<float> numbers;
    std::vector<std::string> names;
};

// Each typed call is logged under the controller operation it stands for,
// its spots as x, z pairs, as a button would pass them.
class Recorder : public playcalling::ControllerLink {
public:
    // The log is held by reference, so whoever owns the vector must keep it alive as long as this
    // link can still be called.
    explicit Recorder(std::vector<Call>& log) : log_(log) {}
    // The array size is a template parameter so that full units, back spots and pass circles share
    // one body. Spot i ends up at numbers[2 * i] and numbers[2 * i + 1]: the spots {20, 39} and
    // {18, 43} are logged as 20, 39, 18, 43.
    template <std::size_t N>
    void spots(const char* op, const std::array<playcalling::Spot, N>& a) {
        Call c{op, {}, {}};
        for (const playcalling::Spot& s : a) {
            c.numbers.push_back(s.x);
            c.numbers.push_back(s.z);
        }
        log_.push_back(std::move(c));
    }
    // The names are copied into strings the log owns, so an entry stays readable after the
    // caller's array is gone.
    void names(const char* op, const playcalling::Names& a) {
        log_.push_back({op, {}, std::vector<std::string>(a.begin(), a.end())});
    }
    void placeUserOffense(const playcalling::Spots& s) override { spots("setPlayerFormationOffense", s); }
    void placeUserDefense(const playcalling::Spots& s) override { spots("setPlayerFormationDefense", s); }
    void placeUserCoverage(const playcalling::BackSpots& s) override { spots("setPlayerDefenseCov", s); }
    void assignUserPlay(const playcalling::Names& n) override { names("setPlayerPlay", n); }
    void assignUserScheme(const playcalling::Names& n) override { names("setPlayerScheme", n); }
    void placePassCircles(const playcalling::CircleOffsets& c) override { spots("setPassPlayOffense", c); }
    void placeComputerOffense(const playcalling::Spots& s) override {
        spots("setComputerFormationOffense", s);
    }
    void placeComputerDefense(const playcalling::Spots& s) override {
        spots("setComputerFormationDefense", s);
    }
    void placeComputerCoverage(const playcalling::BackSpots& s) override {
        spots("setComputerDefenseCov", s);
    }
    void assignComputerPlay(const playcalling::Names& n) override { names("setComputerPlay", n); }
    void assignComputerScheme(const playcalling::Names& n) override { names("setComputerScheme", n); }
    // Calls without arguments still leave an entry with empty lists, so their place in the order
    // can be checked.
    void focusLB2() override { log_.push_back({"focusLB2", {}, {}}); }
    void turnOnSprintButton() override { log_.push_back({"turnOnSprintButton", {}, {}}); }
    void playSoundCrowd() override { log_.push_back({"playSoundCrowd", {}, {}}); }

private:
    std::vector<Call>& log_;
};

// Built in the constructor, so each case of a table can stand on a fresh one;
// the match state is restored at both ends.
class PlayCallScene {
public:
    // Start values are restored before the scene is built, so nothing left by an earlier test
    // reaches the new objects. The builder given to registerScene fills pb, calls, snap and
    // slider.
    PlayCallScene() {
        globalScript::restoreStartValues();
        engine.registerScene("calls", [this](platform::Scene& s) {
            platform::SceneObject& book = s.create("playBook");
            pb = &book.add<playBook>();
            for (const char* w : {"windowOffense", "windowOffensePlays", "windowSpecialTeams"}) {
                platform::SceneObject& o = s.create(w, &book);
                if (std::string(w) == "windowOffense") pb->windowOffense = o.ref();
                if (std::string(w) == "windowOffensePlays") pb->windowOffensePlays = o.ref();
                if (std::string(w) == "windowSpecialTeams") pb->windowSpecialTeams = o.ref();
            }
            pb->windowIRtPlays = s.create("windowIRtPlays", &book).ref();
            pb->windowDefensePlays = s.create("windowDefensePlays", &book).ref();
            // Every other window the playbook opens or closes, empty.
            for (const platform::FieldInfo* f : playBook::staticClass().allFields())
                if (f->type == platform::ValueType::Object && f->set &&
                    !std::holds_alternative<platform::ObjectRef>(f->get(pb)))
                    f->set(pb, platform::Value(s.create(f->name, &book).ref()));
            // The snap button and the slider start inactive, so an operation that shows one makes
            // a change a test can see.
            snap = &s.create("buttonSnap");
            snap->setActive(false);
            slider = &s.create("extraPointSlider");
            slider->setActive(false);
            platform::SceneObject& o = s.create("playCalls");
            calls = &o.add<playCalls>();
            calls->playBook = book.ref();
            calls->buttonSnap = snap->ref();
            calls->extraPointSlider = slider->ref();
            calls->setLink(std::make_unique<Recorder>(log));
        });
        // The member pointers are null until this load has run the builder.
        engine.loadSceneNow("calls");
    }
    ~PlayCallScene() { globalScript::restoreStartValues(); }
    // A copy would share trouble with its source: the registered builder captures this, and the
    // Recorder refers to this object's log.
    PlayCallScene(const PlayCallScene&) = delete;
    PlayCallScene& operator=(const PlayCallScene&) = delete;

    // Calls an operation by its registered name, as a button would.
    void call(const std::string& op) {
        // A failed ASSERT leaves this helper but not the test that called it.
        const platform::OpInfo* info = playCalls::staticClass().findOp(op);
        ASSERT_NE(info, nullptr) << op;
        platform::invoke(*info, calls, {});
    }
    // The pointers lead into log itself, so they must be used before another recorded call makes
    // the vector grow.
    std::vector<const Call*> named(const std::string& op) const {
        std::vector<const Call*> out;
        for (const Call& c : log)
            if (c.op == op) out.push_back(&c);
        return out;
    }
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (const Call& c : log) out.push_back(c.op);
        return out;
    }

    platform::Engine engine;
    std::vector<Call> log;
    playBook* pb = nullptr;
    playCalls* calls = nullptr;
    platform::SceneObject* snap = nullptr;
    platform::SceneObject* slider = nullptr;
};

// GoogleTest constructs a new fixture for each test, so each one starts with its own scene and an
// empty log.
class PlayCallFixture : public ::testing::Test, public PlayCallScene {};

}  // namespace pctest
