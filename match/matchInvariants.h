// The rules the match state keeps, checked with GRIDIRON_INVARIANT (on in
// debug builds, in the tests and in the simulator; platform/assert.h). Each
// check holds only where the game's rules guarantee it, so a failure is a
// fault in the game, never a rare play.
#pragma once

class gameScript;
struct matchSnapshot;

namespace matchInvariants {

// At the snap of a scrimmage down (not a kick-off, a return or a try): once
// a series has started (down 0 is the match before its first), the down is 1
// to 4 and the line to gain lies at or ahead of the spot; the two units in
// play have every slot filled and the ball has at most one carrier.
void atScrimmageSnap(gameScript& g);

// No two of the 44 players hold the ball at once.
void oneCarrierAtMost(gameScript& g);

// Between a snap and the play's settled end, neither score falls.
void scoresNeverFell(const matchSnapshot& atSnap, const matchSnapshot& now);

}  // namespace matchInvariants
