#include "platform/render.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <string_view>

#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace platform {

namespace {
constexpr std::string_view kMainSlot = "_MainTex";
}

void Material::setTexture(const std::string& slot, TextureRef tex) {
    if (slot == kMainSlot)
        main_ = std::move(tex);
    else
        textures[slot] = std::move(tex);
}

TextureRef Material::texture(const std::string& slot) const {
    if (slot == kMainSlot) return main_;
    auto it = textures.find(slot);
    return it == textures.end() ? nullptr : it->second;
}

void Renderer::describe(ClassBuilder<Renderer>& c) { c.field("visible", &Renderer::visible); }
GRIDIRON_DEFINE_COMPONENT(Renderer, Component)

void SpriteRenderer::describe(ClassBuilder<SpriteRenderer>& c) {
    c.readOnly("sprite", ValueType::String,
               [](const SpriteRenderer& s) { return s.sprite ? Value(s.sprite->path) : Value(); });
}
GRIDIRON_DEFINE_COMPONENT(SpriteRenderer, Component)

void Camera::describe(ClassBuilder<Camera>& c) { c.field("fieldOfView", &Camera::fieldOfView); }
GRIDIRON_DEFINE_COMPONENT(Camera, Component)

void ParticleSystem::describe(ClassBuilder<ParticleSystem>& c) {
    c.field("emitting", &ParticleSystem::emitting);
}
GRIDIRON_DEFINE_COMPONENT(ParticleSystem, Component)

void Figure::describe(ClassBuilder<Figure>&) {}
GRIDIRON_DEFINE_COMPONENT(Figure, Component)

bool Figure::isPart(const SceneObject& o) const {
    // Compared by address; an empty part slot gives null, which no object's address equals.
    return &o == helmet.get() || &o == jersey.get() || &o == pants.get() || &o == legs.get() ||
           &o == skinPart.get();
}

void Carried::describe(ClassBuilder<Carried>&) {}
GRIDIRON_DEFINE_COMPONENT(Carried, Component)

glm::mat4 Camera::viewMatrix() const {
    const SceneObject& o = object();
    glm::vec3 eye = o.worldPosition();
    glm::vec3 fwd = o.forward();
    // lookAt crosses the forward direction with (0, 1, 0); if the two are parallel the side vector
    // has no length and the matrix fills with NaN. For a camera looking down, the nudge also puts
    // +z at the top of the picture.
    if (std::fabs(fwd.x) < 1e-6f && std::fabs(fwd.z) < 1e-6f) fwd.z = 1e-4f;  // straight down
    // Mirror x so that the view is left-handed like the game's coordinates.
    return glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)) * glm::lookAt(eye, eye + fwd, glm::vec3(0, 1, 0));
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    // The OpenGL perspective matrix (clip depth -1..1), written out so that its
    // tangent is ours: the match's screen positions come from it.
    const float f = 1.0f / dmath::tan(glm::radians(fieldOfView) * 0.5f);
    glm::mat4 m(0.0f);
    m[0][0] = f / aspect;
    m[1][1] = f;
    m[2][2] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    m[2][3] = -1.0f;
    m[3][2] = -(2.0f * farPlane * nearPlane) / (farPlane - nearPlane);
    return m;
}

glm::vec3 Camera::worldToScreen(const glm::vec3& world) const {
    float w = float(engine().screenWidth()), h = float(engine().screenHeight());
    // The product is made again only when something it is made of changed,
    // compared bit for bit, so it is the very matrix a fresh one would be.
    const SceneObject& o = object();
    const ViewKey key{o.worldPosition(), o.euler.x, o.euler.y, fieldOfView, nearPlane, farPlane, w, h};
    if (!viewKnown_ || std::memcmp(&key, &viewKey_, sizeof key) != 0) {
        viewProjection_ = projectionMatrix(w / h) * viewMatrix();
        viewKey_ = key;
        viewKnown_ = true;
    }
    glm::vec4 clip = viewProjection_ * glm::vec4(world, 1.0f);
    if (clip.w <= 1e-6f) return {0.0f, 0.0f, -1.0f};
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * w, (ndc.y * 0.5f + 0.5f) * h, clip.w};
}

Camera* mainCamera(const Scene& scene) {
    // Asked many times a frame; the answer only changes with the structure
    // (or when a camera is switched off or demoted, which the check catches).
    Scene::CameraCache& cache = scene.cameraCache();
    if (cache.epoch == scene.structureEpoch()) {
        Camera* c = static_cast<Camera*>(cache.camera);
        if (!c || (c->isMain && c->enabled())) return c;
    }
    // The first active object with a main, enabled camera: only objects
    // carrying one can be it, and which those are changes less often.
    if (cache.listedAt != scene.membershipEpoch()) {
        cache.withCamera.clear();
        for (SceneObject* o : scene.objects())
            if (o->get<Camera>()) cache.withCamera.push_back(o);
        cache.listedAt = scene.membershipEpoch();
    }
    Camera* found = nullptr;
    for (SceneObject* o : cache.withCamera)
        if (Camera* c = o->get<Camera>(); o->activeInHierarchy() && c->isMain && c->enabled()) {
            found = c;
            break;
        }
    cache.epoch = scene.structureEpoch();
    cache.camera = found;
    return found;
}

}  // namespace platform
