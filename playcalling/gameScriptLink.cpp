/*
 * Carries the playbook's choices over to the gameScript component. The free functions flatten
 * spots into x, z number lists and names into owned strings. The link class then finds the
 * component afresh for each call and unpacks such a list into the separate parameters its methods
 * take. When no component is found the call does nothing, so callers get no sign of the failure
 * beyond one log line.
 */
#include "playcalling/gameScriptLink.h"

#include <tuple>

#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace playcalling {

// Writes each spot as two neighbouring numbers, x then z, in spot order: spots[3] lands in a[6]
// and a[7]. The order matters because the numbers later become positional parameters.
SpotArgs spotArgs(const Spots& spots) {
    SpotArgs a{};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        a[2 * i] = spots[i].x;
        a[2 * i + 1] = spots[i].z;
    }
    return a;
}

// Same x, z layout as spotArgs, for the backs alone.
CovArgs covArgs(const BackSpots& spots) {
    CovArgs a{};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        a[2 * i] = spots[i].x;
        a[2 * i + 1] = spots[i].z;
    }
    return a;
}

// These are offsets, not spots, but they are packed in the same x, z order.
CircleArgs circleArgs(const CircleOffsets& offsets) {
    CircleArgs a{};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        a[2 * i] = offsets[i].x;
        a[2 * i + 1] = offsets[i].z;
    }
    return a;
}

// Copies each name into its own string, so the result doesn't depend on the storage behind the
// names passed in.
NameArgs nameArgs(const Names& names) {
    NameArgs a;
    for (std::size_t i = 0; i < names.size(); ++i) a[i] = std::string(names[i]);
    return a;
}

namespace {

// Forwards to the gameScript on the target object; a scene without one is a
// scene fault, reported once, and the call goes on without it.
class GameScriptLink : public ControllerLink {
public:
    // The function is called on each forwarded call, so whatever it captures must outlive the
    // link.
    explicit GameScriptLink(std::function<platform::SceneObject*()> target) : target_(std::move(target)) {}

    void setPlayerFormationOffense(const SpotArgs& s) override {
        spread(&gameScript::setPlayerFormationOffense, s);
    }
    void setPlayerFormationDefense(const SpotArgs& s) override {
        spread(&gameScript::setPlayerFormationDefense, s);
    }
    void setPlayerDefenseCov(const CovArgs& s) override { spread(&gameScript::setPlayerDefenseCov, s); }
    void setPlayerPlay(const NameArgs& n) override { spread(&gameScript::setPlayerPlay, n); }
    void setPlayerScheme(const NameArgs& n) override { spread(&gameScript::setPlayerScheme, n); }
    void setPassPlayOffense(const CircleArgs& c) override { spread(&gameScript::setPassPlayOffense, c); }
    void setComputerFormationOffense(const SpotArgs& s) override {
        spread(&gameScript::setComputerFormationOffense, s);
    }
    void setComputerFormationDefense(const SpotArgs& s) override {
        spread(&gameScript::setComputerFormationDefense, s);
    }
    void setComputerDefenseCov(const CovArgs& s) override { spread(&gameScript::setComputerDefenseCov, s); }
    void setComputerPlay(const NameArgs& n) override { spread(&gameScript::setComputerPlay, n); }
    void setComputerScheme(const NameArgs& n) override { spread(&gameScript::setComputerScheme, n); }
    void focusLB2() override {
        if (gameScript* g = controller()) g->focusLB2();
    }
    void turnOnSprintButton() override {
        if (gameScript* g = controller()) g->turnOnSprintButton();
    }
    void playSoundCrowd() override {
        if (gameScript* g = controller()) g->playSoundCrowd();
    }

private:
    // Finds the component anew and keeps no pointer to it, so a replaced target object is picked
    // up at the next call. May return null, which callers here check.
    gameScript* controller() {
        platform::SceneObject* o = target_();
        gameScript* g = o ? o->get<gameScript>() : nullptr;
        // With no object at all there is no scene to log through, so nothing is written and
        // warned_ stays false. A later object without the component can then still be reported.
        if (!g && !warned_ && o) {
            o->scene().engine().log().write("playCalls: no gameScript on " + o->name);
            warned_ = true;
        }
        return g;
    }

    // Passes the array's elements as separate arguments to the member function, so {a, b, c}
    // becomes fn(a, b, c). The array length must equal the method's parameter count or the code
    // won't compile, and overloading one of these gameScript methods would stop Fn from being
    // deduced.
    template <class Fn, class A>
    void spread(Fn fn, const A& args) {
        if (gameScript* g = controller()) std::apply([&](const auto&... v) { (g->*fn)(v...); }, args);
    }

    std::function<platform::SceneObject*()> target_;
    // Never reset, so one link logs at most once, even if the target later changes to another
    // object without the component.
    bool warned_ = false;
};

}  // namespace

// The caller owns the link, and the target function moves into it.
std::unique_ptr<ControllerLink> makeGameScriptLink(std::function<platform::SceneObject*()> target) {
    return std::make_unique<GameScriptLink>(std::move(target));
}

}  // namespace playcalling
