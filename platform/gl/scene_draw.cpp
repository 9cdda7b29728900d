#include "platform/gl/scene_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/animator.h"
#include "platform/gl/haze.h"
#include "platform/gl/player_pose.h"
#include "platform/resources.h"
#include "platform/scene.h"

namespace platform::gl {

namespace {

// Every item is an instance: its model matrix, normal matrix, colour and
// lighting switch come with the instance, so items of one shape and texture
// go to the GPU in one draw. Light is worked out per vertex (a warm sun from
// behind the user's side, a sky and ground hemisphere, a rim toward the
// eye) and so is the haze toward the distance: on a software renderer every
// per-pixel operation costs, and every value handed from vertex to pixel is
// kept for each triangle of the frame.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec4 iNormal2Lit;
layout(location = 11) in vec2 iTiling;
uniform mat4 uViewProj;
uniform vec3 uEye;
out vec2 vUv;
out vec4 vShade;      // the item's colour in the light on the surface; rim light in w
out vec2 vAlphaHaze;  // the item's opacity, the haze toward the distance
)" GRIDIRON_HAZE_GLSL R"(
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 w = model * vec4(aPos, 1.0);
    vUv = aUv * iTiling;
    vec3 light = vec3(1.0);
    float rim = 0.0;
    if (iNormal2Lit.w > 0.5) {
        vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2Lit.xyz) * aNormal);
        vec3 toEye = normalize(uEye - w.xyz);
        if (dot(n, toEye) < 0.0) n = -n;
        vec3 sun = normalize(vec3(0.35, 0.85, -0.4));
        float diff = max(dot(n, sun), 0.0);
        float hemi = 0.5 + 0.5 * n.y;
        vec3 ambient = mix(vec3(0.30, 0.28, 0.26), vec3(0.50, 0.55, 0.62), hemi);
        float edge = 1.0 - max(dot(n, toEye), 0.0);
        light = ambient + vec3(1.0, 0.96, 0.88) * diff * 0.72;
        rim = edge * edge * edge * 0.25;
    }
    vShade = vec4(iColor.rgb * light, rim);
    vAlphaHaze = vec2(iColor.a, hazeAt(w.xyz, uEye));
    gl_Position = uViewProj * w;
}
)";

const char* kFragment = R"(#version 300 es
#define CUTOUT
precision mediump float;
)" GRIDIRON_HAZE_GLSL R"(
in vec2 vUv;
in vec4 vShade;
in vec2 vAlphaHaze;
uniform sampler2D uTex;
out vec4 outColor;
void main() {
    vec4 tex = texture(uTex, vUv);
    vec4 base = vec4(tex.rgb * vShade.rgb, tex.a * vAlphaHaze.x);
#ifdef CUTOUT
    if (base.a < 0.02) discard;
#endif
    vec3 rgb = base.rgb + vShade.w * vec3(0.9, 0.95, 1.0);
    outColor = vec4(mix(rgb, kHazeColor, vAlphaHaze.y), base.a);
}
)";

}  // namespace

// Where each instance attribute lies in an instance record, in floats.
const SceneDrawer::InstanceAttribute SceneDrawer::kInstanceAttributes[9] = {
    {3, 4, 0},  {4, 4, 4},  {5, 4, 8},   {6, 4, 12}, {7, 4, 16},
    {8, 3, 20}, {9, 3, 23}, {10, 4, 26}, {11, 2, 30}};

namespace {

glm::mat4 localMatrix(const SceneObject& o) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), o.position);
    m = glm::rotate(m, glm::radians(o.euler.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(o.euler.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(o.euler.z), {0, 0, 1});
    return glm::scale(m, o.scale);
}

GLuint makeRadialTexture(float hardness, float peakAlpha, glm::vec3 rgb) {
    const int n = 64;
    std::vector<unsigned char> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp((1.0f - r) * hardness, 0.0f, 1.0f) * peakAlpha;
            unsigned char* p = &px[(y * n + x) * 4];
            p[0] = static_cast<unsigned char>(rgb.r * 255);
            p[1] = static_cast<unsigned char>(rgb.g * 255);
            p[2] = static_cast<unsigned char>(rgb.b * 255);
            p[3] = static_cast<unsigned char>(a * 255);
        }
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    uploadMipmapped(GL_RGBA8, n, n, 4, px.data());
    countTexture(t, textureBytes(n, n, 4, true));
    // Sampled as the generated textures are, so every texture shares one
    // compiled shader on a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// A figure the renderer can pose: it needs its animator and its rig.
const Figure* figureOf(const SceneObject& o) {
    const Figure* f = o.get<Figure>();
    return f && f->enabled() && f->rig && o.get<Animator>() ? f : nullptr;
}

}  // namespace

