// playCalls: every call of the playbook. Each formation, play, front,
// coverage and special-teams call is an operation of its own name, bound to a
// playbook button; each is a thin entry that finds its row in the tables and
// runs one routine (callPlans.h), then hands the result to the match
// controller. The computer's calls are uniform draws through the engine's
// random range. At start and every frame the component does nothing.
#pragma once

#include <memory>

#include "platform/component.h"
#include "platform/value.h"
#include "playcalling/callPlans.h"
#include "playcalling/computerCalling.h"
#include "playcalling/controllerLink.h"

class playBook;

// Scene references and the spot of the last call, in registry order.
#define PLAY_CALLS_FIELDS(X)                                                                  \
    X(platform::ObjectRef, buttonSnap, {})                                                    \
    X(platform::ObjectRef, circleTargetX, {}) /* the circles are driven through gameScript */ \
    X(platform::ObjectRef, circleTargetY, {})                                                 \
    X(platform::ObjectRef, circleTargetZ, {})                                                 \
    X(platform::ObjectRef, extraPointSlider, {})                                              \
    X(platform::ObjectRef, game, {}) /* carries gameScript */                                 \
    X(float, los, 0.0f)              /* the line of scrimmage of the last call */             \
    X(int, computerRow, 0)           /* the computer's row last drawn, from 1 */              \
    X(platform::ObjectRef, playBook, {})

class playCalls : public platform::Component {
    GRIDIRON_COMPONENT(playCalls)
public:
    // Scene references, set by the scene builder; a call that needs one the
    // scene left unset asserts.
    PLAY_CALLS_FIELDS(GRIDIRON_DECLARE_FIELD)

    playCalls();
    ~playCalls() override;

    // The computer's answer to the user's call: a uniform draw of 1..15
    // (offense) or 1..4 (defense), then setPlay. Under Pro rules the draw is
    // weighted by the situation (playcalling/computerCalling.h).
    void randomOffense();
    void randomDefense();

    // Carries a plan out in its fixed order (see CallPlan).
    void apply(const playcalling::CallPlan& plan);

    // Tests and tools put their own link in place of the match controller;
    // null restores the default.
    void setLink(std::unique_ptr<playcalling::ControllerLink> link);
    float currentLos() const { return los; }

private:
    // The common last step of every call: snap button, playbook closed, clock
    // running, LB2 to the user when he defends.
    void setPlay();

    template <std::size_t I>
    void formationOp();
    template <std::size_t I>
    void playOp();
    template <std::size_t I>
    void frontOp();
    template <std::size_t I>
    void coverageOp();
    template <std::size_t I>
    void specialTeamsOp();

    playcalling::ControllerLink& link();
    ::playBook* book();
    platform::SceneObject* resolve(platform::ObjectRef& field, const char* objectName);

    std::unique_ptr<playcalling::ControllerLink> link_;
    playcalling::CallHistory history_;    // this match's calls of the user's (Pro rules)
    bool computerCalledOffense_ = false;  // since the user's last offensive call
};
