// The game program for the desktop and the browser: builds the engine with
// its services, registers the scenes, opens the first one and runs the loop
// (engine.advance with real time, draw, swap).
//
// The game takes no command line. Two environment variables exist for
// screenshots and checks only (in the browser, the page address's
// ?scene=NAME stands for GRIDIRON_SCENE):
//   GRIDIRON_SCENE=NAME          open this registered scene first
//   GRIDIRON_SCREENSHOT=FILE.png write the frame drawn after
//   GRIDIRON_SCREENSHOT_FRAME=N  N display frames (default 120, at most
//                                kMaxScreenshotFrame) and quit; time then
//                                advances exactly 1/60 s a frame and every
//                                frame is drawn. The exit status is 1 when
//                                the file could not be written.
//   GRIDIRON_REPLAY=FILE         watch this replay file first (the browser
//                                watches one in the address's #replay=)
//   GRIDIRON_SCENE_SCALE=F       draw the 3D scene at this fraction of the
//                                window per side (0.1 to 1; ?sceneScale=F in
//                                the browser) instead of the measured choice
//   GRIDIRON_AUDIO_WAVE=FILE.wav write the sound into this file instead of
//                                playing it (desktop; see platform/audio_wave.h)
//
// The loop draws a frame only when it shows something new (see
// Backend::render) and, on the desktop, sleeps until the next 1/60 s when
// the swap did not wait for the display; the game's logic runs its fixed
// steps from real time either way.
#include <GLFW/glfw3.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#ifndef __EMSCRIPTEN__
#include <sstream>
#endif
#include <string>

#include "assets/asset_paths.h"
#include "assets/first_use_art.h"
#include "frontend/firstUseArt.h"
#include "frontend/replays.h"
#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/gl/audio_openal.h"
#include "platform/gl/backend.h"
#include "platform/identity.h"
#include "platform/replay.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "scenes/registry.h"
#include "state/matchDigest.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace fs = std::filesystem;

