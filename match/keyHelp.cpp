#include "match/keyHelp.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "playcalling/playBook.h"
#include "state/gameOptions.h"
#include "state/globalScript.h"

using G = globalScript;

void keyHelp::describe(platform::ClassBuilder<keyHelp>& c) {
    c.field("panel", &keyHelp::panel)
        .field("plate", &keyHelp::plate)
        .field("book", &keyHelp::book)
        .field("firstPlays", &keyHelp::firstPlays)
        .field("plays", &keyHelp::plays)
        .field("asked", &keyHelp::asked)
        .field("shown", &keyHelp::shown)
        .op("toggle", &keyHelp::toggle);
}
GRIDIRON_DEFINE_COMPONENT(keyHelp, platform::Component)

// Asked away, the help also ends its first plays.
void keyHelp::toggle() {
    if (shown) {
        asked = false;
        if (plays < firstPlays) plays = firstPlays;
    } else {
        asked = true;
    }
}

namespace {

bool pageUp(const playBook& pb) {
    for (const platform::ObjectRef* w : {&pb.windowOffense, &pb.windowDefense, &pb.windowSpecialTeams})
        if (*w && (*w)->activeInHierarchy()) return true;
    return false;
}

}  // namespace

void keyHelp::update() {
    if (G::gameStarted && !wasSnapped_ && G::ballSnapped) ++plays;
    wasSnapped_ = G::ballSnapped;
    // Before the snap, at the line: the play is called, its keys come next.
    // The player's option can keep it for when he asks.
    const bool early = plays < firstPlays && !G::ballSnapped && helpOption_.on(engine().settings());
    const playBook* pb = book ? book->get<playBook>() : nullptr;
    const bool on = G::gameStarted && !(pb && pageUp(*pb)) && (asked || early);
    shown = on;
    for (platform::SceneObject* o : {panel.get(), plate.get()})
        if (o && o->activeSelf() != on) o->setActive(on);
}
