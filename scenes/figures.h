// How the game's player models move on screen: the rig that maps the
// players' animator states and parameters to the renderer's figure motions,
// and the step that turns a model with the four uniform parts into a figure.
#pragma once

#include <memory>

#include "platform/render.h"

namespace scenes {

// The 44 players: stances before the snap, gait, blocks, catches, kicks,
// throws, dives and falls, by the animator names the player routines set.
std::shared_ptr<const platform::FigureRig> playerRig();
// The touchdown cut-scene model: every celebration state is a celebration.
std::shared_ptr<const platform::FigureRig> celebrationRig();

// Declares `model` a figure of `rig` whose parts are its children "helmet",
// "Jersey", "Pants" and "Legs", with arms, neck and hands in skin tone
// `tone` (0 to 2), or in the material of its child "Arms" if it has one.
platform::Figure& addFigure(platform::SceneObject& model, std::shared_ptr<const platform::FigureRig> rig,
                            int tone);

}  // namespace scenes
