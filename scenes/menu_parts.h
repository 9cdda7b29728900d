// Pieces shared by the builders of the menu scenes: the scene's title, its
// controller object (menu component, audio source, button sound, the fade),
// buttons, helmet buttons and the Back control. Positions are on the 1280 x 720
// reference canvas, origin bottom-left; sizes keep every control at least
// 44 CSS pixels and every text at least 12 on an 844 x 390 phone.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "frontend/sceneChange.h"
#include "platform/scene.h"

class buttonHelmet;

namespace scenes::menu {

// Canvas units for the phone minimums (the canvas shows at 0.54 there).
inline constexpr float kMinControl = 84.0f;
inline constexpr float kMinFont = 24.0f;

struct Place {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 offset{0.0f};
    glm::vec2 size{320.0f, 96.0f};
};

// The full-screen backdrop and the scene's title along the top.
void addBackdrop(platform::Scene& scene, const std::string& title);

// The cover a scene change fades through ("sceneFade"), above every widget.
platform::SceneObject& addFade(platform::Scene& scene);

// The object that carries the scene's menu component, with an audio source;
// fills the component's button sound.
platform::SceneObject& addController(platform::Scene& scene, frontend::SceneChange& change,
                                     platform::SceneObject& object);

// A text button calling "component.operation" on `target`.
platform::SceneObject& addButton(platform::Scene& scene, const std::string& name,
                                 platform::SceneObject* parent, platform::SceneObject& target,
                                 const std::string& binding, const std::string& label, const Place& at,
                                 int layer = 10);

// A panel (an image with the panel sprite).
platform::SceneObject& addPanel(platform::Scene& scene, const std::string& name, const Place& at,
                                int layer = 2);

// A text label.
platform::SceneObject& addLabel(platform::Scene& scene, const std::string& name,
                                platform::SceneObject* parent, const std::string& text, const Place& at,
                                float fontSize, int layer = 12);

// The fourteen helmet buttons in a grid of seven by two inside `panel`, named
// prefix + team name; each picks its team for `team` (1 the user, 2 the
// computer) and carries the team's conference. The caller wires the rest.
std::vector<buttonHelmet*> addHelmetGrid(platform::Scene& scene, platform::SceneObject& panel, int team,
                                         const std::string& prefix);

// The Back control, top-left, bound to "component.back".
platform::SceneObject& addBack(platform::Scene& scene, platform::SceneObject& controller,
                               const std::string& component);

// A team's picture: its helmet (helmetScript) or its end-zone sign
// (teamSelectSign), for the user's team (1) or the computer's (2).
platform::SceneObject& addTeamPicture(platform::Scene& scene, const std::string& name, bool sign, int team,
                                      const Place& at);

}  // namespace scenes::menu
