// Living examples of the front end's states, for screenshots: the real
// scenes with the match state a run would bring them.
//   "GameOverWin", "GameOverLoss", "GameOverTie", "GameOverFinal", "GameOverOvertime"
//        the match's game-over window after a won round-1 playoff game, a loss,
//        a tie and a won final
//   "StadiumStats"    the match's statistics window, both teams' figures
//   "StadiumStatsPro" the same under Pro rules, with field goals and punts
//   "StadiumPaused"   the match with its pause panel up
//   "StadiumHouseAd"  the house-ad card over the match
//   "BracketRound1NFC", "BracketRound4AFC", "BracketRound4NFC",
//   "BracketRound2Steelers"
//        the playoff bracket at those rounds and sides
//   "TeamsPicked"     the team choice after Packers and Ravens were picked
//   "PlayoffPickSteelers" the playoff team choice after Steelers was picked
//   "PlayoffTeamRunInProgress" the playoff team choice with a run at round 3
//   "EditorDefaultName" the team editor with the name box just pressed
#include <string>
#include <vector>

#include "frontend/pauseMenu.h"
#include "match/gameScript.h"
#include "match/plainWindows.h"
#include "match/statsAdditions.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/menus.h"
#include "scenes/stadium.h"
#include "state/globalScript.h"

