/*
 * Dresses the player models by swapping main textures on their renderers: number decals and skin
 * tones for the two teams, and helmet, jersey, legs and pants for the preview model. uniformScript
 * reads its slot from the globalScript arrays shared by the user's players, uniformScriptComputer
 * uses its own fields, and both draw through UniformLook. Numbers are drawn at start and when
 * checkJerseyNumber is called, while in the team editor scene the user's skin tones are applied
 * again each frame. menuPlayer remembers what it last put on and dresses again only when the team,
 * its name, a part or a texture no longer matches.
 */
#include "frontend/uniformScript.h"

#include <string>
#include <string_view>

#include "assets/asset_paths.h"
#include "frontend/playerPrefs.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "state/globalScript.h"

using G = globalScript;

namespace frontend {

// One digit uses decal 0 alone, two digits use decals 1 and 2. So 7 is Single 7 on the first, 42
// is Tens 4 and Ones 2 on the other pair, and 0 takes its digit from the Ones set. Outside 0 to 99
// the decals are still shown or hidden, but set and digit keep their defaults.
std::array<DecalLook, 3> planJerseyNumber(int n) {
    std::array<DecalLook, 3> d{};
    if (n >= 10) {
        d[1].shown = d[2].shown = true;
        if (n <= 99) d[1] = {true, DigitSet::Tens, n / 10}, d[2] = {true, DigitSet::Ones, n % 10};
    } else {
        d[0].shown = true;
        if (n == 0) d[0] = {true, DigitSet::Ones, 0};
        if (n >= 1) d[0] = {true, DigitSet::Single, n};
    }
    return d;
}

platform::Value texturePath(const platform::TextureRef& t) {
    return t ? platform::Value(t->path) : platform::Value();
}

platform::Value objectOfRenderer(const platform::Renderer* r) {
    return r ? platform::Value(platform::ObjectRef(&r->object())) : platform::Value();
}

void UniformLook::drawNumber(int n) {
    const std::array<platform::Renderer*, 3> renderers{rend1, rend2, rend3};
    const std::array<platform::ObjectRef*, 3> objects{&rend1Object, &rend2Object, &rend3Object};
    const auto plan = planJerseyNumber(n);
    for (std::size_t i = 0; i < 3; ++i) {
        if (*objects[i]) (*objects[i])->setActive(plan[i].shown);
        // Keep also falls through to ones here, but the test below stops that choice from being
        // used.
        const auto& set = plan[i].set == DigitSet::Single ? single
                          : plan[i].set == DigitSet::Tens ? tens
                                                          : ones;
        // Set as the main texture of the decal's own material instance.
        if (plan[i].set != DigitSet::Keep && renderers[i])
            renderers[i]->material.setMainTexture(set[static_cast<std::size_t>(plan[i].digit)]);
    }
}

void UniformLook::applyTone(int k) {
    // Any other tone, such as the 0 the shared array is first filled with, leaves the present
    // textures on; the test also keeps the index within the tones that start loads.
    if (k < 1 || k > 3) return;
    for (platform::Renderer* r : {rendArms, rendFace, rendHands})
        if (r) r->material.setMainTexture(skin[static_cast<std::size_t>(k)]);
}

}  // namespace frontend

// --- The user's team ------------------------------------------------------------------

void uniformScript::describe(platform::ClassBuilder<uniformScript>& c) {
    c.readOnly("jersyNumber", platform::ValueType::Int, [](const uniformScript& u) {
         return platform::Value(u.jersyNumber);
     }).field("slotInArray", &uniformScript::slotInArray);
    frontend::describeUniformLook(c);
    c.op("getPlayerPrefs", &uniformScript::getPlayerPrefs)
        .op("checkJerseyNumber", &uniformScript::checkJerseyNumber)
        .op("checkSkinTone", &uniformScript::checkSkinTone);
}
GRIDIRON_DEFINE_COMPONENT(uniformScript, platform::Component)

