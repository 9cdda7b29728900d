// The watch controls of a replay in "Stadium": a panel at the bottom left with
// the tape's time and speed, pause, 1x, 2x, 4x and the way out. Built last,
// so every object of the match keeps its place whether a replay plays or not;
// the bar shows only while one plays.
#include <string_view>

#include "frontend/replays.h"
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

}  // namespace scenes::stadium
