// The front end's scenes: the main menu, the team choices, the game length,
// the difficulty, the playoff bracket (scenes/menus.cpp) and the team editor
// (scenes/menuMyTeam.cpp).
#pragma once

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace scenes {

// Registers the seven menu scenes; "Stadium" is registered beside them.
void registerMenus(platform::Engine& engine);

// "menuTeams" and "menuTeamsPlayoffs": the exhibition and playoff team choices.
void buildMenuTeams(platform::Scene& scene);
void buildMenuTeamsPlayoffs(platform::Scene& scene);

// "menuPlayoffBracket": the bracket for the current round and side.
void buildMenuPlayoffBracket(platform::Scene& scene);

// Demo scenes of the front end's states, for screenshots (frontend_demo.cpp).
void registerFrontendDemos(platform::Engine& engine);

// "menuMyTeam": the team editor.
void buildMenuMyTeam(platform::Scene& scene);

}  // namespace scenes
