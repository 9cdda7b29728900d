/*
 * Places both field lines along z from globalScript on each update, and switches the line to gain
 * on or off with the kind of play.
 */
#include "match/fieldLines.h"

#include <algorithm>

#include "platform/scene_object.h"
#include "state/globalScript.h"

using G = globalScript;

void fieldLines::describe(platform::ClassBuilder<fieldLines>& c) {
    c.field("scrimmageLine", &fieldLines::scrimmageLine).field("lineToGain", &fieldLines::lineToGain);
}
GRIDIRON_DEFINE_COMPONENT(fieldLines, platform::Component)

bool lineToGainShown() {
    return G::down >= 1 && !G::kickOff && !G::kickReturn && !G::extraPoint && !G::conversionAttempt;
}

void fieldLines::update() {
    if (scrimmageLine) scrimmageLine->position.z = G::lineOfScrimmage;
    if (lineToGain) {
        const bool on = lineToGainShown();
        if (lineToGain->activeSelf() != on) lineToGain->setActive(on);
        // Clamped to the field: a first down at 95 with ten to go gives 105, drawn at 100.
        lineToGain->position.z = std::clamp(G::lineToGain, 0.0f, 100.0f);
    }
}
