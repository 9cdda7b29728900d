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

#include <glm/mat4x4.hpp>
#include <map>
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
    // `time` is the presentation clock in seconds, `dt` the real frame time.
    bool draw(const Scene& scene, int width, int height, float time, float dt);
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
    GLuint program_ = 0;
    GLuint solidProgram_ = 0;  // the same without the cut-out test
    GLuint instances_ = 0;
    std::vector<float> instanceData_;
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
