// The pause control and the pause panel of "Stadium", and the keyboard focus
// of the match's screens (the opening panel, the playbook, the game-over
// window, the pause panel).
#include "assets/asset_paths.h"
#include "frontend/pauseMenu.h"
#include "frontend/statusLine.h"
#include "match/awayUniform.h"
#include "match/gameScript.h"
#include "match/hapticEvents.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "scenes/menu_parts.h"
#include "scenes/options_page.h"
#include "scenes/stadium_parts.h"
#include "state/gameOptions.h"
#include "state/textSizer.h"

using platform::SceneObject;

namespace scenes::stadium {

void buildPauseControls(platform::Scene& scene, gameScript& game) {
    SceneObject& controller = scene.create("PAUSE");
    auto& p = controller.add<pauseMenu>();
    menu::addController(scene, p.sceneChange, controller);
    auto& status = controller.add<statusLine>();
    status.scoreboardTime = game.scoreboardTime;
    status.windowGameOver = game.windowGameOver;

    SceneObject& pauseButton = menu::addButton(scene, "buttonPause", nullptr, controller, "pauseMenu.pause",
                                               "II", {{1.0f, 1.0f}, {-62, -44}, {96, 84}}, 10);
    pauseButton.get<platform::Button>()->hotkey = "Escape / P";
    p.buttonPause = &pauseButton;

    SceneObject& panel = menu::addPanel(scene, "pausePanel", {{0.5f, 0.5f}, {0, 0}, {520, 500}}, 60);
    menu::addLabel(scene, "pauseTitle", &panel, "Paused", {{0.5f, 1.0f}, {0, -46}, {400, 60}}, 44, 61);
    SceneObject& resume = menu::addButton(scene, "buttonResume", &panel, controller, "pauseMenu.resume",
                                          "Resume", {{0.5f, 1.0f}, {0, -125}, {380, 84}}, 62);
    p.buttonSound = &menu::addButton(scene, "buttonSoundSwitch", &panel, controller, "pauseMenu.toggleSound",
                                     "Sound: on", {{0.5f, 1.0f}, {0, -215}, {380, 84}}, 62);
    SceneObject& optionsButton =
        menu::addButton(scene, "buttonOptions", &panel, controller, "pauseMenu.showOptions", "Options",
                        {{0.5f, 1.0f}, {0, -305}, {380, 84}}, 62);
    menu::addButton(scene, "buttonQuit", &panel, controller, "pauseMenu.quitToMainMenu", "Quit to main menu",
                    {{0.5f, 1.0f}, {0, -395}, {380, 84}}, 62);
    auto& focus = panel.add<platform::FocusGroup>();
    focus.back = &resume;
    focus.modal = true;
    focus.opener = &pauseButton;
    p.panel = &panel;
    panel.setActive(false);

    // The options page over the pause panel; its Back returns to the panel.
    SceneObject& page = menu::addPanel(
        scene, "optionsPanel", {{0.5f, 0.5f}, {0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight}}, 70);
    page.get<platform::Image>()->color = {0.06f, 0.22f, 0.12f, 1.0f};
    page.get<platform::Image>()->sprite = {};
    menu::addLabel(scene, "optionsTitle", &page, "Options", {{0.5f, 1.0f}, {0, -48}, {600, 70}}, 48, 71)
        .get<platform::Text>()
        ->color = {1.0f, 0.85f, 0.25f, 1.0f};
    SceneObject& optionsBack =
        menu::addButton(scene, "buttonOptionsBack", &page, controller, "pauseMenu.hideOptions", "Back",
                        {{0.0f, 1.0f}, {105, -52}, {180, menu::kMinControl}}, 72);
    menu::addOptionRows(scene, page, 72, true);
    auto& pageFocus = page.add<platform::FocusGroup>();
    pageFocus.back = &optionsBack;
    pageFocus.modal = true;
    pageFocus.opener = &optionsButton;
    p.optionsPanel = &page;
    page.setActive(false);
    // The player's options in the match.
    controller.add<gameOptions>();
    controller.add<textSizer>();
    controller.add<hapticEvents>();
    controller.add<awayUniform>();
    controller.add<markerShapes>().lineToGain = scene.findAny("lineToGainLine");

    // The other screens of the match that take the keyboard's focus.
    if (game.menuMain) {
        auto& f = game.menuMain->add<platform::FocusGroup>();
        f.first = scene.findAny("buttonStart");
    }
    if (game.playBook) game.playBook->add<platform::FocusGroup>();
    if (game.windowGameOver) {
        // After a playoff win the run goes on; otherwise the main menu.
        auto& f = game.windowGameOver->add<platform::FocusGroup>();
        f.first = scene.findAny("buttonPlayoffs");
    }
    // Overlays: each holds the keys and taps until it closes, by Escape, the
    // pad's B, or the control that opened it.
    struct overlay {
        const char* window;
        const char* close;
        const char* opener;
    };
    // clang-format off
    const overlay kOverlays[] = {
        {"windowStats",        "windowStatsClose",        "buttonStats"},
        {"windowInstructions", "windowInstructionsClose", "buttonInstructions"},
        // The result windows that wait for their OK; the match opened them.
        {"windowBigHit",       "windowBigHitClose",       nullptr},
        {"windowInterception", "windowInterceptionClose", nullptr},
        {"windowFumble",       "windowFumbleClose",       nullptr},
    };
    // clang-format on
    for (const overlay& o : kOverlays) {
        SceneObject* window = scene.findAny(o.window);
        if (!window) continue;
        auto& f = window->add<platform::FocusGroup>();
        f.back = scene.findAny(o.close);
        f.first = f.back;
        f.modal = true;
        if (o.opener) f.opener = scene.findAny(o.opener);
    }
}

}  // namespace scenes::stadium
