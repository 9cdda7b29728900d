// The default controller link: the component implementing ControllerLink on
// the object the target function returns (the match controller on
// "GAME_SCRIPT"), asked for at every call so a scene can set the reference
// after the playbook is built.
#pragma once

#include <functional>
#include <memory>

#include "playcalling/controllerLink.h"

namespace platform {
class SceneObject;
}

namespace playcalling {

std::unique_ptr<ControllerLink> makeGameScriptLink(std::function<platform::SceneObject*()> target);

}  // namespace playcalling
