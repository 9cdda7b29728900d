// Draws the scene's world labels (a Text with a WorldLabel, see
// platform/world_label.h) from the UI font's atlas: glyph quads flat on the
// ground in world space, a dark outline under each, hazed with the distance
// as the rest of the scene. One draw for all labels of a frame.
#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/gl/gl.h"

namespace platform {
class Scene;
}

namespace platform::gl {

class Font;

class LabelDrawer {
public:
    bool init();
    // Depth-tested against what is drawn, without writing depth, blended;
    // drawn over the solid items and under the see-through ones, as paint
    // (a see-through sprite under a label would cover it).
    void draw(const Scene& scene, const Font& font, const glm::mat4& viewProj, glm::vec3 eye);
    // The two halves of draw: build lays the glyphs out (false: none to
    // draw), submit draws them; fingerprint tells the built frame apart.
    bool build(const Scene& scene, const Font& font);
    void submit(const glm::mat4& viewProj, glm::vec3 eye);
    std::uint64_t fingerprint() const;

private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a;
    };
    GLuint program_ = 0, vao_ = 0, vbo_ = 0;
    GLint uViewProj_ = -1, uEye_ = -1, uTex_ = -1;
    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;        // the atlas of the built glyphs
    std::size_t capacity_ = 0;  // bytes the vertex buffer holds
};

}  // namespace platform::gl
