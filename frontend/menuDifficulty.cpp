#include "frontend/menuDifficulty.h"

#include "frontend/difficulty.h"
#include "frontend/sceneNames.h"
#include "state/difficultyTable.h"
#include "state/globalScript.h"

using frontend::MenuMove;
using namespace frontend::sceneNames;

void menuDifficulty::describe(platform::ClassBuilder<menuDifficulty>& c) {
    frontend::describeLoadingGuard(c, &menuDifficulty::sceneChange);
    c.op("setDifficulty1", &menuDifficulty::setDifficulty1)
        .op("setDifficulty2", &menuDifficulty::setDifficulty2)
        .op("setDifficulty3", &menuDifficulty::setDifficulty3)
        .op("setDifficulty4", &menuDifficulty::setDifficulty4)
        .op("playSoundButton", &menuDifficulty::playSoundButton)
        .op("nextScene", &menuDifficulty::nextScene)
        .op("back", &menuDifficulty::back);
}
GRIDIRON_DEFINE_COMPONENT(menuDifficulty, platform::Component)

namespace frontend {
void applyDifficulty(int level) {
    const difficulty::difficultyRow& row = difficulty::row(level);
    globalScript::difficulty = row.level;
    globalScript::maxStamina = row.maxStamina;
}
}  // namespace frontend

void menuDifficulty::setDifficulty(int level) {
    frontend::applyDifficulty(level);
    nextScene();
}

void menuDifficulty::setDifficulty1() { setDifficulty(1); }
void menuDifficulty::setDifficulty2() { setDifficulty(2); }
void menuDifficulty::setDifficulty3() { setDifficulty(3); }
void menuDifficulty::setDifficulty4() { setDifficulty(4); }
void menuDifficulty::playSoundButton() { frontend::playSoundButton(*this, sceneChange); }
void menuDifficulty::nextScene() {
    frontend::guardedSceneLoad(*this, sceneChange, frontend::menuMoveTarget(kMenuDifficulty, MenuMove::Next));
}
void menuDifficulty::back() {
    frontend::guardedSceneLoad(*this, sceneChange, frontend::backTarget(engine()));
}
