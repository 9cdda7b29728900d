// The menus' sounds, in one place: the engine's UI hook (platform::UiEvent)
// calls it for every focus move and every press a person makes. A focus move
// ticks; a start control (a screen's Start or Play) plays the start call; any
// other control of the menu that is up plays the pick, unless its press
// already sounded (a scene change's click, a playbook call's crowd).
// Controls of the live match outside a menu stay silent here.
#pragma once

#include <string_view>

namespace platform {
class Engine;
struct UiEvent;
}  // namespace platform

namespace frontend {

// The clip an event asks for; empty for none.
std::string_view uiSoundFor(const platform::UiEvent& e);
// Plays it, as the menus' click sounds play: not with globalScript.soundFX
// off or the device muted.
void uiSounds(platform::Engine& engine, const platform::UiEvent& e);

}  // namespace frontend