glm::mat4 worldMatrix(const SceneObject& o) {
    return o.parent() ? worldMatrix(*o.parent()) * localMatrix(o) : localMatrix(o);
}

bool SceneDrawer::init() {
    // Opaque items go without the cut-out test: a shader that may discard
    // has its depth tested only after shading on a software renderer, so
    // every hidden pixel would be shaded too.
    std::string opaque = kFragment;
    opaque.erase(opaque.find("#define CUTOUT\n"), std::string("#define CUTOUT\n").size());
    for (auto [program, source] :
         {std::pair{&program_, kFragment}, std::pair{&solidProgram_, opaque.c_str()}}) {
        program->name = buildProgram(kVertex, source);
        if (!program->name) return false;
        program->viewProj = glGetUniformLocation(program->name, "uViewProj");
        program->eye = glGetUniformLocation(program->name, "uEye");
        program->tex = glGetUniformLocation(program->name, "uTex");
    }
    if (!labels_.init()) return false;
    meshes_.build();
    glGenBuffers(1, &instances_);
    // The instance attributes stay switched on in every shape's vertex array;
    // a draw only points them at its first record.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    for (int mesh = 0; mesh <= int(Mesh::Ring); ++mesh) {
        glBindVertexArray(meshes_.get(Mesh(mesh)).vao);
        for (const InstanceAttribute& a : kInstanceAttributes) {
            glEnableVertexAttribArray(a.location);
            glVertexAttribDivisor(a.location, 1);
        }
        pointInstances(0);
    }
    glBindVertexArray(0);
    shadowTexture_ = makeRadialTexture(1.6f, 0.55f, {0.0f, 0.0f, 0.0f});
    particleTexture_ = makeRadialTexture(2.5f, 1.0f, {1.0f, 1.0f, 1.0f});
    return true;
}

void SceneDrawer::add(Mesh mesh, const glm::mat4& model, glm::vec4 color, Texture* texture, bool lit) {
    GLuint name = textureName(texture);
    if (name) textureHasAlpha_[name] = texture->seeThrough;
    items_.push_back({mesh, model, color, name ? name : whiteTexture(), lit, 0.0f,
                      lit ? glm::inverseTranspose(glm::mat3(model)) : glm::mat3(1.0f)});
}

void SceneDrawer::addRenderer(const Renderer& r, const glm::mat4& world) {
    // A flat shape may come with zero thickness; keep the matrix invertible.
    glm::vec3 size = r.size, normalSize = r.size;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(size[i]) < 1e-4f) size[i] = 1e-4f, normalSize[i] = 1.0f;
    glm::mat4 at = glm::translate(world, r.offset);
    add(r.mesh, glm::scale(at, size), r.material.color, r.material.mainTexture().get());
    items_.back().tiling = r.material.tiling;
    items_.back().normal = glm::inverseTranspose(glm::mat3(glm::scale(at, normalSize)));
}

