// The watch controls of a replay in "Stadium": a bar at the top left with
// the tape's time and speed, pause, 1x, 2x, 4x and the way out. Built last,
// so every object of the match keeps its place whether a replay plays or not;
// the bar shows only while one plays.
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
    SceneObject& bar = menu::addPanel(scene, "replayWatchBar", {{0.0f, 1.0f}, {330, -150}, {620, 150}}, 50);
    bar.setParent(&watch);
    control.bar = &bar;
    control.progress = &menu::addLabel(scene, "replayWatchTime", &bar, "Replay",
                                       {{0.5f, 1.0f}, {0, -28}, {580, 36}}, 26, 51);
    // clang-format off
    const struct { const char* name; const char* op; const char* label; const char* key; } controls[] = {
        {"replayWatchPause",  "pause",  "Pause", "P"},
        {"replayWatchSpeed1", "speed1", "1x",    "1"},
        {"replayWatchSpeed2", "speed2", "2x",    "2"},
        {"replayWatchSpeed4", "speed4", "4x",    "4"},
        {"replayWatchLeave",  "leave",  "Leave", "Escape"},
    };
    // clang-format on
    float x = -240.0f;
    for (const auto& c : controls) {
        SceneObject& b = menu::addButton(scene, c.name, &bar, watch, std::string("replayWatchBar.") + c.op,
                                         c.label, {{0.5f, 0.0f}, {x, 44}, {112, 64}}, 52);
        b.get<platform::Button>()->hotkey = c.key;
        x += 120.0f;
    }
    bar.setActive(false);
}

}  // namespace scenes::stadium
