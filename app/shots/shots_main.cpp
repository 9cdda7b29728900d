// gridiron-shots OUT_DIR [SEED [PLAY]]: plays one down of a real match in a
// window, with the bots calling the play and steering, and
// writes what a player would see at its moments:
//   OUT_DIR/match-formation.png  the offense set in its formation before the snap
//   OUT_DIR/match-field-overview.png, match-field-far-end.png  the whole field
//   OUT_DIR/match-endzone.png    the far end zone from the match camera, with
//                                the user's team name; match-endzone-long.png
//                                the same with the widest name a user can type
//   OUT_DIR/match-play.png       1.5 s after the snap
//   OUT_DIR/match-play-late.png  3 s after the snap (or when the play ends)
//   OUT_DIR/match-tackle.png     the moment the carrier is brought down
//   OUT_DIR/match-replay-*.png   the instant replay of that play: its control,
//                                1x, 1/2x, 1/4x, paused, turned, the ball camera, closed
//   OUT_DIR/match-touchdown.png  a touchdown's window, cheerleaders and crowd
//   OUT_DIR/match-celebration.png the touchdown cut scene
//   OUT_DIR/match-extra-point.png an extra point reaching the posts
//   OUT_DIR/match-crowd.png      the stand behind the end zone jumping
// PLAY restricts the bot to one playbook call by name; PLAY "--match"
// instead plays a whole match of a 90-second clock with the bots, drawing
// every third frame, and prints the program's peak resident memory
// (whole-match figure for the desktop); "--match-paced" plays it so at a
// person's pace: each call, window and snap waits kThinkFrames after the
// last, as someone reading the screen would, and the game-over window stays
// up 4 s (not counted in the frames); "--from-menu" with either first shows
// the main menu over its stadium for three seconds, as the game starts. Native only; under
// Xvfb: xvfb-run -s "-screen 0 1280x720x24" build/native/bin/gridiron-shots DIR
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/shots/shots_window.h"
#include "bots/bots.h"
#include "bots/match_view.h"
#include "bots/session.h"
#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/gl/audio_openal.h"
#include "platform/gl/backend.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "state/globalScript.h"

using G = globalScript;

