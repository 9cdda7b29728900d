/*
 * Turns the scene's world labels into one list of coloured, textured triangles and draws them in a
 * single call. Build clears the list, lays out each active label and appends six vertices per
 * glyph quad, already in world space; submit copies the list into the vertex buffer and draws it.
 * Both need a successful init, and submit uses the vertices and atlas name that the last build
 * left behind. Depth and blend state are not set here, so the caller sets them before submit.
 */
#include "platform/gl/label_draw.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/gl/font.h"
#include "platform/gl/haze.h"
#include "platform/gl/scene_draw.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/world_label.h"

namespace platform::gl {

namespace {

// Unlit like the flat sprites under the labels; the haze matches the scene's.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uEye;
out vec2 vUv;
out vec4 vColor;
out float vHaze;
)" GRIDIRON_HAZE_GLSL R"(
void main() {
    vUv = aUv;
    vColor = aColor;
    vHaze = hazeAt(aPos, uEye);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The haze text follows the precision line because its float function needs a default precision in
// a fragment shader. The atlas's red channel is the glyph's coverage and scales only the alpha, so
// the colour stays unchanged at soft edges.
const char* kFragment = R"(#version 300 es
precision mediump float;
)" GRIDIRON_HAZE_GLSL R"(
in vec2 vUv;
in vec4 vColor;
in float vHaze;
uniform sampler2D uTex;
out vec4 outColor;
void main() {
    float coverage = texture(uTex, vUv).r;
    outColor = vec4(mix(vColor.rgb, kHazeColor, vHaze), vColor.a * coverage);
}
)";

// Above the flat sprites (which sit 0.03 over their objects), clear of their depth.
constexpr float kLift = 0.06f;

}  // namespace

bool LabelDrawer::init() {
    program_ = buildProgram(kVertex, kFragment);
    if (!program_) return false;
    uViewProj_ = glGetUniformLocation(program_, "uViewProj");
    uEye_ = glGetUniformLocation(program_, "uEye");
    uTex_ = glGetUniformLocation(program_, "uTex");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Offsets count floats, not bytes, and must match Vertex and the shader's locations: the
    // colour starts at float 5, which is byte 20.
    const struct {
        GLuint location;
        GLint size;
        int offset;
    } attributes[] = {{0, 3, 0}, {1, 2, 3}, {2, 4, 5}};
    for (const auto& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(a.offset * sizeof(float)));
    }
    glBindVertexArray(0);
    return true;
}

void LabelDrawer::draw(const Scene& scene, const Font& font, const glm::mat4& viewProj, glm::vec3 eye) {
    if (build(scene, font)) submit(viewProj, eye);
}

// Meaningful after build. Seeding with the atlas name makes equal vertices drawn from another
// texture hash differently.
std::uint64_t LabelDrawer::fingerprint() const {
    return hashBytes(vertices_.data(), vertices_.size() * sizeof(Vertex), texture_);
}

bool LabelDrawer::build(const Scene& scene, const Font& font) {
    vertices_.clear();
    if (!program_ || !font.loaded()) return false;
    texture_ = font.texture();
    // Measures at size 1; the quads below ask the font again at each glyph's own size.
    const GlyphMeasure measure = [&font](std::uint32_t cp, bool bold) {
        GlyphQuad q = font.glyph(cp, bold, 1.0f);
        return GlyphMetrics{q.min, q.max, font.advance(cp, bold, 1.0f)};
    };
    for (const SceneObject* o : scene.objects()) {
        const WorldLabel* label = o->get<WorldLabel>();
        const Text* text = o->get<Text>();
        if (!label || !text || !label->enabled() || !text->enabled() || !o->activeInHierarchy()) continue;
        const WorldLabelLayout layout = layoutWorldLabel(*text, *label, measure);
        if (layout.glyphs.empty()) continue;
        // The label's x reads along the object's -x and its top lies toward -z,
        // as a flat sprite's image does.
        const glm::mat4 world = glm::translate(worldMatrix(*o), {0.0f, kLift, 0.0f});
        // Appends one glyph as two triangles. Both label axes are negated on the way to the
        // ground, so corner (2, 1) lands at object point (-2, 0, -1). The lower label edge takes
        // uvMax.y, as label y and atlas v run opposite ways.
        auto quad = [&](const PlacedGlyph& g, glm::vec2 shift, const glm::vec4& c) {
            const GlyphQuad q = font.glyph(g.codepoint, g.bold, g.size);
            const glm::vec2 a = g.pen + shift + q.min, b = g.pen + shift + q.max;
            const glm::vec2 corners[4] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
            const glm::vec2 uvs[4] = {{q.uvMin.x, q.uvMax.y},
                                      {q.uvMax.x, q.uvMax.y},
                                      {q.uvMax.x, q.uvMin.y},
                                      {q.uvMin.x, q.uvMin.y}};
            Vertex v[4];
            for (int k = 0; k < 4; ++k) {
                glm::vec3 p = glm::vec3(world * glm::vec4(-corners[k].x, 0.0f, -corners[k].y, 1.0f));
                v[k] = {p.x, p.y, p.z, uvs[k].x, uvs[k].y, c.r, c.g, c.b, c.a};
            }
            for (int k : {0, 1, 2, 0, 2, 3}) vertices_.push_back(v[k]);
        };
        // The outline: four diagonal copies under the letters.
        if (label->outline > 0.0f)
            for (const PlacedGlyph& g : layout.glyphs) {
                // 0.7071 is about half the square root of 2, so each diagonal copy moves by
                // outline times size: 0.1 at size 2 gives d = 0.141 and a shift of 0.2.
                const float d = label->outline * g.size * 0.7071f;
                // The outline's alpha is multiplied by the letter's, so both fade together.
                for (glm::vec2 s : {glm::vec2(-d, -d), glm::vec2(d, -d), glm::vec2(d, d), glm::vec2(-d, d)})
                    quad(g, s, label->outlineColor * glm::vec4(1, 1, 1, g.color.a));
            }
        // Letters come after all of the label's outlines, since triangles blend in list order and
        // a neighbour's outline would otherwise cover a letter.
        for (const PlacedGlyph& g : layout.glyphs) quad(g, {0.0f, 0.0f}, g.color);
    }
    return !vertices_.empty();
}

void LabelDrawer::submit(const glm::mat4& viewProj, glm::vec3 eye) {
    if (vertices_.empty()) return;
    glUseProgram(program_);
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(uEye_, 1, glm::value_ptr(eye));
    glUniform1i(uTex_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = vertices_.size() * sizeof(Vertex);
    // Grows by half again with a 16 KB floor: 20,000 bytes reserve 30,000, while 1,000 reserve
    // 16,384. The capacity starts at 0, so the first submit allocates.
    if (bytes > capacity_) {
        capacity_ = std::max(bytes + bytes / 2, std::size_t(16 * 1024));
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices_.data());
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    glBindVertexArray(0);
}

}  // namespace platform::gl
