// Every scene of the game, registered with the engine by name.
#pragma once

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace scenes {

// Registers the eight scenes (and the demo scenes) with their builders.
void registerAll(platform::Engine& engine);

// "demo": the field, posed players and UI text (scenes/demo.cpp).
void registerDemo(platform::Engine& engine);

}  // namespace scenes
