// Match replays in the game: every match is recorded as it is played; the
// game-over window saves the last one ("Save replay": a file in the data
// folder on the desktop, a download and a link in the browser) and the main
// menu plays one back ("Watch a replay": the newest saved file on the
// desktop; in the browser a pasted link, or a link opened with the replay
// in its fragment, "#replay=" and the file in base64url, so nothing goes to a
// server). While a replay plays, the match takes its input from the file
// alone: the watcher's keys, touches and pad reach only the watch controls
// (pause, 1x, 2x, 4x, leave).
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/replay.h"

namespace platform {
class Engine;
}

namespace frontend::replays {

// The game program records every match: attach once, after the scenes are registered.
void attach(platform::Engine& engine);
// Lets go of the engine (before it goes): no recording, no replay playing.
void detach(platform::Engine& engine);

// Saves the tape of the match on screen; the callout's text (where it went, or why not).
std::string save(platform::Engine& engine);

// Starts playing a replay file's bytes: its setup, then the match scene; an
// error message when the bytes are refused.
std::optional<std::string> watch(platform::Engine& engine, const std::string& bytes);
// The newest saved replay (desktop), or one pasted as a link (browser).
std::optional<std::string> watchChosen(platform::Engine& engine);
// A replay in the page's address (browser; nothing elsewhere): a link the page
// was opened with, or a file picked since; watched at once. Asked every frame.
void watchFromAddress(platform::Engine& engine);

bool watching();
// Plays the watched replay to its end at once, frame after frame without
// waiting for the clock; an error when it stops before its end.
std::optional<std::string> playOut(platform::Engine& engine);
// The digest of the match on screen (matchSetup::digest), the watch
// controls left out: they are no part of the match they show.
std::uint64_t matchDigest(platform::Engine& engine);
// The bytes of the match being recorded (or watched), up to the frame now
// running; empty when there is none.
std::string tapeBytes();
// Logic frames per display frame's worth of time: 0 paused, 1, 2 or 4.
int speed();
void setSpeed(int framesPerFrame);
// The watched tape's progress: frames played and frames in all.
std::uint32_t framePlayed();
std::uint32_t framesInAll();

// The desktop's folder of saved replays (empty where there is none).
std::string folder(const platform::Engine& engine);
// A saved replay's name for a time: "replay-2027-01-02-153904.gridiron-replay".
std::string fileNameFor(std::time_t when);

}  // namespace frontend::replays

// The watch controls over a replay: shown only while one plays; their
// operations are the only presses a watched match takes.
class replayWatchBar : public platform::Component {
    GRIDIRON_COMPONENT(replayWatchBar)
public:
    platform::ObjectRef bar, progress;
    void start() override;
    void update() override;
    void pause();  // pause, or play on at the last speed
    void speed1();
    void speed2();
    void speed4();
    void leave();  // back to the main menu

private:
    int lastSpeed_ = 1;
};
