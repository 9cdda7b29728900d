// The references the game's scenes may leave unset when they start, for the
// wiring check (platform/scene_check.h).
#pragma once

#include <vector>

#include "platform/scene_check.h"

namespace scenes {

const std::vector<platform::OptionalReference>& optionalReferences();

}  // namespace scenes
