// The unit shapes the renderer draws, one vertex array each, built once.
#pragma once

#include "platform/gl/gl.h"
#include "platform/render.h"

namespace platform::gl {

struct MeshBuffer {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei count = 0;  // unsigned short indices, drawn as triangles
};

// Vertex layout: position (3 floats), normal (3), uv (2); attribute
// locations 0, 1, 2.
class MeshLibrary {
public:
    void build();
    const MeshBuffer& get(Mesh mesh) const { return meshes_[static_cast<int>(mesh)]; }

private:
    MeshBuffer meshes_[7];
};

}  // namespace platform::gl
