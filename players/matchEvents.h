// What a player tells the match controller: the computer quarterback's throw
// and a block's sound. gameScript answers; a test may put a recorder on
// "GAME_SCRIPT" in its place.
#pragma once

class matchEvents {
public:
    virtual ~matchEvents() = default;
    virtual void passedToBotX() = 0;
    virtual void playSoundBlock() = 0;
};
