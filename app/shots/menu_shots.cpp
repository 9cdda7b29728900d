// gridiron-menu-shots OUT_DIR [WIDTHxHEIGHT]: the main menu as a player sees
// it, for looking at by a person, in a window of that size (1280x720 unless
// given; 844x390 is a phone held sideways):
//   menu-main.png              after two seconds over the stadium
//   menu-focus-1..4.png        the focus moved onto each control in turn
//   menu-fade-out.png          half-way through the fade after a press
//   menu-fade-in.png           the next screen a few frames after its load
//   menu-still.png             with reduced motion, two seconds on
// Native only; under Xvfb: xvfb-run -s "-screen 0 1280x720x24" ...
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/shots/shots_window.h"
#include "bots/session.h"
#include "frontend/menuMotion.h"
#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/gl/backend.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "state/gameOptions.h"
#include "state/globalScript.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gridiron-menu-shots OUT_DIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    const std::string out = argv[1];
    if (!shots::makeFolder("gridiron-menu-shots", out)) return 1;
    const std::string assets = gridiron::bots::assetRootBeside(argv[0]);
    platform::gl::Backend backend;
    if (!shots::openWindow(backend, assets)) return 1;
    int width = 0, height = 0;
    if (argc > 2 && (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width < 320 || height < 240 ||
                     !backend.setWindowSize(width, height))) {
        std::fprintf(stderr, "gridiron-menu-shots: cannot size the window to %s\n", argv[2]);
        return 2;
    }

    auto engine = gridiron::bots::makeEngine(1, assets);
    engine->setDrawsScenes(true);
    engine->setScreenSize(backend.width(), backend.height());
    globalScript::restoreStartValues();

    auto show = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            backend.pollEvents(*engine);
            engine->stepFrame();
            backend.render(*engine, 1.0f / 60.0f);
            backend.swap();
        }
    };
    int failed = 0;  // shots that could not be written: the exit status is 1
    auto shot = [&](const std::string& name) {
        backend.pollEvents(*engine);
        backend.render(*engine, 1.0f / 60.0f);
        failed += !backend.saveScreenshotReporting(out + "/" + name, "gridiron-menu-shots");
        backend.swap();
    };
    auto fadeAlpha = [&] {
        platform::SceneObject* o = engine->scene() ? engine->scene()->findAny("sceneFade") : nullptr;
        const auto* f = o ? o->get<sceneFade>() : nullptr;
        return f ? f->alpha() : -1.0f;
    };

    engine->loadSceneNow(frontend::sceneNames::kMenuMain);
    show(120);
    shot("menu-main.png");
    for (int k = 1; k <= 4; ++k) {
        if (k > 1) backend.typeKey("Down");
        show(20);
        shot("menu-focus-" + std::to_string(k) + ".png");
    }
    // Back to the first control and into the team choice.
    for (int k = 1; k < 4; ++k) backend.typeKey("Up");
    show(20);
    backend.typeKey("Enter");
    show(1);
    while (fadeAlpha() >= 0.0f && fadeAlpha() < 0.45f &&
           engine->sceneName() == frontend::sceneNames::kMenuMain)
        show(1);
    std::printf("fade out at %.2f\n", fadeAlpha());
    shot("menu-fade-out.png");
    int frames = 0;
    while (engine->sceneName() == frontend::sceneNames::kMenuMain && frames < 600) {
        show(1);
        ++frames;
    }
    show(4);
    std::printf("scene %s %d frames after the half-way shot, fade in at %.2f\n", engine->sceneName().c_str(),
                frames, fadeAlpha());
    shot("menu-fade-in.png");

    engine->settings().setInt(std::string(options::row(options::Option::ReducedMotion).key), 1);
    engine->loadSceneNow(frontend::sceneNames::kMenuMain);
    show(120);
    shot("menu-still.png");
    return failed ? 1 : 0;
}
