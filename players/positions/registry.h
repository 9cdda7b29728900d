// The factory the scene builder uses to give each of the 44 player objects
// its position component, and the class names in unit order.
#pragma once

#include <array>
#include <string>

#include "players/Player.h"
#include "players/positions/assignments.h"
#include "players/roster.h"

namespace platform {
class SceneObject;
}

namespace players {

// The roster's class names (players/roster.h), in its order.
extern const std::array<const char*, 44> kPositionClasses;

bool isPositionClass(const std::string& className);

// Adds the component of the named position class ("playerQB", "computerDB2")
// to the object and returns it. An unknown name is a scene-builder mistake and
// throws std::invalid_argument.
Player& addPositionComponent(platform::SceneObject& object, const std::string& className);

// The assignment table of the named position class (what its setPlay reads),
// for anything that must show or check an assignment without a player, such
// as a playbook diagram; null for an unknown name. Resolve a row's points
// with Coord::resolve against a spot and a line of scrimmage.
const AssignmentTable* assignmentsOf(const std::string& className);

}  // namespace players
