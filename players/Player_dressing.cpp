// Dressing: the four uniform textures of the player's team on the four parts
// of the model, and the bindings to the physics body, the health record and
// the match controller that the play routines use.
#include <string_view>

#include "assets/asset_paths.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "players/Player.h"
#include "players/healthComponent.h"
#include "state/globalScript.h"

namespace {

struct UniformPart {
    std::string_view prefix;  // the team name is joined directly to it
    const char* child;
    platform::ObjectRef Player::*object;
    platform::Renderer* Player::*renderer;
    platform::TextureRef Player::*texture;
};

constexpr UniformPart kUniform[] = {
    {assets::kHelmetTexture, "helmet", &Player::helmet, &Player::helmetRenderer, &Player::helmetTexture},
    {assets::kJerseyTexture, "Jersey", &Player::jersey, &Player::jerseyRenderer, &Player::jerseyTexture},
    {assets::kLegsTexture, "Legs", &Player::legs, &Player::legsRenderer, &Player::legsTexture},
    {assets::kPantsTexture, "Pants", &Player::pants, &Player::pantsRenderer, &Player::pantsTexture},
};

}  // namespace

void Player::suitUp() {
    if (team == 1 || team == 2) {
        const auto& name = team == 1 ? globalScript::teamNamePlayer : globalScript::teamNameComputer;
        std::string teamName = name.value_or(std::string());
        platform::Resources& res = engine().resources();
        for (const UniformPart& part : kUniform)
            this->*part.texture = res.texture(assets::teamPath(part.prefix, teamName));
        // A missing texture leaves the slot empty: the part shows its plain
        // material. A missing child is a scene fault and is skipped.
        for (const UniformPart& part : kUniform) {
            platform::SceneObject* child = object().findChild(part.child);
            this->*part.object = child;
            platform::Renderer* r = child ? child->get<platform::Renderer>() : nullptr;
            this->*part.renderer = r;
            if (r) r->material.setMainTexture(this->*part.texture);
        }
    }
    if (auto* h = object().get<healthComponent>()) h->health = health;
    m_Rigidbody = object().body() ? object().body() : object().get<platform::Body>();
    platform::SceneObject* gs = scene().find("GAME_SCRIPT");
    gameScriptObject = gs ? gs : scene().findAny("GAME_SCRIPT");
}
