// The match state as a replay's setup: every field of GRIDIRON_MATCH_STATE
// by name, its value as bytes (integers and floats by their bits, so a
// replay starts from exactly the values the recording had). A digest of the
// same bytes tells two match states apart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/replay.h"

namespace matchSetup {

// Every field but the ball carrier (an object of the scene, absent at a build).
platform::ReplaySetup capture();
// The fresh-process values, then every entry; an error names an entry this
// build has no field for or whose bytes do not fit it, or a field missing.
std::optional<std::string> apply(const platform::ReplaySetup& setup);

}  // namespace matchSetup
