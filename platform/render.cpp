#include "platform/render.h"

#include "platform/engine.h"
#include "platform/scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

namespace platform {

TextureRef Material::mainTexture() const {
    auto it = textures.find("_MainTex");
    return it == textures.end() ? nullptr : it->second;
}

void Renderer::describe(ClassBuilder<Renderer>& c) { c.field("visible", &Renderer::visible); }
GRIDIRON_DEFINE_COMPONENT(Renderer, Component)

void SpriteRenderer::describe(ClassBuilder<SpriteRenderer>& c) {
    c.readOnly("sprite", ValueType::String, [](const SpriteRenderer& s) {
        return s.sprite ? Value(s.sprite->path) : Value();
    });
}
GRIDIRON_DEFINE_COMPONENT(SpriteRenderer, Component)

void Camera::describe(ClassBuilder<Camera>& c) { c.field("fieldOfView", &Camera::fieldOfView); }
GRIDIRON_DEFINE_COMPONENT(Camera, Component)

void ParticleSystem::describe(ClassBuilder<ParticleSystem>& c) { c.field("emitting", &ParticleSystem::emitting); }
GRIDIRON_DEFINE_COMPONENT(ParticleSystem, Component)

glm::vec3 Camera::worldToScreen(const glm::vec3& world) const {
    const SceneObject& o = object();
    glm::vec3 eye = o.worldPosition();
    glm::mat4 view = glm::lookAt(eye, eye + o.forward(), glm::vec3(0, 1, 0));
    float w = float(engine().screenWidth()), h = float(engine().screenHeight());
    glm::mat4 proj = glm::perspective(glm::radians(fieldOfView), w / h, nearPlane, farPlane);
    glm::vec4 clip = proj * view * glm::vec4(world, 1.0f);
    if (clip.w <= 1e-6f) return {0.0f, 0.0f, -1.0f};
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * w, (ndc.y * 0.5f + 0.5f) * h, clip.w};
}

Camera* mainCamera(const Scene& scene) {
    for (SceneObject* o : scene.objects())
        if (o->activeInHierarchy())
            if (Camera* c = o->get<Camera>(); c && c->isMain && c->enabled()) return c;
    return nullptr;
}

}  // namespace platform
