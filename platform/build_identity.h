// The game's build identity: "gridiron-" and a hash of the game's sources,
// made by the build (cmake/BuildIdentity.cmake). Two builds of the same
// sources share it, whatever the compiler or platform.
#pragma once

namespace platform {

const char* buildIdentity();

}  // namespace platform