namespace {

// A slot outside the arrays is a scene fault; it reads as no slot at all.
bool validSlot(int slot) { return slot >= 0 && slot <= 22; }

}  // namespace

void uniformScript::start() {
    platform::Resources& res = engine().resources();
    // Tones count from 1 and the asset list from 0, so tone 1 is kSkinTones[0]; skin[0] is not
    // filled here.
    for (int k = 1; k <= 3; ++k) skin[k] = res.texture(std::string(assets::kSkinTones[k - 1]));
    // Created only if absent, so players that start later keep the values already there. Both
    // arrays must exist before the two checks, which return early without them.
    if (!G::numbers) G::numbers.emplace().fill(0);
    if (!G::skins) G::skins.emplace().fill(0);
    getPlayerPrefs();
    checkJerseyNumber();
    checkSkinTone();
}

void uniformScript::update() {
    // Only the team editor changes tones while the models show; an object
    // stays in its scene, so elsewhere the tick has nothing to do, ever.
    if (!inTeamEditor_) {
        if (scene().name() != "menuMyTeam") return endFrameTicks();
        inTeamEditor_ = true;
    }
    checkSkinTone();
}

void uniformScript::getPlayerPrefs() { frontend::readNumbersAndTones(engine().settings()); }

void uniformScript::checkJerseyNumber() {
    if (!G::numbers || !validSlot(slotInArray)) return;
    // Copied so that the read-only field tells the number last drawn; it stays as it was when the
    // slot is out of range.
    jersyNumber = (*G::numbers)[static_cast<std::size_t>(slotInArray)];
    drawNumber(jersyNumber);
}

void uniformScript::checkSkinTone() {
    if (!G::skins || !validSlot(slotInArray)) return;
    applyTone((*G::skins)[static_cast<std::size_t>(slotInArray)]);
}

// --- The computer's team ----------------------------------------------------------------

void uniformScriptComputer::describe(platform::ClassBuilder<uniformScriptComputer>& c) {
    // Writable here, unlike in uniformScript, because checkJerseyNumber draws this field itself
    // instead of overwriting it from an array.
    c.field("jersyNumber", &uniformScriptComputer::jersyNumber);
    frontend::describeUniformLook(c);
    c.field("skinToneNum", &uniformScriptComputer::skinToneNum)
        .op("checkJerseyNumber", &uniformScriptComputer::checkJerseyNumber)
        .op("checkSkinTone", &uniformScriptComputer::checkSkinTone);
}
GRIDIRON_DEFINE_COMPONENT(uniformScriptComputer, platform::Component)

void uniformScriptComputer::start() {
    checkJerseyNumber();
    checkSkinTone();
}

void uniformScriptComputer::checkJerseyNumber() { drawNumber(jersyNumber); }
void uniformScriptComputer::checkSkinTone() { applyTone(skinToneNum); }

// --- The preview model -------------------------------------------------------------------

namespace {

// One row per part, with member pointers so that the same loops serve all four. A row's index is
// also its place in suited_, dressedChildren_ and dressedRenderers_.
struct PreviewPart {
    std::string_view prefix;  // joined directly to the team name
    const char* child;
    const char* field;  // helmetRenderer, helmetTexture ...
    platform::ObjectRef menuPlayer::*object;
    platform::Renderer* menuPlayer::*renderer;
    platform::TextureRef menuPlayer::*texture;
};

constexpr PreviewPart kPreviewParts[] = {
    {assets::kHelmetTexture, "helmet", "helmet", &menuPlayer::helmet, &menuPlayer::helmetRenderer,
     &menuPlayer::helmetTexture},
    {assets::kJerseyTexture, "Jersey", "jersey", &menuPlayer::jersey, &menuPlayer::jerseyRenderer,
     &menuPlayer::jerseyTexture},
    {assets::kLegsTexture, "Legs", "legs", &menuPlayer::legs, &menuPlayer::legsRenderer,
     &menuPlayer::legsTexture},
    {assets::kPantsTexture, "Pants", "pants", &menuPlayer::pants, &menuPlayer::pantsRenderer,
     &menuPlayer::pantsTexture},
};

}  // namespace

