// The pieces of the "Stadium" builder, one file each: players, interface
// (scoreboard, controls, windows), field and camera. Only the builders of the
// match and of the main menu's stadium use them.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/render.h"
#include "platform/scene.h"

class gameScript;

namespace scenes::stadium {

// The 44 players with their models, bodies, controller parts and editor
// values; fills the controller's 44 player fields.
void buildPlayers(platform::Scene& scene, gameScript& game);
// The carrier circles ride under their players (built after the players).
void buildCarrierCircles(platform::Scene& scene, gameScript& game);

// Scoreboard, on-screen controls, help panel, windows, opening panel.
void buildInterface(platform::Scene& scene, gameScript& game);

// The result windows' own behaviour: timers, animations and what each sets up
// when it closes (needs the playbook object).
void buildWindowBehaviour(platform::Scene& scene, gameScript& game);

// The game-over window's captions, score, statistics and controls (needs the
// playbook object).
void buildGameOverWindow(platform::Scene& scene, gameScript& game);

// The watch controls of a replay (frontend/replays.h); built last.
void buildReplayWatchBar(platform::Scene& scene);
// The last play again between plays, and its controls.
void buildInstantReplay(platform::Scene& scene, gameScript& game);

// The pause control and panel, and the focus groups of the match's screens.
void buildPauseControls(platform::Scene& scene, gameScript& game);

// The ads components on promoAdsObject and the house-ad card.
void buildAds(platform::Scene& scene, gameScript& game);

// The grass with its painted lines, "field" (the main menu's stadium too).
platform::SceneObject& buildGround(platform::Scene& scene);

// Field, end zones, poles, ball, target circles, camera and the set pieces.
void buildField(platform::Scene& scene, gameScript& game);

// The lines across the field, situation label, result callout, edge pointer,
// tips and extra statistics: presentation that reads the match state.
void buildPresentation(platform::Scene& scene, gameScript& game);

// A flat box, sphere or ring with one renderer.
platform::SceneObject& addMesh(platform::Scene& scene, const std::string& name, platform::SceneObject* parent,
                               platform::Mesh mesh, glm::vec3 size, glm::vec3 offset, glm::vec4 color);

}  // namespace scenes::stadium
