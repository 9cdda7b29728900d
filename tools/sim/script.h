// Scripted sessions: a small command language that drives the engine the way
// a player and a tester would (load a scene, press controls, steer, advance
// time, force random draws) and checks or prints the state.
//
//   scene NAME              load a scene and run its start hooks
//   call OBJ.OP [ARG ...]   run an operation (OBJ.CLASS.OP to pick the component)
//   set PATH VALUE          write a field (OBJ.position takes three numbers)
//   stick X Y               hold the steering input (each -1..1) until changed
//   hold NAME / release NAME
//   frames N / seconds S    advance N logic frames / S seconds of game time
//                           (at most 36000 frames, ten minutes, in one line,
//                           and kMaxScriptFrames in the whole script)
//   draws N1 N2 ...         queue forced results for the next random draws
//   dump [OBJ]              print the state (or one object) as one JSON line
//   expect PATH OP VALUE    OP: == != < <= > >=; stop with exit 1 when false
//
// Values: numbers, true / false, double-quoted strings ("\"", "\\", "\n",
// "\t"), `absent` (an absent string or reference). Lines starting with # and
// blank lines (any space characters) are skipped. Dumps and failure messages
// print each byte that is not valid UTF-8 as U+FFFD. PATHs: see state_access.h.
//
// Exit codes: 0 every line ran and every expect held; 1 a failed expect or a
// runtime error; 2 a malformed script: a line that does not parse, frames
// beyond the script's budget (both found before the first line runs), or a
// whole number outside the range of the int field or parameter it is given
// to (found when its line runs). A script touches no file and runs no
// command: the whole text is parsed before the first line runs.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace platform {
class Engine;
}

namespace gridiron::sim {

// A script's frames in all (about 9 hours of game time): a script that asks
// for more is refused before it starts rather than holding the runner for days.
constexpr long kMaxScriptFrames = 2000000;

enum class Verb { Scene, Call, Set, Stick, Hold, Release, Frames, Seconds, Draws, Dump, Expect };
enum class Compare { Eq, Ne, Lt, Le, Gt, Ge };

struct Command {
    int line = 0;
    Verb verb = Verb::Scene;
    std::string name;  // scene, control, PATH, OBJ.OP, dump target
    std::vector<platform::Value> values;
    Compare compare = Compare::Eq;
    long frames = 0;
    std::vector<int> draws;
};

struct ParseError {
    int line = 0;
    std::string reason;
};

// Parses a whole script; the first malformed line ends it.
struct ParsedScript {
    std::vector<Command> commands;
    std::optional<ParseError> error;
};
ParsedScript parseScript(const std::string& text);

// Runs scripts against an engine the caller has set up (scenes registered).
// Dumps go to out; failures and errors, prefixed "SOURCE:LINE: ", to err.
class ScriptRunner {
public:
    ScriptRunner(platform::Engine& engine, std::ostream& out, std::ostream& err)
        : engine_(engine), out_(out), err_(err) {}

    // Restores globalScript's start values first, since it outlives scenes.
    int run(const std::string& text, const std::string& sourceName = "script");

private:
    // Returns 0, or the exit status of the line's failure (reported already).
    int execute(const Command& c, const std::string& source);

    platform::Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
};

// Reads FILE and runs it (exit 2 when it cannot be read, is not a regular
// file or is larger than 1 MiB).
int runScriptFile(platform::Engine& engine, const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace gridiron::sim
