// OpenGL ES 3.0 / WebGL2 for the backend's own files; nothing outside
// platform/gl includes it.
#pragma once

#include <GLES3/gl3.h>

namespace platform {
struct Texture;
}

namespace platform::gl {

// Compiles and links a `#version 300 es` program; prints the log and
// returns 0 on failure.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource);

// The GL name of a texture, uploaded (with mipmaps) the first time it is
// drawn and kept in Texture::gpuHandle; 0 for none.
GLuint textureName(Texture* texture);

// A 1x1 white texture, so untextured draws share the textured shaders.
GLuint whiteTexture();

}  // namespace platform::gl
