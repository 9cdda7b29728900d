/*
 * Defines standInPlayer as a Player component with an empty class description.
 */
#include "match_fixture.h"

void standInPlayer::describe(platform::ClassBuilder<standInPlayer>&) {}
GRIDIRON_DEFINE_COMPONENT(standInPlayer, Player)