namespace {

struct App {
    std::unique_ptr<platform::Engine> engine;
    platform::gl::Backend backend;
    std::string screenshot;
    int screenshotFrame = 120;
    int frame = 0;
    double last = 0.0;
    bool done = false;
    bool paused = false;
    bool failed = false;  // the screenshot could not be written
};

// A day of frames at 60 a second: a larger count is a typing mistake.
constexpr int kMaxScreenshotFrame = 60 * 60 * 60 * 24;

std::string envOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

std::string assetRoot() {
#ifdef __EMSCRIPTEN__
    return "/assets";
#else
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    return (exe.parent_path().parent_path() / "assets").lexically_normal().string();
#endif
}

// Native: under $XDG_DATA_HOME (or ~/.local/share)/gridiron, a folder the
// first save creates; the browser keeps the same keys in localStorage.
std::string settingsPath() { return platform::defaultSettingsPath(); }

void frame(App& app) {
    if (app.done) return;
    double now = glfwGetTime();
    double dt = app.screenshot.empty() ? now - app.last : 1.0 / 60.0;
    app.last = now;
    if (dt > 0.25) dt = 0.25;
#ifdef __EMSCRIPTEN__
    // The page stops the clock while it is out of sight and until a tap.
    // clang-format off
    bool paused = EM_ASM_INT({
        Module.gridironFrames++;
        return Module.gridironPaused ? 1 : 0;
    }) != 0;
    // clang-format on
    if (paused && !app.paused && app.engine->hidden()) {
        // The match's pause screen took it: the page need not hold the clock.
        // clang-format off
        EM_ASM({
            Module.gridironPaused = false;
            document.getElementById('resume').classList.remove('shown');
        });
        // clang-format on
        paused = false;
    }
    app.paused = paused;
    if (paused) dt = 0.0;
    // A replay picked or linked since the last frame.
    frontend::replays::watchFromAddress(*app.engine);
#endif
    app.backend.pollEvents(*app.engine);
    // A replay being watched runs at its chosen speed (0: paused).
    const int speed = frontend::replays::speed();
    app.engine->advance(dt * speed, 8 * std::max(speed, 1));
    // A paused match stands still on screen too: no flashes, no crowd.
    const bool drawn = app.backend.render(*app.engine, app.engine->paused() ? 0.0f : float(dt));
    ++app.frame;
#ifdef __EMSCRIPTEN__
    // clang-format off
    if (app.frame == 1) EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
    EM_ASM({ Module.gridironDrawn = (Module.gridironDrawn || 0) + $0; Module.gridironSceneScale = $1; },
           drawn ? 1 : 0, app.backend.sceneFraction());
    // clang-format on
#endif
    if (!app.screenshot.empty() && app.frame >= app.screenshotFrame) {
        app.failed = !app.backend.saveScreenshotReporting(app.screenshot, "gridiron");
        app.done = true;
    }
    if (drawn) app.backend.swap();
}

// The fraction of GRIDIRON_SCENE_SCALE or the page's ?sceneScale=; 0 for none.
float fixedSceneScale() {
    std::string text = envOr("GRIDIRON_SCENE_SCALE", "");
#ifdef __EMSCRIPTEN__
    // clang-format off
    if (char* asked = reinterpret_cast<char*>(EM_ASM_INT({
            var m = /[?&]sceneScale=([0-9.]+)/.exec(location.search);
            return m ? allocateUTF8(m[1]) : 0;
        }))) {
        // clang-format on
        text = asked;
        std::free(asked);
    }
#endif
    char* end = nullptr;
    const float f = text.empty() ? 0.0f : std::strtof(text.c_str(), &end);
    return end && *end == '\0' && f > 0.0f && f <= 1.0f ? f : 0.0f;
}

void start(App& app) {
    platform::EngineDesc desc;
    desc.assetRoot = assetRoot();
    desc.settingsPath = settingsPath();
    desc.platformName = platform::hostPlatformName();
    // One device for the whole run: a second open may find the first holding it.
    desc.audio = platform::makeAudioDevice();
    desc.seed = (std::uint64_t(std::random_device{}()) << 32) | std::random_device{}();
    app.engine = std::make_unique<platform::Engine>(std::move(desc));
    platform::Engine& engine = *app.engine;
    engine.setDrawsScenes(true);
    frontend::drawArtOnFirstUse(engine.resources());
    scenes::registerAll(engine);

    std::string first = envOr("GRIDIRON_SCENE", "");
#ifdef __EMSCRIPTEN__
    // clang-format off
    if (char* asked = reinterpret_cast<char*>(EM_ASM_INT({
            var m = /[?&]scene=([A-Za-z0-9_]+)/.exec(location.search);
            return m ? allocateUTF8(m[1]) : 0;
        }))) {
        // clang-format on
        first = asked;
        std::free(asked);
    }
#endif
    if (first.empty() || !engine.hasScene(first))
        for (const char* name :
             {frontend::sceneNames::kMenuMain, frontend::sceneNames::kStadium, frontend::sceneNames::kDemo})
            if (engine.hasScene(name)) {
                first = name;
                break;
            }
    engine.setScreenSize(app.backend.width(), app.backend.height());
    // Every match is recorded, for the game-over window's "Save replay".
    frontend::replays::attach(engine);
    engine.loadSceneNow(first);
#ifndef __EMSCRIPTEN__
    if (std::string replay = envOr("GRIDIRON_REPLAY", ""); !replay.empty()) {
        std::ifstream file(replay, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        if (auto error = frontend::replays::watch(engine, bytes.str()))
            std::fprintf(stderr, "gridiron: %s: %s\n", replay.c_str(), error->c_str());
    }
#endif
    app.last = glfwGetTime();
}

#ifdef __EMSCRIPTEN__
App* gApp = nullptr;
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// For the page's layout check: the visible UI elements as JSON (CSS pixels).
extern "C" EMSCRIPTEN_KEEPALIVE const char* gridiron_layout() {
    static std::string json;
    json = gApp && gApp->engine ? gApp->backend.layoutJson(*gApp->engine) : "{}";
    return json.c_str();
}
#endif

#ifdef __EMSCRIPTEN__
// For the browser check, replays across builds: the match's tape so far in
// base64url, a space, and the digest of the match state now (as the
// simulator's --replay prints it).
extern "C" EMSCRIPTEN_KEEPALIVE const char* gridiron_replay_tape() {
    static std::string text;
    text = gApp && gApp->engine ? platform::base64url(frontend::replays::tapeBytes()) + " " +
                                      matchSetup::digestText(frontend::replays::matchDigest(*gApp->engine))
                                : "";
    return text.c_str();
}

// Plays the replay in Module.gridironReplayCode (base64url: the page holds
// no pointers of its own) to its end at once; its final digest, or "error: "
// and why not.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gridiron_replay_play() {
    static std::string text;
    std::optional<std::string> error = "no game";
    if (gApp && gApp->engine) {
        platform::Engine& engine = *gApp->engine;
        // clang-format off
        char* code = reinterpret_cast<char*>(EM_ASM_INT({
            var c = Module.gridironReplayCode;
            return typeof c === 'string' ? allocateUTF8(c) : 0;
        }));
        // clang-format on
        std::optional<std::string> bytes = code ? platform::fromBase64url(code) : std::nullopt;
        std::free(code);
        error = !bytes ? "no replay in base64url" : frontend::replays::watch(engine, *bytes);
        if (!error) error = frontend::replays::playOut(engine);
    }
    text = error ? "error: " + *error : matchSetup::digestText(frontend::replays::matchDigest(*gApp->engine));
    return text.c_str();
}
#endif

#ifdef __EMSCRIPTEN__
// For the browser check: what this build makes on first use, to compare with
// the desktop build's files (gen::madeDigests). The clips are also written,
// sample for sample, to /first-use/<path>.pcm in the page's file system: the
// browser's sine and tanh may round a last bit differently from the desktop's.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gridiron_first_use_digests() {
    static std::string lines;
    lines = gen::madeDigests(gen::Font::load("/assets/Fonts/DejaVuSans.ttf"),
                             gen::Font::load("/assets/Fonts/DejaVuSans-Bold.ttf"), true);
    for (std::string_view path : assets::kSounds) {
        fs::path file = fs::path("/first-use") / (std::string(path) + ".pcm");
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (std::int16_t v : gen::makeClip(path)) {
            out.put(static_cast<char>(v & 0xFF));
            out.put(static_cast<char>((v >> 8) & 0xFF));
        }
    }
    return lines.c_str();
}
#endif

