// Living examples of what the player reads during a match, for screenshots:
// the real "Stadium" past its opening with a play called on a timer.
//   "StadiumKickReturn"  the opening kick return (its tip, the returner steered)
//   "StadiumDefense"     the user's defense against a computer run: playerLB2
//                        blitzes straight up the field, the carrier runs past
//                        him and the edge pointer shows him
//   "StadiumRunCallout"  a run from the user's 35 played out to the tackle
//   "StadiumGoalToGo"    first and goal from the computer's 6
//   "StadiumCallouts"    every kind of result callout in turn, one a second
//   "StadiumFourthDown"  Pro rules, 4th and 6 at the computer's 30: the offense
//                        page with the punt and field-goal cards
//   "StadiumFieldGoal"   Pro rules, the 42-yard field goal from there, snapped
//   "StadiumOvertime"    Pro rules, overtime: the user's ball at the computer's 25
#include <string>
#include <vector>

#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "playcalling/playBook.h"
#include "scenes/stadium.h"
#include "state/globalScript.h"

namespace scenes {
namespace {

using G = globalScript;

struct presentationStep {
    int frame;
    const char* object;  // the object whose component `cls` runs `op`
    const char* cls;
    const char* op;
    std::vector<platform::Value> args;
};

struct presentationSetup {
    bool onOffense = true;
    bool kickReturn = false;
    float lineOfScrimmage = 35.0f;
    int down = 1;
    int stickFrom = -1, stickTo = -1;  // frames the steered player runs straight up the field
    int rules = 0;                     // rules::Set
    int overtime = 0;                  // the overtime round
    bool offensePage = false;          // the offense's formations page open
};

class presentationDemo : public platform::Component {
    GRIDIRON_COMPONENT(presentationDemo)
public:
    presentationSetup setup;
    std::vector<presentationStep> steps;
    int frame = 0;

    void start() override {
        G::gameStarted = G::cameraSet = true;
        G::kickReturn = setup.kickReturn;
        G::lineOfScrimmage = setup.lineOfScrimmage;
        G::lineToGain = setup.lineOfScrimmage + (setup.onOffense ? 10.0f : -10.0f);
        G::down = setup.kickReturn ? 0 : setup.down;
        G::rules = setup.rules;
        G::overtime = setup.overtime;
        if (setup.overtime > 0) G::time = 0.0f;
        if (auto* menu = scene().findAny("menuMain")) menu->setActive(false);
        if (auto* cam = scene().findAny("MainCamera"))
            cam->position = {0.0f, 20.0f, setup.lineOfScrimmage - 5.0f};
        if (auto* g = scene().findAny("GAME_SCRIPT")) {
            auto* game = g->get<gameScript>();
            if (!setup.onOffense)
                game->changeToDefense();
            else if (!setup.kickReturn)
                game->huddlePlayerOffense(setup.lineOfScrimmage);
            game->setScoreboard();
            if (setup.offensePage && game->playBook) {
                game->playBook->setActive(true);
                if (auto* book = game->playBook->get<::playBook>()) book->openPlaybookOffense();
            }
        }
        run(0);
    }
    void update() override {
        run(++frame);
        if (frame == setup.stickFrom) engine().input().setKey("Up", true);
        if (frame == setup.stickTo) engine().input().setKey("Up", false);
    }

private:
    void run(int at) {
        for (const presentationStep& s : steps) {
            if (s.frame != at) continue;
            platform::SceneObject* o = scene().findAny(s.object);
            platform::Component* c = o ? o->getByClass(s.cls) : nullptr;
            const platform::OpInfo* op = c ? c->classInfo().findOp(s.op) : nullptr;
            if (op) platform::invoke(*op, c, s.args);
        }
    }
};

void presentationDemo::describe(platform::ClassBuilder<presentationDemo>& c) {
    c.field("frame", &presentationDemo::frame);
}
GRIDIRON_DEFINE_COMPONENT(presentationDemo, platform::Component)

platform::SceneBuilder demo(presentationSetup setup, std::vector<presentationStep> steps) {
    return [setup, steps](platform::Scene& scene) {
        buildStadium(scene);
        auto& d = scene.create("presentationDemo").add<presentationDemo>();
        d.setup = setup;
        d.steps = steps;
    };
}

}  // namespace

void registerPresentationDemos(platform::Engine& engine) {
    std::vector<presentationStep> callouts;
    int at = 10;
    for (const char* text :
         {"First down, +12", "Gain of 4", "No gain", "Loss of 2", "Sack, -6", "Incomplete", "Fumble",
          "Interception", "Touchdown", "Safety", "Turnover on downs", "Touchback", "Return to own 28",
          "Two-point try good", "Extra point good", "Field goal good, 42 yards", "Punt, 44 yards"}) {
        callouts.push_back(
            {at, "resultCallout", "resultCallout", "showText", {platform::Value(std::string(text))}});
        at += 60;
    }
    engine.registerScene("StadiumCallouts", demo({.lineOfScrimmage = 35.0f}, std::move(callouts)));
    engine.registerScene("StadiumKickReturn", demo({.kickReturn = true, .lineOfScrimmage = 65.0f},
                                                   {{0, "playBook", "playBook", "openKickReturn", {}},
                                                    {1, "playCalls", "playCalls", "kickReturnMiddle", {}}}));
    engine.registerScene("StadiumDefense",
                         demo({.onOffense = false, .lineOfScrimmage = 50.0f, .stickFrom = 31, .stickTo = 200},
                              {{0, "playCalls", "playCalls", "front34", {}},
                               {0, "playCalls", "playCalls", "cov2", {}},
                               {30, "GAME_SCRIPT", "gameScript", "snapBall", {}}}));
    engine.registerScene("StadiumRunCallout", demo({.lineOfScrimmage = 35.0f},
                                                   {{0, "playCalls", "playCalls", "formationIRt", {}},
                                                    {0, "playCalls", "playCalls", "IRtPowerRt", {}},
                                                    {30, "GAME_SCRIPT", "gameScript", "snapBall", {}}}));
    engine.registerScene("StadiumFourthDown",
                         demo({.lineOfScrimmage = 70.0f, .down = 4, .rules = 1, .offensePage = true}, {}));
    engine.registerScene("StadiumFieldGoal", demo({.lineOfScrimmage = 75.0f, .down = 4, .rules = 1},
                                                  {{0, "playCalls", "playCalls", "fieldGoal", {}},
                                                   {30, "GAME_SCRIPT", "gameScript", "snapBall", {}}}));
    engine.registerScene(
        "StadiumOvertime",
        demo({.lineOfScrimmage = 75.0f, .rules = 1, .overtime = 1, .offensePage = true}, {}));
    engine.registerScene("StadiumGoalToGo", demo({.lineOfScrimmage = 94.0f},
                                                 {{0, "playCalls", "playCalls", "formationShotgun", {}},
                                                  {0, "playCalls", "playCalls", "QBdrawRt", {}}}));
}

}  // namespace scenes
