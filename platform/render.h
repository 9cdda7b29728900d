// What the renderer draws: meshes with their own material instance and named
// texture slots, sprites, the camera, particle systems. These are plain data
// components; the backend reads them once per display refresh and never
// writes game state (headless: nothing reads them).
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/resources.h"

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
    glm::vec2 tiling{1.0f};                      // texture repeats across the shape (u, v)
    std::map<std::string, TextureRef> textures;  // named slots other than the main one
    // The main texture ("_MainTex") has a slot of its own: it is the one the
    // game changes while playing, so it is set and read without a name.
    const TextureRef& mainTexture() const { return main_; }
    void setMainTexture(TextureRef tex) { main_ = std::move(tex); }
    // By slot name, for scene builders and scripts; "_MainTex" is the main slot.
    void setTexture(const std::string& slot, TextureRef tex);
    TextureRef texture(const std::string& slot) const;

private:
    TextureRef main_;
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

// A flat textured quad in the world (end zones, ball shadow, circles);
// without a sprite nothing is drawn.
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
    // The main camera's picture is drawn at most at this fraction of the
    // window per side (0.1 to 1), then stretched: a view behind a shade
    // needs fewer pixels than the match.
    float drawnFraction = 1.0f;
    // Screen pixels (origin bottom-left, as the UI lays out) and depth; a
    // point behind the camera gets z < 0.
    glm::vec3 worldToScreen(const glm::vec3& world) const;
    // World to view space. The view is left-handed, as the game's steering
    // assumes: looking along +z, +x is to the right of the screen.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;

private:
    // worldToScreen's projection times view, and what it was made from.
    struct ViewKey {
        glm::vec3 eye;
        float pitch, yaw, fieldOfView, nearPlane, farPlane, width, height;
    };
    mutable ViewKey viewKey_{};
    mutable glm::mat4 viewProjection_{1.0f};
    mutable bool viewKnown_ = false;
};

class ParticleSystem : public Component {
    GRIDIRON_COMPONENT(ParticleSystem)
public:
    bool emitting = false;
    glm::vec4 color{1.0f, 0.9f, 0.3f, 1.0f};
    float rate = 60.0f;  // particles per second while emitting
    void setEmission(bool on) { emitting = on; }
};

// The motions a figure can be posed in; the renderer knows these, never the
// game's names for them. Fallen stays last.
enum class FigureMotion {
    Stance,
    Run,
    Sprint,
    Backpedal,
    Reach,
    Block,
    Kick,
    Throw,
    Celebrate,
    Dive,
    Fallen
};

// While the animator's current state is `name`, or its bool `name` is true,
// the figure takes `motion`. A Stance cue crouches it: hip height (yards),
// torso lean, thigh swing, knee bend, arm swing and elbow bend (degrees).
struct FigureCue {
    std::string name;
    FigureMotion motion = FigureMotion::Stance;
    float hipHeight = 1.0f, torsoLean = 0.0f, thigh = 0.0f, knee = 0.0f, arm = 0.0f, elbow = 20.0f;
};

// How a figure reads its animator: the cues, the float that gives its speed
// (yards a second, for the stride) and what a state no cue names shows.
struct FigureRig {
    std::vector<FigureCue> cues;
    std::string speedParameter;
    FigureMotion otherStates = FigureMotion::Stance;
};

// An object drawn as an articulated body (legs, pants, torso with shoulder
// pads, arms, helmet with face mask), posed from its Animator through `rig`.
// Each listed part's renderer gives the colour and texture of that piece of
// the body (the part itself is not drawn); the arms, neck and hands take
// the material of `skinPart` when it has a renderer, else `skin`. The
// object's other children ride on the torso as on a figure standing with the
// hips 1 yard up; flat sprites stay at its feet.
class Figure : public Component {
    GRIDIRON_COMPONENT(Figure)
public:
    ObjectRef helmet, jersey, pants, legs, skinPart;
    Material skin;
    std::shared_ptr<const FigureRig> rig;
    bool isPart(const SceneObject& o) const;
};

// A small object a figure can hold (the ball): at carrying height beside a
// figure it is drawn tucked under that figure's arm; in the air it casts a
// shadow whose size follows its height.
class Carried : public Component {
    GRIDIRON_COMPONENT(Carried)
public:
    // Drawn this much larger than life while not held, so the eye can
    // follow it from a high camera.
    float airScale = 1.0f;
};

// The main camera of the scene: the first active Camera marked isMain. The
// answer is cached until the structure changes or that camera is switched off
// or demoted; marking another camera isMain takes effect with its activation.
Camera* mainCamera(const class Scene& scene);

}  // namespace platform
