/*
 * Judges a finished match from the two scores in the global match state, fills the result window
 * and carries the playoff round over to the next scene. When it starts, the window hides whatever
 * does not fit the result, while the summary beside it prints the team names and statistics. Each
 * way out refuses a second press, settles the round while the score still stands, then resets the
 * match state and starts the scene load. A rematch also puts its saved set-up back between the
 * reset and the load.
 */
#include "frontend/windowGameOver.h"

#include <string>
#include <vector>

#include "frontend/playerPrefs.h"
#include "frontend/replays.h"
#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"
#include "state/rules.h"

using frontend::MenuMove;
using namespace frontend::sceneNames;

void windowGameOver::describe(platform::ClassBuilder<windowGameOver>& c) {
    c.field("buttonPlayoffs", &windowGameOver::buttonPlayoffs)
        .field("scoreHome", &windowGameOver::scoreHome)
        .field("scoreVisitor", &windowGameOver::scoreVisitor)
        .field("textVictory", &windowGameOver::textVictory)
        .field("textDefeat", &windowGameOver::textDefeat)
        .field("textChampion", &windowGameOver::textChampion)
        .field("buttonRematch", &windowGameOver::buttonRematch)
        .field("replaySaved", &windowGameOver::replaySaved);
    frontend::describeLoadingGuard(c, &windowGameOver::sceneChange);
    c.op("nextScene", &windowGameOver::nextScene)
        .op("goToPlayoffBracket", &windowGameOver::goToPlayoffBracket)
        .op("rematch", &windowGameOver::rematch)
        .op("saveReplay", &windowGameOver::saveReplay);
}
GRIDIRON_DEFINE_COMPONENT(windowGameOver, platform::Component)

namespace {

using G = globalScript;

// A tie is not a win: 14 to 14 gives false, so it ends a playoff run just as a loss does.
bool won() { return G::scoreHome > G::scoreVisitor; }

// An object the scene left unset is passed over, so each button and caption is optional.
void hide(const platform::ObjectRef& o) {
    if (o) o->setActive(false);
}

void label(const platform::ObjectRef& o, int value) {
    if (!o) return;
    if (auto* t = o->get<platform::Text>()) t->text = std::to_string(value);
}

}  // namespace

void windowGameOver::start() {
    // start() switches nothing on, so the buttons and captions must already be active when the
    // window opens. Won 21 to 14 in playoff round 2, the bracket button stays, the rematch button
    // goes and only the victory caption is left; won in round 4, the bracket button goes and the
    // champion caption stays too.
    if (!G::playoffs || !won() || G::playoffRound == 4) hide(buttonPlayoffs);
    if (G::playoffs) hide(buttonRematch);
    if (!won()) {
        hide(textVictory);
        hide(textChampion);
        // Only the match state goes back to round 1 here; the stored round follows in
        // storeRoundOnLeaving().
        G::playoffRound = 1;
    }
    // A tie hides this caption too, and the victory one has gone above, so neither shows.
    if (G::scoreHome >= G::scoreVisitor) hide(textDefeat);
    if (G::playoffRound < 4 || !won()) hide(textChampion);
    label(scoreHome, G::scoreHome);
    label(scoreVisitor, G::scoreVisitor);
}

// A press after the first one changes nothing: the first has reset the score,
// so judging it again would read a won game as a loss and store round 1.
void windowGameOver::nextScene() {
    if (sceneChange.LoadingInitiated) return;
    storeRoundOnLeaving();
    G::resetGlobalVars();
    frontend::guardedSceneLoad(*this, sceneChange, frontend::menuMoveTarget(kStadium, MenuMove::MainMenu));
}

// Needs the final scores, so callers run it before the reset. A playoff game won in round 2 stores
// 3; a loss, a tie or round 4 stores 1; an exhibition win in rounds 1 to 3 writes nothing.
void windowGameOver::storeRoundOnLeaving() {
    platform::Settings& store = engine().settings();
    if (!won() || G::playoffRound == 4) {
        G::playoffRound = 1;
        frontend::writePlayoffRound(store);
    } else if (G::playoffs && G::playoffRound <= 3) {
        G::playoffRound += 1;
        frontend::writePlayoffRound(store);
    }
}

