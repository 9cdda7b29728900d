// One spelling for the names the players and the match controller share: the
// tags that say who carries the ball and who blocks whom, and the parameters
// and states of a player's animator.
#pragma once

namespace tags {
inline constexpr char kPlayer[] = "Player";                  // the user's ball carrier
inline constexpr char kBlocker[] = "Blocker";                // every other user player
inline constexpr char kComputerPlayer[] = "ComputerPlayer";  // the computer's ball carrier
inline constexpr char kEnemy[] = "Enemy";                    // every other computer player
}  // namespace tags

namespace animParams {
inline constexpr char kIsControllable[] = "isControllable";
inline constexpr char kIsDead[] = "isDead";
inline constexpr char kRunning[] = "running";
inline constexpr char kSprinting[] = "sprinting";
inline constexpr char kTackling[] = "tackling";
inline constexpr char kKicking[] = "kicking";
inline constexpr char kBlocking[] = "blocking";
inline constexpr char kBlocked[] = "blocked";
inline constexpr char kDroppingBack[] = "droppingBack";
inline constexpr char kDroppingBackQB[] = "droppingBackQB";
inline constexpr char kShuffling[] = "shuffling";
inline constexpr char kReceiving[] = "receiving";
inline constexpr char kPassing[] = "passing";
inline constexpr char kCelebrating[] = "celebrating";
inline constexpr char kGetUpFromBelly[] = "GetUpFromBelly";
// The four pre-snap stances, each a parameter and a state of the same name.
inline constexpr char kPreSnapQB[] = "preSnapQB";
inline constexpr char kPreSnapDB[] = "preSnapDB";
inline constexpr char kPreSnapRB[] = "preSnapRB";
inline constexpr char kPreSnapWR[] = "preSnapWR";
}  // namespace animParams
