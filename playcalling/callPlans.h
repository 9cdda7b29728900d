// What a play call does, as plain data: the routine reads a table row and the
// line of scrimmage and returns a CallPlan; playCalls then carries the plan out
// through the match controller in one fixed order. Tests read the plans
// directly; the diagrams draw from the same rows.
#pragma once

#include <optional>

#include "playcalling/callTables.h"

namespace playcalling {

using BackSpots = std::array<Spot, 4>;  // SS, FS, DB1, DB2
using CircleOffsets = std::array<Spot, 3>;

// Every effect a call may have, in the order playCalls carries them out:
// flags, los, the user's placements, the formation name, the user's backs and
// assignments, the pass circles, the computer's placements and assignments,
// the next step, then the closing flags. Spots are absolute field coordinates.
struct CallPlan {
    // --- Before anything is placed
    bool kickReturn = false;
    bool kickOff = false;
    bool kickOffOnside = false;
    bool extraPoint = false;
    bool showExtraPointSlider = false;
    bool conversionAttempt = false;
    bool fieldGoal = false;
    std::optional<float> lineOfScrimmage;
    std::optional<float> los;

    // --- The user's team
    std::optional<Spots> userOffense;
    std::optional<Spots> userDefense;
    std::optional<std::string_view> formation;  // written to globalScript.formation
    std::optional<BackSpots> userCoverage;
    std::optional<Names> userPlay;
    std::optional<Names> userScheme;
    std::optional<CircleOffsets> circles;  // also marks the down a pass play

    // --- The computer's team
    std::optional<Spots> computerOffense;
    std::optional<Spots> computerDefense;
    std::optional<BackSpots> computerCoverage;
    std::optional<Names> computerPlay;
    std::optional<Names> computerScheme;

    // Punt: the controller sets the punt up itself (the kicking team changes sides).
    enum class Then {
        Nothing,
        OpenOffensePlays,
        OpenDefensePlays,
        RandomDefense,
        RandomOffense,
        SetPlay,
        Punt
    };
    Then then = Then::Nothing;

    // --- After the next step
    bool shotgun = false;
    bool unpause = false;
    std::optional<bool> kickOffMiddle;
    std::optional<bool> kickOffLt;
    bool sprintButton = false;
    bool crowdSound = false;
};

// The user's eleven on offense from a formation's backs, measured from L.
Spots offenseSpots(const Backs& backs, float L);
// Offsets from L to field coordinates.
Spots fromLine(const Spots& offsets, float L);
BackSpots fromLine(const BackSpots& offsets, float L);

CallPlan planFormation(const FormationRow& row, float L);
CallPlan planPlay(const PlayRow& row, float L);
CallPlan planFront(const FrontRow& row, float L);
// Measured from los, whatever placing call set it last.
CallPlan planCoverage(const CoverageRow& row, float los);
CallPlan planComputerOffense(const ComputerOffenseRow& row, float L);
CallPlan planComputerDefense(const ComputerDefenseRow& row, float L);
CallPlan planSpecialTeams(const SpecialTeamsRow& row, float L);

// A kick-off or kick-return plan moved to a punt from `kickLine` coming down
// at `landing`: the kicking team keeps its shape at the line of scrimmage,
// the receivers stand between the line and the catch with the returner on it.
CallPlan forPunt(CallPlan plan, float kickLine, float landing);

// Where the three circles land for receivers standing on `spots`.
std::array<Spot, 3> circleSpots(const Spots& offense, const CircleOffsets& offsets);

}  // namespace playcalling
