// The playbook screens of the "Stadium" scene.
#pragma once

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

// Builds the playbook under `playBook` (the overlay object the match
// controller shows and hides): adds the playBook component, its windows named
// after its fields (windowOffense, windowIRtPlays, ...) and one button per
// call bound to "playCalls.<call>", each showing its call's diagram; adds the
// "playCalls" object that the buttons call, its `game` set to "GAME_SCRIPT"
// when that exists already. The calls' other references (the snap control,
// the slider, the target circles) are set by the Stadium's builder after this.
void buildPlaybook(platform::Scene& scene, platform::SceneObject& playBook);

}  // namespace scenes
