/*
 * Turns a press on a helmet into team names held in globalScript and shows the pictures that
 * belong to them. The button never calls the pictures: teamSelect() writes the shared names, and
 * the two picture components read them in their own updates.
 */
#include "frontend/buttonHelmet.h"

#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"

void buttonHelmet::describe(platform::ClassBuilder<buttonHelmet>& c) {
    c.field("buttonStart", &buttonHelmet::buttonStart)
        .field("helmetContainer1", &buttonHelmet::helmetContainer1)
        .field("helmetContainer2", &buttonHelmet::helmetContainer2)
        .field("team", &buttonHelmet::team)
        .field("teamNamePlayer", &buttonHelmet::teamNamePlayer)
        .field("teamNameComputer", &buttonHelmet::teamNameComputer)
        .field("conference", &buttonHelmet::conference)
        .op("teamSelect", &buttonHelmet::teamSelect);
}
GRIDIRON_DEFINE_COMPONENT(buttonHelmet, platform::Component)

void helmetScript::describe(platform::ClassBuilder<helmetScript>& c) {
    c.field("team", &helmetScript::team).field("ObjectwithImage", &helmetScript::ObjectwithImage);
}
GRIDIRON_DEFINE_COMPONENT(helmetScript, platform::Component)

void teamSelectSign::describe(platform::ClassBuilder<teamSelectSign>& c) {
    c.field("team", &teamSelectSign::team).field("ObjectwithImage", &teamSelectSign::ObjectwithImage);
}
GRIDIRON_DEFINE_COMPONENT(teamSelectSign, platform::Component)

namespace {

void show(const platform::ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}

// The chosen team's sprite under prefix + name, as the override picture of
// the image widget on `object`. No sprite: no override, its own picture shows.
platform::SpriteRef showTeamPicture(platform::Component& c, const char* prefixPlayer,
                                    const char* prefixComputer, int team) {
    const auto& name = team == 1 ? globalScript::teamNamePlayer : globalScript::teamNameComputer;
    // For team 1 with "Chargers" and the helmet prefix this gives "Textures/helmetChargers". Any
    // team value other than 1 reads the computer's name, and with no pick yet the path is the bare
    // prefix.
    std::string path = std::string(team == 1 ? prefixPlayer : prefixComputer) + name.value_or("");
    platform::SpriteRef sprite = c.engine().resources().sprite(path);
    if (auto* image = c.object().get<platform::Image>()) image->overrideSprite = sprite;
    return sprite;
}

}  // namespace

void buttonHelmet::teamSelect() {
    using G = globalScript;
    // In this menu a press sets the user's team whatever the button's team value says, and the
    // playoff state is not consulted.
    if (engine().sceneName() == frontend::sceneNames::kMenuMyTeam) {
        G::teamNamePlayer = teamNamePlayer;
        return;
    }
    if (!G::playoffs) {
        // The user's pick swaps the first container for the second, and the start button appears
        // only with the computer's pick.
        if (team == 1) {
            G::teamNamePlayer = teamNamePlayer;
            show(helmetContainer2, true);
            show(helmetContainer1, false);
        } else if (team == 2) {
            G::teamNameComputer = teamNameComputer;
            show(buttonStart, true);
        }
        return;
    }
    // In the playoffs one press is enough: it sets conference and user team together, leaves the
    // computer's name alone and shows the start button.
    G::playoffConference = conference;
    G::teamNamePlayer = teamNamePlayer;
    show(buttonStart, true);
}

void helmetScript::start() {
    spriteToChangeItTo = showTeamPicture(*this, "Textures/helmet", "Textures/helmet", team);
    // The name is recorded even when no sprite was found, so update() does not repeat a failed
    // lookup every frame.
    shownFor_ = (team == 1 ? globalScript::teamNamePlayer : globalScript::teamNameComputer).value_or("");
}

void helmetScript::update() {
    const auto& name = team == 1 ? globalScript::teamNamePlayer : globalScript::teamNameComputer;
    if (name.value_or("") != shownFor_) start();
}

void teamSelectSign::show() {
    // Home and visitor signs have separate prefixes, so the same team name leads to a different
    // picture on each side.
    spriteToChangeItTo =
        showTeamPicture(*this, "Textures/Endzones/endzoneHome", "Textures/Endzones/endzoneVisitors", team);
}
