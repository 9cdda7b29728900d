#include "scenes/registry.h"

#include "frontend/sceneNames.h"
#include "frontend/uiSounds.h"
#include "platform/engine.h"
#include "platform/ui_system.h"
#include "scenes/menus.h"
#include "scenes/stadium.h"
#include "scenes/wiring.h"
#include "state/soundMix.h"

namespace scenes {

// One line per scene; each builder lives in its own file under scenes/.
void registerAll(platform::Engine& engine) {
    engine.setOptionalReferences(optionalReferences());
    soundMix::apply(engine.audio());
    engine.setUiHook([&engine](const platform::UiEvent& e) { frontend::uiSounds(engine, e); });
    registerMenus(engine);
    engine.registerScene(frontend::sceneNames::kStadium, buildStadium);
    registerStadiumDemos(engine);
    registerPresentationDemos(engine);
    registerFrontendDemos(engine);
    registerDemo(engine);
}

}  // namespace scenes
