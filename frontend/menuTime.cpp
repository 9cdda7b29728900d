/*
 * Stores the chosen match length in globalScript::time, in seconds, and moves on to the next menu
 * with the same press. The three length operations go through setTime, and the scene changes and
 * the button sound share sceneChange as their guard.
 */
#include "frontend/menuTime.h"

#include "frontend/sceneNames.h"
#include "state/globalScript.h"

using frontend::MenuMove;
using namespace frontend::sceneNames;

void menuTime::describe(platform::ClassBuilder<menuTime>& c) {
    frontend::describeLoadingGuard(c, &menuTime::sceneChange);
    c.op("setTime5minutes", &menuTime::setTime5minutes)
        .op("setTime10minutes", &menuTime::setTime10minutes)
        .op("setTime15minutes", &menuTime::setTime15minutes)
        .op("playSoundButton", &menuTime::playSoundButton)
        .op("nextScene", &menuTime::nextScene)
        .op("back", &menuTime::back);
}
GRIDIRON_DEFINE_COMPONENT(menuTime, platform::Component)

void menuTime::setTime(float seconds) {
    globalScript::time = seconds;
    // Comes after the store, so the time is set before the load is asked for.
    nextScene();
}

void menuTime::setTime5minutes() { setTime(300.0f); }
void menuTime::setTime10minutes() { setTime(600.0f); }
void menuTime::setTime15minutes() { setTime(900.0f); }
void menuTime::playSoundButton() { frontend::playSoundButton(*this, sceneChange); }
void menuTime::nextScene() {
    frontend::guardedSceneLoad(*this, sceneChange, frontend::menuMoveTarget(kMenuTime, MenuMove::Next));
}
void menuTime::back() { frontend::guardedSceneLoad(*this, sceneChange, frontend::backTarget(engine())); }