int main() {
    static App app;
#ifdef __EMSCRIPTEN__
    gApp = &app;
#endif
    app.screenshot = envOr("GRIDIRON_SCREENSHOT", "");
    const std::string frameText = envOr("GRIDIRON_SCREENSHOT_FRAME", "120");
    auto [end, ec] =
        std::from_chars(frameText.data(), frameText.data() + frameText.size(), app.screenshotFrame);
    if (ec != std::errc() || end != frameText.data() + frameText.size() || app.screenshotFrame < 1 ||
        app.screenshotFrame > kMaxScreenshotFrame) {
        std::fprintf(stderr,
                     "gridiron: GRIDIRON_SCREENSHOT_FRAME must be a whole number from 1 to %d, got '%s'\n",
                     kMaxScreenshotFrame, frameText.c_str());
        return 2;
    }

    platform::Resources fonts(assetRoot());
    platform::gl::WindowDesc window;
    window.fontFile = fonts.file("Fonts/DejaVuSans.ttf");
    window.boldFontFile = fonts.file("Fonts/DejaVuSans-Bold.ttf");
    if (!app.backend.open(window)) return 1;
    app.backend.setResting(app.screenshot.empty());
    app.backend.fixSceneFraction(fixedSceneScale());

#ifdef __EMSCRIPTEN__
    start(app);
    // clang-format off
    EM_ASM({ if (Module.onGameStarted) Module.onGameStarted(); });
    // clang-format on
    emscripten_set_main_loop([] { frame(app); }, 0, true);
#else
    start(app);
    while (!app.done && !app.backend.shouldClose()) {
        const double began = glfwGetTime();
        frame(app);
        if (app.screenshot.empty()) app.backend.waitUntil(began + 1.0 / 60.0);
    }
#endif
    return app.failed ? 1 : 0;
}
