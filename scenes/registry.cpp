#include "scenes/registry.h"

#include "platform/engine.h"
#include "scenes/stadium.h"
#include "scenes/wiring.h"

namespace scenes {

// One line per scene; each builder lives in its own file under scenes/.
void registerAll(platform::Engine& engine) {
    engine.setOptionalReferences(optionalReferences());
    engine.registerScene("Stadium", buildStadium);
    registerStadiumDemos(engine);
    registerPresentationDemos(engine);
    registerDemo(engine);
}

}  // namespace scenes
