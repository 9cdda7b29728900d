/*
 * Drives a screen with two panels, of which one shows at the start. The operations bound by name
 * in describe switch those panels on and off, while the sound, forward and back operations all
 * pass sceneChange along as their loading guard. No team is stored here: the two set operations
 * change visibility and nothing else.
 */
#include "frontend/menuTeams.h"

#include "frontend/sceneNames.h"
#include "platform/scene_object.h"

using frontend::MenuMove;
using namespace frontend::sceneNames;

void menuTeams::describe(platform::ClassBuilder<menuTeams>& c) {
    c.field("helmetContainer1", &menuTeams::helmetContainer1)
        .field("helmetContainer2", &menuTeams::helmetContainer2)
        .field("buttonStart", &menuTeams::buttonStart);
    frontend::describeLoadingGuard(c, &menuTeams::sceneChange);
    c.op("setHomeTeam", &menuTeams::setHomeTeam)
        .op("setVisitorTeam", &menuTeams::setVisitorTeam)
        .op("backToHomeTeams", &menuTeams::backToHomeTeams)
        .op("playSoundButton", &menuTeams::playSoundButton)
        .op("nextScene", &menuTeams::nextScene)
        .op("back", &menuTeams::back);
}
GRIDIRON_DEFINE_COMPONENT(menuTeams, platform::Component)

namespace {
// An unset reference is skipped, so a scene that leaves one of the objects out still runs.
void show(const platform::ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void menuTeams::start() {
    show(helmetContainer1, true);
    show(helmetContainer2, false);
    show(buttonStart, false);
}

void menuTeams::setHomeTeam() { show(helmetContainer1, false); }
void menuTeams::setVisitorTeam() { show(helmetContainer2, true); }

// Undoes both setHomeTeam and setVisitorTeam, giving the panels the state start() gave them;
// buttonStart is left as it is.
void menuTeams::backToHomeTeams() {
    show(helmetContainer1, true);
    show(helmetContainer2, false);
}

void menuTeams::playSoundButton() { frontend::playSoundButton(*this, sceneChange); }
void menuTeams::nextScene() {
    frontend::guardedSceneLoad(*this, sceneChange, frontend::menuMoveTarget(kMenuTeams, MenuMove::Next));
}
void menuTeams::back() { frontend::guardedSceneLoad(*this, sceneChange, frontend::backTarget(engine())); }
