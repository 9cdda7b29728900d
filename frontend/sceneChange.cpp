#include "frontend/sceneChange.h"

#include <memory>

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

// Where Back leads from each menu scene: the scene shown before it when that
// is one of the ways in, otherwise the usual way in (after a Back from the
// next scene, or a bracket reached from the match).
struct backRow {
    const char* scene;
    const char* waysIn[2];
    const char* otherwise;
};
// clang-format off
constexpr backRow kBack[] = {
    {"menuTeams",          {nullptr, nullptr},                 "menuMain"},
    {"menuTeamsPlayoffs",  {nullptr, nullptr},                 "menuMain"},
    {"menuMyTeam",         {nullptr, nullptr},                 "menuMain"},
    {"menuTime",           {"menuTeams", "menuMyTeam"},        "menuTeams"},
    {"menuDifficulty",     {nullptr, nullptr},                 "menuTime"},
    {"menuPlayoffBracket", {"menuTeamsPlayoffs", "menuMyTeam"}, "menuMain"},
};
// clang-format on

}  // namespace

std::string backTarget(const platform::Engine& engine) {
    const std::string here = engine.sceneName();
    const std::string& before = engine.previousSceneName();
    for (const backRow& row : kBack) {
        if (here != row.scene) continue;
        for (const char* in : row.waysIn)
            if (in && before == in) return before;
        return row.otherwise;
    }
    return "menuMain";
}

}  // namespace frontend