// The figure: pelvis and legs below the hip joint, torso, shoulders, arms and
// helmet above it, each part a unit shape placed by the pose.
void SceneDrawer::addPlayer(const SceneObject& o, const glm::mat4& world, float time) {
    const Figure& figure = *figureOf(o);
    const Animator& anim = *o.get<Animator>();
    PlayerPose pose = poseFor(*figure.rig, anim, time, float(o.serial() % 7) * 0.137f);
    const bool carrying = &o == carrier_;
    if (carrying && pose.bodyPitch < 30.0f) {
        pose.armR = 30.0f;
        pose.elbow = 100.0f;
        pose.armSpread = 8.0f;
    }

    auto partRenderer = [](const ObjectRef& part) -> const Renderer* {
        return part ? part->get<Renderer>() : nullptr;
    };
    const Renderer* jersey = partRenderer(figure.jersey);
    const Renderer* pants = partRenderer(figure.pants);
    const Renderer* legs = partRenderer(figure.legs);
    const Renderer* helmet = partRenderer(figure.helmet);
    auto look = [](const Renderer* r, glm::vec4 fallback) {
        if (!r) return std::pair<glm::vec4, Texture*>{fallback, nullptr};
        Texture* t = r->material.mainTexture().get();
        return std::pair<glm::vec4, Texture*>{
            t ? glm::vec4(1.0f, 1.0f, 1.0f, r->material.color.a) : r->material.color, t};
    };
    auto [jerseyColor, jerseyTex] = look(jersey, {0.8f, 0.1f, 0.1f, 1});
    auto [pantsColor, pantsTex] = look(pants, {0.9f, 0.9f, 0.9f, 1});
    auto [legsColor, legsTex] = look(legs, {0.8f, 0.1f, 0.1f, 1});
    auto [helmetColor, helmetTex] = look(helmet, {0.8f, 0.1f, 0.1f, 1});
    const Renderer* skinPart = partRenderer(figure.skinPart);
    const Material& skin = skinPart ? skinPart->material : figure.skin;
    const glm::vec4 skinColor = skin.color;
    Texture* skinTex = skin.mainTexture().get();

    const float thigh = 0.48f, shin = 0.50f;
    auto legHeight = [&](float a, float k) {
        return thigh * std::cos(glm::radians(a)) + shin * std::cos(glm::radians(a - k));
    };
    float hip = std::max(legHeight(pose.thighL, pose.kneeL), legHeight(pose.thighR, pose.kneeR)) + 0.05f;

    glm::mat4 root = glm::translate(world, {0, pose.bodyLift, 0});
    root = glm::rotate(root, glm::radians(pose.bodyYaw), {0, 1, 0});
    root = glm::rotate(root, glm::radians(pose.bodyPitch), {1, 0, 0});
    const glm::mat4 hips = glm::translate(root, {0, hip, 0});
    auto part = [&](const glm::mat4& at, glm::vec3 centre, glm::vec3 size) {
        return glm::scale(glm::translate(at, centre), size);
    };

    // Pelvis and legs.
    add(Mesh::Capsule, part(hips, {0, 0.02f, 0}, {0.46f, 0.30f, 0.30f}), pantsColor, pantsTex);
    for (int side : {-1, 1}) {
        float a = side < 0 ? pose.thighL : pose.thighR, k = side < 0 ? pose.kneeL : pose.kneeR;
        glm::mat4 t = glm::translate(hips, {0.12f * side, 0, 0});
        t = glm::rotate(t, glm::radians(-a), {1, 0, 0});
        add(Mesh::Capsule, part(t, {0, -thigh * 0.5f, 0}, {0.2f, thigh + 0.08f, 0.2f}), pantsColor, pantsTex);
        glm::mat4 knee = glm::rotate(glm::translate(t, {0, -thigh, 0}), glm::radians(k), {1, 0, 0});
        add(Mesh::Capsule, part(knee, {0, -shin * 0.5f, 0}, {0.15f, shin + 0.04f, 0.15f}), legsColor,
            legsTex);
        glm::mat4 ankle =
            glm::rotate(glm::translate(knee, {0, -shin + 0.03f, 0}), glm::radians(a - k), {1, 0, 0});
        add(Mesh::Box, part(ankle, {0, -0.01f, 0.05f}, {0.13f, 0.08f, 0.27f}), {0.08f, 0.08f, 0.09f, 1},
            nullptr);
    }

    // Torso, leaning about the hips.
    const glm::mat4 torso = glm::rotate(hips, glm::radians(pose.torsoLean), {1, 0, 0});
    add(Mesh::Cylinder, part(torso, {0, 0.32f, 0}, {0.52f, 0.52f, 0.34f}), jerseyColor, jerseyTex);
    add(Mesh::Sphere, part(torso, {0, 0.58f, -0.01f}, {0.74f, 0.26f, 0.42f}), jerseyColor, jerseyTex);
    add(Mesh::Cylinder, part(torso, {0, 0.7f, 0.0f}, {0.13f, 0.12f, 0.13f}), skinColor, skinTex);
    add(Mesh::Sphere, part(torso, {0, 0.84f, 0.01f}, {0.32f, 0.31f, 0.34f}), helmetColor, helmetTex);
    // Face mask bars in front of the helmet.
    add(Mesh::Box, part(torso, {0, 0.8f, 0.17f}, {0.2f, 0.025f, 0.03f}), {0.85f, 0.85f, 0.85f, 1}, nullptr);
    add(Mesh::Box, part(torso, {0, 0.75f, 0.16f}, {0.18f, 0.025f, 0.03f}), {0.85f, 0.85f, 0.85f, 1}, nullptr);

    for (int side : {-1, 1}) {
        float a = side < 0 ? pose.armL : pose.armR;
        float spread = pose.armSpread + (side < 0 ? pose.spreadL : pose.spreadR);
        float elbow = pose.elbow + (side < 0 ? pose.elbowL : pose.elbowR);
        glm::mat4 s = glm::translate(torso, {0.3f * side, 0.56f, 0});
        s = glm::rotate(s, glm::radians(spread * side), {0, 0, 1});
        s = glm::rotate(s, glm::radians(-a), {1, 0, 0});
        add(Mesh::Capsule, part(s, {0, -0.15f, 0}, {0.16f, 0.34f, 0.16f}), jerseyColor, jerseyTex);
        glm::mat4 e = glm::rotate(glm::translate(s, {0, -0.3f, 0}), glm::radians(-elbow), {1, 0, 0});
        add(Mesh::Capsule, part(e, {0, -0.14f, 0}, {0.12f, 0.3f, 0.12f}), skinColor, skinTex);
        add(Mesh::Sphere, part(e, {0, -0.3f, 0}, {0.12f, 0.12f, 0.12f}), skinColor, skinTex);
    }

    if (carrying) {
        const Renderer& r = *ball_->get<Renderer>();
        glm::mat4 m = glm::translate(torso, {0.25f, 0.36f, 0.16f});
        m = glm::rotate(m, glm::radians(-20.0f), {1, 0, 0});
        add(r.mesh, glm::scale(m, glm::max(r.size, glm::vec3(1e-3f))), r.material.color,
            r.material.mainTexture().get());
    }

    // Everything else the model carries (number decals, markers) rides on the
    // torso as if the player stood with the hips at 1 yard.
    // Markers on the ground (flat sprites) stay with the feet.
    const glm::mat4 carry = glm::translate(torso, {0, -1.0f, 0});
    std::vector<std::pair<const SceneObject*, glm::mat4>> stack;
    for (const SceneObject* c : o.children()) {
        if (figure.isPart(*c)) continue;
        const SpriteRenderer* sr = c->get<SpriteRenderer>();
        stack.push_back({c, sr && sr->flat ? world : carry});
    }
    while (!stack.empty()) {
        auto [c, parentMatrix] = stack.back();
        stack.pop_back();
        if (!c->activeSelf()) continue;
        glm::mat4 m = parentMatrix * localMatrix(*c);
        if (const Renderer* r = c->get<Renderer>(); r && r->visible && r->enabled()) {
            addRenderer(*r, m);
            // A number decal on the back is worn on the chest too, turned round.
            if (r->mesh == Mesh::Quad && c->parent() == &o && c->position.z < 0.0f)
                addRenderer(*r, glm::rotate(carry, glm::radians(180.0f), {0, 1, 0}) * localMatrix(*c));
        }
        if (const SpriteRenderer* sr = c->get<SpriteRenderer>(); sr && sr->enabled()) addSprite(*sr, m);
        for (const SceneObject* g : c->children()) stack.push_back({g, m});
    }
}

