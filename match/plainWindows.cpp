/*
 * Lets three windows hide their own object, and keeps the statistics window's texts in step with
 * globalScript while it is up. That window also watches for the ball going from dead to live and
 * closes itself on that change. openWindow therefore has to note the ball's state, or update would
 * take a play already running for a new one.
 */
#include "match/plainWindows.h"

#include "platform/format.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"

void windowBigHit::describe(platform::ClassBuilder<windowBigHit>& c) {
    c.op("closeWindow", &windowBigHit::closeWindow);
}
GRIDIRON_DEFINE_COMPONENT(windowBigHit, platform::Component)

void windowBigHit::closeWindow() { object().setActive(false); }

void windowInterception::describe(platform::ClassBuilder<windowInterception>& c) {
    c.op("closeWindow", &windowInterception::closeWindow);
}
GRIDIRON_DEFINE_COMPONENT(windowInterception, platform::Component)

void windowInterception::closeWindow() { object().setActive(false); }

void windowStats::describe(platform::ClassBuilder<windowStats>& c) {
    // The header declares the references from this same list, so a new entry is declared and
    // registered together; update still needs a line to fill it.
    WINDOW_STATS_FIELDS(GRIDIRON_REGISTER_FIELD)
    c.op("openWindow", &windowStats::openWindow).op("closeWindow", &windowStats::closeWindow);
}
GRIDIRON_DEFINE_COMPONENT(windowStats, platform::Component)

namespace {
// A snap or a kick puts the ball in play.
bool ballLive() {
    using G = globalScript;
    return G::ballSnapped || G::kickOffKicked || G::kickReturnKicked;
}
}  // namespace

void windowStats::openWindow() {
    object().setActive(true);
    liveWhenOpened_ = ballLive();
}
void windowStats::closeWindow() { object().setActive(false); }

void windowStats::update() {
    using G = globalScript;
    // The statistics make way when the next play goes live.
    if (!liveWhenOpened_ && ballLive()) {
        closeWindow();
        return;
    }
    // Followed each frame so that a window opened during a play stays up through it: true holds
    // until the ball is dead, then false arms the close for the next snap or kick.
    liveWhenOpened_ = ballLive();
    // An unset reference or an object without a Text is skipped.
    auto put = [](const platform::ObjectRef& o, const std::string& text) {
        if (o)
            if (auto* t = o->get<platform::Text>()) t->text = text;
    };
    put(statsCompletions,
        platform::formatInt(G::statsCompletions) + "/" + platform::formatInt(G::statsPassAttempts));
    const std::pair<const platform::ObjectRef*, int> rows[] = {
        {&statsFumbleRecoveries, G::statsFumbleRecoveries},
        {&statsInterceptions, G::statsInterceptions},
        {&statsPassYards, G::statsPassYards},
        {&statsRushYards, G::statsRushYards},
        {&statsSafeties, G::statsSafeties},
        {&statsTackles, G::statsTackles},
        {&statsTotalYards, G::statsTotalYards},
        {&statsTouchdowns, G::statsTouchdowns},
        {&statsYardsAllowed, G::statsYardsAllowed}};
    for (auto [o, v] : rows) put(*o, platform::formatInt(v));
}
