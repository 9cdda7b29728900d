// The match scene "Stadium": the field, the ball, the 44 players, the match
// controller on "GAME_SCRIPT", the scoreboard, the controls, the circles, the
// result windows and the camera. Every object a controller field references
// is named after that field; players are named after their class.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {

void buildStadium(platform::Scene& scene);

}  // namespace scenes
