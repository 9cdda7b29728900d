// How the computer calls its plays under Pro rules: a weighted random draw of
// its rows, weighted by the situation on offense (down, distance, field
// position, score, clock) and on defense by down and distance and by what the
// user's calls have gained against each defense so far in the match, so that
// a play the user repeats meets the defense that stops it more and more often.
#pragma once

#include <array>
#include <map>
#include <string>

#include "playcalling/callTables.h"

namespace platform {
class Random;
}

namespace playcalling {

struct Situation {
    int down = 1;
    float toGo = 10.0f;    // yards to the line to gain
    float toGoal = 65.0f;  // yards to the goal line the offense attacks
    int margin = 0;        // the offense's score minus the other side's
    float clock = 300.0f;  // seconds left
};

// The computer's offensive row, 1 to kComputerOffenseCount.
int drawComputerOffense(const Situation& s, platform::Random& random);

// What the user's plays have gained against each defensive row this match.
class CallHistory {
public:
    // The user calls `play` at the line `los` with the home score `score`.
    // The call before it is then scored: the yards it gained, a touchdown as
    // every yard to the goal, a lost possession (`possessionLost`) as a loss of ten.
    void userCalls(const std::string& play, float los, int score, bool possessionLost);
    // The defensive row drawn against the current call.
    void defenseDrawn(int row) { pending_.row = row; }
    // Times `play` was called before the current call.
    int timesCalled(const std::string& play) const;
    // Average yards `play` gained against `row` (1-based); false when never met.
    bool averageAgainst(const std::string& play, int row, float& yards) const;
    const std::string& currentPlay() const { return pending_.play; }

private:
    struct Tally {
        int calls = 0;
        std::array<int, kComputerDefenseCount> met{};
        std::array<float, kComputerDefenseCount> yards{};
    };
    std::map<std::string, Tally> byPlay_;
    struct Pending {
        std::string play;
        int row = 0;
        float los = 0.0f;
        int score = 0;
    } pending_;
};

// The extra speed of the computer's defenders against a play the user has
// called `repeats` times before in this match: none for the first few, then
// a little more with each repeat, up to a most; a run is read harder than a
// pass.
float readSpeed(int repeats, bool pass);

// The computer's defensive row, 1 to kComputerDefenseCount.
int drawComputerDefense(const Situation& s, const CallHistory& history, platform::Random& random);

}  // namespace playcalling
