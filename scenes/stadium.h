// The match scene "Stadium": the field, the ball, the 44 players, the match
// controller on "GAME_SCRIPT", the scoreboard, the controls, the circles, the
// result windows and the camera. Every object a controller field references
// is named after that field; players are named after their class.
#pragma once

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace scenes {

void buildStadium(platform::Scene& scene);

// "StadiumFormation", "StadiumRun", "StadiumPass": the match scene with a play
// lined up (and snapped, thrown) on its own, for screenshots.
void registerStadiumDemos(platform::Engine& engine);

// "StadiumKickReturn", "StadiumDefense", "StadiumRunCallout", "StadiumGoalToGo",
// "StadiumCallouts":
// what the player reads during a match (tips, pointer, callouts, label).
void registerPresentationDemos(platform::Engine& engine);

}  // namespace scenes