namespace scenes {

namespace {

using G = globalScript;

struct gameOverDemo {
    const char* name;
    bool playoffs;
    int round, home, visitor;
    int rules = 0, overtime = 0;  // Pro rules: a match decided in overtime
};
// clang-format off
constexpr gameOverDemo kGameOvers[] = {
    {"GameOverWin",   true,  1, 24, 17},
    {"GameOverLoss",  false, 1, 10, 21},
    {"GameOverTie",   true,  2, 14, 14},
    {"GameOverFinal", true,  4, 31, 28},
    {"GameOverOvertime", false, 1, 27, 24, 1, 2},
};
// clang-format on

struct bracketDemo {
    const char* name;
    int conference, round;
    const char* team;
};
constexpr bracketDemo kBrackets[] = {
    {"BracketRound1NFC", 2, 1, "Eagles"},
    {"BracketRound4AFC", 1, 4, "Chargers"},
    {"BracketRound4NFC", 2, 4, "Seahawks"},
    {"BracketRound2Steelers", 1, 2, "Steelers"},
};

// Presses the named controls a few frames in, as a player picking would.
class pressDemo : public platform::Component {
    GRIDIRON_COMPONENT(pressDemo)
public:
    std::vector<std::string> controls;
    std::vector<std::string> fields;  // focused as a press on them leaves them
    void update() override {
        if (++frames_ != 5) return;
        for (const std::string& c : controls)
            if (auto* o = scene().findAny(c))
                if (auto* b = o->get<platform::Button>()) b->press();
        for (const std::string& f : fields)
            if (auto* o = scene().findAny(f))
                if (auto* field = o->get<platform::InputField>()) {
                    field->focused = true;
                    field->selected = field->text == field->selectOnFocus;
                }
    }

private:
    int frames_ = 0;
};

// Asks for an ad a few frames in, once the service has answered its start.
class houseAdDemo : public platform::Component {
    GRIDIRON_COMPONENT(houseAdDemo)
public:
    void update() override {
        if (++frames_ == 5)
            if (auto* g = scene().findAny("GAME_SCRIPT")) g->get<gameScript>()->ShowInterstitialAd();
    }

private:
    int frames_ = 0;
};

// The user's figures of a match well under way.
void sampleStatistics(int touchdowns) {
    G::statsCompletions = 14;
    G::statsPassAttempts = 22;
    G::statsPassYards = 187;
    G::statsRushYards = 96;
    G::statsTotalYards = 283;
    G::statsTouchdowns = touchdowns;
    G::statsTackles = 31;
}

}  // namespace

void houseAdDemo::describe(platform::ClassBuilder<houseAdDemo>&) {}
GRIDIRON_DEFINE_COMPONENT(houseAdDemo, platform::Component)
void pressDemo::describe(platform::ClassBuilder<pressDemo>&) {}
GRIDIRON_DEFINE_COMPONENT(pressDemo, platform::Component)

void registerFrontendDemos(platform::Engine& engine) {
    for (const gameOverDemo& d : kGameOvers)
        engine.registerScene(d.name, [d](platform::Scene& scene) {
            G::playoffs = d.playoffs;
            G::playoffRound = d.round;
            G::scoreHome = d.home;
            G::scoreVisitor = d.visitor;
            G::time = 0.0f;
            G::rules = d.rules;
            G::overtime = d.overtime;
            sampleStatistics(d.home / 7);
            if (d.rules != 0) {
                G::statsFieldGoalAttempts = 3;
                G::statsFieldGoalsMade = 2;
                G::statsPunts = 4;
                G::statsPuntYards = 171;
            }
            buildStadium(scene);
            scene.findAny("menuMain")->setActive(false);
            scene.findAny("GAME_SCRIPT")->get<gameScript>()->windowGameOver->setActive(true);
        });
    // The statistics window under each rule set: Pro adds field goals and punts.
    for (int rules : {0, 1})
        engine.registerScene(rules ? "StadiumStatsPro" : "StadiumStats", [rules](platform::Scene& scene) {
            G::teamNamePlayer = "Buccaneers";
            G::teamNameComputer = "Seahawks";
            G::rules = rules;
            sampleStatistics(3);
            G::statsYardsAllowed = 241;
            if (rules) {
                G::statsFieldGoalAttempts = 3;
                G::statsFieldGoalsMade = 2;
                G::statsPunts = 4;
                G::statsPuntYards = 171;
                G::statsComputerFieldGoalAttempts = 1;
                G::statsComputerPunts = 2;
                G::statsComputerPuntYards = 83;
            }
            buildStadium(scene);
            scene.findAny("menuMain")->setActive(false);
            auto* additions = scene.findAny("statsAdditions")->get<statsAdditions>();
            additions->computer = {25, 17, 162, 79, 241, 2, 28, 0, 1, 0, 260, 71};
            additions->userReturnYards = 46;
            scene.findAny("windowStats")->get<windowStats>()->openWindow();
        });
    engine.registerScene("StadiumPaused", [](platform::Scene& scene) {
        buildStadium(scene);
        scene.findAny("menuMain")->setActive(false);
        scene.findAny("PAUSE")->get<pauseMenu>()->pause();
    });
    engine.registerScene("StadiumHouseAd", [](platform::Scene& scene) {
        buildStadium(scene);
        scene.findAny("menuMain")->setActive(false);
        scene.create("houseAdDemo").add<houseAdDemo>();
    });
    engine.registerScene("TeamsPicked", [](platform::Scene& scene) {
        G::playoffs = false;
        buildMenuTeams(scene);
        scene.create("pressDemo").add<pressDemo>().controls = {"helmetHomePackers", "helmetVisitorRavens"};
    });
    engine.registerScene("PlayoffPickSteelers", [](platform::Scene& scene) {
        G::playoffs = true;
        buildMenuTeamsPlayoffs(scene);
        scene.create("pressDemo").add<pressDemo>().controls = {"helmetPlayoffsSteelers"};
    });
    engine.registerScene("PlayoffTeamRunInProgress", [](platform::Scene& scene) {
        G::playoffs = true;
        G::playoffRound = 3;
        buildMenuTeamsPlayoffs(scene);
    });
    engine.registerScene("EditorDefaultName", [](platform::Scene& scene) {
        buildMenuMyTeam(scene);
        scene.create("pressDemo").add<pressDemo>().fields = {"teamNameText"};
    });
    for (const bracketDemo& d : kBrackets)
        engine.registerScene(d.name, [d](platform::Scene& scene) {
            G::playoffConference = d.conference;
            G::playoffRound = d.round;
            G::teamNamePlayer = d.team;
            buildMenuPlayoffBracket(scene);
        });
}

}  // namespace scenes
