// statusLine: keeps the engine's status line (platform: Engine::statusLine)
// saying where the game is. A menu scene gives its title; in the match the
// line is the scoreboard's ("Chiefs 7, Buccaneers 3, 3:12"), then "Game
// over" once the game-over window is up, and "Paused" while paused.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/value.h"

namespace platform {
class Text;
}

class statusLine : public platform::Component {
    GRIDIRON_COMPONENT(statusLine)
public:
    std::string title;  // a menu's title; empty: the match's line
    platform::ObjectRef scoreboardTime, windowGameOver;
    void start() override { update(); }
    void update() override;

private:
    // The scoreboard line is composed again only when what it says changed.
    struct Scoreboard {
        bool composed = false;
        std::string home, visitor, clock, line;
        int scoreHome = 0, scoreVisitor = 0;
    };
    Scoreboard scoreboard_;
    platform::ComponentLink<platform::Text> clockText_;
    void show(const std::string& line);
};

// The screen titles of the menu scenes, by scene name ("" for others).
const char* screenTitle(const std::string& sceneName);
