// The match state: the one process-wide record every component shares. It
// carries the menus' choices into the match, and during a match the ball's
// spot, downs, score, clock and the event flags the components signal by.
//
// Fields are read and written in place (globalScript::time -= dt). Absent
// strings are empty optionals; the roster arrays are absent until created.
//
// Each field is declared once, in GRIDIRON_MATCH_STATE below, with its start
// value and its reset rule; the declarations, the script registry,
// resetGlobalVars and restoreStartValues are all made from that list.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/value.h"

namespace matchState {
using Roster = std::array<int, 23>;  // index 1..22; 0 unused
using OptionalRoster = std::optional<Roster>;
using OptionalText = std::optional<std::string>;

constexpr Roster kStartNumbers = {0,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1, 1,
                                  97, 99, 96, 54, 55, 52, 58, 37, 27, 22, 21};
constexpr Roster kStartSkinTones = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 1, 3, 1, 2, 3, 1, 2, 3};
// teamName's start value: the user has not named the team yet.
constexpr const char* kDefaultTeamName = "Enter Name";
}  // namespace matchState

// X(type, name, start value, rule). Rule "reset": resetGlobalVars gives the
// field its start value again; "kept": only restoreStartValues does (the team
// names, the roster, the playoff and celebration state survive a new match).
// A Roster registers as NAME1..NAME22; an OptionalRoster as NAME.0..NAME.22
// and a presence flag NAME, all read-only.
#define GRIDIRON_MATCH_STATE(X)                                   \
    /* Setup carried from the menus */                            \
    X(int, difficulty, 1, reset)                                  \
    X(float, time, 300.0f, reset)                                 \
    X(float, maxStamina, 200.0f, reset)                           \
    X(bool, soundFX, true, reset)                                 \
    X(OptionalText, teamName, "Enter Name", kept)                 \
    X(OptionalText, teamNamePlayer, "Chiefs", kept)               \
    X(OptionalText, teamNameComputer, "Buccaneers", kept)         \
    X(bool, playoffs, false, kept)                                \
    X(int, playoffRound, 1, kept)                                 \
    X(int, playoffConference, 1, kept)                            \
    X(OptionalText, celebrationName, "celebration1", kept)        \
    X(bool, unlockedCelebrations, false, kept)                    \
    X(bool, unlockedCelebrations1, true, kept)                    \
    X(bool, unlockedCelebrations2, true, kept)                    \
    X(int, rules, 0, kept) /* rules::Set: 0 Classic, 1 Pro */     \
    /* Ball position, downs and score */                          \
    X(bool, onOffense, true, reset)                               \
    X(float, lineOfScrimmage, 65.0f, reset)                       \
    X(float, lineToGain, 0.0f, reset)                             \
    X(int, down, 0, reset)                                        \
    X(float, startingYardage, 0.0f, reset)                        \
    X(int, scoreHome, 0, reset)                                   \
    X(int, scoreVisitor, 0, reset)                                \
    /* Play-state flags */                                        \
    X(bool, gamePaused, true, reset)                              \
    X(bool, ballSnapped, false, reset)                            \
    X(bool, gameTackled, false, reset)                            \
    X(bool, touchdown, false, reset)                              \
    X(bool, conversionAttempt, false, reset)                      \
    X(bool, conversionGood, false, reset)                         \
    X(bool, showTouchdownOffense, false, reset)                   \
    X(bool, showTouchdownDefense, false, reset)                   \
    X(bool, safety, false, reset)                                 \
    X(bool, ballPassed, false, reset)                             \
    X(bool, passPlay, false, reset)                               \
    X(bool, handingOff, false, reset)                             \
    X(bool, shotgun, false, reset)                                \
    X(bool, shotGunSnapped, false, reset)                         \
    X(bool, interception, false, reset)                           \
    X(bool, fumble, false, reset)                                 \
    X(bool, bigHitPossible, false, reset)                         \
    X(bool, bigHit, false, reset)                                 \
    X(OptionalText, formation, std::nullopt, reset)               \
    X(float, proReadSpeed, 0.0f, reset)                           \
    X(bool, runBack, false, reset)                                \
    /* Special-teams flags */                                     \
    X(bool, kickReturn, true, reset)                              \
    X(bool, kickReturnKicked, false, reset)                       \
    X(bool, kickOff, false, reset)                                \
    X(bool, kickOffKicked, false, reset)                          \
    X(bool, kickOffMiddle, true, reset)                           \
    X(bool, kickOffLt, false, reset)                              \
    X(bool, kickOffOnside, false, reset)                          \
    X(bool, extraPoint, false, reset)                             \
    X(bool, extraPointAccurate, true, reset)                      \
    X(bool, extraPointSnapped, false, reset)                      \
    X(bool, extraPointKicked, false, reset)                       \
    /* Pro: fourth-down kicks and overtime */                     \
    X(bool, fieldGoal, false, reset) /* the kick is for 3 */      \
    X(bool, punt, false, reset)                                   \
    X(bool, touchback, false, reset) /* a punt's touchback */     \
    X(float, kickYards, 0.0f, reset) /* the last kick's */        \
    X(float, puntLanding, 0.0f, reset)                            \
    X(int, overtime, 0, reset)         /* the round; 0 in time */ \
    X(bool, overtimeUser, true, reset) /* whose turn in OT */     \
    /* Camera and once-per-match guards */                        \
    X(bool, gameStarted, false, reset)                            \
    X(bool, cameraSet, false, reset)                              \
    X(bool, speedSetOffense, false, reset)                        \
    X(bool, speedSetDefense, false, reset)                        \
    /* Roster of the user's team: numPlayer1.., skinTone1.. */    \
    X(Roster, numPlayer, kStartNumbers, kept)                     \
    X(Roster, skinTone, kStartSkinTones, kept)                    \
    X(OptionalRoster, numbers, std::nullopt, kept)                \
    X(OptionalRoster, skins, std::nullopt, kept)                  \
    /* Statistics of the user's team */                           \
    X(int, statsPassAttempts, 0, reset)                           \
    X(int, statsCompletions, 0, reset)                            \
    X(int, statsRushYards, 0, reset)                              \
    X(int, statsPassYards, 0, reset)                              \
    X(int, statsTotalYards, 0, reset)                             \
    X(int, statsTouchdowns, 0, reset)                             \
    X(int, statsTackles, 0, reset)                                \
    X(int, statsInterceptions, 0, reset)                          \
    X(int, statsFumbleRecoveries, 0, reset)                       \
    X(int, statsSafeties, 0, reset)                               \
    X(int, statsYardsAllowed, 0, reset)                           \
    X(int, statsInterceptionsThrown, 0, reset)                    \
    X(int, statsFumblesLost, 0, reset)                            \
    X(int, statsFieldGoalAttempts, 0, reset)                      \
    X(int, statsFieldGoalsMade, 0, reset)                         \
    X(int, statsPunts, 0, reset)                                  \
    X(int, statsPuntYards, 0, reset)                              \
    /* ... and the computer's kicks */                            \
    X(int, statsComputerFieldGoalAttempts, 0, reset)              \
    X(int, statsComputerFieldGoalsMade, 0, reset)                 \
    X(int, statsComputerPunts, 0, reset)                          \
    X(int, statsComputerPuntYards, 0, reset)                      \
    /* Fields no behaviour depends on */                          \
    X(platform::ObjectRef, ballCarrier, nullptr, reset)           \
    X(bool, canPass, false, reset)                                \
    X(OptionalText, play, std::nullopt, reset)                    \
    X(bool, tackled, false, reset)                                \
    X(float, yardline, 0.0f, reset)                               \
    X(float, yardlinePixel, 55.0f, reset)                         \
    X(bool, extraPointKickedDefense, false, reset)                \
    X(bool, extraPointSnappedDefense, false, reset)

class globalScript : public platform::Component {
    GRIDIRON_COMPONENT(globalScript)
public:
    using Roster = matchState::Roster;
    using OptionalRoster = matchState::OptionalRoster;
    using OptionalText = matchState::OptionalText;
    static constexpr Roster kStartNumbers = matchState::kStartNumbers;
    static constexpr Roster kStartSkinTones = matchState::kStartSkinTones;

#define GRIDIRON_MATCH_STATE_DECLARE(type, name, start, rule) static inline type name = start;
    GRIDIRON_MATCH_STATE(GRIDIRON_MATCH_STATE_DECLARE)
#undef GRIDIRON_MATCH_STATE_DECLARE

    // Sets every field whose rule is "reset" to its start value.
    static void resetGlobalVars();

    // A fresh process's values, kept fields included (tests, the simulator).
    static void restoreStartValues();

    // The process-wide registry entry for scripts ("globalScript.FIELD").
    static const platform::ClassInfo& info() { return staticClass(); }
};
