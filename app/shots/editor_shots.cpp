// gridiron-editor-shots OUT_DIR: the team editor as a player sees it, one
// picture per moment, for looking at by a person:
//   editor-main.png, editor-helmets.png, editor-numbers.png, editor-skins.png,
//   editor-celebrations.png, editor-play.png   each window open
//   editor-helmet-before.png, editor-helmet-after.png  a helmet change
//   editor-numbers-typed.png   after numbers 0, 7, 54, 99 and 123 are given
//   celebration-<name>.png     three celebrations mid-move, close up
// Native only; under Xvfb: xvfb-run -s "-screen 0 1280x720x24" ...
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/shots/shots_window.h"
#include "bots/session.h"
#include "frontend/sceneNames.h"
#include "platform/engine.h"
#include "platform/gl/backend.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"

using G = globalScript;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gridiron-editor-shots OUT_DIR\n");
        return 2;
    }
    const std::string out = argv[1];
    if (!shots::makeFolder("gridiron-editor-shots", out)) return 1;
    const std::string assets = gridiron::bots::assetRootBeside(argv[0]);
    platform::gl::Backend backend;
    if (!shots::openWindow(backend, assets)) return 1;

    auto engine = gridiron::bots::makeEngine(1, assets);
    engine->setScreenSize(backend.width(), backend.height());
    G::restoreStartValues();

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
        const std::string path = out + "/" + name;
        failed += !backend.saveScreenshotReporting(path, "gridiron-editor-shots");
        backend.swap();
    };
    // "OBJ.op" or "OBJ.class.op", as a control or a script would call it.
    auto call = [&](const std::string& what) {
        const auto dot = what.find('.');
        platform::SceneObject* o = engine->scene()->findAny(what.substr(0, dot));
        const std::string rest = what.substr(dot + 1);
        const auto dot2 = rest.find('.');
        const std::string cls = dot2 == std::string::npos ? "" : rest.substr(0, dot2);
        const std::string op = dot2 == std::string::npos ? rest : rest.substr(dot2 + 1);
        platform::BoundOp b = o ? platform::findOperation(*o, cls, op) : platform::BoundOp{};
        if (b)
            platform::invoke(*b.op, b.self, {});
        else
            std::fprintf(stderr, "gridiron-editor-shots: cannot call %s\n", what.c_str());
    };
    auto type = [&](const char* field, const std::string& text) {
        if (platform::SceneObject* o = engine->scene()->findAny(field))
            if (auto* f = o->get<platform::InputField>()) f->setText(text);
    };

    engine->loadSceneNow(frontend::sceneNames::kMenuMyTeam);
    show(10);
    // A name with Latin-1 and Latin Extended-A letters, as typed.
    type("teamNameText", "Łódź Ærø Ŧigers");
    call("MENU.setName");
    show(2);
    shot("editor-main.png");
    for (const char* w : {"pickHelmet", "pickJerseyNumbers", "pickSkinTone", "pickCelebrations"}) {
        call(std::string("MENU.") + w);
        show(3);
        shot(std::string("editor-") +
             (w == std::string("pickHelmet")          ? "helmets"
              : w == std::string("pickJerseyNumbers") ? "numbers"
              : w == std::string("pickSkinTone")      ? "skins"
                                                      : "celebrations") +
             ".png");
    }
    call("MENU.openPlayWindow");
    show(3);
    shot("editor-play.png");
    call("MENU.closePlayWindow");

    call("MENU.pickHelmet");
    show(2);
    shot("editor-helmet-before.png");
    call("helmetEditorPackers.buttonHelmet.teamSelect");
    show(1);
    shot("editor-helmet-after.png");

    call("MENU.pickJerseyNumbers");
    const std::pair<int, const char*> typed[] = {{1, "0"},  {2, " 7 "}, {3, "54"},
                                                 {4, "99"}, {6, "123"}, {5, "-4"}};
    for (auto [slot, text] : typed) {
        type("numberText", text);
        call("MENU.setNumber" + std::to_string(slot));
    }
    call("MENU.pickSkinTone");
    call("buttonSkinToneQB.buttonSkinTone.setSkinTone");
    show(2);
    shot("editor-numbers-typed.png");
    call("MENU.closeWindows");

    // Close up on the celebrating preview, player6.
    if (platform::SceneObject* cam = engine->scene()->findAny("Main Camera"))
        if (platform::SceneObject* qb = engine->scene()->findAny("player6")) {
            glm::vec3 p = qb->worldPosition();
            // Three quarters from the front, so arms pointed at the camera still read.
            cam->position = {p.x - 3.0f, 1.5f, p.z - 3.4f};
            cam->euler = {5.0f, 41.0f, 0.0f};
        }
    const std::pair<const char*, int> moves[] = {
        {"setCelebrationDab", 20}, {"setCelebrationHeisman", 50}, {"setCelebrationPointToSky", 80}};
    for (auto [op, frames] : moves) {
        call(std::string("MENU.") + op);
        show(frames);
        shot(std::string("celebration-") + (op + 12) + ".png");
    }

    // The match's touchdown cut scene plays the chosen celebration on its figure.
    call("MENU.setCelebrationHulk");
    engine->loadSceneNow(frontend::sceneNames::kStadium);
    call("GAME_SCRIPT.gameScript.closeMainMenu");
    show(2);
    platform::Scene& stadium = *engine->scene();
    if (platform::SceneObject* main = stadium.findAny("MainCamera")) main->setActive(false);
    if (platform::SceneObject* td = stadium.findAny("cameraTD")) {
        td->setActive(true);
        td->get<platform::Camera>()->isMain = true;
    }
    call("cameraTDplayer.tdCelebrationPlayer.playAnimation");
    show(40);
    shot("celebration-cutscene-Hulk.png");
    return failed ? 1 : 0;
}
