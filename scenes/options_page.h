// The rows of the options page, shared by the "menuOptions" scene and the
// match's pause panel: two columns of an option's name and its controls.
#pragma once

#include "platform/scene.h"

namespace scenes::menu {

// Builds the rows under `parent` (a panel, or a screen-wide rect), drawn at `layer`;
// their names are "option" + the option's script name (+ "Lower"/"Raise"; a
// row's line beside it + "Line"). In a match (`inMatch`) the rows a match
// takes only when it is set up (the rules) give way to a line saying where
// they are chosen.
void addOptionRows(platform::Scene& scene, platform::SceneObject& parent, int layer, bool inMatch = false);

}  // namespace scenes::menu
