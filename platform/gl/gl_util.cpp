#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/gl/backend.h"
#include "platform/gl/gl.h"
#include "platform/mipmap.h"
#include "platform/resources.h"

namespace platform::gl {

namespace {
// textureBytes equals the sum of the map's values, so the two must change together.
struct Tally {
    std::unordered_map<GLuint, std::size_t> textures;
    std::size_t textureBytes = 0, fontAtlas = 0, meshes = 0;
};
// Built on first call, so it does not depend on the order in which static objects are initialised.
Tally& tally() {
    static Tally t;
    return t;
}
}  // namespace

std::uint64_t hashBytes(const void* data, std::size_t size, std::uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t h = seed ^ (0x9E3779B97F4A7C15ull * (size + 1));
    auto mix = [&h](std::uint64_t w) {
        h ^= w * 0xBF58476D1CE4E5B9ull;
        h = (h << 27 | h >> 37) * 0x94D049BB133111EBull;
    };
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        mix(w);
    }
    if (i < size) {
        std::uint64_t w = 0;
        std::memcpy(&w, p + i, size - i);
        mix(w);
    }
    return h ^ (h >> 31);
}

// Adds up the levels, halving each side but never below 1, until 1x1. A 4x2 picture at 4 bytes a
// texel has 8 + 2 + 1 texels, so 44 bytes.
std::size_t textureBytes(int width, int height, int texelBytes, bool mipmaps) {
    std::size_t bytes = 0;
    for (int w = std::max(width, 1), h = std::max(height, 1);;
         w = std::max(w / 2, 1), h = std::max(h / 2, 1)) {
        bytes += std::size_t(w) * std::size_t(h) * std::size_t(texelBytes);
        if (!mipmaps || (w == 1 && h == 1)) break;
    }
    return bytes;
}

// Counting a name again replaces its size: a new name starts at zero, and going from 100 to 40
// bytes adds 40 and takes off the old 100.
void countTexture(GLuint name, std::size_t bytes) {
    Tally& t = tally();
    t.textureBytes += bytes;
    t.textureBytes -= std::exchange(t.textures[name], bytes);
}

void countFontAtlas(std::size_t bytes) { tally().fontAtlas += bytes; }
void countMeshes(std::size_t bytes) { tally().meshes += bytes; }

// The picture's gpuHandle is not cleared here, so whoever holds it must stop using the name.
void deleteTexture(GLuint name) {
    if (!name) return;
    glDeleteTextures(1, &name);
    Tally& t = tally();
    if (auto it = t.textures.find(name); it != t.textures.end()) {
        t.textureBytes -= it->second;
        t.textures.erase(it);
    }
}

long peakResidentKb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) std::sscanf(line + 6, "%ld", &kb);
    std::fclose(f);
    return kb;
}

void settleAllocator() {
#if defined(__GLIBC__)
    // A software renderer runs a thread per core, and each thread that
    // allocates gets its own arena, whose freed pages stay resident: one
    // arena serves them all (they rarely allocate while drawing).
    mallopt(M_ARENA_MAX, 1);
    // The renderer frees and remakes large blocks every frame (binned
    // commands, vertices, compiled shaders). Left to itself the allocator
    // raises both thresholds after the first such free and then keeps those
    // blocks in the heap; fixed here, large blocks are mapped and unmapped
    // and a freed top of the heap goes back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

DrawMemory drawMemory() {
    const Tally& t = tally();
    // Positional, so the order must follow the fields of DrawMemory.
    return {t.textureBytes, t.textures.size(), t.fontAtlas, t.meshes};
}

namespace {
// Returns 0 on failure, a value GL never gives a real shader.
GLuint compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        std::fprintf(stderr, "gridiron: shader does not compile:\n%s\n", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GLuint buildProgram(const char* vertexSource, const char* fragmentSource) {
    // Both stages compile before either is checked, so one run prints the errors of both.
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) return 0;
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; they go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        std::fprintf(stderr, "gridiron: shader program does not link:\n%s\n", log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

void uploadMipmapped(GLenum internalFormat, int width, int height, int channels, const unsigned char* px,
                     bool halfDepth) {
    // A level holds what the texture stores: bytes, or for a 16-bit picture
    // its 5- and 6-bit values, so each level filters the one above as the
    // GPU would. The first level is the caller's pixels, not a copy.
    std::vector<unsigned char> held;
    if (halfDepth) {
        held.resize(std::size_t(width) * height * 4);
        for (std::size_t i = 0; i < held.size(); ++i)
            held[i] = static_cast<unsigned char>(px[i] >> (i % 4 == 1 ? 2 : i % 4 == 3 ? 0 : 3));
        px = held.data();
    }
    const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
    std::vector<std::uint16_t> packed;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int lod = 0, w = width, h = height;; ++lod) {
        if (halfDepth) {
            packed.resize(std::size_t(w) * h);
            for (std::size_t i = 0; i < packed.size(); ++i)
                packed[i] = std::uint16_t((px[i * 4] << 11) | (px[i * 4 + 1] << 5) | px[i * 4 + 2]);
            glTexImage2D(GL_TEXTURE_2D, lod, GL_RGB565, w, h, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                         packed.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, lod, GLint(internalFormat), w, h, 0, format, GL_UNSIGNED_BYTE, px);
        }
        if (w == 1 && h == 1) break;
        std::vector<unsigned char> next = mipLevelBelow(px, w, h, channels);
        held.swap(next);
        px = held.data();
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Opaque pictures at least this large are uploaded at 16 bits a texel.
constexpr std::size_t kHalfDepthTexels = 200 * 1000;

GLuint textureName(Texture* t) {
    if (!t) return 0;
    if (t->gpuHandle) return t->gpuHandle;
    if (t->width <= 0 || t->height <= 0 ||
        t->pixels().size() < static_cast<std::size_t>(t->width) * t->height * 4)
        return 0;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // A large opaque picture (the field) is kept at 16 bits a texel: its grass
    // is noise and its paint flat, so nobody sees the difference, and it is by
    // far the largest texture a match holds.
    const bool large = !t->seeThrough && std::size_t(t->width) * t->height >= kHalfDepthTexels;
    const int texelBytes = large ? 2 : 4;
    uploadMipmapped(GL_RGBA8, t->width, t->height, 4, t->rgba.data(), large);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t->gpuHandle = name;
    countTexture(name, textureBytes(t->width, t->height, texelBytes, true));
    // The GPU keeps its own copy: a second one in memory only costs.
    std::vector<unsigned char>().swap(t->rgba);
    return name;
}

GLuint whiteTexture() {
    static GLuint name = 0;
    if (name) return name;
    const unsigned char px[4] = {255, 255, 255, 255};
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // A single 1x1 level is already a full mipmap chain, so nothing needs generating for the
    // filter below.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    countTexture(name, sizeof px);
    // Sampled like every other scene texture: one compiled shader serves all.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

}  // namespace platform::gl
