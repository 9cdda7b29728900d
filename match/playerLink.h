// How the match controller reaches a player: the Player operations and fields
// it uses (huddle, setFormation, setPlay, setSpeed, suitUp, releaseConstraints,
// caughtPass, spinMove, hasBall, isControllable, the waypoint list) and the
// character-controller parts on the player's object. Every function takes a
// possibly absent object and does nothing for one.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "platform/scene_object.h"

namespace playerLink {

void huddle(platform::SceneObject* p, float z);
void setFormation(platform::SceneObject* p, float x, float z, const std::string& stance);
void setPlay(platform::SceneObject* p, const std::string& play);
void setSpeed(platform::SceneObject* p);
void suitUp(platform::SceneObject* p);
void releaseConstraints(platform::SceneObject* p);
void caughtPass(platform::SceneObject* p);
void spinMove(platform::SceneObject* p);

bool hasBall(platform::SceneObject* p);
void setHasBall(platform::SceneObject* p, bool on);
void setControllable(platform::SceneObject* p, bool on);
// Appends a waypoint to the player's list of the current play.
void addWaypoint(platform::SceneObject* p, const glm::vec3& point);
// Empties the list: the next waypoint added is the one he heads for.
void clearWaypoints(platform::SceneObject* p);

// Character controller and its input part on or off together.
void setSteered(platform::SceneObject* p, bool on);
void setFootsteps(platform::SceneObject* p, bool on);
void giveStamina(platform::SceneObject* p, float maxStamina);

// Animation parameters on the player's own animator.
void setAnimBool(platform::SceneObject* p, std::string_view name, bool value);

}  // namespace playerLink
