#include "frontend/menuTeamsPlayoffs.h"

#include "frontend/sceneNames.h"
#include "platform/scene_object.h"

using frontend::MenuMove;
using namespace frontend::sceneNames;

void menuTeamsPlayoffs::describe(platform::ClassBuilder<menuTeamsPlayoffs>& c) {
    c.field("buttonStart", &menuTeamsPlayoffs::buttonStart);
    frontend::describeLoadingGuard(c, &menuTeamsPlayoffs::sceneChange);
    c.op("playSoundButton", &menuTeamsPlayoffs::playSoundButton)
        .op("nextScene", &menuTeamsPlayoffs::nextScene)
        .op("back", &menuTeamsPlayoffs::back);
}
GRIDIRON_DEFINE_COMPONENT(menuTeamsPlayoffs, platform::Component)

void menuTeamsPlayoffs::start() {
    if (buttonStart) buttonStart->setActive(false);
}

void menuTeamsPlayoffs::playSoundButton() { frontend::playSoundButton(*this, sceneChange); }

void menuTeamsPlayoffs::nextScene() {
    frontend::guardedSceneLoad(*this, sceneChange,
                               frontend::menuMoveTarget(kMenuTeamsPlayoffs, MenuMove::Next));
}

void menuTeamsPlayoffs::back() {
    frontend::guardedSceneLoad(*this, sceneChange, frontend::backTarget(engine()));
}