// Guarded as nextScene is, for the same reason.
void windowGameOver::rematch() {
    if (sceneChange.LoadingInitiated) return;
    storeRoundOnLeaving();
    G::resetGlobalVars();
    // Comes after the reset, which would otherwise undo it, and before the load, so that the new
    // match starts from these values.
    setup.restore();
    frontend::guardedSceneLoad(*this, sceneChange, frontend::menuMoveTarget(kStadium, MenuMove::Rematch));
}

void windowGameOver::saveReplay() {
    // The replay is saved even when there is no callout to show the returned text in.
    const std::string where = frontend::replays::save(engine());
    if (replaySaved)
        if (auto* t = replaySaved->get<platform::Text>()) t->text = where;
}

rematchSetup rematchSetup::take() {
    // The values fill the members in the order the struct declares them, so a new member needs the
    // same place here and a line in restore().
    return {G::teamNamePlayer, G::teamNameComputer, G::time, G::difficulty, G::maxStamina, G::rules};
}

void rematchSetup::restore() const {
    G::teamNamePlayer = teamNamePlayer;
    G::teamNameComputer = teamNameComputer;
    G::time = time;
    G::difficulty = difficulty;
    G::maxStamina = maxStamina;
    G::rules = rules;
}

void windowGameOver::goToPlayoffBracket() {
    if (sceneChange.LoadingInitiated) return;
    // The win is not judged again: this relies on start() leaving the button only after a won
    // playoff game outside round 4. A win in round 3 moves on to 4, the last round.
    if (G::playoffRound <= 3) {
        G::playoffRound += 1;
        frontend::writePlayoffRound(engine().settings());
    }
    G::resetGlobalVars();
    frontend::guardedSceneLoad(*this, sceneChange,
                               frontend::menuMoveTarget(kStadium, MenuMove::PlayoffBracket));
}

void gameOverSummary::describe(platform::ClassBuilder<gameOverSummary>& c) {
    c.field("homeName", &gameOverSummary::homeName)
        .field("visitorName", &gameOverSummary::visitorName)
        .field("statistics", &gameOverSummary::statistics)
        .field("textTie", &gameOverSummary::textTie)
        .field("textOvertime", &gameOverSummary::textOvertime);
}
GRIDIRON_DEFINE_COMPONENT(gameOverSummary, platform::Component)

namespace {

void put(const platform::ObjectRef& o, const std::string& text) {
    if (o)
        if (auto* t = o->get<platform::Text>()) t->text = text;
}

}  // namespace

void gameOverSummary::start() {
    put(homeName, G::teamNamePlayer.value_or(""));
    put(visitorName, G::teamNameComputer.value_or(""));
    if (textTie) textTie->setActive(G::scoreHome == G::scoreVisitor);
    // Pro rules: a match that went to overtime says so in its heading, and how many rounds it took.
    if (G::overtime > 0)
        put(textOvertime, G::overtime > 1 ? "Game over after overtime, round " + std::to_string(G::overtime)
                                          : std::string("Game over after overtime"));
    std::vector<std::pair<const char*, std::string>> rows = {
        {"Completions", std::to_string(G::statsCompletions) + "/" + std::to_string(G::statsPassAttempts)},
        {"Passing yards", std::to_string(G::statsPassYards)},
        {"Rushing yards", std::to_string(G::statsRushYards)},
        {"Total yards", std::to_string(G::statsTotalYards)},
        {"Touchdowns", std::to_string(G::statsTouchdowns)},
        {"Tackles", std::to_string(G::statsTackles)},
        {"Interceptions", std::to_string(G::statsInterceptions)},
        {"Fumbles recovered", std::to_string(G::statsFumbleRecoveries)},
        {"Safeties", std::to_string(G::statsSafeties)},
        {"Yards allowed", std::to_string(G::statsYardsAllowed)},
    };
    std::string text;
    if (rules::pro()) {
        rows.push_back({"Field goals", std::to_string(G::statsFieldGoalsMade) + "/" +
                                           std::to_string(G::statsFieldGoalAttempts)});
        rows.push_back({"Punts", std::to_string(G::statsPunts) + " for " + std::to_string(G::statsPuntYards) +
                                     " yards"});
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text += std::string(rows[i].first) + ": " + rows[i].second;
        // Even rows are followed by a gap and odd ones end the line, which makes two columns. Ten
        // rows give five full lines and the two Pro rows a sixth; a single extra row would leave
        // the text ending in the gap.
        text += i % 2 == 0 ? "      " : "\n";
    }
    put(statistics, text);
}
