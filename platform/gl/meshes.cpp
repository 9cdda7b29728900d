#include "platform/gl/meshes.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <vector>

namespace platform::gl {

namespace {

struct Vertex {
    glm::vec3 p, n;
    glm::vec2 uv;
};
using Vertices = std::vector<Vertex>;

void quadTo(Vertices& v, Vertex a, Vertex b, Vertex c, Vertex d) {
    for (const Vertex& x : {a, b, c, a, c, d}) v.push_back(x);
}

Vertices box() {
    Vertices v;
    // Each face: normal, and two in-face axes (u, v) chosen so faces read upright.
    struct Face {
        glm::vec3 n, u, up;
    } faces[] = {
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Face& f : faces) {
        glm::vec3 c = f.n * 0.5f, u = f.u * 0.5f, w = f.up * 0.5f;
        quadTo(v, {c - u - w, f.n, {0, 1}}, {c + u - w, f.n, {1, 1}}, {c + u + w, f.n, {1, 0}},
               {c - u + w, f.n, {0, 0}});
    }
    return v;
}

// A surface of revolution around y: radius(t) and height(t) for t 0 (top) .. 1
// (bottom). u runs around from +x through +z (u = 0.25, the front), v = t.
// Ten segments round and six rings (the ball twelve rings): the shapes are body
// parts a few dozen pixels tall, and a software renderer bins every triangle
// on one thread and keeps its data for the whole frame.
Vertices revolve(std::function<glm::vec2(float)> profile, int rings, int segments = 10) {
    Vertices v;
    auto at = [&](int ring, int seg) {
        float t = float(ring) / rings, u = float(seg) / segments;
        glm::vec2 rh = profile(t);
        float a = u * glm::two_pi<float>();
        glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
        // Normal from the profile's slope.
        float dt = 1e-3f;
        glm::vec2 d = profile(std::min(1.0f, t + dt)) - profile(std::max(0.0f, t - dt));
        glm::vec3 n = glm::normalize(dir * -d.y + glm::vec3(0, d.x, 0) + glm::vec3(0, 1e-6f, 0));
        if (rh.x < 1e-4f) n = glm::vec3(0, t < 0.5f ? 1.0f : -1.0f, 0);
        return Vertex{dir * rh.x + glm::vec3(0, rh.y, 0), n, {u, t}};
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) quadTo(v, at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1));
    return v;
}

void fixWinding(Vertices& v) {
    // Make every triangle wind counter-clockwise seen from outside (normal side).
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        glm::vec3 face = glm::cross(v[i + 1].p - v[i].p, v[i + 2].p - v[i].p);
        glm::vec3 n = v[i].n + v[i + 1].n + v[i + 2].n;
        if (glm::dot(face, n) < 0.0f) std::swap(v[i + 1], v[i + 2]);
    }
}

Vertices sphere() {
    return revolve(
        [](float t) {
            float a = t * glm::pi<float>();
            return glm::vec2(0.5f * std::sin(a), 0.5f * std::cos(a));
        },
        6);
}

Vertices capsule() {
    // Hemispheres of radius 0.5 joined by a straight part; height 1 overall
    // at size 1, so a tall capsule keeps round ends only roughly.
    return revolve(
        [](float t) {
            const float r = 0.25f;  // of the height, for each cap
            if (t < 0.3f) {
                float a = t / 0.3f * glm::half_pi<float>();
                return glm::vec2(0.5f * std::sin(a), 0.5f - r + r * std::cos(a));
            }
            if (t > 0.7f) {
                float a = (t - 0.7f) / 0.3f * glm::half_pi<float>();
                return glm::vec2(0.5f * std::cos(a), -0.5f + r - r * std::sin(a));
            }
            return glm::vec2(0.5f, (0.5f - r) - (t - 0.3f) / 0.4f * (1.0f - 2.0f * r));
        },
        6);
}

