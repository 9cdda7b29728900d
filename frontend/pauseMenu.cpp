#include "frontend/pauseMenu.h"

#include "frontend/menuOptions.h"
#include "frontend/sceneNames.h"
#include "match/soundSwitch.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"

using frontend::MenuMove;
using namespace frontend::sceneNames;

void pauseMenu::describe(platform::ClassBuilder<pauseMenu>& c) {
    c.field("panel", &pauseMenu::panel)
        .field("buttonPause", &pauseMenu::buttonPause)
        .field("buttonSound", &pauseMenu::buttonSound)
        .field("optionsPanel", &pauseMenu::optionsPanel)
        .readOnly("paused", platform::ValueType::Bool,
                  [](const pauseMenu& p) { return platform::Value(p.engine().paused()); });
    frontend::describeLoadingGuard(c, &pauseMenu::sceneChange);
    c.op("pause", &pauseMenu::pause)
        .op("resume", &pauseMenu::resume)
        .op("toggleSound", &pauseMenu::toggleSound)
        .op("showOptions", &pauseMenu::showOptions)
        .op("hideOptions", &pauseMenu::hideOptions)
        .op("quitToMainMenu", &pauseMenu::quitToMainMenu);
}
GRIDIRON_DEFINE_COMPONENT(pauseMenu, platform::Component)

void pauseMenu::start() {
    focusLossesSeen_ = engine().focusLosses();
    // A page that goes out of sight stops the clock itself; the match shows
    // its own pause screen instead, which waits for Resume. The reference
    // reads absent once this scene is gone.
    engine().setOnHidden([self = object().ref()] {
        platform::SceneObject* o = self.get();
        pauseMenu* p = o ? o->get<pauseMenu>() : nullptr;
        if (!p) return false;
        p->pause();
        return true;
    });
    if (panel) panel->setActive(engine().paused());
    showSound();
}

void pauseMenu::update() {
    if (engine().focusLosses() != focusLossesSeen_) {
        focusLossesSeen_ = engine().focusLosses();
        pause();
    }
}

void pauseMenu::pause() {
    if (sceneChange.LoadingInitiated) return;
    engine().setPaused(true);
    engine().setStatusLine("Paused");
    if (panel) panel->setActive(true);
    // The pause control stays up: pressed again (or its key) it resumes.
    showSound();
}

void pauseMenu::resume() {
    engine().setPaused(false);
    if (panel) panel->setActive(false);
    if (optionsPanel) optionsPanel->setActive(false);
    if (buttonPause) buttonPause->setActive(true);
    focusLossesSeen_ = engine().focusLosses();
}

// The master switch, stored across launches; globalScript.soundFX keeps its
// own meaning (the game resets it at every game over).
void pauseMenu::toggleSound() {
    soundSwitch::store(engine(), !soundSwitch::storedOn(engine()));
    showSound();
}

void pauseMenu::showOptions() {
    if (!optionsPanel || !engine().paused()) return;
    optionsPanel->setActive(true);
    // The paused match runs no update: the rows show what is stored now.
    for (platform::SceneObject* o : optionsPanel->children())
        if (auto* c = o->get<optionControl>()) c->refresh();
    engine().setStatusLine("Options");
}

void pauseMenu::hideOptions() {
    if (optionsPanel) optionsPanel->setActive(false);
    showSound();  // the master level may have moved the switch
    if (engine().paused()) engine().setStatusLine("Paused");
}

void pauseMenu::showSound() {
    if (buttonSound)
        if (auto* b = buttonSound->get<platform::Button>())
            b->label = soundSwitch::storedOn(engine()) ? "Sound: on" : "Sound: off";
}

void pauseMenu::quitToMainMenu() {
    if (sceneChange.LoadingInitiated) return;
    // The delayed load runs in frames: the match thaws for the button sound,
    // behind the panel, which stays up until the main menu replaces it.
    engine().setPaused(false);
    if (buttonPause) buttonPause->setActive(false);
    globalScript::resetGlobalVars();
    frontend::guardedSceneLoad(*this, sceneChange, frontend::menuMoveTarget(kStadium, MenuMove::MainMenu));
}
