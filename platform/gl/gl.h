// OpenGL ES 3.0 / WebGL2 for the backend's own files; nothing outside
// platform/gl includes it.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>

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

// Uploads `channels` (1: GL_R8, 4: GL_RGBA8) of 8 bits a texel, rows top to
// bottom, with mipmaps made on the CPU (platform/mipmap.h), not by the
// driver, whose generator on a software renderer compiles and keeps a
// shader per texture format; halfDepth keeps RGBA as RGB565, each level made
// from the 5- and 6-bit values of the one above, as the GPU would.
void uploadMipmapped(GLenum internalFormat, int width, int height, int channels, const unsigned char* px,
                     bool halfDepth = false);

// A 1x1 white texture, so untextured draws share the textured shaders.
GLuint whiteTexture();

// A fingerprint of bytes, chained through `seed`: frames with equal
// fingerprints draw the same (a still screen need not be drawn again).
std::uint64_t hashBytes(const void* data, std::size_t size, std::uint64_t seed);

// Bytes of a width x height texture of `texelBytes` a texel, with its mipmaps.
std::size_t textureBytes(int width, int height, int texelBytes, bool mipmaps);

// The tally behind drawMemory() (backend.h): textures counted by name as
// they are made and deleted, the font atlas and the shapes as they are built.
void countTexture(GLuint name, std::size_t bytes);
void countFontAtlas(std::size_t bytes);
void countMeshes(std::size_t bytes);
// Deletes a texture made through textureName and drops it from the tally.
void deleteTexture(GLuint name);

// Sets the C library's allocator for a program that draws: called before the
// window and its renderer threads exist. Nothing where there is no such knob.
void settleAllocator();

}  // namespace platform::gl
