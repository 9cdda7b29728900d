#include "scenes/uniform_parts.h"

#include <array>
#include <string>

#include "assets/asset_paths.h"
#include "frontend/uniformScript.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "players/roster.h"

using platform::SceneObject;

namespace scenes {

namespace {

struct ComputerLook {
    int number, tone;
};

// The computer's players in roster order: numbers in the ranges the
// positions wear; tones mixed across the team.
// clang-format off
constexpr std::array<ComputerLook, players::kTeamSize> kComputerLooks{{
    // LT       LG       C        RG       RT       QB       TB       FB       WR1      WR2      WR3
    {72, 2}, {65, 1}, {60, 3}, {66, 2}, {78, 1}, {12, 1}, {28, 3}, {44, 2}, {88, 3}, {11, 2}, {84, 1},
    // DL1      DL2      DL3      LB1      LB2      LB3      LB4      SS       FS       DB1      DB2
    {91, 3}, {93, 2}, {98, 1}, {50, 2}, {56, 3}, {53, 1}, {59, 2}, {31, 3}, {29, 1}, {24, 2}, {5, 3},
}};
// clang-format on

// Decals on the back of the jersey, in model space (the renderer carries
// them with the torso; it draws them again, turned round, on the chest).
// A quad lies flat: pitched up and turned to face backwards it reads upright
// to someone standing behind the player.
struct DecalPlace {
    const char* name;
    float x, width;
};
constexpr DecalPlace kDecals[] = {
    {"rend1Object", 0.0f, 0.44f},     // one digit, centred
    {"rend2Object", -0.125f, 0.30f},  // tens, on the left seen from behind
    {"rend3Object", 0.125f, 0.30f},   // ones
};
// As large as the back allows, so the match camera high behind the play
// can read them: just clear of the shoulder pads.
constexpr float kDecalHeight = 1.38f;
constexpr float kDecalBack = -0.225f;
constexpr float kDecalTall = 0.44f;

// Skin parts: only their material matters; the figure is drawn by the renderer.
constexpr const char* kSkinParts[] = {"Arms", "Face", "Hands"};

platform::Renderer& addPart(platform::Scene& scene, SceneObject& model, const char* name) {
    SceneObject& o = scene.create(name, &model);
    auto& r = o.add<platform::Renderer>();
    r.mesh = platform::Mesh::Quad;
    r.material.color = glm::vec4(1.0f);
    return r;
}

void buildLook(platform::Scene& scene, SceneObject& model, frontend::UniformLook& look) {
    platform::Resources& res = scene.engine().resources();
    for (int d = 0; d <= 9; ++d) {
        platform::TextureRef digit = res.texture(std::string(assets::kDigits[static_cast<std::size_t>(d)]));
        if (d >= 1) look.single[d] = look.tens[d] = digit;
        look.ones[d] = digit;
    }
    platform::Renderer* rend[3];
    platform::ObjectRef* objects[3] = {&look.rend1Object, &look.rend2Object, &look.rend3Object};
    for (int i = 0; i < 3; ++i) {
        platform::Renderer& r = addPart(scene, model, kDecals[i].name);
        SceneObject& o = r.object();
        o.position = {kDecals[i].x, kDecalHeight, kDecalBack};
        o.euler = {90.0f, 180.0f, 0.0f};
        r.size = {kDecals[i].width, 0.0f, kDecalTall};
        rend[i] = &r;
        *objects[i] = &o;
    }
    look.rend1 = rend[0];
    look.rend2 = rend[1];
    look.rend3 = rend[2];
    // What the decals show before a number is drawn; a number of 100 or more
    // keeps the two-digit decals' textures, so it first reads 99.
    rend[0]->material.setTexture("_MainTex", look.single[1]);
    rend[1]->material.setTexture("_MainTex", look.tens[9]);
    rend[2]->material.setTexture("_MainTex", look.ones[9]);
    platform::Renderer* skin[3];
    for (int i = 0; i < 3; ++i) {
        skin[i] = &addPart(scene, model, kSkinParts[i]);
        skin[i]->visible = false;  // the renderer reads its material for the figure's skin
    }
    look.rendArms = skin[0];
    look.rendFace = skin[1];
    look.rendHands = skin[2];
    for (int k = 1; k <= 3; ++k) look.skin[k] = res.texture(std::string(assets::kSkinTones[k - 1]));
}

}  // namespace

void addFigureParts(platform::Scene& scene, SceneObject& model) {
    struct Part {
        const char* name;
        platform::Mesh mesh;
        glm::vec3 size, offset;
    };
    static const Part kParts[] = {
        {"Legs", platform::Mesh::Box, {0.46f, 0.78f, 0.30f}, {0.0f, 0.39f, 0.0f}},
        {"Pants", platform::Mesh::Box, {0.52f, 0.34f, 0.34f}, {0.0f, 0.92f, 0.0f}},
        {"Jersey", platform::Mesh::Box, {0.80f, 0.62f, 0.40f}, {0.0f, 1.36f, 0.0f}},
        {"helmet", platform::Mesh::Sphere, {0.34f, 0.34f, 0.34f}, {0.0f, 1.86f, 0.0f}},
    };
    for (const Part& p : kParts) {
        SceneObject& o = scene.create(p.name, &model);
        o.position = p.offset;
        auto& r = o.add<platform::Renderer>();
        r.mesh = p.mesh;
        r.size = p.size;
        r.material.color = glm::vec4(1.0f);
    }
}

int userSlotOf(std::string_view className) {
    const std::size_t i = players::rosterIndex(className);
    return i < players::kTeamSize ? static_cast<int>(i) + 1 : 0;
}

uniformScript& addUserUniform(platform::Scene& scene, SceneObject& model, int slot) {
    auto& u = model.add<uniformScript>();
    u.slotInArray = slot;
    buildLook(scene, model, u);
    return u;
}

uniformScriptComputer& addComputerUniform(platform::Scene& scene, SceneObject& model,
                                          std::string_view className) {
    auto& u = model.add<uniformScriptComputer>();
    const std::size_t i = players::rosterIndex(className);
    if (i >= players::kTeamSize && i < players::kRosterSize) {
        const ComputerLook& c = kComputerLooks[i - players::kTeamSize];
        u.jersyNumber = c.number, u.skinToneNum = c.tone;
    }
    buildLook(scene, model, u);
    return u;
}

}  // namespace scenes
