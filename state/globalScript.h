// The match state: the one process-wide record every component shares. It
// carries the menus' choices into the match, and during a match the ball's
// spot, downs, score, clock and the event flags the components signal by.
//
// Fields are read and written in place (globalScript::time -= dt). Absent
// strings are empty optionals; the roster arrays are absent until created.
#pragma once

#include "platform/component.h"
#include "platform/value.h"

#include <array>
#include <optional>
#include <string>

class globalScript : public platform::Component {
    GRIDIRON_COMPONENT(globalScript)
public:
    // --- Setup carried from the menus ---------------------------------------
    static inline int difficulty = 1;
    static inline float time = 300.0f;
    static inline float maxStamina = 200.0f;
    static inline bool soundFX = true;
    static inline std::optional<std::string> teamName = "Enter Name";
    static inline std::optional<std::string> teamNamePlayer = "Chiefs";
    static inline std::optional<std::string> teamNameComputer = "Buccaneers";
    static inline bool playoffs = false;
    static inline int playoffRound = 1;
    static inline int playoffConference = 1;
    static inline std::optional<std::string> celebrationName = "celebration1";
    static inline bool unlockedCelebrations = false;
    static inline bool unlockedCelebrations1 = true;
    static inline bool unlockedCelebrations2 = true;

    // --- Ball position, downs and score -------------------------------------
    static inline bool onOffense = true;
    static inline float lineOfScrimmage = 65.0f;
    static inline float lineToGain = 0.0f;
    static inline int down = 0;
    static inline float startingYardage = 0.0f;
    static inline int scoreHome = 0;
    static inline int scoreVisitor = 0;

    // --- Play-state flags ---------------------------------------------------
    static inline bool gamePaused = true;
    static inline bool ballSnapped = false;
    static inline bool gameTackled = false;
    static inline bool touchdown = false;
    static inline bool conversionAttempt = false;
    static inline bool conversionGood = false;
    static inline bool showTouchdownOffense = false;
    static inline bool showTouchdownDefense = false;
    static inline bool safety = false;
    static inline bool ballPassed = false;
    static inline bool passPlay = false;
    static inline bool handingOff = false;
    static inline bool shotgun = false;
    static inline bool shotGunSnapped = false;
    static inline bool interception = false;
    static inline bool fumble = false;
    static inline bool bigHitPossible = false;
    static inline bool bigHit = false;
    static inline std::optional<std::string> formation;

    // --- Special-teams flags ------------------------------------------------
    static inline bool kickReturn = true;
    static inline bool kickReturnKicked = false;
    static inline bool kickOff = false;
    static inline bool kickOffKicked = false;
    static inline bool kickOffMiddle = true;
    static inline bool kickOffLt = false;
    static inline bool kickOffOnside = false;
    static inline bool extraPoint = false;
    static inline bool extraPointAccurate = true;
    static inline bool extraPointSnapped = false;
    static inline bool extraPointKicked = false;

    // --- Camera and once-per-match guards -----------------------------------
    static inline bool gameStarted = false;
    static inline bool cameraSet = false;
    static inline bool speedSetOffense = false;
    static inline bool speedSetDefense = false;

    // --- Roster of the user's team (index 1..22; 0 unused) ------------------
    // numPlayer[i] and skinTone[i] are the fields numPlayer1.. and skinTone1..
    static constexpr std::array<int, 23> kStartNumbers = {0,  1,  1,  1,  1,  1,  1,  1,
                                                          1,  1,  1,  1,  97, 99, 96, 54,
                                                          55, 52, 58, 37, 27, 22, 21};
    static constexpr std::array<int, 23> kStartSkinTones = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2,
                                                            3, 1, 2, 1, 3, 1, 2, 3, 1, 2, 3};
    static inline std::array<int, 23> numPlayer = kStartNumbers;
    static inline std::array<int, 23> skinTone = kStartSkinTones;
    static inline std::optional<std::array<int, 23>> numbers;
    static inline std::optional<std::array<int, 23>> skins;

    // --- Statistics of the user's team --------------------------------------
    static inline int statsPassAttempts = 0;
    static inline int statsCompletions = 0;
    static inline int statsRushYards = 0;
    static inline int statsPassYards = 0;
    static inline int statsTotalYards = 0;
    static inline int statsTouchdowns = 0;
    static inline int statsTackles = 0;
    static inline int statsInterceptions = 0;
    static inline int statsFumbleRecoveries = 0;
    static inline int statsSafeties = 0;
    static inline int statsYardsAllowed = 0;

    // --- Fields no behaviour depends on -------------------------------------
    static inline platform::ObjectRef ballCarrier;
    static inline bool canPass = false;
    static inline std::optional<std::string> play;
    static inline bool tackled = false;
    static inline float yardline = 0.0f;
    static inline float yardlinePixel = 55.0f;
    static inline bool extraPointKickedDefense = false;
    static inline bool extraPointSnappedDefense = false;

    // Sets every field that has an after-reset value; the team names, roster,
    // playoff and celebration state are kept.
    static void resetGlobalVars();

    // A fresh process's values, kept fields included (tests, the simulator).
    static void restoreStartValues();

    // The process-wide registry entry for scripts ("globalScript.FIELD").
    static const platform::ClassInfo& info() { return staticClass(); }
};
