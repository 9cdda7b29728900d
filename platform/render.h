// What the renderer draws: meshes with their own material instance and named
// texture slots, sprites, the camera, particle systems. These are plain data
// components; the backend reads them once per display refresh and never
// writes game state (headless: nothing reads them).
#pragma once

#include "platform/component.h"
#include "platform/resources.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <string>

namespace platform {

// Unit shapes scaled by Renderer::size: Box, Sphere, Capsule and Cylinder
// (upright, y up) fill size; Quad lies flat on the ground (x by z, facing
// up; size.y unused), its texture's first row along -z and first column
// along +x, so that an image reads unmirrored (upright for a viewer looking
// toward -z), as do flat SpriteRenderers; Ball is the football, its long axis along z; Ring a
// flat ring on the ground of outer diameter size.x by size.z.
enum class Mesh { Box, Sphere, Capsule, Cylinder, Quad, Ball, Ring };

// A material instance belongs to one renderer: changing it changes only that
// renderer, as with an instanced material.
struct Material {
    glm::vec4 color{1.0f};
    std::map<std::string, TextureRef> textures;  // "_MainTex" and named slots
    TextureRef mainTexture() const;
    void setTexture(const std::string& slot, TextureRef tex) { textures[slot] = std::move(tex); }
};

class Renderer : public Component {
    GRIDIRON_COMPONENT(Renderer)
public:
    Mesh mesh = Mesh::Box;
    glm::vec3 size{1.0f};    // extents of the mesh in yards
    glm::vec3 offset{0.0f};  // from the object's origin
    Material material;
    bool visible = true;
};

// A flat textured quad in the world (end zones, ball shadow, circles).
class SpriteRenderer : public Component {
    GRIDIRON_COMPONENT(SpriteRenderer)
public:
    SpriteRef sprite;
    glm::vec2 size{1.0f};
    glm::vec4 color{1.0f};
    bool flat = true;  // lies on the ground; false: stands upright
};

class Camera : public Component {
    GRIDIRON_COMPONENT(Camera)
public:
    float fieldOfView = 50.0f;  // vertical, degrees
    float nearPlane = 0.3f;
    float farPlane = 400.0f;
    bool isMain = true;
    // Screen pixels (origin bottom-left, as the UI lays out) and depth; a
    // point behind the camera gets z < 0.
    glm::vec3 worldToScreen(const glm::vec3& world) const;
    // World to view space. The view is left-handed, as the game's steering
    // assumes: looking along +z, +x is to the right of the screen.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
};

class ParticleSystem : public Component {
    GRIDIRON_COMPONENT(ParticleSystem)
public:
    bool emitting = false;
    glm::vec4 color{1.0f, 0.9f, 0.3f, 1.0f};
    float rate = 60.0f;  // particles per second while emitting
    void setEmission(bool on) { emitting = on; }
};

// The main camera of the scene: the first active Camera marked isMain. The
// answer is cached until the structure changes or that camera is switched off
// or demoted; marking another camera isMain takes effect with its activation.
Camera* mainCamera(const class Scene& scene);

}  // namespace platform
