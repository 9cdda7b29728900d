// "menuMyTeam": the team editor. The controller, the team-name field, the
// play controls (exhibition and playoffs) and Back; the editor's windows are
// built beside them.
#include "frontend/menuMyTeam.h"

#include "frontend/buttonHelmet.h"
#include "frontend/statusLine.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "scenes/menu_parts.h"
#include "scenes/menus.h"

using platform::SceneObject;

namespace scenes {

void buildMenuMyTeam(platform::Scene& scene) {
    menu::addBackdrop(scene, "Team editor");
    SceneObject& controller = scene.create("MENU");
    auto& c = controller.add<menuMyTeam>();
    controller.add<statusLine>().title = screenTitle(scene.name());
    menu::addController(scene, c.sceneChange, controller);

    SceneObject& name = scene.create("teamNameText");
    auto& nr = name.add<platform::UiRect>();
    nr.anchor = {0.5f, 1.0f};
    nr.offset = {0, -180};
    nr.size = {520, menu::kMinControl};
    nr.layer = 10;
    name.add<platform::Image>().color = {0.1f, 0.1f, 0.15f, 1.0f};
    auto& field = name.add<platform::InputField>();
    field.characterLimit = 16;
    c.teamNameText = &name;

    menu::addLabel(scene, "teamNameCaption", nullptr, "Team name", {{0.5f, 1.0f}, {0, -120}, {400, 40}}, 28);
    SceneObject& play = scene.create("buttonStart");
    play.add<platform::UiRect>().size = {platform::kCanvasWidth, platform::kCanvasHeight};
    c.buttonStart = &play;
    menu::addButton(scene, "buttonPlayExhibition", &play, controller, "menuMyTeam.nextScene", "Play a game",
                    {{0.5f, 0.0f}, {-200, 200}, {340, 96}});
    menu::addButton(scene, "buttonPlayPlayoffs", &play, controller, "menuMyTeam.loadPlayoffBracket",
                    "Playoff run", {{0.5f, 0.0f}, {200, 200}, {340, 96}});
    menu::addTeamPicture(scene, "helmetPlayer", false, 1, {{0.5f, 0.0f}, {-230, 80}, {96, 96}});
    menu::addTeamPicture(scene, "signPlayer", true, 1, {{0.5f, 0.0f}, {0, 80}, {320, 72}});
    menu::addBack(scene, controller, "menuMyTeam");
}

}  // namespace scenes
