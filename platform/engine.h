// The engine: owns the services and the current scene, registers scene
// builders by name, and steps the game at a fixed 60 logic frames and 50
// physics steps per second.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_check.h"

namespace platform {

class Settings;
class Resources;
class AudioDevice;
class Input;
class Log;
class AdsService;
class UiSystem;
struct UiEvent;
class Button;

// Sees what reaches the match from outside its frames: a replay recorder,
// or the player of one, which keeps the watcher's own input out.
// sceneBuilding runs before a scene's builder; frameStarting at the start of
// every logic frame (paused ones too), after a pending load completed;
// pressing when a control is pressed between frames, before its call runs.
// pressing, focusLost and hiding return false to refuse what they report.
class InputTap {
public:
    virtual ~InputTap() = default;
    virtual void sceneBuilding(Engine& engine, const std::string& name) = 0;
    virtual void frameStarting(Engine& engine) = 0;
    virtual bool pressing(Engine& engine, Button& button) = 0;
    virtual bool focusLost(Engine& engine) = 0;
    virtual bool hiding(Engine& engine) = 0;
};

using SceneBuilder = std::function<void(Scene&)>;

// The outcome of an asynchronous scene load; done() turns true on the frame
// the new scene has been built.
class SceneLoad {
public:
    bool done() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return name_; }

private:
    friend class Engine;
    std::string name_;
    bool done_ = false;
    bool failed_ = false;
};

// Which services a backend provides. Null members get the headless defaults.
struct EngineDesc {
    std::uint64_t seed = 0;
    std::string assetRoot;     // folder of generated assets; empty: none
    std::string settingsPath;  // stored-settings file; empty: in memory only
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<AdsService> ads;
    std::string platformName = "Headless";  // empty: detect (platform/identity.h)
};

class Engine {
public:
    explicit Engine(EngineDesc desc = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- Scenes -----------------------------------------------------------
    void registerScene(const std::string& name, SceneBuilder builder);
    bool hasScene(const std::string& name) const;
    // Every registered scene, by name in sorted order.
    std::vector<std::string> sceneNames() const;
    // The references a scene may leave unset (see scene_check.h). Once they
    // are given, debug builds assert, when a new scene's first start hooks
    // have run, that its wiring has no other gap; release builds never check.
    // The game gives them; a test's partial scenes go unchecked.
    void setOptionalReferences(std::vector<OptionalReference> optional) {
        optional_ = std::move(optional);
        checksScenes_ = true;
    }
    const std::vector<OptionalReference>& optionalReferences() const { return optional_; }
    // Completes at the start of a later frame. An unknown name is logged and
    // the returned load reports failed (and done) without changing scenes.
    std::shared_ptr<const SceneLoad> loadScene(const std::string& name);
    // Build a scene at once and run its start hooks (tests, the simulator).
    Scene& loadSceneNow(const std::string& name);
    Scene* scene() const { return scene_.get(); }
    std::string sceneName() const { return scene_ ? scene_->name() : std::string(); }
    // The scene the last completed load replaced; empty for the first one.
    const std::string& previousSceneName() const { return previousSceneName_; }

    // --- Time ---------------------------------------------------------------
    // Run exactly one logic frame (with the physics steps that fall in it).
    void stepFrame();
    // Feed real time; runs as many whole frames as have accumulated (at most
    // maxFrames, so a stall does not spiral). Returns frames run.
    int advance(double seconds, int maxFrames = 8);
    std::uint64_t frameCount() const { return frames_; }
    double time() const { return frames_ * static_cast<double>(kFrameSeconds); }
    // The duration of the step now running: a frame or a physics step.
    float deltaTime() const { return inPhysics_ ? kPhysicsSeconds : kFrameSeconds; }

    // --- Pause ----------------------------------------------------------------
    // While paused, frames run no scene logic, physics or delayed routines;
    // the ads service still ticks. A completed scene load ends a pause.
    void setPaused(bool on) { paused_ = on; }
    bool paused() const { return paused_; }
    // Runs once in every paused frame instead of the scene's logic: what
    // shows over a standing match (an instant replay) moves on its own clock.
    void setPausedTick(std::function<void()> tick) { pausedTick_ = std::move(tick); }
    // The window lost the focus or the page was hidden (counted; the match's
    // pause control compares counts to notice a new loss).
    void notifyFocusLost() {
        if (!tap_ || tap_->focusLost(*this)) ++focusLosses_;
    }
    std::uint64_t focusLosses() const { return focusLosses_; }

    // --- Status line ------------------------------------------------------------
    // One short line saying where the game is ("Main menu", "Chiefs 7,
    // Buccaneers 3, 3:12", "Game over"); the browser page mirrors it into its
    // live region for screen readers and tests.
    void setStatusLine(const std::string& line) { statusLine_ = line; }
    const std::string& statusLine() const { return statusLine_; }

    // A window draws this engine's scenes (the game, not a headless run):
    // builders then add what only shows on screen, as the main menu's stadium.
    void setDrawsScenes(bool on) { drawsScenes_ = on; }
    bool drawsScenes() const { return drawsScenes_; }

    // --- Services -----------------------------------------------------------
    Random& random() { return random_; }
    Settings& settings() { return *settings_; }
    Resources& resources() { return *resources_; }
    AudioDevice& audio() { return *audio_; }
    Input& input() { return *input_; }
    Log& log() { return *log_; }
    AdsService& ads() { return *ads_; }
    const std::string& platformName() const { return platformName_; }

    // Screen size in pixels, for layout and world-to-screen projection.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int w, int h) {
        screenWidth_ = w;
        screenHeight_ = h;
    }

