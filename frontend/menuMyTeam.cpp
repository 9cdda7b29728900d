#include "frontend/menuMyTeam.h"

#include "frontend/playerPrefs.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"

void menuMyTeam::describe(platform::ClassBuilder<menuMyTeam>& c) {
    c.field("buttonStart", &menuMyTeam::buttonStart).field("teamNameText", &menuMyTeam::teamNameText);
    frontend::describeLoadingGuard(c, &menuMyTeam::sceneChange);
    c.op("getPlayerPrefs", &menuMyTeam::getPlayerPrefs)
        .op("setPlayerPrefs", &menuMyTeam::setPlayerPrefs)
        .op("nextScene", &menuMyTeam::nextScene)
        .op("loadPlayoffBracket", &menuMyTeam::loadPlayoffBracket)
        .op("back", &menuMyTeam::back);
}
GRIDIRON_DEFINE_COMPONENT(menuMyTeam, platform::Component)

void menuMyTeam::start() {
    if (!globalScript::numbers) globalScript::numbers.emplace().fill(0);
    getPlayerPrefs();
}

void menuMyTeam::getPlayerPrefs() {
    frontend::readPlayerPrefs(engine().settings());
    if (teamNameText)
        if (auto* field = teamNameText->get<platform::InputField>())
            field->setText(globalScript::teamName.value_or(""));
}

void menuMyTeam::setPlayerPrefs() { frontend::writePlayerPrefs(engine().settings()); }

void menuMyTeam::takeName() {
    if (teamNameText)
        if (auto* field = teamNameText->get<platform::InputField>()) globalScript::teamName = field->text;
    setPlayerPrefs();
}

void menuMyTeam::nextScene() {
    takeName();
    frontend::guardedSceneLoad(*this, sceneChange, "menuTime");
}

void menuMyTeam::loadPlayoffBracket() {
    takeName();
    frontend::guardedSceneLoad(*this, sceneChange, "menuPlayoffBracket");
}

void menuMyTeam::back() { frontend::guardedSceneLoad(*this, sceneChange, frontend::backTarget(engine())); }
