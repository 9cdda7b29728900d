// The drawn frame of a live match: a 1280 x 720 and a 1920 x 1080 window
// (under Xvfb the software renderer, llvmpipe), a down in play with the simulator's bots
// calling and steering, and the time of one display frame's drawing (scene
// and interface, finished on the GPU); and what a built Stadium holds for
// drawing. Without a display they report an error and the other benchmarks
// run on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "bots/bots.h"
#include "bots/match_view.h"
#include "bots/session.h"
#include "platform/engine.h"
#include "platform/gl/backend.h"
#include "platform/gl/gl.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "state/globalScript.h"

namespace {

using G = globalScript;

struct LiveMatch {
    platform::gl::Backend backend;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<gridiron::bots::MatchView> view;
    std::unique_ptr<gridiron::bots::CallerBot> caller;
    std::unique_ptr<gridiron::bots::SteerBot> steer;
    bool ok = false;

    void frame(bool steering) {
        backend.pollEvents(*engine);
        if (steering) steer->frame();
        engine->stepFrame();
    }

    // Lines both teams up, calls a play and snaps; false if any step fails.
    bool startDown() {
        G::restoreStartValues();
        G::time = 3600.0f;
        if (!view->load()) return false;
        engine->setScreenSize(backend.width(), backend.height());
        view->callGame("closeMainMenu");
        G::gameStarted = true;
        G::cameraSet = true;
        const float spot = 25.0f;
        G::lineOfScrimmage = spot;
        G::lineToGain = spot + 10.0f;
        G::down = 1;
        view->callGame("huddlePlayerOffense", {spot});
        if (auto* book = view->object("playBook")) book->setActive(true);
        view->callPlayBook("openPlaybookOffense");
        for (int i = 0; i < 20 * 60; ++i) {
            auto* book = view->object("playBook");
            if (view->visibleButton("buttonSnap") && !(book && book->activeInHierarchy())) break;
            if (caller->act().empty()) frame(false);
        }
        for (int i = 0; i < 45; ++i) frame(false);
        platform::Button* snap = view->visibleButton("buttonSnap");
        if (!snap || !view->press(*snap)) return false;
        steer->beginDown();
        for (int i = 0; i < 30; ++i) frame(true);
        return true;
    }

    LiveMatch() {
        const std::string assets = gridiron::bots::assetRootBeside(nullptr);
        platform::Resources files(assets);
        platform::gl::WindowDesc desc;
        desc.fontFile = files.file("Fonts/DejaVuSans.ttf");
        desc.boldFontFile = files.file("Fonts/DejaVuSans-Bold.ttf");
        if (!backend.open(desc)) return;
        engine = gridiron::bots::makeEngine(7, assets);
        view = std::make_unique<gridiron::bots::MatchView>(*engine);
        caller = std::make_unique<gridiron::bots::CallerBot>(*view, 7);
        steer = std::make_unique<gridiron::bots::SteerBot>(*view, 7);
        ok = startDown();
    }
};

// CPU time of the whole process, every renderer thread included: on a
// shared machine the wall time of a frame depends on the other load, the
// work it takes does not.
double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

LiveMatch& liveMatch() {
    static LiveMatch match;
    return match;
}

// A display frame of a live down at the window size given (width, height):
// the time reported is the drawing (scene and interface, finished on the
// GPU) and the swap that shows it, as the player waits for it; the counters
// split it into drawMs and swapMs and give the logic frame before it
// (logicMs), which the drawing does not include.
void BM_RenderLiveMatchFrame(benchmark::State& state) {
    LiveMatch& match = liveMatch();
    if (!match.ok) {
        state.SkipWithError(
            "no display or no match to draw (run under xvfb-run -s \"-screen 0 1920x1080x24\")");
        return;
    }
    const int width = int(state.range(0)), height = int(state.range(1));
    if (!match.backend.setWindowSize(width, height)) {
        state.SkipWithError("the window cannot take that size (is the virtual screen smaller?)");
        return;
    }
    match.engine->setScreenSize(match.backend.width(), match.backend.height());
    // Warm the textures and buffers up once.
    match.backend.render(*match.engine, 1.0f / 60.0f);
    glFinish();
    match.backend.swap();
    int played = 0;
    double work = 0.0, logic = 0.0, draw = 0.0, swap = 0.0;
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    };
    for (auto _ : state) {
        // A fresh down when this one has run three seconds or ended.
        if (++played > 180 || !G::ballSnapped) {
            match.startDown();
            played = 0;
        }
        auto l0 = Clock::now();
        match.frame(true);
        const double c0 = processSeconds();
        auto t0 = Clock::now();
        match.backend.render(*match.engine, 1.0f / 60.0f);
        glFinish();
        auto t1 = Clock::now();
        match.backend.swap();
        auto t2 = Clock::now();
        work += processSeconds() - c0;
        logic += seconds(l0, t0);
        draw += seconds(t0, t1);
        swap += seconds(t1, t2);
        state.SetIterationTime(seconds(t0, t2));
    }
    const double n = state.iterations() ? double(state.iterations()) : 1.0;
    state.counters["cpuMsAllThreads"] = 1000.0 * work / n;
    state.counters["drawMs"] = 1000.0 * draw / n;
    state.counters["swapMs"] = 1000.0 * swap / n;
    state.counters["logicMs"] = 1000.0 * logic / n;
    state.counters["width"] = match.backend.width();
    state.counters["height"] = match.backend.height();
    // Below 1 when the scene was drawn under the window's resolution (never
    // on a window of one pixel per screen unit, as under Xvfb).
    state.counters["sceneFraction"] = match.backend.sceneFraction();
}
BENCHMARK(BM_RenderLiveMatchFrame)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// The bytes a Stadium holds once built and drawn: textures with their
// mipmaps (on a software renderer they live in this process), the font
// atlas, the shapes, texture pixels still in memory and the sound clips.
// Each iteration builds the Stadium afresh and draws its first frame.
void BM_StadiumHeldBytes(benchmark::State& state) {
    LiveMatch& match = liveMatch();
    if (!match.ok) {
        state.SkipWithError(
            "no display or no match to draw (run under xvfb-run -s \"-screen 0 1280x720x24\")");
        return;
    }
    // Measured at the game's usual window whatever ran before.
    match.backend.setWindowSize(1280, 720);
    for (auto _ : state) {
        if (!match.view->load()) {
            state.SkipWithError("no Stadium scene");
            return;
        }
        match.engine->setScreenSize(match.backend.width(), match.backend.height());
        match.frame(false);
        match.backend.render(*match.engine, 1.0f / 60.0f);
        glFinish();
        match.backend.swap();
    }
    const platform::gl::DrawMemory drawn = platform::gl::drawMemory();
    const platform::Resources& res = match.engine->resources();
    auto bytes = [](std::size_t n) {
        return benchmark::Counter(double(n), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    };
    state.counters["textures"] = bytes(drawn.textures);
    state.counters["textureCount"] = double(drawn.textureCount);
    state.counters["fontAtlas"] = bytes(drawn.fontAtlas);
    state.counters["meshes"] = bytes(drawn.meshes);
    state.counters["texturePixels"] = bytes(res.texturePixelBytes());
    state.counters["audio"] = bytes(res.clipBytes());
    // The whole process, so it includes every benchmark run before this one.
    state.counters["peakResident"] =
        benchmark::Counter(1024.0 * double(platform::gl::peakResidentKb()), benchmark::Counter::kDefaults,
                           benchmark::Counter::kIs1024);
}
BENCHMARK(BM_StadiumHeldBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
