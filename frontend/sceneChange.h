// The one routine behind every scene change of the front end (the delayed
// scene load) and its loading guard, shared by every menu component and the
// game-over window.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/component.h"

namespace frontend {

// The sound and guard state every scene-changing component carries.
struct SceneChange {
    bool LoadingInitiated = false;
    platform::AudioSource* m_MyAudioSource = nullptr;
    platform::ClipRef buttonSound;
};

// The delayed scene load, owned by `owner`: plays buttonSound once at volume
// 1 through the owner's audio source (whatever soundFX says), waits for as
// long as the clip lasts, starts loading `scene` and polls once a frame until
// the load reports done. The routine dies with its owner.
void delayedSceneLoad(platform::Component& owner, SceneChange& change, const std::string& scene);

// The loading guard: does nothing when a change was already started by this
// component; otherwise starts the delayed load and marks it started. Returns
// whether it started one.
bool guardedSceneLoad(platform::Component& owner, SceneChange& change, const std::string& scene);

// The plain click sound: buttonSound once at volume 1, only if soundFX.
void playSoundButton(platform::Component& owner, SceneChange& change);

// The ways out of a menu scene, each a control or an end of the match.
enum class MenuMove {
    Next,            // the menu's own way on
    Playoffs,        // the main menu's playoff run
    MyTeam,          // the main menu's team editor
    PlayoffBracket,  // to the bracket: the editor in a playoff run, the game over's next round
    MainMenu,        // from the match: the game over, or quitting from the pause panel
    Rematch,         // from the match's game over straight into the same match again
    Options,         // the main menu's options screen
    Back,
};

// Where a forward move leads from the scene `from` (the table in
// sceneChange.cpp); a move the table does not list is a programmer's mistake.
const char* menuMoveTarget(const char* from, MenuMove move);

// Where a Back control leads from the current scene: the scene it was entered
// from, or its usual predecessor when that cannot tell (the same table).
std::string backTarget(const platform::Engine& engine);

}  // namespace frontend

// Scripts and dumps see the guard as the read-only field "LoadingInitiated".
#include "platform/reflect.h"
namespace frontend {
template <class T>
void describeLoadingGuard(platform::ClassBuilder<T>& c, SceneChange T::*member) {
    c.readOnly("LoadingInitiated", platform::ValueType::Bool,
               [member](const T& t) { return platform::Value((t.*member).LoadingInitiated); });
}
}  // namespace frontend
