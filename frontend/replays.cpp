/*
 * Records matches of the stadium scene and plays recorded ones back, both through the engine's
 * input tap. One static State holds the recorder and, once a replay has been started, a WatchTap;
 * which of them is installed decides what most functions here answer. attach installs the
 * recorder, watch puts a WatchTap in its place and loads the scene, and WatchTap::sceneBuilding
 * hands the tap back when that match is left. Tapes travel as bytes, through files on the desktop
 * and through downloads and the page's address in the browser. replayWatchBar shows and steers the
 * same State.
 */
#include "frontend/replays.h"

#include <cstdio>
#include <ctime>
#include <memory>
#ifndef __EMSCRIPTEN__
// Files on the desktop only: the browser build keeps no files and its first
// load would carry the library's file code for nothing.
#include <filesystem>
#include <fstream>
#include <sstream>
#endif

#include "frontend/sceneChange.h"
#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "state/globalScript.h"
#include "state/matchDigest.h"
#include "state/matchSetup.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifndef __EMSCRIPTEN__
namespace fs = std::filesystem;
#endif
using namespace frontend::sceneNames;

namespace frontend::replays {

namespace {

// The watch controls' operations: the only presses a watched match takes.
constexpr std::string_view kWatchBinding = "replayWatchBar.";
// The game-over window's own save: no part of the match it saves.
constexpr std::string_view kSaveBinding = "windowGameOver.saveReplay";
// The JavaScript below spells this marker out in its own strings, so a change here has to be made
// there too.
constexpr std::string_view kFragment = "#replay=";

// Plays a tape into the match scene it loads; keeps the watcher's own
// input out until the tape has run out, then steps aside.
class WatchTap : public platform::InputTap {
public:
    WatchTap(platform::Replay replay, platform::ReplaySetup watcher)
        : player(std::move(replay)), watcherSetup(std::move(watcher)) {}

    platform::ReplayPlayer player;
    platform::ReplaySetup watcherSetup;  // the watcher's own match state, back when he leaves
    // started is set when the match scene is built, ended when a scene after it is built, and
    // failed when feeding a frame reports an error. The tape is fed only after the first and
    // before either of the others.
    bool started = false, ended = false, failed = false;