Vertices cylinder() {
    // The side, then the two caps; u runs around as on the other shapes.
    Vertices v;
    const int segments = 12;
    for (int i = 0; i < segments; ++i) {
        float u0 = float(i) / segments, u1 = float(i + 1) / segments;
        float a0 = u0 * glm::two_pi<float>(), a1 = u1 * glm::two_pi<float>();
        glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        glm::vec3 top(0, 0.5f, 0), bottom(0, -0.5f, 0);
        quadTo(v, {d0 * 0.5f + top, d0, {u0, 0.1f}}, {d0 * 0.5f + bottom, d0, {u0, 0.9f}},
               {d1 * 0.5f + bottom, d1, {u1, 0.9f}}, {d1 * 0.5f + top, d1, {u1, 0.1f}});
        const glm::vec3 up(0, 1, 0), down(0, -1, 0);
        for (const Vertex& x :
             {Vertex{top, up, {u0, 0}}, Vertex{d0 * 0.5f + top, up, {u0, 0.1f}},
              Vertex{d1 * 0.5f + top, up, {u1, 0.1f}}, Vertex{bottom, down, {u0, 1}},
              Vertex{d1 * 0.5f + bottom, down, {u1, 0.9f}}, Vertex{d0 * 0.5f + bottom, down, {u0, 0.9f}}})
            v.push_back(x);
    }
    return v;
}

Vertices quad() {
    Vertices v;
    glm::vec3 n(0, 1, 0);
    // The first row along -z, the first column along +x: in the game's
    // left-handed world an image then reads unmirrored (upright for a viewer
    // looking toward -z).
    quadTo(v, {{-0.5f, 0, -0.5f}, n, {1, 0}}, {{-0.5f, 0, 0.5f}, n, {1, 1}}, {{0.5f, 0, 0.5f}, n, {0, 1}},
           {{0.5f, 0, -0.5f}, n, {0, 0}});
    return v;
}

Vertices ball() {
    // A sphere turned so its poles lie on z, tips sharpened a little.
    Vertices v = revolve(
        [](float t) {
            float a = t * glm::pi<float>();
            return glm::vec2(0.5f * std::pow(std::sin(a), 1.25f), 0.5f * std::cos(a));
        },
        12);
    for (Vertex& x : v) {
        x.p = {x.p.x, x.p.z, x.p.y};
        x.n = glm::normalize(glm::vec3(x.n.x, x.n.z, x.n.y * 0.6f));
    }
    return v;
}

Vertices ring() {
    Vertices v;
    const int segments = 40;
    glm::vec3 n(0, 1, 0);
    for (int s = 0; s < segments; ++s) {
        float a0 = glm::two_pi<float>() * s / segments, a1 = glm::two_pi<float>() * (s + 1) / segments;
        glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        float u0 = float(s) / segments, u1 = float(s + 1) / segments;
        quadTo(v, {d0 * 0.5f, n, {u0, 0}}, {d0 * 0.4f, n, {u0, 1}}, {d1 * 0.4f, n, {u1, 1}},
               {d1 * 0.5f, n, {u1, 0}});
    }
    return v;
}

// Shared corners become one vertex, drawn by index: a software renderer
// shades each vertex it is handed, and a revolved shape hands every corner
// over up to six times as plain triangles.
MeshBuffer upload(Vertices v) {
    fixWinding(v);
    Vertices unique;
    std::vector<GLushort> indices;
    std::map<std::array<float, 8>, GLushort> seen;
    for (const Vertex& x : v) {
        std::array<float, 8> key{x.p.x, x.p.y, x.p.z, x.n.x, x.n.y, x.n.z, x.uv.x, x.uv.y};
        auto [it, fresh] = seen.try_emplace(key, static_cast<GLushort>(unique.size()));
        if (fresh) unique.push_back(x);
        indices.push_back(it->second);
    }
    MeshBuffer m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(unique.size() * sizeof(Vertex)), unique.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, p)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, n)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
    m.count = static_cast<GLsizei>(indices.size());
    countMeshes(unique.size() * sizeof(Vertex) + indices.size() * sizeof(GLushort));
    return m;
}

}  // namespace

void MeshLibrary::build() {
    meshes_[int(Mesh::Box)] = upload(box());
    meshes_[int(Mesh::Sphere)] = upload(sphere());
    meshes_[int(Mesh::Capsule)] = upload(capsule());
    meshes_[int(Mesh::Cylinder)] = upload(cylinder());
    meshes_[int(Mesh::Quad)] = upload(quad());
    meshes_[int(Mesh::Ball)] = upload(ball());
    meshes_[int(Mesh::Ring)] = upload(ring());
}

}  // namespace platform::gl