void menuPlayer::describe(platform::ClassBuilder<menuPlayer>& c) {
    c.field("team", &menuPlayer::team)
        .field("helmet", &menuPlayer::helmet)
        .field("jersey", &menuPlayer::jersey)
        .field("legs", &menuPlayer::legs)
        .field("pants", &menuPlayer::pants);
    for (const PreviewPart& p : kPreviewParts) {
        const std::string part = p.field;
        auto renderer = p.renderer;
        auto texture = p.texture;
        c.readOnly(part + "Renderer", platform::ValueType::Object, [renderer](const menuPlayer& m) {
             return frontend::objectOfRenderer(m.*renderer);
         }).readOnly(part + "Texture", platform::ValueType::String, [texture](const menuPlayer& m) {
            return frontend::texturePath(m.*texture);
        });
    }
    c.op("suitUp", &menuPlayer::suitUp);
}
GRIDIRON_DEFINE_COMPONENT(menuPlayer, platform::Component)

void menuPlayer::suitUp() {
    // Team 1 wears the user's team name, team 2 the computer's; another value leaves the model as
    // it is.
    if (team != 1 && team != 2) return;
    const auto& name = team == 1 ? G::teamNamePlayer : G::teamNameComputer;
    const std::string teamName = name.value_or(std::string());
    // Resources gives the same texture for a path for its whole life: look
    // the team's up again only when the team changes.
    static_assert(std::size(kPreviewParts) == std::tuple_size_v<decltype(suited_)>);
    // suitedFor_ is optional so that a lookup never made differs from one made for an absent name,
    // which is kept as an empty string.
    if (!suitedFor_ || *suitedFor_ != teamName) {
        platform::Resources& res = engine().resources();
        for (std::size_t i = 0; i < std::size(kPreviewParts); ++i)
            suited_[i] = res.texture(assets::teamPath(kPreviewParts[i].prefix, teamName));
        suitedFor_ = teamName;
    }
    // Set before the dressing loop, which reads these fields; a part whose child is missing still
    // gets its texture field.
    for (std::size_t i = 0; i < std::size(kPreviewParts); ++i) this->*kPreviewParts[i].texture = suited_[i];
    for (std::size_t i = 0; i < std::size(kPreviewParts); ++i) {
        const PreviewPart& p = kPreviewParts[i];
        platform::SceneObject* child = object().findChild(p.child);
        this->*p.object = child;
        platform::Renderer* r = child ? child->get<platform::Renderer>() : nullptr;
        this->*p.renderer = r;
        if (r) r->material.setMainTexture(this->*p.texture);
        // Child and renderer are noted even when null: stillDressed asks again for a missing
        // child, but accepts a child that had no renderer.
        dressedChildren_[i] = child;
        dressedRenderers_[i] = r;
    }
    dressedTeam_ = team;
}

// True while dressing again would change nothing: the same team and name,
// and every part still the child found then, wearing what it was given.
// A part that was missing is looked for again every frame.
bool menuPlayer::stillDressed() const {
    if (dressedTeam_ != team || !suitedFor_) return false;
    const auto& name = team == 1 ? G::teamNamePlayer : G::teamNameComputer;
    // An absent name matches only an empty suitedFor_, the same reading suitUp gives it.
    if (name ? *name != *suitedFor_ : !suitedFor_->empty()) return false;
    for (std::size_t i = 0; i < std::size(kPreviewParts); ++i) {
        const PreviewPart& p = kPreviewParts[i];
        platform::SceneObject* child = dressedChildren_[i];
        if (!child || (this->*p.object).get() != child || this->*p.texture != suited_[i]) return false;
        const platform::Renderer* r = this->*p.renderer;
        // A replaced renderer, or a texture changed by other code, makes update dress the model
        // again.
        if (r != dressedRenderers_[i] || (r && r->material.mainTexture() != suited_[i])) return false;
    }
    return true;
}

void menuPlayer::update() {
    if (!stillDressed()) suitUp();
}
