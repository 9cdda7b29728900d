// One spelling for the names the players and the match controller share: the
// tags that say who carries the ball and who blocks whom, and the parameters
// and states of a player's animator.
#pragma once

#include <iterator>
#include <string_view>

namespace tags {
inline constexpr char kPlayer[] = "Player";                  // the user's ball carrier
inline constexpr char kBlocker[] = "Blocker";                // every other user player
inline constexpr char kComputerPlayer[] = "ComputerPlayer";  // the computer's ball carrier
inline constexpr char kEnemy[] = "Enemy";                    // every other computer player
}  // namespace tags

namespace animParams {
// A parameter's name and its row in a player's table of resolved parameters;
// reads as the name wherever a name is wanted.
struct Name {
    const char* text;
    int row;
    constexpr operator const char*() const { return text; }       // NOLINT: reads as the name
    constexpr operator std::string_view() const { return text; }  // NOLINT: reads as the name
};
inline constexpr Name kIsControllable{"isControllable", 0};
inline constexpr Name kIsDead{"isDead", 1};
inline constexpr Name kRunning{"running", 2};
inline constexpr Name kSprinting{"sprinting", 3};
inline constexpr Name kTackling{"tackling", 4};
inline constexpr Name kKicking{"kicking", 5};
inline constexpr Name kBlocking{"blocking", 6};
inline constexpr Name kBlocked{"blocked", 7};
inline constexpr Name kDroppingBack{"droppingBack", 8};
inline constexpr Name kDroppingBackQB{"droppingBackQB", 9};
inline constexpr Name kShuffling{"shuffling", 10};
inline constexpr Name kReceiving{"receiving", 11};
inline constexpr Name kPassing{"passing", 12};
inline constexpr Name kCelebrating{"celebrating", 13};
inline constexpr Name kGetUpFromBelly{"GetUpFromBelly", 14};
// The four pre-snap stances, each a parameter and a state of the same name.
inline constexpr Name kPreSnapQB{"preSnapQB", 15};
inline constexpr Name kPreSnapDB{"preSnapDB", 16};
inline constexpr Name kPreSnapRB{"preSnapRB", 17};
inline constexpr Name kPreSnapWR{"preSnapWR", 18};
// Every parameter in row order.
inline constexpr Name kAll[] = {kIsControllable, kIsDead,    kRunning,   kSprinting,    kTackling,
                                kKicking,        kBlocking,  kBlocked,   kDroppingBack, kDroppingBackQB,
                                kShuffling,      kReceiving, kPassing,   kCelebrating,  kGetUpFromBelly,
                                kPreSnapQB,      kPreSnapDB, kPreSnapRB, kPreSnapWR};
inline constexpr int kCount = static_cast<int>(std::size(kAll));
constexpr bool rowsInOrder() {
    for (int i = 0; i < kCount; ++i)
        if (kAll[i].row != i) return false;
    return true;
}
static_assert(rowsInOrder(), "each parameter's row is its place in kAll");
}  // namespace animParams
