// Living examples of the match scene, for screenshots and a quick look: the
// real "Stadium" with a play lined up and, on a timer, snapped and thrown.
//   "StadiumFormation"  the user's I formation against a 4-3, before the snap
//   "StadiumRun"        the same, snapped: the hand-off and the run
//   "StadiumPass"       a four-wide pass, thrown to target X
//   "StadiumTouchdown"  the user's touchdown window on the big screen, after a snap
//   "StadiumCloseColours" the formation, the Saints against the Steelers: the
//                       closest pair of jerseys, for a look at colour-safe uniforms
#include <string>
#include <vector>

#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "scenes/stadium.h"
#include "state/globalScript.h"

namespace scenes {
namespace {

using G = globalScript;

struct demoStep {
    int frame;
    const char* object;  // "playCalls", "GAME_SCRIPT"; nullptr: raise a match-state flag
    const char* cls;
    const char* op;  // the operation, or the flag's name
};

// Drives the scene through a script of controller and play-call operations,
// as the controls would, on given frames after the start.
class stadiumDemo : public platform::Component {
    GRIDIRON_COMPONENT(stadiumDemo)
public:
    std::vector<demoStep> steps;
    int frame = 0;

    void start() override {
        // Past the opening: the panel closed, the camera in its place.
        G::gameStarted = G::cameraSet = true;
        G::kickReturn = false;
        G::lineOfScrimmage = 35.0f;
        G::lineToGain = 45.0f;
        G::down = 1;
        if (auto* menu = scene().findAny("menuMain")) menu->setActive(false);
        if (auto* cam = scene().findAny("MainCamera")) cam->position = {0.0f, 20.0f, 30.0f};
        if (auto* g = scene().findAny("GAME_SCRIPT")) {
            auto* game = g->get<gameScript>();
            game->huddlePlayerOffense(35.0f);
            game->setScoreboard();
        }
        run(0);
    }
    void update() override { run(++frame); }

private:
    void run(int at) {
        for (const demoStep& s : steps) {
            if (s.frame != at) continue;
            if (!s.object) {
                if (const platform::FieldInfo* f = globalScript::info().findField(s.op))
                    f->set(nullptr, platform::Value(true));
                continue;
            }
            if (platform::SceneObject* o = scene().findAny(s.object))
                platform::callBinding(*o, std::string(s.cls) + "." + s.op);
        }
    }
};

void stadiumDemo::describe(platform::ClassBuilder<stadiumDemo>& c) { c.field("frame", &stadiumDemo::frame); }
GRIDIRON_DEFINE_COMPONENT(stadiumDemo, platform::Component)

platform::SceneBuilder demo(std::vector<demoStep> steps) {
    return [steps](platform::Scene& scene) {
        buildStadium(scene);
        scene.create("stadiumDemo").add<stadiumDemo>().steps = steps;
    };
}

}  // namespace

void registerStadiumDemos(platform::Engine& engine) {
    const demoStep formation[] = {{0, "playCalls", "playCalls", "formationIRt"},
                                  {0, "playCalls", "playCalls", "IRtPowerRt"}};
    engine.registerScene("StadiumFormation", demo({std::begin(formation), std::end(formation)}));
    std::vector<demoStep> run(std::begin(formation), std::end(formation));
    run.push_back({30, "GAME_SCRIPT", "gameScript", "snapBall"});
    engine.registerScene("StadiumRun", demo(run));
    const auto formationScene = demo({std::begin(formation), std::end(formation)});
    engine.registerScene("StadiumCloseColours", [formationScene](platform::Scene& scene) {
        G::teamNamePlayer = "Saints";
        G::teamNameComputer = "Steelers";
        formationScene(scene);
    });
    engine.registerScene("StadiumPass", demo({{0, "playCalls", "playCalls", "formationEmpty"},
                                              {0, "playCalls", "playCalls", "pass99Go"},
                                              {30, "GAME_SCRIPT", "gameScript", "snapBall"},
                                              {100, "GAME_SCRIPT", "gameScript", "passedToX"}}));
    engine.registerScene("StadiumTouchdown", demo({{0, "playCalls", "playCalls", "formationIRt"},
                                                   {0, "playCalls", "playCalls", "IRtPowerRt"},
                                                   {5, "GAME_SCRIPT", "gameScript", "snapBall"},
                                                   {10, nullptr, nullptr, "showTouchdownOffense"}}));
}

}  // namespace scenes
