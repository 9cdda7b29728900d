// Match replays. A match is its seed, its setup and its inputs per frame: a
// replay holds exactly those. The recorder taps the engine (InputTap) from
// the build of the scene it records; the player feeds the same input back
// before each logic frame, so the same frames run again.
//
// What a frame reads of the player's input, recorded as changes only: the
// steering stick (its exact bits, each axis coded against its last value,
// the line through its last two or, for y, the unit circle through the new
// x), the held controls, the kind of device and the left-handed layout, each
// control pressed between frames (by its place among the scene's objects,
// checked against its name and binding on playback), a lost focus and a
// hidden page. The events are range coded with adaptive probabilities, so
// the frame gaps and kinds that repeat cost a fraction of a bit.
//
// The file: a magic line, the format, the build identity, the length of
// the rest, the rest (the scene, the random state, the match's setup as
// named values the upper layers give and take, the stored settings, the
// frame count and the events), and an FNV-1a checksum of all before it.
// A file of another format or build, cut short, changed or with a field out
// of its range is refused with a message saying which.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/random.h"

namespace platform {

// The layout of the file this build writes and reads.
constexpr std::uint32_t kReplayFormat = 1;
// The file's first bytes.
constexpr std::string_view kReplayMagic = "GRIDIRON REPLAY\n";
// How saved replays are named (".gridiron-replay").
constexpr std::string_view kReplayExtension = ".gridiron-replay";

struct ReplayEvent {
    enum class Kind : std::uint8_t { Stick, Hold, Release, Press, Device, FocusLost, Hidden };
    std::uint32_t frame = 0;  // acts before this frame of the tape (0: the first)
    Kind kind = Kind::Stick;
    glm::vec2 stick{0.0f};    // Stick
    std::string name;         // Hold, Release: the control; Press: "object binding"
    std::uint32_t index = 0;  // Press: the object's place in the scene; Device: device * 2 + mirrored
    bool operator==(const ReplayEvent&) const = default;
};

// Named values of the upper layers' setup, each as bytes they define.
using ReplaySetup = std::vector<std::pair<std::string, std::string>>;

struct Replay {
    std::uint32_t format = kReplayFormat;
    std::string build;        // buildIdentity() of the recording build
    std::string scene;        // the scene the tape starts by loading
    std::uint32_t match = 1;  // its number in the run that recorded it
    Random::State random;     // the engine's random state as the scene was built
    ReplaySetup setup;
    std::map<std::string, int> settingsInts;
    std::map<std::string, std::string> settingsStrings;
    std::uint32_t frames = 0;  // logic frames the tape covers
    std::vector<ReplayEvent> events;
    bool operator==(const Replay&) const = default;
};

// With events, only the first that many of the tape's events go in.
std::string encodeReplay(const Replay& replay, std::size_t events = SIZE_MAX);
// Reads bytes written by encodeReplay; an error message (and out untouched
// in meaning) when they are no replay this build, `build`, plays.
std::optional<std::string> decodeReplay(std::string_view bytes, Replay& out, std::string_view build);
std::optional<std::string> decodeReplay(std::string_view bytes, Replay& out);

// The URL-safe base64 of RFC 4648 without padding (a link's fragment);
// decoding returns nullopt for a character outside its alphabet.
std::string base64url(std::string_view bytes);
std::optional<std::string> fromBase64url(std::string_view text);

// Records every load of one scene as a new tape; the tape stops growing when
// another scene is built. Attach with engine.setInputTap(&recorder).
class ReplayRecorder : public InputTap {
public:
    explicit ReplayRecorder(std::string scene) : scene_(std::move(scene)) {}

    // The match's setup at the moment its scene starts building.
    std::function<ReplaySetup()> captureSetup;
    // The number the next tape carries (the simulator counts its matches).
    std::uint32_t match = 1;

    bool recording() const { return recording_; }
    bool hasTape() const { return hasTape_; }
    // The last tape, complete up to the frame now running.
    const Replay& tape() const { return tape_; }

    void sceneBuilding(Engine& engine, const std::string& name) override;
    void frameStarting(Engine& engine) override;
    bool pressing(Engine& engine, Button& button) override;
    bool focusLost(Engine& engine) override;
    bool hiding(Engine& engine) override;

private:
    void sample(Engine& engine);
    void add(ReplayEvent e);

    std::string scene_;
    Replay tape_;
    bool recording_ = false, hasTape_ = false;
    glm::vec2 stick_{0.0f};
    std::set<std::string> held_;
    std::uint32_t device_ = 0;
};

// Feeds a tape to the engine. Apply the setup first (the upper layers'
// part, then applyStart and, headless, applySettings), load the scene, then before each logic frame call
// beforeFrame and step; after the last, finish.
class ReplayPlayer {
public:
    explicit ReplayPlayer(Replay replay) : replay_(std::move(replay)) {}

    const Replay& replay() const { return replay_; }
    // The random state and a released input, as the recording found them.
    void applyStart(Engine& engine) const;
    // The stored settings as the recording found them, written into the
    // engine's store: the simulator's own, never a player's.
    void applySettings(Engine& engine) const;
    // The events before the frame now due; an error when a press finds no
    // such control (the match went otherwise than recorded).
    std::optional<std::string> beforeFrame(Engine& engine);
    // The events after the last frame (presses that ended the recording).
    std::optional<std::string> finish(Engine& engine);
    bool done() const { return frame_ >= replay_.frames; }
    std::uint32_t frame() const { return frame_; }
    // Told of each press it makes, before the press.
    std::function<void(Button&)> onPress;

private:
    std::optional<std::string> applyUpTo(Engine& engine, std::uint32_t frame);

    Replay replay_;
    std::size_t next_ = 0;
    std::uint32_t frame_ = 0;
    // The recorded input as of now: written whole before every frame and
    // press, so nothing the watcher touches reaches the match.
    glm::vec2 stick_{0.0f};
    std::set<std::string> held_;
    std::uint32_t device_ = 0;
};

}  // namespace platform
