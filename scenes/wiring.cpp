#include "scenes/wiring.h"

namespace scenes {

const std::vector<platform::OptionalReference>& optionalReferences() {
    // clang-format off
    static const std::vector<platform::OptionalReference> kOptional{
        // Who has the ball, and the linebacker found during a computer pass: set in play.
        {"gameScript", "ballCarrier"},
        {"gameScript", "player"},
        // Targets, blocks and the receiver to chase are given by each down's assignments;
        // only the cover defenders carry a man to cover; the animation controller is
        // fetched by the first formation call.
        {"Player", "target"},
        {"Player", "blockingTarget"},
        {"Player", "offensivePlayer"},
        {"Player", "manToCover"},
        {"Player", "anim"},
        // Bound when the player suits up (his start hook): players off the field have not.
        {"Player", "gameScriptObject", true},
        {"Player", "m_Rigidbody", true},
        {"Player", "helmet", true},
        {"Player", "jersey", true},
        {"Player", "legs", true},
        {"Player", "pants", true},
        {"Player", "helmetRenderer", true},
        {"Player", "jerseyRenderer", true},
        {"Player", "legsRenderer", true},
        {"Player", "pantsRenderer", true},
        // An option's switch shows its value on its own label; only a level's
        // lower and raise controls share a value text.
        {"optionControl", "valueText"},
        // The defender's circle takes the ball as its target in its first frame.
        {"playerCircleDefense", "target"},
        // Declared, never used: the other menus, the extra-point windows' big
        // screen, and the ball and big screen of the try and safety windows.
        {"menus", "menuDifficulty"},
        {"menus", "menuTeams"},
        {"menus", "menuTime"},
        {"windowExtraPointGood", "jumbotron"},
        {"windowExtraPointGoodDefense", "jumbotron"},
        {"windowExtraPointNoGood", "jumbotron"},
        {"windowConversionGood", "ball"},
        {"windowConversionGood", "ballGuts"},
        {"windowConversionGood", "jumbotron"},
        {"windowConversionNoGood", "ball"},
        {"windowConversionNoGood", "ballGuts"},
        {"windowConversionNoGood", "jumbotron"},
        {"safetyWindow", "ball"},
        {"safetyWindow", "ballGuts"},
        {"safetyWindow", "jumbotron"},
        {"safetyDefenseWindow", "ball"},
        {"safetyDefenseWindow", "ballGuts"},
        {"safetyDefenseWindow", "jumbotron"},
        {"windowExtraPointNoGoodDefense", "jumbotron"},
        {"windowFieldGoalGood", "ball"},
        {"windowFieldGoalGood", "ballGuts"},
        {"windowFieldGoalGood", "jumbotron"},
        {"windowFieldGoalGoodDefense", "ball"},
        {"windowFieldGoalGoodDefense", "ballGuts"},
        {"windowFieldGoalGoodDefense", "jumbotron"},
        {"windowConversionGoodDefense", "ball"},
        {"windowConversionGoodDefense", "ballGuts"},
        {"windowConversionGoodDefense", "jumbotron"},
        {"windowConversionNoGoodDefense", "ball"},
        {"windowConversionNoGoodDefense", "ballGuts"},
        {"windowConversionNoGoodDefense", "jumbotron"},
        // A preview figure (the editor's, the touchdown cut scene's) suits up in
        // its frame tick, so it can follow a helmet change at once.
        {"menuPlayer", "helmet"},
        {"menuPlayer", "jersey"},
        {"menuPlayer", "legs"},
        {"menuPlayer", "pants"},
        {"menuPlayer", "helmetRenderer"},
        {"menuPlayer", "jerseyRenderer"},
        {"menuPlayer", "legsRenderer"},
        {"menuPlayer", "pantsRenderer"},
        // The editor's helmets set the team's uniform alone: no start control.
        {"buttonHelmet", "buttonStart"},
        // Only the exhibition team choice has the two helmet rows that a
        // helmet button swaps; the playoff and editor helmets pick a team alone.
        {"buttonHelmet", "helmetContainer1"},
        {"buttonHelmet", "helmetContainer2"},
        // A menu's status line says its title; only the match's reads the
        // clock and the game-over window.
        {"statusLine", "scoreboardTime"},
        {"statusLine", "windowGameOver"},
        // The stadium has one set of photographers' flashes.
        {"cameraScript", "flashes2"},
    };
    // clang-format on
    return kOptional;
}

}  // namespace scenes
