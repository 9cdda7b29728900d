#include "match_fixture.h"

void standInPlayer::describe(platform::ClassBuilder<standInPlayer>& c) {
    c.field("hasBall", &standInPlayer::hasBall)
        .field("isControllable", &standInPlayer::isControllable)
        .op("huddle", &standInPlayer::huddle)
        .op("setFormation", &standInPlayer::setFormation)
        .op("setPlay", &standInPlayer::setPlay)
        .op("setSpeed", &standInPlayer::setSpeed)
        .op("suitUp", &standInPlayer::suitUp)
        .op("releaseConstraints", &standInPlayer::releaseConstraints)
        .op("caughtPass", &standInPlayer::caughtPass)
        .op("spinMove", &standInPlayer::spinMove)
        .op("addWaypoint", &standInPlayer::addWaypoint);
}
GRIDIRON_DEFINE_COMPONENT(standInPlayer, platform::Component)
