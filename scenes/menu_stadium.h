// The main menu's live background: the match's own field, stands, crowd and
// light towers under a camera drifting round them. Nothing of the match runs.
#pragma once

#include "platform/scene.h"

namespace scenes {

// Builds it into `scene` when the engine draws (headless runs skip it, so
// the simulator's menus stay as cheap as ever). Returns whether it did.
bool buildMenuStadium(platform::Scene& scene);

}  // namespace scenes
