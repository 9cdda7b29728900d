// windowGameOver: the match's last window. At start it judges the result
// (win, loss, tie, champion), shows the fitting captions and the score, and
// offers the way back to the main menu or, after a won playoff game of
// rounds 1 to 3, on to the bracket. Both ways store the playoff round and
// reset the match state.
#pragma once

#include "frontend/sceneChange.h"
#include "platform/value.h"

class windowGameOver : public platform::Component {
    GRIDIRON_COMPONENT(windowGameOver)
public:
    platform::ObjectRef buttonPlayoffs, scoreHome, scoreVisitor, textVictory, textDefeat, textChampion;
    frontend::SceneChange sceneChange;

    void start() override;
    void nextScene();           // stored round updated, state reset, "menuMain"
    void goToPlayoffBracket();  // round advanced, state reset, "menuPlayoffBracket"
};

// Beside the judgement: both teams as the scoreboard names them, the match
// statistics, and a "Tie game" caption for a tie. Filled when the window opens.
class gameOverSummary : public platform::Component {
    GRIDIRON_COMPONENT(gameOverSummary)
public:
    platform::ObjectRef homeName, visitorName, statistics, textTie;
    void start() override;
};