    // The game went out of sight (a hidden tab, a locked phone). A game pause
    // screen connects here and returns true when it took the pause; otherwise
    // the browser page stops the clock itself until a tap.
    void setOnHidden(std::function<bool()> hook) { onHidden_ = std::move(hook); }
    bool hidden() {
        if (tap_ && onHidden_ && !tap_->hiding(*this)) return false;
        return onHidden_ && onHidden_();
    }

    // --- Input tap ----------------------------------------------------------------
    // At most one; null: none. The tap must outlive its use.
    void setInputTap(InputTap* tap) { tap_ = tap; }
    InputTap* inputTap() const { return tap_; }
    // True while a frame, a scene build or its start hooks run: a press then
    // comes from the game itself, not from the player.
    bool inFrame() const { return inFrame_; }

    // What a person does to the controls (UiSystem tells it; the game hangs
    // the menus' sounds here). No hook: nothing happens.
    void setUiHook(std::function<void(const UiEvent&)> hook) { uiHook_ = std::move(hook); }
    void uiEvent(const UiEvent& e) {
        if (uiHook_) uiHook_(e);
    }

private:
    friend class Scene;
    void completePendingLoad();
    void checkNewScene();

    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::shared_ptr<SceneLoad> pending_;
    std::vector<OptionalReference> optional_;
    bool checksScenes_ = false;
    bool sceneChecked_ = true;
    std::string previousSceneName_;

    Random random_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Log> log_;
    std::unique_ptr<AdsService> ads_;
    std::string platformName_;
    std::function<bool()> onHidden_;
    std::function<void()> pausedTick_;
    std::function<void(const UiEvent&)> uiHook_;
    InputTap* tap_ = nullptr;
    bool inFrame_ = false;

    std::uint64_t frames_ = 0;
    std::uint64_t physicsSteps_ = 0;
    std::uint64_t sceneFrames_ = 0;
    double accumulator_ = 0.0;
    bool inPhysics_ = false;
    bool paused_ = false;
    bool drawsScenes_ = false;
    std::uint64_t focusLosses_ = 0;
    std::string statusLine_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;

public:
    void setInPhysics(bool on) { inPhysics_ = on; }
    // What deltaTime reads: components keep its address, sparing the walk
    // through object, scene and engine on every tick.
    const bool& inPhysicsFlag() const { return inPhysics_; }
};

}  // namespace platform
