#include "players/healthComponent.h"

void healthComponent::describe(platform::ClassBuilder<healthComponent>& c) {
    c.field("health", &healthComponent::health);
}
GRIDIRON_DEFINE_COMPONENT(healthComponent, platform::Component)
