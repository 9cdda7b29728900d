// The 19 touchdown celebrations: animation states of the player model, each
// a short looping movement given as keyframes of the figure's pose.
// Presentation only.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gl/player_pose.h"

namespace platform::gl {

// The names of the celebration states, in the team editor's order.
std::vector<std::string_view> celebrationNames();

// The pose `time` seconds into the celebration state `state`; false (pose
// untouched) when the state is no celebration.
bool celebrationPose(std::string_view state, float time, PlayerPose& pose);

}  // namespace platform::gl
