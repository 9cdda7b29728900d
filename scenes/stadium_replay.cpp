// The watch controls of a replay in "Stadium": a panel at the bottom left with
// the tape's time and speed, pause, 1x, 2x, 4x and the way out. Built last,
// so every object of the match keeps its place whether a replay plays or not;
// the bar shows only while one plays.
#include <string_view>

#include "assets/asset_paths.h"
#include "frontend/replays.h"
#include "match/gameScript.h"
#include "match/instantReplay.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "scenes/menu_parts.h"
#include "scenes/stadium_parts.h"

using platform::SceneObject;

namespace scenes::stadium {

void buildReplayWatchBar(platform::Scene& scene) {
    SceneObject& watch = scene.create("replayWatch");
    auto& control = watch.add<replayWatchBar>();
    SceneObject& bar = menu::addPanel(scene, "replayWatchBar", {{0.0f, 0.0f}, {190, 130}, {360, 240}}, 70);
    bar.setParent(&watch);
    control.bar = &bar;
    control.progress = &menu::addLabel(scene, "replayWatchTime", &bar, "Replay",
                                       {{0.5f, 1.0f}, {0, -30}, {340, 36}}, 24, 71);
    // clang-format off
    const struct { const char* name; const char* op; const char* label; const char* key; glm::vec2 at, size; } controls[] = {
        {"replayWatchPause",  "pause",  "Pause", "P",      { -80, 128}, {156, 72}},
        {"replayWatchLeave",  "leave",  "Leave", "Escape", {  80, 128}, {156, 72}},
        {"replayWatchSpeed1", "speed1", "1x",    "1",      {-108,  48}, {100, 72}},
        {"replayWatchSpeed2", "speed2", "2x",    "2",      {   0,  48}, {100, 72}},
        {"replayWatchSpeed4", "speed4", "4x",    "4",      { 108,  48}, {100, 72}},
    };
    // clang-format on
    // Above every window of the match (the pause panel too), and with the
    // keys while it shows: the arrows move between its controls, Escape leaves.
    auto& focus = bar.add<platform::FocusGroup>();
    for (const auto& c : controls) {
        SceneObject& b = menu::addButton(scene, c.name, &bar, watch, std::string("replayWatchBar.") + c.op,
                                         c.label, {{0.5f, 0.0f}, c.at, c.size}, 72);
        b.get<platform::Button>()->hotkey = c.key;
        if (!focus.first) focus.first = &b;
        if (std::string_view(c.op) == "leave") focus.back = &b;
    }
    bar.setActive(false);
}

void buildInstantReplay(platform::Scene& scene, gameScript& game) {
    SceneObject& root = scene.create("INSTANT_REPLAY");
    auto& replay = root.add<instantReplay>();
    replay.game = &game.object();
    const std::string op = "instantReplay.";

    // Between plays, in the corner left of the scoreboard; above the playbook and the
    // result windows, so it can be pressed while they are up.
    SceneObject& control = menu::addButton(scene, "buttonReplay", nullptr, root, op + "open", "REPLAY",
                                           {{0.0f, 1.0f}, {72, -44}, {124, 84}}, 66);
    control.get<platform::Button>()->hotkey = "R";
    control.setActive(false);
    replay.control = &control;
    // The touchdown's cut scene offers it too.
    for (SceneObject* w : {game.windowTouchdownOffense.get(), game.windowTouchdownDefense.get()})
        if (w)
            menu::addButton(scene, w->name + "Replay", w, root, op + "open", "REPLAY",
                            {{0.5f, 0.0f}, {0, -60}, {200, 72}}, 24)
                .get<platform::Button>()
                ->hotkey = "R";

    SceneObject& marker = scene.create("instantReplayMarker");
    auto& ring = marker.add<platform::SpriteRenderer>();
    ring.sprite = scene.engine().resources().sprite(std::string(assets::kCircleCarrier));
    ring.size = {2.0f, 2.0f};
    ring.color = {1.0f, 0.85f, 0.25f, 0.95f};
    marker.setActive(false);
    replay.marker = &marker;

    SceneObject& panel =
        menu::addPanel(scene, "instantReplayPanel", {{0.5f, 0.0f}, {0, 140}, {900, 260}}, 74);
    panel.setParent(&root);
    replay.panel = &panel;
    replay.label = &menu::addLabel(scene, "instantReplayTime", &panel, "Replay",
                                   {{0.5f, 1.0f}, {0, -30}, {860, 36}}, 24, 75);
    // clang-format off
    const struct { const char* name; const char* op; const char* label; const char* key; glm::vec2 at; float width; } controls[] = {
        {"instantReplayNormal",  "normal",    "1x",       "1",           {-330, 128}, 100},
        {"instantReplayHalf",    "half",      "1/2x",     "2",           {-220, 128}, 100},
        {"instantReplayQuarter", "quarter",   "1/4x",     "4",           {-110, 128}, 100},
        {"instantReplayPause",   "pause",     "Pause",    "Space / P",   {  10, 128}, 120},
        {"instantReplayStep",    "step",      "Step",     "N",           { 140, 128}, 120},
        {"instantReplayBack",    "back",      "<",        ",",           { 255, 128}, 90},
        {"instantReplayForth",   "forth",     ">",        ".",           { 355, 128}, 90},
        {"instantReplayTurnL",   "turnLeft",  "Turn <",   "A",           {-330,  48}, 120},
        {"instantReplayTurnR",   "turnRight", "Turn >",   "D",           {-200,  48}, 120},
        {"instantReplayZoomIn",  "zoomIn",    "Zoom +",   "W / +",       { -70,  48}, 120},
        {"instantReplayZoomOut", "zoomOut",   "Zoom -",   "S / -",       {  60,  48}, 120},
        {"instantReplayFollow",  "follow",    "Ball cam", "F",           { 200,  48}, 140},
        {"instantReplayClose",   "close",     "Close",    "Escape / R",  { 350,  48}, 130},
    };
    // clang-format on
    // Over the whole match while it shows: the match's own keys wait.
    auto& focus = panel.add<platform::FocusGroup>();
    focus.modal = true;
    for (const auto& c : controls) {
        SceneObject& b = menu::addButton(scene, c.name, &panel, root, op + c.op, c.label,
                                         {{0.5f, 0.0f}, c.at, {c.width, 72}}, 76);
        b.get<platform::Button>()->hotkey = c.key;
        if (!focus.first) focus.first = &b;
        if (std::string_view(c.op) == "close") focus.back = &b;
    }
    panel.setActive(false);
}

}  // namespace scenes::stadium
