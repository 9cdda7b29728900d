/*
 * Works out one line of text for the state of the game and passes it to the engine only when it
 * differs from the line already held there. Each update takes the first source that applies: the
 * fixed title, the pause, the open game-over window, then the scoreboard. The scoreboard text is
 * kept beside the names, scores and clock it was built from, and those serve as its cache key.
 */
#include "frontend/statusLine.h"

#include <string_view>

#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"

void statusLine::describe(platform::ClassBuilder<statusLine>& c) {
    c.field("title", &statusLine::title)
        .field("scoreboardTime", &statusLine::scoreboardTime)
        .field("windowGameOver", &statusLine::windowGameOver)
        .readOnly("line", platform::ValueType::String,
                  [](const statusLine& s) { return platform::Value(s.engine().statusLine()); });
}
GRIDIRON_DEFINE_COMPONENT(statusLine, platform::Component)

namespace {

// clang-format off
using namespace frontend::sceneNames;
constexpr std::pair<std::string_view, const char*> kTitles[] = {
    {kMenuMain, "Main menu"},           {kMenuTeams, "Choose teams"},
    {kMenuTime, "Game length"},         {kMenuDifficulty, "Difficulty"},
    {kMenuMyTeam, "Team editor"},       {kMenuTeamsPlayoffs, "Playoff team"},
    {kMenuPlayoffBracket, "Playoff bracket"}, {kMenuOptions, "Options"},
};
// clang-format on

}  // namespace

const char* screenTitle(const std::string& sceneName) {
    // Compares text, not pointers, since the table's keys are string views; "Stadium" has no row
    // and gets the empty title.
    for (auto [scene, title] : kTitles)
        if (scene == sceneName) return title;
    return "";
}

void statusLine::show(const std::string& line) {
    if (engine().statusLine() != line) engine().setStatusLine(line);
}

void statusLine::update() {
    using G = globalScript;
    if (!title.empty()) return show(title);
    if (engine().paused()) return show("Paused");
    if (windowGameOver && windowGameOver->activeInHierarchy()) return show("Game over");
    static const std::string kNone;
    const platform::Text* t = scoreboardTime ? clockText_.of(scoreboardTime) : nullptr;
    const std::string& clock = t ? t->text : kNone;
    const std::string& home = G::teamNamePlayer ? *G::teamNamePlayer : kNone;
    const std::string& visitor = G::teamNameComputer ? *G::teamNameComputer : kNone;
    Scoreboard& b = scoreboard_;
    // The composed flag forces the first build: with no names, no clock and 0 to 0, the values
    // would already equal the defaults and the line would stay empty.
    if (!b.composed || b.scoreHome != G::scoreHome || b.scoreVisitor != G::scoreVisitor || b.clock != clock ||
        b.home != home || b.visitor != visitor) {
        // Filled in declaration order; the empty string holds the place of line, which is set
        // next.
        b = {true, home, visitor, clock, "", G::scoreHome, G::scoreVisitor};
        b.line = home + " " + std::to_string(G::scoreHome) + ", " + visitor + " " +
                 std::to_string(G::scoreVisitor) + ", " + clock;
    }
    show(b.line);
}
