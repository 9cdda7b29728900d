#include "platform/engine.h"

#include "platform/ads.h"
#include "platform/ads_local.h"
#include "platform/assert.h"
#include "platform/audio.h"
#include "platform/identity.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/resources.h"
#include "platform/settings.h"

namespace platform {

Engine::Engine(EngineDesc desc)
    : random_(desc.seed),
      log_(std::make_unique<Log>()),
      // An empty name: the machine's own identity (the game's builds).
      platformName_(desc.platformName.empty() ? hostPlatformName() : desc.platformName) {
    // The settings keep to the engine's log, so it is created earlier, in the initialiser list.
    settings_ = std::make_unique<Settings>(desc.settingsPath, log_.get());
    resources_ = std::make_unique<Resources>(desc.assetRoot);
    audio_ = desc.audio ? std::move(desc.audio) : std::make_unique<HeadlessAudio>();
    ads_ = desc.ads ? std::move(desc.ads) : std::make_unique<LocalAds>();
    input_ = std::make_unique<Input>();
}

// The scene goes first, while the services its components can reach through the engine still
// exist.
Engine::~Engine() { scene_.reset(); }

void Engine::registerScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

bool Engine::hasScene(const std::string& name) const { return builders_.count(name) > 0; }

std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

std::shared_ptr<const SceneLoad> Engine::loadScene(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = name;
    if (!hasScene(name)) {
        log_->write("Scene '" + name + "' couldn't be loaded: no scene of that name is registered.");
        load->failed_ = true;
        load->done_ = true;
        return load;
    }
    // A later request replaces one still waiting.
    pending_ = load;
    return load;
}

Scene& Engine::loadSceneNow(const std::string& name) {
    auto load = loadScene(name);
    if (load->failed()) {
        if (!scene_) scene_ = std::make_unique<Scene>(*this, "");
        return *scene_;
    }
    const bool outer = !inFrame_;
    inFrame_ = true;
    completePendingLoad();
    scene_->runPendingStarts();
    if (outer) inFrame_ = false;
    checkNewScene();
    return *scene_;
}

void Engine::checkNewScene() {
    if (sceneChecked_ || !scene_) return;
    // Set before checking, so a replaced assert handler hears of a badly wired scene once, not
    // every frame.
    sceneChecked_ = true;
    if (!checksScenes_) return;
#ifndef NDEBUG
    std::vector<std::string> problems = findWiringProblems(*scene_, optional_);
    std::string message = "scene '" + scene_->name() + "' is wired wrongly:";
    for (const std::string& p : problems) message += "\n  " + p;
    GRIDIRON_ASSERT(problems.empty(), message);
#endif
}

void Engine::completePendingLoad() {
    if (!pending_) return;
    auto load = std::move(pending_);
    pending_.reset();
    previousSceneName_ = scene_ ? scene_->name() : std::string();
    paused_ = false;
    pausedTick_ = nullptr;
    scene_.reset();
    scene_ = std::make_unique<Scene>(*this, load->name_);
    sceneFrames_ = 0;
    physicsSteps_ = 0;
    if (tap_) tap_->sceneBuilding(*this, load->name_);
    builders_[load->name_](*scene_);
    sceneChecked_ = false;
    load->done_ = true;
}

void Engine::stepFrame() {
    const bool outer = !inFrame_;
    inFrame_ = true;
    completePendingLoad();
    // Sounds play out through a pause; the loop rests (a paused match may be
    // a page out of sight).
    audio_->setHeld(paused_);
    audio_->advance(kFrameSeconds);
    if (tap_) tap_->frameStarting(*this);
    if (paused_) {
        if (pausedTick_) pausedTick_();
        ads_->tick(kFrameSeconds);
        if (outer) inFrame_ = false;
        return;
    }
    // Physics steps due by the end of this frame: 50 for every 60 frames,
    // counted from the scene's first frame so a scene replays the same way
    // however long the engine ran before it was loaded.
    std::uint64_t due = (sceneFrames_ + 1) * 50 / 60;
    int steps = static_cast<int>(due - physicsSteps_);
    physicsSteps_ = due;
    ++sceneFrames_;
    ++frames_;
    if (scene_) scene_->frame(steps);
    checkNewScene();
    // The ads provider answers after the frame's game logic, like any callback.
    ads_->tick(kFrameSeconds);
    if (outer) inFrame_ = false;
}

int Engine::advance(double seconds, int maxFrames) {
    accumulator_ += seconds;
    int ran = 0;
    // Half a second with maxFrames 5 runs 5 of about 30 due frames and discards the rest. A
    // remainder shorter than a frame is kept for the next call.
    while (accumulator_ >= kFrameSeconds && ran < maxFrames) {
        accumulator_ -= kFrameSeconds;
        stepFrame();
        ++ran;
    }
    // Drop time we could not catch up on rather than spiral.
    if (accumulator_ > kFrameSeconds) accumulator_ = 0.0;
    return ran;
}

}  // namespace platform
