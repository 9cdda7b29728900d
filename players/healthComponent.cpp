/*
 * Registers the component's fields from the list that also declares them.
 */
#include "players/healthComponent.h"

void healthComponent::describe(platform::ClassBuilder<healthComponent>& c) {
    HEALTH_COMPONENT_FIELDS(GRIDIRON_REGISTER_FIELD)
}
GRIDIRON_DEFINE_COMPONENT(healthComponent, platform::Component)
