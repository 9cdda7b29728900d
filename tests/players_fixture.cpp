/*
 * Registers the controller probe with the platform and binds two operation names to its counting
 * methods.
 */
#include "players_fixture.h"

namespace playersTest {

void ControllerProbe::describe(platform::ClassBuilder<ControllerProbe>& c) {
    c.op("passedToBotX", &ControllerProbe::passedToBotX)
        .op("playSoundBlock", &ControllerProbe::playSoundBlock);
}
GRIDIRON_DEFINE_COMPONENT(ControllerProbe, platform::Component)

}  // namespace playersTest
