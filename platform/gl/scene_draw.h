// Draws a scene's 3D content from its main camera: every active Renderer
// (players as posed figures), SpriteRenderers, world labels (in the font
// given by setLabelFont), particles while emitting and soft shadows under
// the players and the ball.
//
// Figures (objects with a Figure, its rig and an Animator) are drawn as
// articulated bodies posed from their animators (see player_pose.h) in the
// colours of their declared parts; a Carried object (the ball) at carrying
// height beside a figure is drawn tucked under its arm.
#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <map>
#include <optional>
#include <vector>

#include "platform/gl/gl.h"
#include "platform/gl/label_draw.h"
#include "platform/gl/meshes.h"
#include "platform/render.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace platform::gl {

class SceneDrawer {
public:
    bool init();
    // Returns false when the scene has no main camera (nothing drawn).
    // `time` is the presentation clock in seconds, `dt` the real frame time;
    // width and height give the picture's shape.
    bool draw(const Scene& scene, int width, int height, float time, float dt);
    // The two halves of draw: prepare works the frame out (no GL calls but
    // first texture uploads) and returns its fingerprint, equal for two frames
    // that would draw the same pixels (none without a main camera); submit
    // draws what prepare worked out into the bound framebuffer.
    std::optional<std::uint64_t> prepare(const Scene& scene, int width, int height, float time, float dt);
    void submit();
    // The font of the world labels; none: they are not drawn.
    void setLabelFont(const Font* font) { labelFont_ = font; }

private:
    struct Item {
        Mesh mesh;
        glm::mat4 model;
        glm::vec4 color;
        GLuint texture;
        bool lit;
        float depth;  // for sorting see-through items
        glm::mat3 normal{1.0f};
        glm::vec2 tiling{1.0f};
    };
    // A run of neighbouring instance records of one shape and texture,
    // drawn at once in its pass (0 closed, 1 other solid, 2 see-through).
    struct Run {
        Mesh mesh;
        GLuint texture;
        int pass;
        int first;
        GLsizei count;
    };
    struct Program {
        GLuint name = 0;
        GLint viewProj = -1, eye = -1, tex = -1;
    };
    struct InstanceAttribute {
        GLuint location;
        GLint size;
        int offset;
    };
    static const InstanceAttribute kInstanceAttributes[9];
    struct Particle {
        glm::vec3 p, v;
        float age, life;
    };
    struct Emitter {
        std::vector<Particle> particles;
        float carry = 0.0f;
    };

    void collect(const Scene& scene, float time);
    void addPlayer(const SceneObject& o, const glm::mat4& world, float time);
    void addRenderer(const Renderer& r, const glm::mat4& world);
    void addSprite(const SpriteRenderer& sr, const glm::mat4& world);
    void add(Mesh mesh, const glm::mat4& model, glm::vec4 color, Texture* texture, bool lit = true);
    void updateParticles(const Scene& scene, float dt);
    bool isSeeThrough(const Item& item) const;
    void pointInstances(std::size_t first);

    // Floats per instance record: model matrix, colour, normal matrix
    // columns (the last with the lighting switch), texture tiling.
    static constexpr int kInstanceFloats = 16 + 4 + 3 + 3 + 4 + 2;

    MeshLibrary meshes_;
    LabelDrawer labels_;
    const Font* labelFont_ = nullptr;
    Program program_;
    Program solidProgram_;  // the same without the cut-out test
    GLuint instances_ = 0;
    std::size_t instanceCapacity_ = 0;  // bytes the instance buffer holds
    std::vector<float> instanceData_;
    std::vector<Run> runs_;
    std::vector<const Item*> closed_, solid_, clear_;
    glm::mat4 view_{1.0f}, viewProj_{1.0f};
    bool prepared_ = false, labelsDrawn_ = false;
    GLuint shadowTexture_ = 0, particleTexture_ = 0;
    std::vector<Item> items_;
    std::map<GLuint, bool> textureHasAlpha_;
    std::map<const ParticleSystem*, Emitter> emitters_;
    const Scene* lastScene_ = nullptr;
    const SceneObject* ball_ = nullptr;
    const SceneObject* carrier_ = nullptr;  // the player the ball is tucked on
    glm::vec3 eye_{0.0f}, camRight_{1, 0, 0}, camUp_{0, 1, 0};
    std::uint32_t seed_ = 12345u;
};

// The world matrix of an object: its parents', then position, yaw, pitch,
// roll and scale.
glm::mat4 worldMatrix(const SceneObject& o);

}  // namespace platform::gl
