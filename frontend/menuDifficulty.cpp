/*
 * Turns a press on the difficulty screen into match state and then a scene load. The level goes
 * through a table row into globalScript, while the rules make a round trip: read from the settings
 * at start, advanced and stored on a press, then shown again from globalScript. The three rules
 * functions are free functions that take the engine or the controls, so another screen can use
 * them without this component. showRules reads only globalScript::rules, so loadRules or nextRules
 * has to run before it.
 */
#include "frontend/menuDifficulty.h"

#include "frontend/difficulty.h"
#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/difficultyTable.h"
#include "state/globalScript.h"
#include "state/rules.h"

using frontend::MenuMove;
using namespace frontend::sceneNames;

void menuDifficulty::describe(platform::ClassBuilder<menuDifficulty>& c) {
    frontend::describeLoadingGuard(c, &menuDifficulty::sceneChange);
    c.field("rulesControl", &menuDifficulty::rulesControl).field("rulesLine", &menuDifficulty::rulesLine);
    c.op("setDifficulty1", &menuDifficulty::setDifficulty1)
        .op("setDifficulty2", &menuDifficulty::setDifficulty2)
        .op("setDifficulty3", &menuDifficulty::setDifficulty3)
        .op("setDifficulty4", &menuDifficulty::setDifficulty4)
        .op("playSoundButton", &menuDifficulty::playSoundButton)
        .op("nextScene", &menuDifficulty::nextScene)
        .op("back", &menuDifficulty::back)
        .op("toggleRules", &menuDifficulty::toggleRules);
}
GRIDIRON_DEFINE_COMPONENT(menuDifficulty, platform::Component)

namespace frontend {
void applyDifficulty(int level) {
    const difficulty::difficultyRow& row = difficulty::row(level);
    // The row's own level is kept, not the argument, so the stored difficulty and stamina limit
    // come from the same row even when the level asked for has none.
    globalScript::difficulty = row.level;
    globalScript::maxStamina = row.maxStamina;
}

void loadRules(platform::Engine& engine) { globalScript::rules = rules::readStored(engine.settings()); }

void nextRules(platform::Engine& engine) {
    const rules::Set set = rules::next(globalScript::rules);
    globalScript::rules = set;
    rules::store(engine.settings(), set);
}

void showRules(const platform::ObjectRef& control, const platform::ObjectRef& line) {
    const rules::ruleSetRow& r = rules::row(globalScript::rules);
    // Either reference may be empty or lack its component; that half is then skipped and the other
    // is still updated.
    if (auto* b = control ? control->get<platform::Button>() : nullptr)
        b->label = std::string("Rules: ") + r.name;
    if (auto* t = line ? line->get<platform::Text>() : nullptr) t->text = r.summary;
}
}  // namespace frontend

void menuDifficulty::start() {
    frontend::loadRules(engine());
    frontend::showRules(rulesControl, rulesLine);
}

void menuDifficulty::toggleRules() {
    frontend::nextRules(engine());
    frontend::showRules(rulesControl, rulesLine);
}

// The level is applied before the load is asked for, so the state is already set when the next
// scene starts.
void menuDifficulty::setDifficulty(int level) {
    frontend::applyDifficulty(level);
    nextScene();
}

// The registered operations take no argument, so each level has a wrapper of its own.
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
