// What a player tells the match controller: the computer quarterback's throw
// and a block's sound. gameScript answers; a test may put a recorder on
// "GAME_SCRIPT" in its place.
#pragma once

class matchEvents {
public:
    virtual ~matchEvents() = default;
    virtual void passedToBotX() = 0;
    // The computer quarterback's throw at the end of his drop, or his wait
    // for a man to come open (false); `mustThrow` when the wait is over.
    virtual bool computerQuarterbackRead(bool /*mustThrow*/) {
        passedToBotX();
        return true;
    }
    virtual void playSoundBlock() = 0;
    // The user's carrier goes down on a hard hit (Pro rules).
    virtual void hardHitOnCarrier() {}
};
