// Draws the scene's world labels (a Text with a WorldLabel, see
// platform/world_label.h) from the UI font's atlas: glyph quads flat on the
// ground in world space, a dark outline under each, hazed with the distance
// as the rest of the scene. One draw for all labels of a frame.
#pragma once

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

private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a;
    };
    GLuint program_ = 0, vao_ = 0, vbo_ = 0;
    GLint uViewProj_ = -1, uEye_ = -1, uTex_ = -1;
    std::vector<Vertex> vertices_;
};

}  // namespace platform::gl
