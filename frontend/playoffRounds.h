// The playoff rounds: the user's opponent in each round on each side of the
// bracket, who takes that place when the user's team is that opponent, and
// the difficulty level the round is played at (state/difficultyTable.h), over
// 300 s.
#pragma once

#include <array>

namespace frontend {

struct PlayoffOpponent {
    const char* team;
    const char* substitute;  // plays instead when the user is `team`; none in the final
};

struct PlayoffRound {
    int round;
    PlayoffOpponent side[2];  // [0]: AFC side (conference 1), [1]: NFC side (2)
    int difficulty;
    const char* name;  // as the screens name it
};

// clang-format off
inline constexpr std::array<PlayoffRound, 4> kPlayoffRounds{{
//   round  AFC side                     NFC side                      difficulty  name
    {1,     {{"Chiefs",     "Raiders"},  {"Packers",    "Cardinals"}}, 1,          "First round"},
    {2,     {{"Browns",     "Steelers"}, {"Rams",       "Seahawks"}},  2,          "Second round"},
    {3,     {{"Bills",      "Ravens"},   {"Buccaneers", "Saints"}},    3,          "Conference final"},
    {4,     {{"Buccaneers", nullptr},    {"Chiefs",     nullptr}},     4,          "Final"},
}};
// clang-format on

// The name of round 1 to 4; "" for any other value.
inline const char* playoffRoundName(int round) {
    return round >= 1 && round <= 4 ? kPlayoffRounds[std::size_t(round - 1)].name : "";
}

inline constexpr float kPlayoffGameSeconds = 300.0f;

}  // namespace frontend
