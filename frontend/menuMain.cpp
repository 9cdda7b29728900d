/*
 * Prepares the state the menus share, then sends each press on to a scene or a replay. The scene
 * controls look up their target with menuMoveTarget and pass it to guardedSceneLoad together with
 * the one sceneChange, whose LoadingInitiated flag the replay control also tests and sets. The
 * exhibition and playoff controls set globalScript::playoffs before they load.
 */
#include "frontend/menuMain.h"

#include "frontend/playerPrefs.h"
#include "frontend/replays.h"
#include "frontend/sceneNames.h"
#include "match/soundSwitch.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/gameOptions.h"
#include "state/globalScript.h"

using frontend::MenuMove;
using namespace frontend::sceneNames;

void menuMain::describe(platform::ClassBuilder<menuMain>& c) {
    frontend::describeLoadingGuard(c, &menuMain::sceneChange);
    c.op("playSoundButton", &menuMain::playSoundButton)
        .op("nextScene", &menuMain::nextScene)
        .op("nextScenePlayoffs", &menuMain::nextScenePlayoffs)
        .op("nextSceneMyTeam", &menuMain::nextSceneMyTeam)
        .op("nextSceneOptions", &menuMain::nextSceneOptions)
        .op("watchReplay", &menuMain::watchReplay)
        .op("getPlayerPrefs", &menuMain::getPlayerPrefs);
}
GRIDIRON_DEFINE_COMPONENT(menuMain, platform::Component)

void menuMain::start() {
    using G = globalScript;
    // The player's own sound switch holds from the first menu on.
    soundSwitch::applyStored(engine());
    // Both arrays are made anew on each visit to this menu. The fill matters for element 0: slots
    // run from 1 to 22, so the copy loops below never write it.
    G::numbers.emplace();
    G::skins.emplace();
    G::numbers->fill(0);
    G::skins->fill(0);
    for (int i = 1; i <= 22; ++i) (*G::numbers)[i] = G::numPlayer[i];
    for (int i = 1; i <= 22; ++i) (*G::skins)[i] = G::skinTone[i];
    getPlayerPrefs();
    // The player's options, checked with the other keys just now.
    options::applyStored(engine());
}

void menuMain::playSoundButton() { frontend::playSoundButton(*this, sceneChange); }

void menuMain::nextScene() {
    // Written here as well as in nextScenePlayoffs, so an exhibition chosen after a playoff run
    // does not keep the old true.
    globalScript::playoffs = false;
    frontend::guardedSceneLoad(*this, sceneChange, frontend::menuMoveTarget(kMenuMain, MenuMove::Next));
}

void menuMain::nextScenePlayoffs() {
    globalScript::playoffs = true;
    frontend::guardedSceneLoad(*this, sceneChange, frontend::menuMoveTarget(kMenuMain, MenuMove::Playoffs));
}

void menuMain::nextSceneMyTeam() {
    frontend::guardedSceneLoad(*this, sceneChange, frontend::menuMoveTarget(kMenuMain, MenuMove::MyTeam));
}

void menuMain::nextSceneOptions() {
    frontend::guardedSceneLoad(*this, sceneChange, frontend::menuMoveTarget(kMenuMain, MenuMove::Options));
}

void menuMain::watchReplay() {
    if (sceneChange.LoadingInitiated) return;
    // An empty result means the replay was accepted; the flag is then set by hand, since this path
    // does not go through guardedSceneLoad. On an error it stays clear and the menu can still be
    // used.
    std::optional<std::string> error = frontend::replays::watchChosen(engine());
    if (!error) {
        sceneChange.LoadingInitiated = true;
        return;
    }
    if (platform::SceneObject* notice = engine().scene()->findAny("storeNotice"))
        if (auto* t = notice->get<platform::Text>()) t->text = *error;
}

void menuMain::getPlayerPrefs() {
    frontend::checkStoredSettings(engine().settings());
    frontend::readPlayerPrefs(engine().settings());
}
