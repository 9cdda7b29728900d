/*
 * Passes placements, assignments and cues on to the ControllerLink found on a target scene object.
 * Each override hands its member pointer and argument to forward, which asks controller() for the
 * receiver and drops the call when there is none. The target is asked for afresh on each call, so
 * the object may be missing at first or change later.
 */
#include "playcalling/gameScriptLink.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace playcalling {

namespace {

// Forwards to the controller on the target object; a scene without one is a
// scene fault, reported once, and the call goes on without it.
class GameScriptLink : public ControllerLink {
public:
    explicit GameScriptLink(std::function<platform::SceneObject*()> target) : target_(std::move(target)) {}

    void placeUserOffense(const Spots& s) override { forward(&ControllerLink::placeUserOffense, s); }
    void placeUserDefense(const Spots& s) override { forward(&ControllerLink::placeUserDefense, s); }
    void placeUserCoverage(const BackSpots& s) override { forward(&ControllerLink::placeUserCoverage, s); }
    void assignUserPlay(const Names& n) override { forward(&ControllerLink::assignUserPlay, n); }
    void assignUserScheme(const Names& n) override { forward(&ControllerLink::assignUserScheme, n); }
    void placePassCircles(const CircleOffsets& c) override { forward(&ControllerLink::placePassCircles, c); }
    void placeComputerOffense(const Spots& s) override { forward(&ControllerLink::placeComputerOffense, s); }
    void placeComputerDefense(const Spots& s) override { forward(&ControllerLink::placeComputerDefense, s); }
    void placeComputerCoverage(const BackSpots& s) override {
        forward(&ControllerLink::placeComputerCoverage, s);
    }
    void assignComputerPlay(const Names& n) override { forward(&ControllerLink::assignComputerPlay, n); }
    void assignComputerScheme(const Names& n) override { forward(&ControllerLink::assignComputerScheme, n); }
    void focusLB2() override { forward(&ControllerLink::focusLB2); }
    void turnOnSprintButton() override { forward(&ControllerLink::turnOnSprintButton); }
    void playSoundCrowd() override { forward(&ControllerLink::playSoundCrowd); }
    void startUserPunt() override { forward(&ControllerLink::startUserPunt); }

private:
    ControllerLink* controller() {
        platform::SceneObject* o = target_();
        ControllerLink* c = o ? link_.of(o->ref()) : nullptr;
        // With no target object nothing is logged and warned_ stays false, which keeps the one
        // warning for the first object found without a controller.
        if (!c && !warned_ && o) {
            o->scene().engine().log().write("playCalls: no gameScript on " + o->name);
            warned_ = true;
        }
        return c;
    }

    template <class Fn, class... A>
    void forward(Fn fn, const A&... args) {
        // Calling through a base-class member pointer still dispatches virtually, so the
        // receiver's own override runs.
        if (ControllerLink* c = controller()) (c->*fn)(args...);
    }

    // Must hold a callable, since invoking an empty std::function throws; it may return null.
    std::function<platform::SceneObject*()> target_;
    platform::ComponentLink<ControllerLink> link_;
    bool warned_ = false;
};

}  // namespace

// The caller owns the link. The target function is kept and run on later calls, so whatever it
// captures by reference must outlive the link.
std::unique_ptr<ControllerLink> makeGameScriptLink(std::function<platform::SceneObject*()> target) {
    return std::make_unique<GameScriptLink>(std::move(target));
}

}  // namespace playcalling