void SceneDrawer::addSprite(const SpriteRenderer& sr, const glm::mat4& world) {
    if (!sr.sprite) return;  // no art (a team without end-zone art): nothing, not a white slab
    glm::mat4 m;
    if (sr.flat) {
        // A little above the ground so it never fights the field.
        m = glm::translate(world, {0, 0.03f, 0});
        m = glm::scale(m, {sr.size.x, 1.0f, sr.size.y});
    } else {
        // Upright sprites face the camera; the quad's first column is at +x
        // and its first row at -z, so map those to screen left and top.
        m = glm::translate(glm::mat4(1.0f), glm::vec3(world[3]));
        m[0] = glm::vec4(-camRight_ * sr.size.x, 0);
        m[1] = glm::vec4(0, 0, 0, 0);
        m[2] = glm::vec4(-camUp_ * sr.size.y, 0);
    }
    add(Mesh::Quad, m, sr.color, sr.sprite.get(), false);
}

void SceneDrawer::collect(const Scene& scene, float time) {
    items_.clear();
    // A ball carried at a player's middle is drawn tucked under his arm.
    ball_ = nullptr;
    carrier_ = nullptr;
    for (const SceneObject* o : scene.objects())
        if (o->activeInHierarchy() && o->get<Carried>())
            if (const Renderer* r = o->get<Renderer>(); r && r->visible && r->enabled()) {
                ball_ = o;
                break;
            }
    if (ball_ && ball_->worldPosition().y > 0.5f && ball_->worldPosition().y < 1.5f) {
        glm::vec3 b = ball_->worldPosition();
        float best = 0.35f;
        for (const SceneObject* o : scene.objects())
            if (o->activeInHierarchy() && figureOf(*o)) {
                glm::vec3 me = o->worldPosition();
                if (float d = std::hypot(b.x - me.x, b.z - me.z); d < best) {
                    best = d;
                    carrier_ = o;
                }
            }
    }
    // The ground around the field, out to the horizon.
    // In tiles of 100 yards, so the haze (worked out at the corners) grows
    // with the distance across it.
    for (int i = -4; i <= 4; ++i)
        for (int k = -4; k <= 4; ++k) {
            glm::mat4 ground = glm::translate(glm::mat4(1.0f), {i * 100.0f, -0.05f, 50.0f + k * 100.0f});
            items_.push_back({Mesh::Quad,
                              glm::scale(ground, {100, 1, 100}),
                              {0.16f, 0.24f, 0.15f, 1},
                              whiteTexture(),
                              true,
                              0.0f});
        }
    for (const SceneObject* o : scene.objects()) {
        if (!o->activeInHierarchy()) continue;
        bool insideFigure = false;
        for (const SceneObject* a = o->parent(); a; a = a->parent())
            if (figureOf(*a)) insideFigure = true;
        if (insideFigure) continue;  // drawn with its figure
        glm::mat4 world = worldMatrix(*o);
        if (figureOf(*o)) {
            addPlayer(*o, world, time);
            glm::vec3 p = o->worldPosition();
            glm::mat4 s = glm::scale(glm::translate(glm::mat4(1.0f), {p.x, 0.015f, p.z}), {1.1f, 1, 1.1f});
            items_.push_back({Mesh::Quad, s, glm::vec4(1.0f), shadowTexture_, false, 0.0f});
            textureHasAlpha_[shadowTexture_] = true;
        }
        if (const Renderer* r = o->get<Renderer>(); r && r->visible && r->enabled()) {
            if (o == ball_ && carrier_) continue;
            addRenderer(*r, o == ball_ ? glm::scale(world, glm::vec3(o->get<Carried>()->airScale)) : world);
            if (o == ball_) {
                glm::vec3 p = o->worldPosition();
                if (p.y > 0.2f) {
                    float size = std::clamp(0.9f - 0.02f * p.y, 0.3f, 0.9f);
                    glm::mat4 s =
                        glm::scale(glm::translate(glm::mat4(1.0f), {p.x, 0.02f, p.z}), {size, 1, size});
                    items_.push_back({Mesh::Quad, s, glm::vec4(1, 1, 1, 0.8f), shadowTexture_, false, 0.0f});
                }
            }
        }
        if (const SpriteRenderer* sr = o->get<SpriteRenderer>(); sr && sr->enabled()) addSprite(*sr, world);
    }
    for (const auto& [ps, emitter] : emitters_)
        for (const Particle& p : emitter.particles) {
            float fade = 1.0f - p.age / p.life;
            glm::mat4 m = glm::translate(glm::mat4(1.0f), p.p);
            m[0] = glm::vec4(camRight_ * 0.22f, 0);
            m[1] = glm::vec4(0);
            m[2] = glm::vec4(camUp_ * 0.22f, 0);
            glm::vec4 c = ps->color;
            c.a *= fade;
            items_.push_back({Mesh::Quad, m, c, particleTexture_, false, 0.0f});
            textureHasAlpha_[particleTexture_] = true;
        }
}

