/*
 * Applies the colour-safe option to a running match by swapping textures and sprites on objects
 * already in the scene. One component decides once for each pairing of teams whether the
 * computer's side needs its away set, then keeps that set on its players; the other switches the
 * field markers between their plain and shaped looks. Both poll the option every frame and
 * remember what they last applied, so they can change back when it is turned off.
 */
#include "match/awayUniform.h"

#include "assets/asset_paths.h"
#include "assets/team_colors.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "players/Player.h"
#include "state/globalScript.h"

using G = globalScript;

void awayUniform::describe(platform::ClassBuilder<awayUniform>& c) {
    c.readOnly("away", platform::ValueType::Bool,
               [](const awayUniform& a) { return platform::Value(a.away()); });
}
GRIDIRON_DEFINE_COMPONENT(awayUniform, platform::Component)

void awayUniform::update() {
    const bool on = option_.on(engine().settings());
    // The choice and its textures are looked up again only when a team name changes. If either
    // name is unset, wanted_ becomes false and no texture is loaded.
    if (!decided_ || user_ != G::teamNamePlayer || computer_ != G::teamNameComputer) {
        user_ = G::teamNamePlayer;
        computer_ = G::teamNameComputer;
        wanted_ = user_ && computer_ && gen::computerWearsAway(*user_, *computer_);
        decided_ = true;
        if (wanted_) {
            platform::Resources& res = engine().resources();
            jersey_ = res.texture(assets::teamPath(assets::kJerseyAwayTexture, *computer_));
            legs_ = res.texture(assets::teamPath(assets::kLegsAwayTexture, *computer_));
            pants_ = res.texture(assets::teamPath(assets::kPantsAwayTexture, *computer_));
        }
    }
    const bool away = on && wanted_;
    // Nothing to do while the computer keeps its own colours.
    if (!away && !away_) return;
    // While away is true this runs every frame, so a player who joins or is dressed again later is
    // caught as well. When it turns false, away_ is still true for one more pass, which gives the
    // players their own textures back and clears away_; the next frame then returns early.
    dress(away);
}

void awayUniform::dress(bool away) {
    for (platform::SceneObject* o : scene().objects()) {
        Player* p = o->get<Player>();
        if (!p || p->team != 2) continue;
        const std::pair<platform::Renderer*, const platform::TextureRef*> parts[] = {
            {p->jerseyRenderer, away ? &jersey_ : &p->jerseyTexture},
            {p->legsRenderer, away ? &legs_ : &p->legsTexture},
            {p->pantsRenderer, away ? &pants_ : &p->pantsTexture},
        };
        // A part without a renderer, or whose texture is empty, keeps what it wears. The
        // comparison spares the material a write when nothing has changed.
        for (auto [r, tex] : parts)
            if (r && *tex && r->material.mainTexture() != *tex) r->material.setMainTexture(*tex);
    }
    away_ = away;
}

void markerShapes::describe(platform::ClassBuilder<markerShapes>& c) {
    c.field("lineToGain", &markerShapes::lineToGain)
        .field("dashesAcross", &markerShapes::dashesAcross)
        .readOnly("shaped", platform::ValueType::Bool,
                  [](const markerShapes& m) { return platform::Value(m.shaped()); });
}
GRIDIRON_DEFINE_COMPONENT(markerShapes, platform::Component)

void markerShapes::update() {
    const bool on = option_.on(engine().settings());
    // The scene is built with the plain markers.
    if ((applied_ || !on) && on == shaped_) {
        applied_ = true;
        return;
    }
    // Reached only when the option and the markers disagree, because apply() walks the whole
    // scene.
    apply(on);
}

void markerShapes::apply(bool shaped) {
    platform::Resources& res = engine().resources();
    // Each plain sprite and its shaped one; either way round.
    const std::pair<platform::SpriteRef, platform::SpriteRef> kinds[] = {
        {res.sprite(std::string(assets::kCircleTarget)), res.sprite(std::string(assets::kCircleTargetSafe))},
        {res.sprite(std::string(assets::kCircleCarrier)),
         res.sprite(std::string(assets::kCircleCarrierSafe))},
    };
    // Finds a sprite's counterpart in the wanted direction, or null for a sprite that is not one
    // of these markers. The result points into kinds, so it must not outlive this call.
    auto swapped = [&](const platform::SpriteRef& s) -> const platform::SpriteRef* {
        for (const auto& [plain, safe] : kinds) {
            // An empty entry must not take part, or it could match objects that have no sprite.
            if (!plain || !safe) continue;
            if (s == (shaped ? plain : safe)) return shaped ? &safe : &plain;
        }
        return nullptr;
    };
    for (platform::SceneObject* o : scene().objects()) {
        if (auto* s = o->get<platform::SpriteRenderer>())
            if (const platform::SpriteRef* to = swapped(s->sprite)) s->sprite = *to;
        if (auto* i = o->get<platform::Image>())
            if (const platform::SpriteRef* to = swapped(i->sprite)) i->sprite = *to;
    }
    if (auto* r = lineToGain ? lineToGain->get<platform::Renderer>() : nullptr) {
        r->material.setMainTexture(shaped ? res.texture(std::string(assets::kLineDashed))
                                          : platform::TextureRef{});
        // Tiling changes together with the texture: at 16 the dashes repeat 16 times across the
        // line, and the plain line goes back to 1.
        r->material.tiling = shaped ? glm::vec2(dashesAcross, 1.0f) : glm::vec2(1.0f);
    }
    shaped_ = shaped;
    applied_ = true;
}
