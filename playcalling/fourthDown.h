// Fourth downs and tries under Pro rules: which kicks the user's offense page
// offers, what the computer chooses on its fourth down and after its
// touchdowns, and how far kicks carry. Plain rules over the situation, so the
// match controller, the page and the simulator's bots all read the same ones.
#pragma once

#include "playcalling/computerCalling.h"

namespace playcalling {

// A field goal is kicked this far behind the goal line it attacks: the
// holder 7 yards behind the line of scrimmage and the 10-yard end zone.
inline constexpr float kFieldGoalExtra = 17.0f;
// The longest field goal a team may try.
inline constexpr float kFieldGoalRange = 55.0f;
// The holder kneels this far behind the line of scrimmage; a miss is spotted there.
inline constexpr float kHolderDepth = 7.0f;
// A punt carries this far at the worst and at the best.
inline constexpr float kPuntShortest = 35.0f;
inline constexpr float kPuntLongest = 50.0f;
// A punt coming down this close to the goal line is downed by the coverage.
inline constexpr float kPuntDownedInside = 10.0f;
// Where a touchback after a punt, or a missed kick from inside it, puts the ball.
inline constexpr float kKickTouchbackYards = 20.0f;

// The length of a field goal from `toGoal` yards out.
constexpr float fieldGoalYards(float toGoal) { return toGoal + kFieldGoalExtra; }
constexpr bool fieldGoalInRange(float toGoal) { return fieldGoalYards(toGoal) <= kFieldGoalRange; }

// The per-cent chance of a field goal of `yards` before the level's adjustment.
int fieldGoalChance(float yards);

// The offense page's kick cards on the down now (globalScript): both on
// 4th down under Pro rules, the punt never in overtime, the field goal in range.
bool puntOffered();
bool fieldGoalOffered();

enum class FourthDown { GoForIt, Punt, FieldGoal };

// The computer's fourth down (its yards to go and to the goal, its margin,
// the clock); in overtime it never punts.
FourthDown computerFourthDown(const Situation& s, bool overtime);

// Whether the computer goes for two after a touchdown that left it `margin`
// points ahead (negative: behind) with `clock` seconds left.
bool computerGoesForTwo(int margin, float clock);

}  // namespace playcalling