    void sceneBuilding(platform::Engine& engine, const std::string& name) override;
    void frameStarting(platform::Engine& engine) override {
        if (!started || ended || failed || player.done()) return;
        // While this is set, pressing(), focusLost() and hiding() answer true, so that input
        // coming from the tape is let through and not held back as the watcher's.
        feeding_ = true;
        auto error = player.beforeFrame(engine);
        feeding_ = false;
        if (error) {
            failed = true;
            engine.log().write("The replay stopped: " + *error);
        }
    }
    // True lets the press through: the tape's own presses, every press when playback is not
    // running, and during playback only those whose binding starts with "replayWatchBar.".
    bool pressing(platform::Engine&, platform::Button& b) override {
        return feeding_ || !playing() || b.binding.starts_with(kWatchBinding);
    }
    // During playback the watcher's own window must not disturb the match: pauseMenu pauses on a
    // lost focus, which would take the match off its recorded course.
    bool focusLost(platform::Engine&) override { return feeding_ || !playing(); }
    bool hiding(platform::Engine&) override { return feeding_ || !playing(); }
    bool playing() const { return started && !ended && !failed && !player.done(); }
    // The presses that ended the recording, after its last frame.
    std::optional<std::string> finish(platform::Engine& engine) {
        feeding_ = true;
        auto error = player.finish(engine);
        feeding_ = false;
        return error;
    }

private:
    bool feeding_ = false;
};

struct State {
    platform::Engine* engine = nullptr;
    std::unique_ptr<platform::ReplayRecorder> recorder;
    std::unique_ptr<WatchTap> watch;
    int speed = 1;
};

State& state() {
    static State s;
    return s;
}

void WatchTap::sceneBuilding(platform::Engine& engine, const std::string& name) {
    // Only the first build of the stadium stops here. Any other scene, or the stadium a second
    // time, falls through and ends the watching.
    if (name == kStadium && !started) {
        started = true;
        return;
    }
    // The watched match is left: the recorder on, and the watcher's own state
    // back unless a rematch has just set up the same match for him to play.
    ended = true;
    if (name != kStadium) matchSetup::apply(watcherSetup);
    // The WatchTap stays in State, because it is the object running this method; ended is what
    // marks it as finished.
    state().speed = 1;
    engine.setInputTap(state().recorder.get());
    // The engine announced this scene to the watch tap, so the recorder has to be told by hand, or
    // it would miss the start of a rematch.
    if (state().recorder) state().recorder->sceneBuilding(engine, name);
}

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(int, gridiron_replay_download, (const char* code), {
    try {
        // Turns base64url into what atob takes: '-' becomes '+', '_' becomes '/', and '=' fills up
        // to a multiple of four, so a code of 10 characters gains two.
        var text = UTF8ToString(code).replace(/-/g, '+').replace(/_/g, '/');
        while (text.length % 4) text += '=';
        var raw = atob(text);
        var bytes = new Uint8Array(raw.length);
        for (var i = 0; i < raw.length; i++) bytes[i] = raw.charCodeAt(i);
        var link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
        var d = new Date();
        var two = function (n) { return (n < 10 ? '0' : '') + n; };
        // getMonth counts from 0, hence the + 1; two() turns 5 into "05" so that all names have
        // the same length.
        link.download = 'replay-' + d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate()) + '-' +
            two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds()) + '.gridiron-replay';
        document.body.appendChild(link);
        link.click();
        link.remove();
        // The download may still be reading the object URL after click() returns, so it is
        // released only ten seconds later.
        setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
        // A browser does not send the part after '#' with its page request, so the replay stays
        // out of what the server receives.
        var address = location.origin + location.pathname + '#replay=' + UTF8ToString(code);
        window.prompt('A link to this replay (it travels in the link alone):', address);
        return 1;
    } catch (e) { return 0; }
});
// A link pasted, or (left empty) a file picked: the file's bytes go into the
// page's address as a link's would, and the next frame watches them.
EM_JS(char*, gridiron_replay_ask, (), {
    var v = window.prompt('Paste the link of a replay, or leave it empty to pick a replay file:', '');
    if (v === null) return 0;
    if (v.trim() === '') {
        var input = document.createElement('input');
        input.type = 'file';
        input.accept = '.gridiron-replay';
        input.onchange = function () {
            var file = input.files && input.files[0];
            if (!file) return;
            var reader = new FileReader();
            reader.onload = function () {
                var bytes = new Uint8Array(reader.result);
                var raw = '';
                // One character per byte, since btoa refuses characters above 255.
                for (var i = 0; i < bytes.length; i++) raw += String.fromCharCode(bytes[i]);
                location.hash = 'replay=' + btoa(raw).split('+').join('-').split('/').join('_').replace(/=+$/, '');
            };
            reader.readAsArrayBuffer(file);
        };
        input.click();
        // The file is read only after this function has returned, so the caller gets this word in
        // place of a code and watchChosen answers it with a message.
        v = 'picking';
    }
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});
// Returns 0 when the address holds no replay, otherwise a string from malloc that the caller must
// free. The fragment is taken out of the address first, so neither a reload nor the next call
// finds it again.
EM_JS(char*, gridiron_replay_address, (), {
    var v = location.hash || '';
    if (v.indexOf('#replay=') !== 0) return 0;
    history.replaceState(null, '', location.pathname + location.search);
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});
// clang-format on

// The replay's bytes in a pasted link or code.
std::optional<std::string> fromLink(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    // A whole link is cut behind the marker; text without the marker is taken as the bare code.
    const std::size_t at = text.find(kFragment);
    return platform::fromBase64url(at == std::string::npos ? text : text.substr(at + kFragment.size()));
}
#endif

}  // namespace

