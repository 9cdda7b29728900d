#include "scenes/menu_stadium.h"

#include "frontend/menuMotion.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "scenes/stadium_art.h"
#include "scenes/stadium_parts.h"

namespace scenes {

bool buildMenuStadium(platform::Scene& scene) {
    if (!scene.engine().drawsScenes()) return false;
    stadium::buildGround(scene);
    stadium::buildStands(scene, scene.create("stadium"));
    platform::SceneObject& cam = scene.create("menuCamera");
    auto& camera = cam.add<platform::Camera>();
    camera.isMain = true;
    camera.fieldOfView = 55.0f;
    // Behind the shade and the panel a softer picture does: a quarter of the pixels.
    camera.drawnFraction = 0.5f;
    cam.add<menuFlyover>();
    return true;
}

}  // namespace scenes
