// The match controller's entry points that play calls use, as one small
// interface: playCalls never moves a player itself, it hands spots and names
// to these. The default link forwards to the gameScript on the object the
// `game` field names; tests can put a recorder in its place.
#pragma once

#include <array>
#include <string>

#include "playcalling/callPlans.h"

namespace playcalling {

using SpotArgs = std::array<float, 22>;
using NameArgs = std::array<std::string, 11>;
using CovArgs = std::array<float, 8>;
using CircleArgs = std::array<float, 6>;

class ControllerLink {
public:
    virtual ~ControllerLink() = default;
    virtual void setPlayerFormationOffense(const SpotArgs& s) = 0;
    virtual void setPlayerFormationDefense(const SpotArgs& s) = 0;
    virtual void setPlayerDefenseCov(const CovArgs& s) = 0;
    virtual void setPlayerPlay(const NameArgs& n) = 0;
    virtual void setPlayerScheme(const NameArgs& n) = 0;
    virtual void setPassPlayOffense(const CircleArgs& c) = 0;
    virtual void setComputerFormationOffense(const SpotArgs& s) = 0;
    virtual void setComputerFormationDefense(const SpotArgs& s) = 0;
    virtual void setComputerDefenseCov(const CovArgs& s) = 0;
    virtual void setComputerPlay(const NameArgs& n) = 0;
    virtual void setComputerScheme(const NameArgs& n) = 0;
    virtual void focusLB2() = 0;
    virtual void turnOnSprintButton() = 0;
    virtual void playSoundCrowd() = 0;
};

// Argument lists in the controller's order.
SpotArgs spotArgs(const Spots& spots);
CovArgs covArgs(const BackSpots& spots);
CircleArgs circleArgs(const CircleOffsets& offsets);
NameArgs nameArgs(const Names& names);

}  // namespace playcalling