namespace {

// The resident memory now, in kilobytes, by where it lives: the heap, other
// anonymous memory (thread stacks, large allocations, the driver's buffers),
// the LLVM library the software renderer compiles with, and other files.
struct Resident {
    long heap = 0, anonymous = 0, llvm = 0, files = 0;
};
Resident residentNow() {
    Resident r;
    FILE* f = std::fopen("/proc/self/smaps", "r");
    if (!f) return r;
    char line[512];
    long* into = &r.anonymous;
    while (std::fgets(line, sizeof line, f)) {
        unsigned long from = 0, to = 0;
        char perms[8], name[400] = "";
        if (std::sscanf(line, "%lx-%lx %7s %*s %*s %*s %399[^\n]", &from, &to, perms, name) >= 3) {
            into = std::strcmp(name, "[heap]") == 0    ? &r.heap
                   : name[0] == '\0' || name[0] == '[' ? &r.anonymous
                   : std::strstr(name, "libLLVM")      ? &r.llvm
                                                       : &r.files;
            continue;
        }
        if (std::strncmp(line, "Rss:", 4) == 0) *into += std::atol(line + 4);
    }
    std::fclose(f);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gridiron-shots OUT_DIR [SEED [PLAY]]\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (!shots::makeFolder("gridiron-shots", out)) return 1;

    const std::string assets = gridiron::bots::assetRootBeside(argv[0]);
    platform::gl::Backend backend;
    if (!shots::openWindow(backend, assets)) return 1;

    const bool paced = argc > 3 && std::string(argv[3]) == "--match-paced";
    const bool wholeMatch = paced || (argc > 3 && std::string(argv[3]) == "--match");
    // A whole match plays through the sound device as the game does, so its
    // memory is the game's.
    auto engine =
        gridiron::bots::makeEngine(seed, assets, {}, wholeMatch ? platform::makeAudioDevice() : nullptr);
    engine->setDrawsScenes(true);
    gridiron::bots::MatchView view(*engine);
    gridiron::bots::CallerBot caller(view, seed);
    gridiron::bots::SteerBot steer(view, seed);
    if (argc > 3 && !wholeMatch) caller.setPlay(argv[3]);

    auto show = [&](int frames, bool steering) {
        for (int i = 0; i < frames; ++i) {
            backend.pollEvents(*engine);
            if (steering) steer.frame();
            engine->stepFrame();
            backend.render(*engine, 1.0f / 60.0f);
            backend.swap();
        }
    };
    int failed = 0;  // shots that could not be written: the exit status is 1
    auto shot = [&](const char* name) {
        backend.pollEvents(*engine);
        backend.render(*engine, 1.0f / 60.0f);
        std::string path = out + "/" + name;
        failed += !backend.saveScreenshotReporting(path, "gridiron-shots");
        backend.swap();
    };

    G::restoreStartValues();
    if (wholeMatch && argc > 4 && std::string(argv[4]) == "--from-menu") {
        engine->setScreenSize(backend.width(), backend.height());
        engine->loadSceneNow(frontend::sceneNames::kMenuMain);
        show(180, false);
        std::printf("main menu: peak resident %ld kB\n", platform::gl::peakResidentKb());
        G::restoreStartValues();
    }
    G::time = 3600.0f;
    const float spot = 25.0f;
    if (!view.load()) {
        std::fprintf(stderr, "gridiron-shots: this build has no Stadium scene\n");
        return 1;
    }
    engine->setScreenSize(backend.width(), backend.height());
    if (wholeMatch) {
        G::time = 90.0f;
        if (platform::Button* start = view.visibleButton("buttonStart")) view.press(*start);
        long frames = 0;
        bool live = false;
        platform::SceneObject* over = view.object("windowGameOver");
        // A person reads a window or a playbook page for about a second and
        // a half before pressing anything.
        constexpr long kThinkFrames = 90;
        long lastAct = 0;
        auto ready = [&] { return !paced || frames - lastAct >= kThinkFrames; };
        for (; frames < 60L * 60 * 20 && !(over && over->activeInHierarchy()); ++frames) {
            backend.pollEvents(*engine);
            auto* book = view.object("playBook");
            platform::Button* snap = view.visibleButton("buttonSnap");
            if (!G::ballSnapped && snap && !(book && book->activeInHierarchy()) && !G::gamePaused &&
                ready()) {
                view.press(*snap);
                steer.beginDown();
                lastAct = frames;
            }
            live = G::ballSnapped;
            if (live) {
                steer.frame();
                lastAct = frames;
            } else if (ready() && !caller.act().empty()) {
                lastAct = frames;
            }
            engine->stepFrame();
            if (frames % 3 == 0) {
                backend.render(*engine, 1.0f / 20.0f);
                backend.swap();
            }
        }
        // A person sees the final score and hears the final whistle out.
        for (int i = 0; paced && i < 4 * 60; ++i) {
            engine->stepFrame();
            if (i % 3 == 0) {
                backend.render(*engine, 1.0f / 20.0f);
                backend.swap();
            }
        }
        std::printf("whole match%s: %ld frames, score %d-%d, game over %s, peak resident %ld kB\n",
                    paced ? " at a person's pace" : "", frames, G::scoreHome, G::scoreVisitor,
                    over && over->activeInHierarchy() ? "yes" : "no", platform::gl::peakResidentKb());
        const Resident now = residentNow();
        const platform::gl::DrawMemory drawn = platform::gl::drawMemory();
        const platform::Resources& res = engine->resources();
        std::printf(
            "resident at the end: heap %ld kB, other anonymous %ld kB, LLVM %ld kB, other files %ld kB\n",
            now.heap, now.anonymous, now.llvm, now.files);
        std::printf(
            "held: textures %zu kB (%zu), font atlas %zu kB, meshes %zu kB, texture pixels %zu kB, "
            "audio %zu kB\n",
            drawn.textures / 1024, drawn.textureCount, drawn.fontAtlas / 1024, drawn.meshes / 1024,
            res.texturePixelBytes() / 1024, res.clipBytes() / 1024);
        return 0;
    }
    view.callGame("closeMainMenu");
    G::gameStarted = true;
    G::cameraSet = true;
    G::lineOfScrimmage = spot;
    G::lineToGain = spot + 10.0f;
    G::down = 1;
    view.callGame("huddlePlayerOffense", {spot});
    bool playbook = true;
    try {
        if (auto* book = view.object("playBook")) book->setActive(true);
        view.callPlayBook("openPlaybookOffense");
    } catch (const std::exception& e) {
        // A build without the playbook: line both teams up by hand.
        std::fprintf(stderr, "gridiron-shots: %s; setting a formation directly\n", e.what());
        playbook = false;
        if (auto* book = view.object("playBook")) book->setActive(false);
        const float L = spot;
        auto spots = [](std::initializer_list<float> v) {
            std::vector<platform::Value> list;
            for (float f : v) list.emplace_back(f);
            return list;
        };
        view.callGame("setPlayerFormationOffense",
                      spots({-4.4f, L - 1, -2.2f, L - 1,    0,   L - 1, 2.2f, L - 1,    4.4f, L - 1, 0, L - 2,
                             0,     L - 7, 0,     L - 4.5f, -16, L - 1, 9,    L - 2.5f, 16,   L - 1}));
        view.callGame(
            "setComputerFormationDefense",
            spots({-2.2f, L + 1, 0,        L + 1, 2.2f,   L + 1, -5.5f,  L + 4.5f, -1.8f, L + 5, 1.8f,
                   L + 5, 5.5f,  L + 4.5f, -7,    L + 11, 7,     L + 12, -16,      L + 7, 16,    L + 7}));
        G::gamePaused = false;
    }

    // Call plays until the snap control shows with the playbook closed.
    bool ready = !playbook;
    for (int frame = 0; frame < 20 * 60 && !ready; ++frame) {
        auto* book = view.object("playBook");
        if (view.visibleButton("buttonSnap") && !(book && book->activeInHierarchy())) {
            ready = true;
            break;
        }
        if (caller.act().empty()) show(1, false);
    }
    if (!ready) {
        std::fprintf(stderr, "gridiron-shots: no snap control after 20 s of play calling\n");
        return 1;
    }
    std::fprintf(stderr, "gridiron-shots: called %s\n", caller.takeCalls().c_str());
    show(45, false);
    shot("match-formation.png");
    // The whole field from behind the user's end zone, then from the far end.
    if (platform::SceneObject* cam = view.object("MainCamera")) {
        const glm::vec3 keep = cam->position, keepEuler = cam->euler;
        cam->position = {0.0f, 28.0f, -32.0f};
        cam->euler = {32.0f, 0.0f, 0.0f};
        shot("match-field-overview.png");
        cam->position = {0.0f, 22.0f, 128.0f};
        cam->euler = {30.0f, 180.0f, 0.0f};
        shot("match-field-far-end.png");
        cam->position = {0.0f, 20.0f, 88.0f};
        cam->euler = keepEuler;
        shot("match-endzone.png");
        std::vector<std::pair<platform::Text*, std::string>> typed;
        for (const char* name : {"endzoneHomeText", "endzoneVisitorsText"})
            if (platform::SceneObject* o = view.object(name))
                if (auto* t = o->get<platform::Text>()) typed.push_back({t, t->text});
        for (auto& [t, was] : typed)
            t->text = "\u0174\u0174\u0174\u0174\u0174 Wide \u0174\u0174\u0174\u0174 Name";
        shot("match-endzone-long.png");
        for (auto& [t, was] : typed) t->text = was;
        cam->position = keep;
        cam->euler = keepEuler;
    }

    platform::Button* snap = view.visibleButton("buttonSnap");
    if (playbook && (!snap || !view.press(*snap))) {
        std::fprintf(stderr, "gridiron-shots: the snap control did nothing\n");
        return 1;
    }
    if (!playbook) view.callGame("snapBall");
    steer.beginDown();
    show(90, true);
    shot("match-play.png");
    bool tackled = false;
    for (int i = 0; i < 90 && G::ballSnapped; ++i) {
        show(1, true);
        if (G::gameTackled && !tackled) {
            tackled = true;
            shot("match-tackle.png");
        }
    }
    shot("match-play-late.png");
    for (int i = 0; i < 6 * 60 && G::ballSnapped && !tackled; ++i) {
        show(1, true);
        if (G::gameTackled) {
            tackled = true;
            shot("match-tackle.png");
        }
    }

    // The play again: the instant replay at each speed, turned, and following the ball.
    for (int i = 0; i < 6 * 60 && G::ballSnapped; ++i) show(1, true);
    show(2, false);
    auto replayOp = [&](const std::string& op) {
        std::vector<platform::Button*> b = view.visibleButtons("instantReplay." + op);
        return !b.empty() && view.press(*b.front());
    };
    shot("match-replay-control.png");
    if (replayOp("open")) {
        show(40, false);
        shot("match-replay-1x.png");
        replayOp("half");
        show(40, false);
        shot("match-replay-half.png");
        replayOp("quarter");
        show(40, false);
        shot("match-replay-quarter.png");
        replayOp("pause");
        show(10, false);
        shot("match-replay-paused.png");
        for (int i = 0; i < 8; ++i) replayOp("turnRight");
        replayOp("zoomIn");
        show(2, false);
        shot("match-replay-turned.png");
        replayOp("follow");
        replayOp("normal");
        show(50, false);
        shot("match-replay-ball-cam.png");
        replayOp("close");
        show(2, false);
        shot("match-replay-closed.png");
    } else {
        std::fprintf(stderr, "gridiron-shots: no instant replay after the play\n");
    }

    // A touchdown as the controller shows it once the scorer has celebrated,
    // with the celebrations unlocked so the cut scene plays.
    G::scoreHome += 6;
    G::touchdown = true;
    G::unlockedCelebrations = true;
    G::showTouchdownOffense = true;
    show(40, false);
    shot("match-touchdown.png");
    show(40, false);
    shot("match-celebration.png");
    // The crowd behind the visitors' end zone, seen from the field while it cheers.
    if (platform::SceneObject* cam = view.object("MainCamera")) {
        if (platform::SceneObject* td = view.object("cameraTD")) td->setActive(false);
        cam->position = {0.0f, 9.0f, 80.0f};
        cam->euler = {8.0f, 0.0f, 0.0f};
        G::scoreHome += 1;
        show(12, false);
        shot("match-crowd.png");
    }
    if (platform::SceneObject* w = view.object("windowTouchdownOffense")) w->setActive(false);
    G::touchdown = false;

    // The extra point in flight: the ball on the holder's spot, kicked good.
    if (platform::SceneObject* ball = view.object("FOOTBALL")) {
        G::gamePaused = false;
        G::onOffense = true;
        G::extraPointAccurate = true;
        ball->setWorldPosition({0.0f, 1.0f, 91.0f});
        G::extraPointKicked = true;
        G::ballSnapped = true;
        for (int i = 0; i < 200 && G::extraPointKicked && ball->worldPosition().z < 109.0f; ++i)
            show(1, false);
        shot("match-extra-point.png");
    }
    return failed ? 1 : 0;
}