void attach(platform::Engine& engine) {
    State& s = state();
    s.engine = &engine;
    s.recorder = std::make_unique<platform::ReplayRecorder>(kStadium);
    s.recorder->captureSetup = matchSetup::capture;
    engine.setInputTap(s.recorder.get());
}

void detach(platform::Engine& engine) {
    State& s = state();
    // Clears the tap only if it is one of the two owned here, and before State is reset: the reset
    // frees both, and the engine would keep a pointer to a freed object.
    if (engine.inputTap() == s.recorder.get() || (s.watch && engine.inputTap() == s.watch.get()))
        engine.setInputTap(nullptr);
    s = State{};
}

// Stays true after the tape has run out or failed, since ended is set only when another scene is
// built. The bar can therefore go on showing a finished replay.
bool watching() {
    const State& s = state();
    return s.watch && !s.watch->ended && s.engine && s.engine->inputTap() == s.watch.get();
}

// Steps frames in a tight loop until the tape is done, without looking at the chosen speed. An
// empty result means success; only a tape that ran to its end reaches finish(), which feeds the
// presses made after the last recorded frame.
std::optional<std::string> playOut(platform::Engine& engine) {
    WatchTap* w = state().watch.get();
    if (!w || w->ended) return "no replay is playing";
    while (!w->ended && !w->failed && !w->player.done()) engine.stepFrame();
    if (w->failed) return "the replay stopped before its end";
    if (w->ended) return "the replay left its match before its end";
    return w->finish(engine);
}

std::uint64_t matchDigest(platform::Engine& engine) {
    platform::SceneObject* bar = engine.scene() ? engine.scene()->findAny("replayWatchBar") : nullptr;
    const bool shown = bar && bar->activeSelf();
    // The bar is shown only while watching, so it is hidden for the digest: otherwise a watched
    // match could differ from the same match when it was played.
    if (shown) bar->setActive(false);
    const std::uint64_t digest = matchSetup::digest(engine);
    if (shown) bar->setActive(true);
    return digest;
}

// A watched tape comes before the recorder's; with neither, the result is empty.
std::string tapeBytes() {
    const State& s = state();
    if (watching()) return platform::encodeReplay(s.watch->player.replay());
    if (s.recorder && s.recorder->hasTape()) return platform::encodeReplay(s.recorder->tape());
    return {};
}

// Reads as 1 whenever nothing is watched, so a stored 0 (paused) or 4 does not outlast the watched
// match.
int speed() { return watching() ? state().speed : 1; }
void setSpeed(int framesPerFrame) { state().speed = framesPerFrame; }
std::uint32_t framePlayed() { return watching() ? state().watch->player.frame() : 0; }
std::uint32_t framesInAll() { return watching() ? state().watch->player.replay().frames : 0; }

std::string folder(const platform::Engine& engine) {
#ifdef __EMSCRIPTEN__
    (void)engine;
    return {};
#else
    const std::string& store = const_cast<platform::Engine&>(engine).settings().path();
    // A store without a path means that no files are kept: save() then refuses, and watchChosen()
    // finds nothing.
    if (store.empty()) return {};
    return (fs::path(store).parent_path() / "replays").string();
#endif
}

// The parts run from year to second and are padded with zeros, so comparing two names as text
// compares their times. watchChosen relies on this to find the newest file.
std::string fileNameFor(std::time_t when) {
    std::tm t{};
    localtime_r(&when, &t);
    char buf[64];
    std::strftime(buf, sizeof buf, "replay-%Y-%m-%d-%H%M%S", &t);
    return buf + std::string(platform::kReplayExtension);
}

