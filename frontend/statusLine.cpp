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
    {kMenuPlayoffBracket, "Playoff bracket"},
};
// clang-format on

}  // namespace

const char* screenTitle(const std::string& sceneName) {
    for (auto [scene, title] : kTitles)
        if (scene == sceneName) return title;
    return "";
}

void statusLine::update() {
    using G = globalScript;
    std::string line = title;
    if (line.empty()) {
        if (engine().paused()) {
            line = "Paused";
        } else if (windowGameOver && windowGameOver->activeInHierarchy()) {
            line = "Game over";
        } else {
            std::string clock;
            if (scoreboardTime)
                if (auto* t = scoreboardTime->get<platform::Text>()) clock = t->text;
            line = G::teamNamePlayer.value_or("") + " " + std::to_string(G::scoreHome) + ", " +
                   G::teamNameComputer.value_or("") + " " + std::to_string(G::scoreVisitor) + ", " + clock;
        }
    }
    engine().setStatusLine(line);
}
