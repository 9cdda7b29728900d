// The screen side of the "Stadium" scene: scoreboard, on-screen controls with
// their desktop keys, the help panel, the result windows and the opening
// panel. Positions are on the 1280 x 720 reference canvas, origin bottom-left.
#include <array>

#include "assets/asset_paths.h"
#include "match/gameScript.h"
#include "match/plainWindows.h"
#include "match/resultWindows.h"
#include "match/soundSwitch.h"
#include "match/statsAdditions.h"
#include "match/targetLetters.h"
#include "match/touchLayout.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "scenes/stadium_parts.h"
#include "state/globalScript.h"
#include "state/rules.h"

using platform::ObjectRef;
using platform::SceneObject;

namespace scenes::stadium {
namespace {

using ref = ObjectRef gameScript::*;

// The tables' numbers fit an offset that runs from the anchor point to the middle of the
// rectangle, in canvas units. The home score hangs from the top centre {0.5, 1} with offset {-250,
// -32} and size {90, 48}, so it fills 8 to 56 below the top edge, 205 to 295 left of the centre.
struct rect {
    glm::vec2 anchor, offset, size;
};

// Returns the object rather than its Text, because callers store the object in a reference or hang
// more on it. Alignment and touch text are not parameters: a caller that needs them fetches the
// Text from the result, as the help panel and the statistics labels do.
SceneObject& addText(platform::Scene& scene, const std::string& name, SceneObject* parent, const rect& r,
                     const std::string& text, float fontSize, int layer) {
    SceneObject& o = scene.create(name, parent);
    auto& ui = o.add<platform::UiRect>();
    ui.anchor = r.anchor;
    ui.offset = r.offset;
    ui.size = r.size;
    ui.layer = layer;
    auto& t = o.add<platform::Text>();
    t.text = text;
    t.fontSize = fontSize;
    return o;
}

// --- Scoreboard: a strip along the top edge -------------------------------------
struct scoreRow {
    // A pointer to a gameScript member, so one loop can create the object and store it where the
    // controller looks for it, through game.*field.
    ref field;
    const char* name;
    rect at;
    const char* text;  // as the scene shows it before the first series
    float fontSize;
};
// clang-format off
const std::array<scoreRow, 5> kScoreboard{{
    {&gameScript::scoreboardHome, "scoreboardHome", {{0.5f, 1.0f}, {-250.0f, -32.0f}, {90, 48}}, "0", 40},
    {&gameScript::scoreboardTime, "scoreboardTime", {{0.5f, 1.0f}, {0.0f, -32.0f}, {130, 48}}, "5:00", 40},
    {&gameScript::scoreboardVisitor, "scoreboardVisitor", {{0.5f, 1.0f}, {250.0f, -32.0f}, {90, 48}}, "0", 40},
    {&gameScript::scoreboardDown, "scoreboardDown", {{0.5f, 1.0f}, {-60.0f, -78.0f}, {110, 36}}, "Kick-off", 28},
    {&gameScript::scoreboardDistance, "scoreboardDistance", {{0.5f, 1.0f}, {40.0f, -78.0f}, {80, 36}}, "", 28},
}};
// clang-format on

// --- Controls: round buttons bottom-right, pass targets ride on their circles ------
struct controlRow {
    ref field;
    const char* name;
    const char* binding;  // "" : the control acts through the held-control input
    const char* hold;     // that held control ("crouch": nothing reads it yet)
    const char* label;
    const char* hotkey;
    rect at;
    // With larger buttons on a touch screen: offset and size (the same
    // anchor). Clear of the tips at the bottom's middle and of the small
    // controls up the edge; on a phone the outer column stays in the margin
    // beside the playbook's pages and the inner one under them.
    glm::vec2 largeOffset{0.0f}, largeSize{0.0f};
};
// clang-format off
const std::array<controlRow, 8> kControls{{
    {&gameScript::buttonSnap, "buttonSnap", "gameScript.snapBall", "", "SNAP", "Space", {{1, 0}, {-110, 110}, {150, 150}}, {-250, 100}, {176, 176}},
    {&gameScript::buttonSprint, "buttonSprint", "", "sprint", "SPRINT", "Shift", {{1, 0}, {-110, 290}, {130, 130}}, {-250, 290}, {150, 150}},
    {&gameScript::buttonSpin, "buttonSpin", "gameScript.activateSpinMove", "", "SPIN", "E", {{1, 0}, {-280, 100}, {130, 130}}, {-80, 100}, {150, 150}},
    {&gameScript::buttonBigHit, "buttonBigHit", "gameScript.activateBigHit", "", "BIG HIT", "Q", {{1, 0}, {-280, 100}, {130, 130}}, {-80, 100}, {150, 150}},
    {&gameScript::buttonCrouch, "buttonCrouch", "", "crouch", "CROUCH", "C", {{1, 0}, {-280, 260}, {110, 110}}, {-80, 280}, {130, 130}},
    {&gameScript::buttonX, "buttonX", "gameScript.passedToX", "", "X", "X", {{0, 0}, {0, 0}, {90, 90}}},
    {&gameScript::buttonY, "buttonY", "gameScript.passedToY", "", "Y", "Y", {{0, 0}, {0, 0}, {90, 90}}},
    {&gameScript::buttonZ, "buttonZ", "gameScript.passedToZ", "", "Z", "Z", {{0, 0}, {0, 0}, {90, 90}}},
}};
// clang-format on

constexpr const char* kHelpText =
    "Steer: WASD / arrow keys\n"
    "Snap: Space    Replay: R\n"
    "Sprint: hold Shift\n"
    "Pass to X / Y / Z: X / Y / Z keys\n"
    "Spin: E    Big hit: Q\n"
    "Stats: Tab    Pause: Esc / P";
// The same on a touch screen, short enough for a phone's corner.
constexpr const char* kTouchHelpText =
    "Left thumb: steer\n"
    "SNAP starts the play\n"
    "Hold SPRINT to run\n"
    "X / Y / Z: pass there\n"
    "SPIN, BIG HIT: moves\n"
    "II (top right): pause";
// Left-handed, the thumbs change sides.
constexpr const char* kLeftHandedTouchHelpText =
    "Right thumb: steer\n"
    "SNAP starts the play\n"
    "Hold SPRINT to run\n"
    "X / Y / Z: pass there\n"
    "SPIN, BIG HIT: moves\n"
    "II (top right): pause";

// --- Windows: a panel with a text, hidden until a result shows it ------------------
struct windowRow {
    // Also the row's identity: the building loop compares it with windowBigHit to choose the
    // component and the close binding.
    ref field;
    // Children take this name with "Text" or "Close" added. addTouchdownWindow looks the text up
    // by that name, so the suffix has to stay the same in both places.
    const char* name;
    const char* text;
    bool closeControl;  // stays up until its control closes it
};
// clang-format off
const std::array<windowRow, 18> kWindows{{
    {&gameScript::windowTouchdownOffense, "windowTouchdownOffense", "TOUCHDOWN!", false},
    {&gameScript::windowTouchdownDefense, "windowTouchdownDefense", "Touchdown, visitors", false},
    {&gameScript::extraPointGoodWindow, "extraPointGoodWindow", "The extra point is good!", false},
    {&gameScript::extraPointGoodWindowDefense, "extraPointGoodWindowDefense", "Visitors' extra point is good", false},
    {&gameScript::extraPointNoGoodWindow, "extraPointNoGoodWindow", "No good!", false},
    {&gameScript::windowConversionGood, "windowConversionGood", "Two-point conversion good!", false},
    {&gameScript::windowConversionNoGood, "windowConversionNoGood", "Two-point conversion failed", false},
    {&gameScript::safetyWindow, "safetyWindow", "SAFETY! Two points", false},
    {&gameScript::safetyDefenseWindow, "safetyDefenseWindow", "Safety: two points for the visitors", false},
    {&gameScript::windowBigHit, "windowBigHit", "BIG HIT!", true},
    {&gameScript::windowInterception, "windowInterception", "INTERCEPTION!", true},
    {&gameScript::windowFumble, "windowFumble", "FUMBLE! Ball recovered", true},
    {&gameScript::windowGameOver, "windowGameOver", "GAME OVER", false},
    {&gameScript::extraPointNoGoodWindowDefense, "extraPointNoGoodWindowDefense", "Visitors' extra point is no good", false},
    {&gameScript::windowFieldGoalGood, "windowFieldGoalGood", "FIELD GOAL! Three points", false},
    {&gameScript::windowFieldGoalGoodDefense, "windowFieldGoalGoodDefense", "Visitors' field goal is good", false},
    {&gameScript::windowConversionGoodDefense, "windowConversionGoodDefense", "Visitors' two-point try is good", false},
    {&gameScript::windowConversionNoGoodDefense, "windowConversionNoGoodDefense", "Visitors' two-point try failed", false},
}};
// clang-format on

}  // namespace

void buildInterface(platform::Scene& scene, gameScript& game) {
    platform::Resources& res = scene.engine().resources();
    SceneObject* controller = &game.object();

    for (const scoreRow& s : kScoreboard)
        game.*s.field = &addText(scene, s.name, nullptr, s.at, s.text, s.fontSize, 5);
    // The down and the distance read as one: "3rd &" ends where "4" begins.
    game.scoreboardDown->get<platform::Text>()->align = platform::TextAlign::Right;
    game.scoreboardDistance->get<platform::Text>()->align = platform::TextAlign::Left;
    // Team names beside the scores; nothing refers to them.
    addText(scene, "scoreboardHomeName", nullptr, {{0.5f, 1.0f}, {-390.0f, -32.0f}, {180, 40}},
            globalScript::teamNamePlayer.value_or(""), 26, 5);
    addText(scene, "scoreboardVisitorName", nullptr, {{0.5f, 1.0f}, {390.0f, -32.0f}, {180, 40}},
            globalScript::teamNameComputer.value_or(""), 26, 5);

    auto roundButton = res.sprite(std::string(assets::kButtonRound));
    for (const controlRow& c : kControls) {
        SceneObject& o = scene.create(c.name);
        auto& ui = o.add<platform::UiRect>();
        ui.anchor = c.at.anchor;
        ui.offset = c.at.offset;
        ui.size = c.at.size;
        ui.layer = 10;
        o.add<platform::Image>().sprite = roundButton;
        auto& b = o.add<platform::Button>();
        b.target = controller;
        b.binding = c.binding;
        b.label = c.label;
        b.hotkey = c.hotkey;
        b.holdControl = c.hold;
        game.*c.field = &o;
    }
    // The big hit is two things at one press: the controller opens its window,
    // the steered linebacker lunges and plays its animation.
    if (auto* b = game.buttonBigHit ? game.buttonBigHit->get<platform::Button>() : nullptr) {
        b->thenTarget = game.playerLB2;
        b->thenBinding = "playerLB2.bigHit";
    }
    // The pass controls are rings around their target circles, see-through
    // in the middle so the receiver and whoever covers him stay in sight; the
    // letter stands outside the ring, where the circle's letter stood before the snap.
    auto passRing = res.sprite(std::string(assets::kCircleTarget));
    for (ref r : {&gameScript::buttonX, &gameScript::buttonY, &gameScript::buttonZ}) {
        SceneObject& button = *(game.*r);
        button.get<platform::Image>()->sprite = passRing;
        const std::string& letter = button.get<platform::Button>()->label;
        SceneObject& l =
            addText(scene, button.name + "Letter", &button,
                    {{0.5f, 0.5f}, {kTargetLetterOffsetX, kTargetLetterOffsetY}, {40, 40}}, letter, 34, 11);
        l.get<platform::Text>()->color = {1.0f, 0.86f, 0.16f, 1.0f};
        l.get<platform::UiRect>()->standsOutside = true;
    }
    // The pass targets, sprint and spin wait for a play that uses them.
    for (ref r : {&gameScript::buttonX, &gameScript::buttonY, &gameScript::buttonZ, &gameScript::buttonSprint,
                  &gameScript::buttonSpin})
        (game.*r)->setActive(false);

    auto panel = res.sprite(std::string(assets::kPanel));
    // A dark plate under the help, so its lines read over the crowd and the
    // bright end-zone art behind them; the text keeps off its frame.
    SceneObject& helpPlate = scene.create("helpPlate");
    auto& plateRect = helpPlate.add<platform::UiRect>();
    plateRect.anchor = {0, 1};
    plateRect.offset = {178, -232};  // under the scoreboard, beside the callout
    plateRect.size = {340, 240};
    plateRect.layer = 3;
    auto& plate = helpPlate.add<platform::Image>();
    plate.sprite = panel;
    plate.color = {1.0f, 1.0f, 1.0f, 0.72f};
    SceneObject& help =
        addText(scene, "helpPanel", nullptr, {{0, 1}, {180, -232}, {300, 216}}, kHelpText, 21, 4);
    help.get<platform::Text>()->align = platform::TextAlign::Left;
    help.get<platform::Text>()->touchText = kTouchHelpText;

    // The player's touch layout moves the round buttons (not the pass rings,
    // which ride on their receivers).
    auto& layout = controller->add<touchLayout>();
    for (const controlRow& c : kControls)
        if (c.at.anchor.x == 1.0f) {
            layout.controls.push_back(game.*c.field);
            layout.largePlaces.push_back({c.largeOffset, c.largeSize});
        }
    layout.help = &help;
    layout.leftHandedHelp = kLeftHandedTouchHelpText;

    for (const windowRow& w : kWindows) {
        SceneObject& o = scene.create(w.name);
        auto& ui = o.add<platform::UiRect>();
        ui.size = {640, 220};
        ui.layer = 20;
        o.add<platform::Image>().sprite = panel;
        addText(scene, std::string(w.name) + "Text", &o, {{0.5f, 0.5f}, {0, 30}, {600, 80}}, w.text, 44, 21);
        if (w.closeControl) {
            if (w.field == &gameScript::windowBigHit)
                o.add<windowBigHit>();
            else
                o.add<windowInterception>();
            SceneObject& close = scene.create(std::string(w.name) + "Close", &o);
            auto& cr = close.add<platform::UiRect>();
            cr.offset = {0, -60};
            cr.size = {160, 60};
            cr.layer = 22;
            auto& b = close.add<platform::Button>();
            b.target = &o;
            // windowFumble has no component of its own: it closes like the interception window.
            b.binding =
                std::string(w.field == &gameScript::windowBigHit ? "windowBigHit" : "windowInterception") +
                ".closeWindow";
            b.label = "OK";
        }
        o.setActive(false);
        game.*w.field = &o;
    }

    // The statistics window and the control that opens it: the user's column
    // and, beside it, the computer's (windowStatsComputer), under the teams'
    // names, with a line of kick-return yards below the designed rows.
    {
        SceneObject& stats = scene.create("windowStats");
        auto& sr = stats.add<platform::UiRect>();
        // Below the scoreboard, which keeps the score in sight.
        // Narrow enough to leave a call card beside it on a phone.
        sr.size = {600, 560};
        sr.offset = {0, -40};
        sr.layer = 24;
        stats.add<platform::Image>().sprite = panel;
        auto& w = stats.add<windowStats>();
        auto& cpu = stats.add<windowStatsComputer>();
        addText(scene, "windowStatsTitle", &stats, {{0.5f, 1.0f}, {0, -36}, {480, 44}}, "TEAM STATS", 34, 25);
        const float labelX = -160.0f, userX = 45.0f, computerX = 205.0f;
        cpu.userName =
            &addText(scene, "statsUserName", &stats, {{0.5f, 1.0f}, {userX, -74}, {150, 32}}, "", 24, 25);
        cpu.computerName = &addText(scene, "statsComputerName", &stats,
                                    {{0.5f, 1.0f}, {computerX, -74}, {150, 32}}, "", 24, 25);
        const std::pair<platform::ObjectRef windowStats::*, const char*> rows[] = {
            {&windowStats::statsCompletions, "Completions"},
            {&windowStats::statsPassYards, "Passing yards"},
            {&windowStats::statsRushYards, "Rushing yards"},
            {&windowStats::statsTotalYards, "Total yards"},
            {&windowStats::statsTouchdowns, "Touchdowns"},
            {&windowStats::statsTackles, "Tackles"},
            {&windowStats::statsInterceptions, "Interceptions"},
            {&windowStats::statsFumbleRecoveries, "Fumbles recovered"},
            {&windowStats::statsSafeties, "Safeties"},
            {&windowStats::statsYardsAllowed, "Yards allowed"}};
        float y = -110.0f;
        const float step = rules::pro() ? 30.0f : 34.0f;
        static const char* const kNames[] = {"statsCompletions",   "statsPassYards",        "statsRushYards",
                                             "statsTotalYards",    "statsTouchdowns",       "statsTackles",
                                             "statsInterceptions", "statsFumbleRecoveries", "statsSafeties",
                                             "statsYardsAllowed"};
        auto row = [&](const std::string& name, const char* label) {
            SceneObject& l =
                addText(scene, name + "Label", &stats, {{0.5f, 1.0f}, {labelX, y}, {250, 32}}, label, 24, 25);
            l.get<platform::Text>()->align = platform::TextAlign::Left;
        };
        int k = 0;
        for (auto [field, label] : rows) {
            row(kNames[k], label);
            w.*field = &addText(scene, kNames[k], &stats, {{0.5f, 1.0f}, {userX, y}, {120, 32}}, "0", 24, 25);
            cpu.texts.push_back(&addText(scene, std::string(kNames[k]) + "Computer", &stats,
                                         {{0.5f, 1.0f}, {computerX, y}, {120, 32}}, "0", 24, 25));
            y -= step;
            ++k;
        }
        row("statsReturnYards", "Return yards");
        cpu.userReturns =
            &addText(scene, "statsReturnYards", &stats, {{0.5f, 1.0f}, {userX, y}, {120, 32}}, "0", 24, 25);
        cpu.computerReturns = &addText(scene, "statsReturnYardsComputer", &stats,
                                       {{0.5f, 1.0f}, {computerX, y}, {120, 32}}, "0", 24, 25);
        // Pro rules kick field goals and punt: a row for each, the rows closer together to make room.
        if (rules::pro()) {
            const std::tuple<const char*, const char*, platform::ObjectRef windowStatsComputer::*,
                             platform::ObjectRef windowStatsComputer::*>
                kicks[] = {{"statsFieldGoals", "Field goals", &windowStatsComputer::userFieldGoals,
                            &windowStatsComputer::computerFieldGoals},
                           {"statsPunts", "Punts", &windowStatsComputer::userPunts,
                            &windowStatsComputer::computerPunts}};
            for (auto [name, label, user, computer] : kicks) {
                y -= step;
                row(name, label);
                cpu.*user = &addText(scene, name, &stats, {{0.5f, 1.0f}, {userX, y}, {150, 32}}, "0", 24, 25);
                cpu.*computer = &addText(scene, std::string(name) + "Computer", &stats,
                                         {{0.5f, 1.0f}, {computerX, y}, {150, 32}}, "0", 24, 25);
            }
        }
        SceneObject& close = scene.create("windowStatsClose", &stats);
        auto& cr = close.add<platform::UiRect>();
        cr.anchor = {0.5f, 0.0f};
        cr.offset = {0, 40};
        cr.size = {160, 56};
        cr.layer = 26;
        auto& cb = close.add<platform::Button>();
        cb.target = &stats;
        cb.binding = "windowStats.closeWindow";
        cb.label = "CLOSE";
        stats.setActive(false);

        SceneObject& open = scene.create("buttonStats");
        auto& orr = open.add<platform::UiRect>();
        orr.anchor = {1.0f, 1.0f};
        orr.offset = {-80, -130};  // below the pause control
        orr.size = {120, 44};
        orr.layer = 10;
        auto& ob = open.add<platform::Button>();
        ob.target = &stats;
        ob.binding = "windowStats.openWindow";
        ob.label = "STATS";
        ob.hotkey = "Tab";
    }

    // The master sound switch, under the stats control.
    {
        SceneObject& sound = scene.create("buttonSound");
        auto& r = sound.add<platform::UiRect>();
        r.anchor = {1.0f, 1.0f};
        r.offset = {-80, -214};  // a fingertip apart on a phone
        r.size = {120, 44};
        r.layer = 10;
        auto& b = sound.add<platform::Button>();
        b.target = &sound;
        b.binding = "soundSwitch.toggleSound";
        b.label = "SOUND ON";
        b.hotkey = "M";
        sound.add<soundSwitch>();
    }

    // The opening panel: the match-up (the intro window) and the start control.
    SceneObject& menuMain = scene.create("menuMain");
    auto& mr = menuMain.add<platform::UiRect>();
    mr.size = {720, 360};
    mr.layer = 30;
    menuMain.add<platform::Image>().sprite = panel;
    SceneObject& intro = addText(
        scene, "windowIntro", &menuMain, {{0.5f, 0.5f}, {0, 80}, {680, 120}},
        globalScript::teamNamePlayer.value_or("") + " vs " + globalScript::teamNameComputer.value_or(""), 48,
        31);
    intro.setActive(false);
    game.windowIntro = &intro;
    game.menuMain = &menuMain;
}

namespace {

// Adds the celebration parts that both touchdown windows share and returns the component, so the
// caller can set what only one kind has. W must offer jumbotron, touchdownText, cheerleader1,
// cheerleader2 and playbookObject. The window must already hold its text child from
// buildInterface, and game.playBook must already be set.
template <class W>
W& addTouchdownWindow(platform::Scene& scene, gameScript& game, SceneObject& window) {
    W& w = window.add<W>();
    SceneObject& jumbotron = scene.create("jumbotron", &window);
    // Carries no image or text: it only marks a place for the component to refer to.
    jumbotron.add<platform::UiRect>().size = {10, 10};
    // The text drops until it sits just below the big screen: on the panel's middle.
    jumbotron.position = {0.0f, 140.0f, 0.0f};
    w.jumbotron = &jumbotron;
    // The window's own text is the one that drops onto the big screen.
    SceneObject* text = window.findChild(window.name + "Text");
    // After this the text no longer answers to the window's name plus "Text", so the lookup above
    // works once per window.
    text->name = "touchdownText";
    // Raised from 21 so that the text passes in front of the cheerleaders on layer 22.
    text->get<platform::UiRect>()->layer = 23;
    w.touchdownText = text;
    const float sides[] = {-260.0f, 260.0f};
    // The pair stands mirrored about the middle: 260 plus half the width of 90 reaches 305, inside
    // the window's half width of 320.
    for (int i = 0; i < 2; ++i) {
        SceneObject& c = scene.create(i == 0 ? "cheerleader1" : "cheerleader2", &window);
        auto& r = c.add<platform::UiRect>();
        r.offset = {sides[i], -40.0f};
        r.size = {90, 180};
        // The same spot is given to the rectangle's offset and to the object's position, so change
        // both together.
        c.position = {sides[i], -40.0f, 0.0f};
        r.layer = 22;
        c.add<platform::Image>().sprite =
            scene.engine().resources().sprite(std::string(assets::kCheerleader));
        (i == 0 ? w.cheerleader1 : w.cheerleader2) = &c;
    }
    w.playbookObject = game.playBook;
    return w;
}

// Adds the behaviour of a window that follows a try or a safety and wires it to the controller and
// the playbook. guts is an ordinary run-time flag, so the branch is compiled for every W: even the
// types used with false need ball and ballGuts members.
template <class W>
W& addTryWindow(platform::Scene& scene, gameScript& game, SceneObject& window, bool guts) {
    W& w = window.add<W>();
    w.game = &game.object();
    w.scripts = &game.object();
    w.playbookObject = game.playBook;
    if (guts) {
        // An undrawn anchor at the window's own origin; the visible ball is the separate ballGuts
        // object, drawn on layer 23 over the window's text on 21.
        SceneObject& anchor = scene.create("ball", &window);
        anchor.position = {0.0f, 0.0f, 0.0f};
        anchor.add<platform::UiRect>().size = {1, 1};
        SceneObject& g = scene.create("ballGuts", &window);
        auto& r = g.add<platform::UiRect>();
        r.size = {48, 48};
        r.layer = 23;
        g.add<platform::Image>().sprite = scene.engine().resources().sprite(std::string(assets::kGlowball));
        w.ball = &anchor;
        w.ballGuts = &g;
    }
    return w;
}

}  // namespace

void buildWindowBehaviour(platform::Scene& scene, gameScript& game) {
    // Covers the field while no celebration is filmed: drawn under the panel,
    // so the window's own panel moves onto a child drawn after it.
    SceneObject& tdWindow = *game.windowTouchdownOffense;
    tdWindow.get<platform::UiRect>()->layer = 19;
    tdWindow.get<platform::Image>()->color.a = 0.0f;
    SceneObject& background = scene.create("backgroundStuff", &tdWindow);
    auto& br = background.add<platform::UiRect>();
    // Wider and taller than any screen, so no strip of it stays bright.
    br.size = {4.0f * platform::kCanvasWidth, 4.0f * platform::kCanvasHeight};
    br.layer = 19;
    background.add<platform::Image>().color = {0.05f, 0.1f, 0.2f, 0.85f};
    SceneObject& panel = scene.create("touchdownPanel", &tdWindow);
    auto& pr = panel.add<platform::UiRect>();
    pr.size = tdWindow.get<platform::UiRect>()->size;
    pr.layer = 20;
    panel.add<platform::Image>().sprite = tdWindow.get<platform::Image>()->sprite;
    auto& td = addTouchdownWindow<windowTouchdownOffense>(scene, game, tdWindow);
    td.backgroundStuff = &background;
    td.cameraTD = game.cameraTD;
    addTouchdownWindow<windowTouchdownDefense>(scene, game, *game.windowTouchdownDefense);

    addTryWindow<windowExtraPointGood>(scene, game, *game.extraPointGoodWindow, true);
    addTryWindow<windowExtraPointNoGood>(scene, game, *game.extraPointNoGoodWindow, true);
    addTryWindow<windowExtraPointGoodDefense>(scene, game, *game.extraPointGoodWindowDefense, true);
    addTryWindow<windowConversionGood>(scene, game, *game.windowConversionGood, false);
    addTryWindow<windowConversionNoGood>(scene, game, *game.windowConversionNoGood, false);
    addTryWindow<safetyWindow>(scene, game, *game.safetyWindow, false);
    addTryWindow<safetyDefenseWindow>(scene, game, *game.safetyDefenseWindow, false);
    addTryWindow<windowExtraPointNoGoodDefense>(scene, game, *game.extraPointNoGoodWindowDefense, true);
    addTryWindow<windowFieldGoalGood>(scene, game, *game.windowFieldGoalGood, false);
    addTryWindow<windowFieldGoalGoodDefense>(scene, game, *game.windowFieldGoalGoodDefense, false);
    addTryWindow<windowConversionGoodDefense>(scene, game, *game.windowConversionGoodDefense, false);
    addTryWindow<windowConversionNoGoodDefense>(scene, game, *game.windowConversionNoGoodDefense, false);
}

}  // namespace scenes::stadium
