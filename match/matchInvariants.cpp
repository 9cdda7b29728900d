/*
 * Checks the shared match state and the four units against the rules of play, and puts the
 * offending values in the message of a failed check. The snap check reads globalScript, then the
 * slots of the two units on the field, and ends with the carrier count. The score check reads no
 * live state: it compares two snapshots, which playWatch::step hands it once a play has settled.
 */
#include "match/matchInvariants.h"

#include <string>

#include "match/gameScript.h"
#include "match/playWatch.h"
#include "match/playerLink.h"
#include "platform/assert.h"
#include "state/globalScript.h"

using G = globalScript;

namespace {

// A null object counts as no carrier, because playerLink::hasBall answers false for it.
int carriers(gameScript& g) {
    int n = 0;
    for (const auto& unit : {g.userOffense(), g.userDefense(), g.computerOffense(), g.computerDefense()})
        for (platform::ObjectRef* p : unit)
            if (playerLink::hasBall(p->get())) ++n;
    return n;
}

bool filled(const std::array<platform::ObjectRef*, 11>& unit) {
    for (platform::ObjectRef* p : unit)
        if (!*p) return false;
    return true;
}

}  // namespace

namespace matchInvariants {

void atScrimmageSnap(gameScript& g) {
    if (!platform::invariantChecks() || G::extraPoint || G::conversionAttempt || G::kickOff || G::kickReturn)
        return;
    // Down 0 is the match before its first series: no line to gain yet.
    if (G::down != 0) {
        // The side decides which way is ahead: the user gains toward 100, the computer toward 0.
        const matchSide& offense = G::onOffense ? gameScript::userSide : gameScript::computerSide;
        GRIDIRON_INVARIANT(G::down >= 1 && G::down <= 4,
                           "a scrimmage down is 1 to 4, not " + std::to_string(G::down));
        GRIDIRON_INVARIANT(offense.reached(G::lineToGain, G::lineOfScrimmage),
                           "the line to gain " + std::to_string(G::lineToGain) + " lies behind the spot " +
                               std::to_string(G::lineOfScrimmage));
    }
    GRIDIRON_INVARIANT(filled(G::onOffense ? g.userOffense() : g.computerOffense()),
                       std::string("an empty slot in the offense at the snap"));
    GRIDIRON_INVARIANT(filled(G::onOffense ? g.computerDefense() : g.userDefense()),
                       std::string("an empty slot in the defense at the snap"));
    oneCarrierAtMost(g);
}

void oneCarrierAtMost(gameScript& g) {
    GRIDIRON_INVARIANT(carriers(g) <= 1, std::to_string(carriers(g)) + " players hold the ball");
}

void scoresNeverFell(const matchSnapshot& s, const matchSnapshot& now) {
    // Each score is compared by itself, as a sum would hide a fall: 7-0 to 6-7 fails although the
    // total rose.
    GRIDIRON_INVARIANT(now.scoreHome >= s.scoreHome && now.scoreVisitor >= s.scoreVisitor,
                       "a score fell during the play: " + std::to_string(s.scoreHome) + "-" +
                           std::to_string(s.scoreVisitor) + " to " + std::to_string(now.scoreHome) + "-" +
                           std::to_string(now.scoreVisitor));
}

}  // namespace matchInvariants
