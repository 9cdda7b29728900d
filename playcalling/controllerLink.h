// The match controller's entry points that play calls use, as one small
// interface: playCalls never moves a player itself, it hands the plan's spots
// and names to these, typed as the tables hold them. The match controller
// implements it; the default link finds it on the object the `game` field
// names, and tests can put a recorder in its place.
#pragma once

#include "playcalling/callPlans.h"

namespace playcalling {

class ControllerLink {
public:
    virtual ~ControllerLink() = default;
    // Absolute field spots, in the unit's position order.
    virtual void placeUserOffense(const Spots& spots) = 0;
    virtual void placeUserDefense(const Spots& spots) = 0;
    virtual void placeUserCoverage(const BackSpots& spots) = 0;
    virtual void assignUserPlay(const Names& plays) = 0;
    virtual void assignUserScheme(const Names& plays) = 0;
    // Offsets of the X, Y and Z circles from WR1, WR2 and WR3.
    virtual void placePassCircles(const CircleOffsets& offsets) = 0;
    virtual void placeComputerOffense(const Spots& spots) = 0;
    virtual void placeComputerDefense(const Spots& spots) = 0;
    virtual void placeComputerCoverage(const BackSpots& spots) = 0;
    virtual void assignComputerPlay(const Names& plays) = 0;
    virtual void assignComputerScheme(const Names& plays) = 0;
    virtual void focusLB2() = 0;
    virtual void turnOnSprintButton() = 0;
    virtual void playSoundCrowd() = 0;
    // Pro rules: the user's punt from the line of scrimmage (the plan names no spots).
    virtual void startUserPunt() {}
};

}  // namespace playcalling
