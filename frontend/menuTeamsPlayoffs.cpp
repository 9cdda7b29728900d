/*
 * Prepares the playoff team screen once, in start(), from the round held in globalScript, and
 * afterwards only answers its sound, forward and back operations. Those three share sceneChange as
 * their loading guard.
 */
#include "frontend/menuTeamsPlayoffs.h"

#include <string>

#include "frontend/playoffRounds.h"
#include "frontend/sceneNames.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"

using frontend::MenuMove;
using namespace frontend::sceneNames;

void menuTeamsPlayoffs::describe(platform::ClassBuilder<menuTeamsPlayoffs>& c) {
    c.field("buttonStart", &menuTeamsPlayoffs::buttonStart)
        .field("runInProgress", &menuTeamsPlayoffs::runInProgress);
    frontend::describeLoadingGuard(c, &menuTeamsPlayoffs::sceneChange);
    c.op("playSoundButton", &menuTeamsPlayoffs::playSoundButton)
        .op("nextScene", &menuTeamsPlayoffs::nextScene)
        .op("back", &menuTeamsPlayoffs::back);
}
GRIDIRON_DEFINE_COMPONENT(menuTeamsPlayoffs, platform::Component)

void menuTeamsPlayoffs::start() {
    if (buttonStart) buttonStart->setActive(false);
    // The text object is optional; buttonStart has already been hidden by the time this returns.
    if (!runInProgress) return;
    // Round 1 is also where every run starts: only a later one is under way.
    const int round = globalScript::playoffRound;
    // Round 1 gives false and hides the line, while round 3 shows "Playoff run in progress:
    // Conference final next". The upper bound matters too, since playoffRoundName returns an empty
    // name above 4.
    const bool running = round >= 2 && round <= 4;
    runInProgress->setActive(running);
    if (auto* t = runInProgress->get<platform::Text>(); t && running)
        t->text = std::string("Playoff run in progress: ") + frontend::playoffRoundName(round) + " next";
}

void menuTeamsPlayoffs::playSoundButton() { frontend::playSoundButton(*this, sceneChange); }

void menuTeamsPlayoffs::nextScene() {
    frontend::guardedSceneLoad(*this, sceneChange,
                               frontend::menuMoveTarget(kMenuTeamsPlayoffs, MenuMove::Next));
}

void menuTeamsPlayoffs::back() {
    frontend::guardedSceneLoad(*this, sceneChange, frontend::backTarget(engine()));
}
