// statsAdditions: the statistics the stats window shows that no result adds
// to: "Yards allowed" (the computer's gains on its downs from scrimmage, kick
// returns left out) and "Safeties" (safeties the user's defense scores), and,
// beside the designed figures, the computer's side of every row and both
// teams' kick-return yards. It reads the match state each frame, as the
// callouts do; the designed statistics keep their own rules (the user's
// return yards stay inside his rushing yards).
#pragma once

#include <string>
#include <vector>

#include "match/playWatch.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/value.h"

// What one ended play adds: yards allowed and safeties.
struct statsAddition {
    int yardsAllowed = 0;
    int safeties = 0;
};
statsAddition statsAdditionFor(const playResult& r);

// One team's figures, the rows of the stats window.
struct teamFigures {
    int attempts = 0, completions = 0, passYards = 0, rushYards = 0, totalYards = 0, touchdowns = 0,
        tackles = 0, interceptions = 0, fumbleRecoveries = 0, safeties = 0, yardsAllowed = 0;
    int returnYards = 0;  // kick returns, from the goal line the kick came down at
};

// What the state said about a play beside its result: at the snap, and what
// was seen while it was live.
struct playFacts {
    playResult result;
    int down = 0;             // at the snap
    bool kickReturn = false;  // the computer kicked off to the user
    bool kickOff = false;     // the user kicked off
    bool onside = false;      // an onside kick
    bool userThrew = false;
    bool computerThrew = false, computerCaught = false;
};

// The computer's figures that one ended play adds.
void addComputerFigures(teamFigures& computer, const playFacts& f);
// The user's kick-return yards of one ended play.
int userReturnYards(const playFacts& f);

class statsAdditions : public platform::Component {
    GRIDIRON_COMPONENT(statsAdditions)
public:
    teamFigures computer;
    int userReturnYards = 0;
    void update() override;

private:
    playWatch watch_;
    playFacts facts_;
    int userAttemptsAtSnap_ = 0;
};

// Beside the designed statistics window: the column of the computer's
// figures, the two teams' names over the columns and a line of kick-return
// yards for both, redrawn every frame while the window is shown. `texts`
// holds the computer's column in the order of the window's rows
// (completions, passing, rushing, total yards, touchdowns, tackles,
// interceptions, fumbles recovered, safeties, yards allowed).
class windowStatsComputer : public platform::Component {
    GRIDIRON_COMPONENT(windowStatsComputer)
public:
    platform::ObjectRef additions;  // the object with statsAdditions
    platform::ObjectRef userName, computerName, userReturns, computerReturns;
    std::vector<platform::ObjectRef> texts;
    // Under Pro rules, rows of field goals (made/tried) and punts (how many,
    // for how many yards), each side; none under the designed rules.
    platform::ObjectRef userFieldGoals, computerFieldGoals, userPunts, computerPunts;
    void update() override;

    // The computer's column as it reads, row by row.
    static std::vector<std::string> column(const teamFigures& t);

private:
    platform::ComponentLink<statsAdditions> additions_;
};
