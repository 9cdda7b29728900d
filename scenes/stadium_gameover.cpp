// The game-over window of "Stadium": the judgement captions, the final score
// with both team names, the match statistics and the ways on (the main
// menu, saving a replay, the next playoff round, a rematch). Built over the window the interface made.
#include "assets/asset_paths.h"
#include "frontend/windowGameOver.h"
#include "match/gameOverLock.h"
#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "scenes/menu_parts.h"
#include "scenes/stadium_parts.h"

using platform::SceneObject;

namespace scenes::stadium {

void buildGameOverWindow(platform::Scene& scene, gameScript& game) {
    SceneObject& window = *game.windowGameOver;
    auto* r = window.get<platform::UiRect>();
    // Below the scoreboard, which stays in sight with the final score.
    r->size = {1000, 584};
    r->offset = {0, -52};
    r->layer = 40;
    if (SceneObject* heading = window.findChild("windowGameOverText")) {
        auto* hr = heading->get<platform::UiRect>();
        hr->anchor = {0.5f, 1.0f};
        hr->offset = {0, -50};
        hr->size = {700, 60};
        hr->layer = 41;
        heading->get<platform::Text>()->text = "Game over";
    }
    auto label = [&](const std::string& name, const std::string& text, menu::Place at,
                     float size) -> SceneObject& {
        return menu::addLabel(scene, name, &window, text, at, size, 41);
    };
    auto& over = window.add<windowGameOver>();
    window.add<platform::AudioSource>();
    over.sceneChange.buttonSound = scene.engine().resources().clip(std::string(assets::kSoundButton));
    over.textVictory = &label("textVictory", "Victory!", {{0.5f, 1.0f}, {0, -115}, {600, 56}}, 44);
    over.textDefeat = &label("textDefeat", "Defeat", {{0.5f, 1.0f}, {0, -115}, {600, 56}}, 44);
    over.textChampion = &label("textChampion", "Champions!", {{0.5f, 1.0f}, {0, -170}, {600, 50}}, 38);
    for (SceneObject* t : {over.textVictory.get(), over.textDefeat.get(), over.textChampion.get()})
        t->get<platform::Text>()->color = {1.0f, 0.85f, 0.25f, 1.0f};
    over.scoreHome = &label("scoreHome", "0", {{0.5f, 1.0f}, {-150, -240}, {160, 88}}, 72);
    over.scoreVisitor = &label("scoreVisitor", "0", {{0.5f, 1.0f}, {150, -240}, {160, 88}}, 72);

    auto& summary = window.add<gameOverSummary>();
    summary.homeName = &label("gameOverHomeName", "", {{0.5f, 1.0f}, {-340, -240}, {240, 50}}, 32);
    summary.visitorName = &label("gameOverVisitorName", "", {{0.5f, 1.0f}, {340, -240}, {240, 50}}, 32);
    summary.textTie = &label("textTie", "Tie game", {{0.5f, 1.0f}, {0, -115}, {600, 56}}, 44);
    // Pro rules: the heading names an overtime.
    summary.textOvertime = window.findChild("windowGameOverText");
    SceneObject& stats = label("gameOverStatistics", "", {{0.5f, 0.5f}, {0, -70}, {900, 200}}, 24);
    summary.statistics = &stats;

    // Rematch first, so the focus starts on it where it is shown (an
    // exhibition game); it shares its place with the playoff run's way on.
    over.setup = rematchSetup::take();
    over.buttonRematch = &menu::addButton(scene, "buttonRematch", &window, window, "windowGameOver.rematch",
                                          "Rematch", {{0.5f, 0.0f}, {330, 70}, {300, menu::kMinControl}}, 42);
    menu::addButton(scene, "buttonMainMenu", &window, window, "windowGameOver.nextScene", "Main menu",
                    {{0.5f, 0.0f}, {-330, 70}, {300, menu::kMinControl}}, 42);
    over.buttonPlayoffs =
        &menu::addButton(scene, "buttonPlayoffs", &window, window, "windowGameOver.goToPlayoffBracket",
                         "Next round", {{0.5f, 0.0f}, {330, 70}, {300, menu::kMinControl}}, 42);

    // Saving the match as a replay, between the ways on; the callout above
    // the controls says where it went.
    menu::addButton(scene, "buttonSaveReplay", &window, window, "windowGameOver.saveReplay", "Save replay",
                    {{0.5f, 0.0f}, {0, 70}, {300, menu::kMinControl}}, 42);
    over.replaySaved = &label("textReplaySaved", "", {{0.5f, 0.0f}, {0, 132}, {960, 30}}, 20);

    auto& lock = window.add<gameOverLock>();
    lock.playBook = game.playBook;
    lock.buttonSnap = game.buttonSnap;
}

}  // namespace scenes::stadium
