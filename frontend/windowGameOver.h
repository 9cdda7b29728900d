// windowGameOver: the match's last window. At start it judges the result
// (win, loss, tie, champion), shows the fitting captions and the score, and
// offers the way back to the main menu or, after a won playoff game of
// rounds 1 to 3, on to the bracket; after an exhibition game also the same
// match again. Every way stores the playoff round and resets the match state.
#pragma once

#include "frontend/sceneChange.h"
#include "platform/value.h"
#include "state/globalScript.h"

// What a rematch carries over the reset: everything the menus set before the
// match (a new choice of the menus joins these). The teams outlive the reset
// by themselves; they are carried all the same, so the rematch is the same
// match whatever the reset's rules become.
struct rematchSetup {
    matchState::OptionalText teamNamePlayer, teamNameComputer;
    float time = 300.0f;
    int difficulty = 1;
    float maxStamina = 200.0f;
    int rules = 0;               // the match's rules, whatever the store says by now
    static rematchSetup take();  // from the match state now
    void restore() const;        // into the match state
};

class windowGameOver : public platform::Component {
    GRIDIRON_COMPONENT(windowGameOver)
public:
    platform::ObjectRef buttonPlayoffs, scoreHome, scoreVisitor, textVictory, textDefeat, textChampion;
    platform::ObjectRef buttonRematch;  // shown after an exhibition game only
    platform::ObjectRef replaySaved;    // the callout of "Save replay": where it went
    // The set-up the match began with (the clock has run down since), taken
    // when the match scene is built.
    rematchSetup setup;
    frontend::SceneChange sceneChange;

    void start() override;
    void nextScene();           // stored round updated, state reset, "menuMain"
    void goToPlayoffBracket();  // round advanced, state reset, "menuPlayoffBracket"
    // As nextScene, then the same match again: "Stadium" straight away, with
    // `setup` restored after the reset.
    void rematch();
    // The match as a replay file (frontend/replays.h); the callout says where.
    void saveReplay();

private:
    void storeRoundOnLeaving();
};

// Beside the judgement: both teams as the scoreboard names them, the match
// statistics, and a "Tie game" caption for a tie. Filled when the window opens.
class gameOverSummary : public platform::Component {
    GRIDIRON_COMPONENT(gameOverSummary)
public:
    platform::ObjectRef homeName, visitorName, statistics, textTie;
    platform::ObjectRef textOvertime;  // the heading, which names an overtime (Pro rules)
    void start() override;
};