void SceneDrawer::updateParticles(const Scene& scene, float dt) {
    if (&scene != lastScene_) {
        emitters_.clear();
        lastScene_ = &scene;
    }
    auto rnd = [this] {
        seed_ = seed_ * 1664525u + 1013904223u;
        return float(seed_ >> 8) / float(1u << 24);
    };
    std::map<const ParticleSystem*, Emitter> live;
    for (const SceneObject* o : scene.objects()) {
        if (!o->activeInHierarchy()) continue;
        const ParticleSystem* ps = o->get<ParticleSystem>();
        if (!ps) continue;
        Emitter e = emitters_.count(ps) ? emitters_[ps] : Emitter{};
        for (Particle& p : e.particles) {
            p.age += dt;
            p.v.y -= 3.0f * dt;
            p.p += p.v * dt;
        }
        std::erase_if(e.particles, [](const Particle& p) { return p.age >= p.life; });
        if (ps->emitting && ps->enabled()) {
            e.carry += ps->rate * dt;
            glm::vec3 at = o->worldPosition();
            while (e.carry >= 1.0f && e.particles.size() < 2000) {
                e.carry -= 1.0f;
                glm::vec3 v(rnd() * 2 - 1, 1.5f + rnd() * 2.5f, rnd() * 2 - 1);
                e.particles.push_back(
                    {at + glm::vec3(rnd() - 0.5f, 0, rnd() - 0.5f) * 0.5f, v, 0.0f, 0.8f + rnd() * 0.8f});
            }
        } else {
            e.carry = 0.0f;
        }
        live[ps] = std::move(e);
    }
    emitters_ = std::move(live);
}

