/*
 * Watches for the end of a play and adds its yards allowed and safeties to the globalScript
 * totals.
 */
#include "match/statsAdditions.h"

#include "state/globalScript.h"

void statsAdditions::describe(platform::ClassBuilder<statsAdditions>&) {}
GRIDIRON_DEFINE_COMPONENT(statsAdditions, platform::Component)

statsAddition statsAdditionFor(const playResult& r) {
    statsAddition a;
    // Plays of the user's side add nothing, since both statistics belong to the defense.
    if (r.user) return a;
    switch (r.kind) {
        case resultKind::Safety:
            // A safety counts its yards as well, so this case runs on into the next.
            a.safeties = 1;
            [[fallthrough]];
        case resultKind::FirstDown:
        case resultKind::Gain:
        case resultKind::TurnoverOnDowns:
        case resultKind::Touchdown:
        case resultKind::Fumble:
            a.yardsAllowed = r.yards;
            break;
        default:
            break;
    }
    return a;
}

void statsAdditions::update() {
    playResult r;
    if (!watch_.step(r)) return;
    statsAddition a = statsAdditionFor(r);
    globalScript::statsYardsAllowed += a.yardsAllowed;
    globalScript::statsSafeties += a.safeties;
}
