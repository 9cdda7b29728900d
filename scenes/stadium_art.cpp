#include "scenes/stadium_art.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>

#include "assets/asset_paths.h"
#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "scenes/stadium_parts.h"
#include "state/globalScript.h"

using platform::Mesh;
using platform::SceneObject;
using G = globalScript;

namespace scenes::stadium {

void crowdCheer::describe(platform::ClassBuilder<crowdCheer>& c) {
    c.field("phase", &crowdCheer::phase)
        .field("height", &crowdCheer::height)
        .field("cheerTime", &crowdCheer::cheerTime);
}
GRIDIRON_DEFINE_COMPONENT(crowdCheer, platform::Component)

void crowdCheer::start() {
    rest_ = object().position;
    lastScore_ = G::scoreHome + G::scoreVisitor;
}

void crowdCheer::update() {
    const float dt = deltaTime();
    const int score = G::scoreHome + G::scoreVisitor;
    if (score != lastScore_) cheering_ = cheerTime;
    lastScore_ = score;
    if (G::touchdown) cheering_ = std::max(cheering_, 1.0f);
    if (cheering_ <= 0.0f || reducedMotion_.on(engine().settings())) {
        object().position = rest_;
        clock_ = 0.0f;
        return;
    }
    cheering_ -= dt;
    clock_ += dt;
    // Two and a half jumps a second, the tier waiting its turn.
    const float t = clock_ - phase;
    const float jump = t > 0.0f ? std::fabs(dmath::sin(t * 7.85f)) : 0.0f;
    object().position = rest_ + glm::vec3(0.0f, height * jump, 0.0f);
}

void sidelineArt::describe(platform::ClassBuilder<sidelineArt>& c) { c.field("team", &sidelineArt::team); }
GRIDIRON_DEFINE_COMPONENT(sidelineArt, platform::Component)

void sidelineArt::start() {
    auto* r = object().get<platform::Renderer>();
    const std::optional<std::string>& name = team == 1 ? G::teamNamePlayer : G::teamNameComputer;
    if (!r || !name) return;
    if (auto tex =
            object().scene().engine().resources().texture(assets::teamPath(assets::kSideline, *name))) {
        r->material.color = glm::vec4(1.0f);
        r->material.setTexture("_MainTex", tex);
    }
}

namespace {

// The stands rise at 30 degrees from a wall 4 yards beyond the sideline
// strips; three tiers of crowd, each a textured slope.
constexpr float kSlope = 30.0f;
constexpr float kTierLength = 8.0f;  // yards along the slope
constexpr int kTiers = 3;
constexpr float kWallHeight = 1.4f;
constexpr float kSideStart = 33.0f;  // |x| of the side stands' front wall
// The far end's stand starts behind the touchdown camera (z = 118).
constexpr float kFarStart = 122.0f, kNearStart = -16.0f;
constexpr float kSideFrom = -34.0f, kSideTo = 138.0f;  // z span of the side stands
// Fans per yard: the crowd texture holds 64 seats across and 10 rows down.
constexpr float kSeatsPerYard = 2.2f;

const glm::vec4 kConcrete{0.46f, 0.47f, 0.52f, 1.0f};
const glm::vec4 kWall{0.10f, 0.16f, 0.30f, 1.0f};
const glm::vec4 kGoalpost{1.0f, 0.84f, 0.12f, 1.0f};

// One stand: `yaw` turns it to face the field (0: rising toward -z), `front`
// is the centre of its front wall on the ground, `width` its length along
// the field's edge.
void stand(platform::Scene& scene, SceneObject& parent, const std::string& name, float yaw, glm::vec3 front,
           float width, platform::TextureRef crowd) {
    SceneObject& s = scene.create(name, &parent);
    s.position = front;
    s.euler.y = yaw;
    // In the stand's own frame the field lies toward +z and the seats climb toward -z.
    SceneObject& wall = addMesh(scene, name + "Wall", &s, Mesh::Box, {width, kWallHeight, 0.4f},
                                {0.0f, kWallHeight * 0.5f, 0.0f}, kWall);
    (void)wall;
    const float rad = glm::radians(kSlope);
    const float run = dmath::cos(rad) * kTierLength, rise = dmath::sin(rad) * kTierLength;
    for (int i = 0; i < kTiers; ++i) {
        const float z = -run * (i + 0.5f), y = kWallHeight + rise * (i + 0.5f);
        SceneObject& tier = addMesh(scene, name + "Crowd" + std::to_string(i + 1), &s, Mesh::Quad,
                                    {width, 0.0f, kTierLength}, {0.0f, y, z}, glm::vec4(1.0f));
        tier.euler.x = kSlope;
        auto& r = *tier.get<platform::Renderer>();
        if (crowd)
            r.material.setTexture("_MainTex", crowd);
        else
            r.material.color = {0.35f, 0.33f, 0.38f, 1.0f};
        r.material.tiling = {width * kSeatsPerYard / 64.0f, 0.9f};
        tier.add<crowdCheer>().phase = 0.12f * i;
    }
    // The back wall at the top, down to the ground behind the seats.
    const float top = kWallHeight + rise * kTiers, back = -run * kTiers;
    addMesh(scene, name + "Back", &s, Mesh::Box, {width, top + 2.5f, 0.6f},
            {0.0f, (top + 2.5f) * 0.5f, back - 0.3f}, kWall);
}

// Goalposts on an end line: the base pole behind the line, the gooseneck
// reaching over it, the crossbar and the two uprights. `out` is +1 at the
// far end (the pole stands beyond z) and -1 at the near end.
void goalposts(platform::Scene& scene, SceneObject& parent, const std::string& name, float z, float out) {
    SceneObject& g = scene.create(name, &parent);
    g.position = {0.0f, 0.0f, z};
    const float bar = 0.22f;
    addMesh(scene, name + "Pole", &g, Mesh::Cylinder, {0.35f, kCrossbarY - 0.6f, 0.35f},
            {0.0f, (kCrossbarY - 0.6f) * 0.5f, 2.0f * out}, kGoalpost);
    addMesh(scene, name + "Neck", &g, Mesh::Box, {bar, bar, 2.0f}, {0.0f, kCrossbarY - 0.6f, 1.0f * out},
            kGoalpost);
    addMesh(scene, name + "Riser", &g, Mesh::Box, {bar, 0.6f, bar}, {0.0f, kCrossbarY - 0.3f, 0.0f},
            kGoalpost);
    addMesh(scene, name + "Crossbar", &g, Mesh::Box, {2.0f * kUprightX + bar, bar, bar},
            {0.0f, kCrossbarY, 0.0f}, kGoalpost);
    for (float side : {-1.0f, 1.0f})
        addMesh(scene, name + (side < 0 ? "UprightLt" : "UprightRt"), &g, Mesh::Box,
                {bar * 0.8f, kUprightTopY - kCrossbarY, bar * 0.8f},
                {side * kUprightX, (kUprightTopY + kCrossbarY) * 0.5f, 0.0f}, kGoalpost);
    // Padding round the base, in the end-zone wall colour.
    addMesh(scene, name + "Pad", &g, Mesh::Cylinder, {0.6f, 1.8f, 0.6f}, {0.0f, 0.9f, 2.0f * out}, kWall);
}

// A light tower: a mast, a bank of lamps facing the field and their glow.
void lightTower(platform::Scene& scene, SceneObject& parent, const std::string& name, glm::vec3 at,
                platform::SpriteRef glow) {
    SceneObject& t = scene.create(name, &parent);
    t.position = at;
    // Face the middle of the field.
    t.euler.y = glm::degrees(dmath::atan2(-at.x, 50.0f - at.z));
    const float h = 30.0f;
    addMesh(scene, name + "Mast", &t, Mesh::Cylinder, {0.8f, h, 0.8f}, {0.0f, h * 0.5f, 0.0f}, kConcrete);
    addMesh(scene, name + "Frame", &t, Mesh::Box, {8.0f, 4.0f, 0.5f}, {0.0f, h + 1.5f, 0.0f},
            {0.2f, 0.2f, 0.24f, 1.0f});
    addMesh(scene, name + "Lamps", &t, Mesh::Box, {7.4f, 3.4f, 0.2f}, {0.0f, h + 1.5f, 0.3f},
            {1.6f, 1.55f, 1.35f, 1.0f});
    if (glow) {
        SceneObject& g = scene.create(name + "Glow", &t);
        g.position = {0.0f, h + 1.5f, 0.8f};
        auto& sr = g.add<platform::SpriteRenderer>();
        sr.sprite = glow;
        sr.flat = false;
        sr.size = {16.0f, 10.0f};
        sr.color = {1.0f, 0.97f, 0.85f, 0.55f};
    }
}

}  // namespace

void buildStands(platform::Scene& scene, SceneObject& stadium) {
    platform::Resources& res = scene.engine().resources();
    auto crowd = res.texture(std::string(assets::kCrowd));
    const float sideWidth = kSideTo - kSideFrom, sideMid = (kSideTo + kSideFrom) * 0.5f;
    const float endWidth = 2.0f * kSideStart;
    stand(scene, stadium, "standsLeft", 90.0f, {-kSideStart, 0.0f, sideMid}, sideWidth, crowd);
    stand(scene, stadium, "standsRight", -90.0f, {kSideStart, 0.0f, sideMid}, sideWidth, crowd);
    stand(scene, stadium, "standsHome", 0.0f, {0.0f, 0.0f, kNearStart}, endWidth, crowd);
    stand(scene, stadium, "standsVisitors", 180.0f, {0.0f, 0.0f, kFarStart}, endWidth, crowd);

    goalposts(scene, stadium, "goalpostsHome", kEndLineNear, -1.0f);
    goalposts(scene, stadium, "goalpostsVisitors", kEndLineFar, 1.0f);

    auto glow = res.sprite(std::string(assets::kFlash));
    const float cx = kSideStart + 12.0f;
    lightTower(scene, stadium, "lightsHomeLt", {-cx, 0.0f, kNearStart - 12.0f}, glow);
    lightTower(scene, stadium, "lightsHomeRt", {cx, 0.0f, kNearStart - 12.0f}, glow);
    lightTower(scene, stadium, "lightsVisitorsLt", {-cx, 0.0f, kFarStart + 12.0f}, glow);
    lightTower(scene, stadium, "lightsVisitorsRt", {cx, 0.0f, kFarStart + 12.0f}, glow);

    // The sideline strips: the user's team on the near side (x < 0, where the
    // chains stand), the computer's across the field.
    for (int team : {1, 2}) {
        const float side = team == 1 ? -1.0f : 1.0f;
        SceneObject& strip = addMesh(
            scene, team == 1 ? "sidelineHome" : "sidelineVisitors", &stadium, Mesh::Quad,
            {assets::kFieldMaxZ - assets::kFieldMinZ, 0.0f, 5.4f},
            {side * (assets::kFieldMaxX + 2.7f), 0.01f, (assets::kFieldMinZ + assets::kFieldMaxZ) * 0.5f},
            {0.20f, 0.24f, 0.30f, 1.0f});
        // The strip's length along the field; its text reads from the field.
        strip.euler.y = team == 1 ? 90.0f : -90.0f;
        strip.add<sidelineArt>().team = team;
    }
}

}  // namespace scenes::stadium
