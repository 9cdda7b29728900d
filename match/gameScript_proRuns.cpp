// gameScript: the computer's run game under Pro rules. Its designed blocking
// lets the user's front reach the back before he turns upfield, so under Pro
// the back may shrug off the first hit, by his level's chance. The designed
// rules never come here, so they draw nothing.
#include "match/gameScript.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_object.h"
#include "players/healthComponent.h"
#include "state/difficultyTable.h"
#include "state/globalScript.h"

namespace {
// A back who breaks the tackle takes the hand-off with this much health: a
// first full hit (100) leaves him running, a second brings him down.
constexpr int kBreakingHealth = 150;
}  // namespace

void gameScript::braceComputerBack() {
    platform::SceneObject* tb = computerTB.get();
    auto* h = tb ? tb->get<healthComponent>() : nullptr;
    if (!h) return;
    if (engine().random().range(0, 100) < difficulty::row(globalScript::difficulty).proBackBreak)
        h->health = kBreakingHealth;
}