bool SceneDrawer::isSeeThrough(const Item& item) const {
    if (item.color.a < 0.999f) return true;
    auto it = textureHasAlpha_.find(item.texture);
    return it != textureHasAlpha_.end() && it->second;
}

bool SceneDrawer::draw(const Scene& scene, int width, int height, float time, float dt) {
    if (!prepare(scene, width, height, time, dt)) return false;
    submit();
    return true;
}

std::optional<std::uint64_t> SceneDrawer::prepare(const Scene& scene, int width, int height, float time,
                                                  float dt) {
    prepared_ = false;
    const Camera* cam = mainCamera(scene);
    if (!cam || !program_.name) return std::nullopt;
    view_ = cam->viewMatrix();
    viewProj_ = cam->projectionMatrix(float(width) / float(std::max(height, 1))) * view_;
    eye_ = cam->object().worldPosition();
    glm::mat4 inv = glm::inverse(view_);
    camRight_ = glm::normalize(glm::vec3(inv[0]));
    camUp_ = glm::normalize(glm::vec3(inv[1]));
    // The view mirrors x: screen right is the negated camera x.
    camRight_ = -camRight_;

    updateParticles(scene, dt);
    collect(scene, time);

    // Solid closed shapes go without their far sides: a software renderer
    // keeps every triangle of a frame until it is drawn, hidden ones too.
    // A mirroring matrix turns the sides over, so those keep all of theirs.
    auto closedShape = [](Mesh m) { return m != Mesh::Quad && m != Mesh::Ring; };
    closed_.clear();
    solid_.clear();
    clear_.clear();
    for (Item& it : items_) {
        it.depth = glm::length(glm::vec3(it.model[3]) - eye_);
        if (isSeeThrough(it))
            clear_.push_back(&it);
        else if (closedShape(it.mesh) && glm::determinant(glm::mat3(it.model)) > 0.0f)
            closed_.push_back(&it);
        else
            solid_.push_back(&it);
    }
    // Solid items in any order (the depth test sorts them), grouped by shape
    // and texture; ground-level see-through items (markings, shadows) first,
    // then far to near.
    // The field before the ground under it, so the ground's hidden pixels
    // fail the depth test before they are shaded.
    auto byShape = [](const Item* a, const Item* b) {
        if (a->mesh != b->mesh) return a->mesh < b->mesh;
        if (a->mesh == Mesh::Quad && a->model[3].y != b->model[3].y) return a->model[3].y > b->model[3].y;
        return a->texture < b->texture;
    };
    std::stable_sort(closed_.begin(), closed_.end(), byShape);
    std::stable_sort(solid_.begin(), solid_.end(), byShape);
    std::stable_sort(clear_.begin(), clear_.end(), [](const Item* a, const Item* b) {
        bool ga = a->model[3].y < 0.1f && a->mesh == Mesh::Quad,
             gb = b->model[3].y < 0.1f && b->mesh == Mesh::Quad;
        if (ga != gb) return ga;
        return a->depth > b->depth;
    });

    // One instance record per item, solid ones first; each run of neighbours
    // that share shape and texture is one draw.
    instanceData_.clear();
    runs_.clear();
    auto put = [this](const Item& it) {
        const float* m = glm::value_ptr(it.model);
        instanceData_.insert(instanceData_.end(), m, m + 16);
        instanceData_.insert(instanceData_.end(), {it.color.r, it.color.g, it.color.b, it.color.a});
        for (int c = 0; c < 3; ++c) {
            instanceData_.insert(instanceData_.end(), {it.normal[c].x, it.normal[c].y, it.normal[c].z});
            if (c == 2) instanceData_.push_back(it.lit ? 1.0f : 0.0f);
        }
        instanceData_.insert(instanceData_.end(), {it.tiling.x, it.tiling.y});
    };
    int first = 0;
    for (int pass = 0; pass < 3; ++pass) {
        const std::vector<const Item*>& list = pass == 0 ? closed_ : pass == 1 ? solid_ : clear_;
        for (std::size_t i = 0; i < list.size(); ++i) {
            put(*list[i]);
            if (i > 0 && list[i]->mesh == list[i - 1]->mesh && list[i]->texture == list[i - 1]->texture)
                ++runs_.back().count;
            else
                runs_.push_back({list[i]->mesh, list[i]->texture, pass, first, 1});
            ++first;
        }
    }
    labelsDrawn_ = labelFont_ && labels_.build(scene, *labelFont_);
    prepared_ = true;

    std::uint64_t print = hashBytes(instanceData_.data(), instanceData_.size() * sizeof(float),
                                    labelsDrawn_ ? labels_.fingerprint() : 0);
    print = hashBytes(runs_.data(), runs_.size() * sizeof(Run), print);
    print = hashBytes(glm::value_ptr(viewProj_), sizeof viewProj_, print);
    return hashBytes(glm::value_ptr(eye_), sizeof eye_, print);
}