std::string save(platform::Engine& engine) {
    State& s = state();
    // The same order as in tapeBytes: saving while watching saves the watched replay again.
    const platform::Replay* tape = watching()                            ? &s.watch->player.replay()
                                   : s.recorder && s.recorder->hasTape() ? &s.recorder->tape()
                                                                         : nullptr;
    if (!tape) return "There is no match to save.";
    // This press itself is no part of the match.
    std::size_t events = tape->events.size();
    // Only save presses at the very end are dropped, and the loop stops at the first other event.
    // With 120 events of which the last two are save presses, 118 are encoded. The space put
    // before the binding keeps a longer name that merely ends in the same text from matching.
    while (events > 0 && tape->events[events - 1].kind == platform::ReplayEvent::Kind::Press &&
           tape->events[events - 1].name.ends_with(std::string(" ") + std::string(kSaveBinding)))
        --events;
    const std::string bytes = platform::encodeReplay(*tape, events);
#ifdef __EMSCRIPTEN__
    (void)engine;
    // The page names the download by its own clock.
    if (!gridiron_replay_download(platform::base64url(bytes).c_str()))
        return "The browser would not save the replay.";
    return "Replay saved to your downloads, with a link to copy.";
#else
    const std::string name = fileNameFor(std::time(nullptr));
    const std::string dir = folder(engine);
    if (dir.empty()) return "This session keeps no files: the replay was not saved.";
    // An error in making the folder is not reported by itself; it shows as a file that fails to
    // open, which the test after close() catches.
    std::error_code ec;
    fs::create_directories(dir, ec);
    const std::string path = (fs::path(dir) / name).string();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so a disk that fills up is noticed by the next test and not lost
    // in the destructor.
    file.close();
    if (!file) return "The replay could not be written to " + path + ".";
    // Rounds up to whole KB: 1 byte gives 1 and 1025 bytes give 2.
    return "Replay saved to " + path + " (" + std::to_string((bytes.size() + 1023) / 1024) + " KB).";
#endif
}

std::optional<std::string> watch(platform::Engine& engine, const std::string& bytes) {
    State& s = state();
    platform::Replay replay;
    if (auto error = platform::decodeReplay(bytes, replay))
        return "This replay cannot be played: " + *error + ".";
    if (replay.scene != kStadium) return "This replay is of no match.";
    if (!engine.hasScene(replay.scene)) return "This build has no match to play the replay in.";
    // Captured before apply() changes the match state, since this copy is what gets put back: at
    // once if the replay's setup is refused, otherwise when the WatchTap leaves the match.
    platform::ReplaySetup watcher = matchSetup::capture();
    if (auto error = matchSetup::apply(replay.setup)) {
        matchSetup::apply(watcher);
        return "This replay cannot be played: " + *error + ".";
    }
    s.watch = std::make_unique<WatchTap>(std::move(replay), std::move(watcher));
    // The player's stored options stay his: only the match's own setup is taken.
    s.watch->player.applyStart(engine);
    s.speed = 1;
    s.engine = &engine;
    // Has to come before the load: the tap learns of the match through sceneBuilding, and without
    // that call started would stay false and no frame would be fed.
    engine.setInputTap(s.watch.get());
    engine.loadScene(kStadium);
    return std::nullopt;
}

