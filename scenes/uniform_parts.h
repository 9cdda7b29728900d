// The parts of a player model that carry its jersey number and skin tone:
// three number decals on the back of the jersey and the skin parts "Arms",
// "Face" and "Hands", with the component that dresses them. Shared by the
// match players and the team editor's previews.
#pragma once

#include <string_view>

#include "platform/scene.h"

class uniformScript;
class uniformScriptComputer;

namespace scenes {

// The four uniform parts "Legs", "Pants", "Jersey" and "helmet" of a player
// model, plainly coloured until the dressing gives them their textures.
void addFigureParts(platform::Scene& scene, platform::SceneObject& model);

// The user team's slot of a position class ("playerQB" is slot 6), 0 if none.
int userSlotOf(std::string_view className);

// A model of the user's team serving `slot` (1 to 22).
uniformScript& addUserUniform(platform::Scene& scene, platform::SceneObject& model, int slot);

// A model of the computer's team; its number and tone come from the table
// of positions ("computerQB" wears 12), or 1 and tone 1 for any other name.
uniformScriptComputer& addComputerUniform(platform::Scene& scene, platform::SceneObject& model,
                                          std::string_view className);

}  // namespace scenes