void SceneDrawer::submit() {
    if (!prepared_) return;
    prepared_ = false;
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const std::size_t bytes = instanceData_.size() * sizeof(float);
    if (bytes > instanceCapacity_) {
        // Grown with room to spare, so a frame with a few more items does
        // not make the buffer anew.
        instanceCapacity_ = std::max(bytes + bytes / 2, std::size_t(64 * 1024));
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instanceData_.data());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    auto use = [&](const Program& p) {
        glUseProgram(p.name);
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj_));
        glUniform3fv(p.eye, 1, glm::value_ptr(eye_));
        glUniform1i(p.tex, 0);
    };
    GLuint boundVao = 0, boundTexture = 0;
    auto drawPass = [&](int pass) {
        for (const Run& run : runs_) {
            if (run.pass != pass) continue;
            const MeshBuffer& m = meshes_.get(run.mesh);
            if (m.vao != boundVao) glBindVertexArray(boundVao = m.vao);
            if (run.texture != boundTexture) glBindTexture(GL_TEXTURE_2D, boundTexture = run.texture);
            pointInstances(std::size_t(run.first));
            glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_SHORT, nullptr, run.count);
        }
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    use(solidProgram_);
    // The shapes wind counter-clockwise seen from outside; the view mirrors.
    glEnable(GL_CULL_FACE);
    glCullFace(glm::determinant(glm::mat3(view_)) < 0.0f ? GL_FRONT : GL_BACK);
    drawPass(0);
    glDisable(GL_CULL_FACE);
    drawPass(1);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // World labels are paint on the solid surfaces under them: shadows,
    // circles and everything else see-through lie over them.
    if (labelsDrawn_) {
        labels_.submit(viewProj_, eye_);
        boundVao = 0;
        boundTexture = 0;
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
    }
    use(program_);
    drawPass(2);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Points the instance attributes of the bound vertex array at record
// `first` (OpenGL ES 3 has no base instance); the instance buffer is bound,
// and each shape's vertex array has them switched on with their divisors.
void SceneDrawer::pointInstances(std::size_t first) {
    const GLsizei stride = kInstanceFloats * sizeof(float);
    const std::size_t base = first * stride;
    for (const InstanceAttribute& a : kInstanceAttributes)
        glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + a.offset * sizeof(float)));
}

}  // namespace platform::gl