std::optional<std::string> watchChosen(platform::Engine& engine) {
#ifdef __EMSCRIPTEN__
    char* pasted = gridiron_replay_ask();
    if (!pasted) return "No replay link was pasted.";
    std::string text = pasted;
    // The string came from malloc on the JavaScript side and is freed here once text holds a copy.
    std::free(pasted);
    // A file being picked arrives through the address.
    if (text == "picking") return "Pick a replay file: it plays as soon as it is read.";
    std::optional<std::string> bytes = fromLink(text);
    if (!bytes) return "That is not a replay link: copy all of it and try again.";
    return watch(engine, *bytes);
#else
    const std::string dir = folder(engine);
    // With an error code a missing folder does not throw but lists nothing, so newest stays empty
    // and the message below is returned.
    std::error_code ec;
    // An empty path has an empty file name, which sorts before any other, so the first replay
    // found replaces it and later ones only if their name is greater.
    fs::path newest;
    if (!dir.empty())
        for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
            if (e.path().extension() == platform::kReplayExtension && e.path().filename() > newest.filename())
                newest = e.path();
    if (newest.empty())
        return "No saved replays yet: save one from the game-over window" +
               (dir.empty() ? std::string(".") : " (they go to " + dir + ").");
    std::ifstream file(newest, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (!file) return "The replay " + newest.string() + " could not be read.";
    return watch(engine, bytes.str());
#endif
}

// Does nothing on the desktop. In the browser a replay is used up by reading it, so repeated calls
// do not start the same match again.
void watchFromAddress(platform::Engine& engine) {
#ifdef __EMSCRIPTEN__
    char* address = gridiron_replay_address();
    if (!address) return;
    std::string text = address;
    std::free(address);
    std::optional<std::string> bytes = fromLink(text);
    std::optional<std::string> error =
        bytes ? watch(engine, *bytes) : std::optional<std::string>("not a replay");
    if (error) engine.log().write("The replay in the address cannot be played: " + *error);
#else
    (void)engine;
#endif
}

}  // namespace frontend::replays

// --- The watch controls ---------------------------------------------------------------

namespace replays = frontend::replays;

void replayWatchBar::describe(platform::ClassBuilder<replayWatchBar>& c) {
    c.field("bar", &replayWatchBar::bar).field("progress", &replayWatchBar::progress);
    c.op("pause", &replayWatchBar::pause)
        .op("speed1", &replayWatchBar::speed1)
        .op("speed2", &replayWatchBar::speed2)
        .op("speed4", &replayWatchBar::speed4)
        .op("leave", &replayWatchBar::leave);
}
GRIDIRON_DEFINE_COMPONENT(replayWatchBar, platform::Component)

void replayWatchBar::start() {
    // In a match that is not watched the bar is hidden, and update() then returns at its first
    // test.
    if (bar) bar->setActive(replays::watching());
}

void replayWatchBar::update() {
    if (!bar || !bar->activeSelf()) return;
    if (!replays::watching()) {
        bar->setActive(false);
        return;
    }
    auto clock = [](std::uint32_t frames) {
        // Counts 60 frames to the second: 5430 frames are 90 s, shown as 1:30.
        const std::uint32_t s = frames / 60;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%u:%02u", s / 60, s % 60);
        return std::string(buf);
    };
    const std::uint32_t played = replays::framePlayed(), all = replays::framesInAll();
    const int speed = replays::speed();
    // The end is tested before the pause, so a tape that has run out reads "ended" even at speed
    // 0. In mid-play the line looks like "Replay 1:30 / 12:00   2x".
    std::string text = "Replay " + clock(played) + " / " + clock(all) + "   " +
                       (played >= all ? std::string("ended")
                        : speed == 0  ? std::string("paused")
                                      : std::to_string(speed) + "x");
    if (progress)
        if (auto* t = progress->get<platform::Text>(); t && t->text != text) t->text = text;
}

// Toggles. At 2x the first press remembers 2 and sets 0, and the second sets 2 again.
void replayWatchBar::pause() {
    if (replays::speed() > 0) {
        lastSpeed_ = replays::speed();
        replays::setSpeed(0);
    } else {
        replays::setSpeed(lastSpeed_);
    }
}

// Each speed control also ends a pause, since it overwrites the stored 0.
void replayWatchBar::speed1() { replays::setSpeed(1); }
void replayWatchBar::speed2() { replays::setSpeed(2); }
void replayWatchBar::speed4() { replays::setSpeed(4); }

void replayWatchBar::leave() {
    replays::setSpeed(1);
    // The watcher's own state need not be put back here: loading the main menu builds another
    // scene, and WatchTap::sceneBuilding then applies the watcher's setup over these reset values.
    globalScript::resetGlobalVars();
    engine().loadScene(frontend::menuMoveTarget(kStadium, frontend::MenuMove::MainMenu));
}
