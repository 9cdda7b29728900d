#include "playcalling/gameScriptLink.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace playcalling {

SpotArgs spotArgs(const Spots& spots) {
    SpotArgs a{};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        a[2 * i] = spots[i].x;
        a[2 * i + 1] = spots[i].z;
    }
    return a;
}

CovArgs covArgs(const BackSpots& spots) {
    CovArgs a{};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        a[2 * i] = spots[i].x;
        a[2 * i + 1] = spots[i].z;
    }
    return a;
}

CircleArgs circleArgs(const CircleOffsets& offsets) {
    CircleArgs a{};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        a[2 * i] = offsets[i].x;
        a[2 * i + 1] = offsets[i].z;
    }
    return a;
}

NameArgs nameArgs(const Names& names) {
    NameArgs a;
    for (std::size_t i = 0; i < names.size(); ++i) a[i] = std::string(names[i]);
    return a;
}

namespace {

// Calls the controller's operations by their registered names, so play calls
// and scripted sessions reach exactly the same entry points.
class GameScriptLink : public ControllerLink {
public:
    explicit GameScriptLink(std::function<platform::SceneObject*()> target) : target_(std::move(target)) {}

    void setPlayerFormationOffense(const SpotArgs& s) override { call("setPlayerFormationOffense", values(s)); }
    void setPlayerFormationDefense(const SpotArgs& s) override { call("setPlayerFormationDefense", values(s)); }
    void setPlayerDefenseCov(const CovArgs& s) override { call("setPlayerDefenseCov", values(s)); }
    void setPlayerPlay(const NameArgs& n) override { call("setPlayerPlay", values(n)); }
    void setPlayerScheme(const NameArgs& n) override { call("setPlayerScheme", values(n)); }
    void setPassPlayOffense(const CircleArgs& c) override { call("setPassPlayOffense", values(c)); }
    void setComputerFormationOffense(const SpotArgs& s) override { call("setComputerFormationOffense", values(s)); }
    void setComputerFormationDefense(const SpotArgs& s) override { call("setComputerFormationDefense", values(s)); }
    void setComputerDefenseCov(const CovArgs& s) override { call("setComputerDefenseCov", values(s)); }
    void setComputerPlay(const NameArgs& n) override { call("setComputerPlay", values(n)); }
    void setComputerScheme(const NameArgs& n) override { call("setComputerScheme", values(n)); }
    void focusLB2() override { call("focusLB2", {}); }
    void turnOnSprintButton() override { call("turnOnSprintButton", {}); }
    void playSoundCrowd() override { call("playSoundCrowd", {}); }

private:
    template <class A>
    static std::vector<platform::Value> values(const A& args) {
        return std::vector<platform::Value>(args.begin(), args.end());
    }

    void call(const char* op, const std::vector<platform::Value>& args) {
        platform::SceneObject* o = target_();
        platform::Component* g = o ? o->getByClass("gameScript") : nullptr;
        const platform::OpInfo* info = g ? g->classInfo().findOp(op) : nullptr;
        if (!info) {
            // A scene without the controller (or one that lacks this entry) is
            // a scene fault: say so once and let the call go on.
            if (o && !warned_) {
                o->scene().engine().log().write(std::string("playCalls: no gameScript.") + op);
                warned_ = true;
            }
            return;
        }
        platform::invoke(*info, g, args);
    }

    std::function<platform::SceneObject*()> target_;
    bool warned_ = false;
};

}  // namespace

std::unique_ptr<ControllerLink> makeGameScriptLink(std::function<platform::SceneObject*()> target) {
    return std::make_unique<GameScriptLink>(std::move(target));
}

}  // namespace playcalling
