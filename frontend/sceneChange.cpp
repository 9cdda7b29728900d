#include "frontend/sceneChange.h"

#include <array>
#include <memory>
#include <string_view>

#include "frontend/menuMotion.h"
#include "frontend/sceneNames.h"
#include "platform/assert.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "state/globalScript.h"

namespace frontend {

namespace {

// Step 4: test the load once a frame until it reports done.
void pollLoad(platform::Component& owner, std::shared_ptr<const platform::SceneLoad> load) {
    if (load->done()) return;
    owner.waitFrame([&owner, load] { pollLoad(owner, load); });
}

}  // namespace

void delayedSceneLoad(platform::Component& owner, SceneChange& change, const std::string& scene) {
    change.m_MyAudioSource = owner.object().get<platform::AudioSource>();
    if (change.m_MyAudioSource) change.m_MyAudioSource->playOneShot(change.buttonSound, 1.0f);
    float wait = change.buttonSound ? change.buttonSound->length() : 0.0f;
    // The screen fades out in the time the load waits anyway.
    if (platform::SceneObject* cover = owner.object().scene().findAny("sceneFade"))
        if (auto* fade = cover->get<sceneFade>()) fade->cover(wait);
    owner.waitSeconds(wait, [&owner, scene] { pollLoad(owner, owner.engine().loadScene(scene)); });
}

bool guardedSceneLoad(platform::Component& owner, SceneChange& change, const std::string& scene) {
    if (change.LoadingInitiated) return false;
    delayedSceneLoad(owner, change, scene);
    change.LoadingInitiated = true;
    return true;
}

void playSoundButton(platform::Component& owner, SceneChange& change) {
    if (!globalScript::soundFX) return;
    change.m_MyAudioSource = owner.object().get<platform::AudioSource>();
    if (change.m_MyAudioSource) change.m_MyAudioSource->playOneShot(change.buttonSound, 1.0f);
}

namespace {

using namespace sceneNames;
using M = MenuMove;

// Every move between the menu scenes and the match. A Back row leads to the
// scene shown before when that is one of its ways in, otherwise to its usual
// way in (after a Back from the next scene, or a bracket reached from the match).
struct moveRow {
    const char* from;
    MenuMove move;
    const char* to;
    std::array<const char*, 2> waysIn{};  // Back only
};
// clang-format off
constexpr moveRow kMoves[] = {
    {kMenuMain,           M::Next,           kMenuTeams},
    {kMenuMain,           M::Playoffs,       kMenuTeamsPlayoffs},
    {kMenuMain,           M::MyTeam,         kMenuMyTeam},
    {kMenuMain,           M::Options,        kMenuOptions},
    {kMenuTeams,          M::Next,           kMenuTime},
    {kMenuTeams,          M::Back,           kMenuMain},
    {kMenuTeamsPlayoffs,  M::Next,           kMenuPlayoffBracket},
    {kMenuTeamsPlayoffs,  M::Back,           kMenuMain},
    {kMenuMyTeam,         M::Next,           kMenuTime},
    {kMenuMyTeam,         M::PlayoffBracket, kMenuPlayoffBracket},
    {kMenuMyTeam,         M::Back,           kMenuMain},
    {kMenuTime,           M::Next,           kMenuDifficulty},
    {kMenuTime,           M::Back,           kMenuTeams,  {kMenuTeams, kMenuMyTeam}},
    {kMenuDifficulty,     M::Next,           kStadium},
    {kMenuDifficulty,     M::Back,           kMenuTime},
    {kMenuPlayoffBracket, M::Next,           kStadium},
    {kMenuPlayoffBracket, M::Back,           kMenuMain,   {kMenuTeamsPlayoffs, kMenuMyTeam}},
    {kMenuOptions,        M::Back,           kMenuMain},
    {kStadium,            M::MainMenu,       kMenuMain},
    {kStadium,            M::PlayoffBracket, kMenuPlayoffBracket},
    {kStadium,            M::Rematch,        kStadium},
};
// clang-format on

const moveRow* findMove(std::string_view from, MenuMove move) {
    for (const moveRow& row : kMoves)
        if (row.from == from && row.move == move) return &row;
    return nullptr;
}

}  // namespace

const char* menuMoveTarget(const char* from, MenuMove move) {
    const moveRow* row = findMove(from, move);
    GRIDIRON_ASSERT(row && move != MenuMove::Back, "no such move between the menus");
    return row ? row->to : kMenuMain;
}

std::string backTarget(const platform::Engine& engine) {
    const std::string& before = engine.previousSceneName();
    const moveRow* row = findMove(engine.sceneName(), MenuMove::Back);
    if (!row) return kMenuMain;
    for (const char* in : row->waysIn)
        if (in && before == in) return before;
    return row->to;
}

}  // namespace frontend
