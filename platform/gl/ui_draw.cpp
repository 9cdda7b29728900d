/*
 * Builds the 2D interface as one list of pixel-space triangles and draws it over the bound
 * framebuffer. build walks the objects in draw order and appends vertices through rect, sprite and
 * text, while use records where the texture or shader mode changes. submit uploads the list, draws
 * it span by span and empties it, so build has to run again before the next submit shows anything.
 * build also returns a hash of the lists and the picture size, which lets two frames be compared
 * without drawing. Positions have their origin at the bottom left with y going up.
 */
#include "platform/gl/ui_draw.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace platform::gl {

namespace {

// Positions arrive in pixels and are mapped to clip space here: with a 1920 wide screen, x = 480
// becomes 480 / 1920 * 2 - 1 = -0.5. y is not flipped, so larger values are higher on screen.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Mode 0 multiplies texture and vertex colour, so plain rects need a white texture to keep their
// colour. Mode 1 takes only the red channel, as a factor on the vertex alpha.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uMode;  // 0: rgba texture, 1: font atlas coverage
out vec4 outColor;
void main() {
    vec4 t = texture(uTex, vUv);
    outColor = uMode == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

// Button look without a sprite: a dark blue plate.
const glm::vec4 kButtonColor{0.13f, 0.32f, 0.68f, 0.92f};

// Sprites drawn in nine slices: corners keep their size (in canvas units,
// one per sprite pixel) and the edges and middle stretch.
struct SliceRow {
    // Compared for equality with Texture::path, so it must match in full.
    const char* path;
    float border;  // sprite pixels
};
constexpr SliceRow kSliced[] = {
    {"Sprites/UI/panel", 32.0f},
    {"Sprites/UI/button", 44.0f},
};

// Returns 0 for no texture or one that is not in the table, which sprite takes as the order to
// stretch the whole image over one quad.
float sliceBorder(const Texture* t) {
    if (!t) return 0.0f;
    for (const SliceRow& row : kSliced)
        if (t->path == row.path) return row.border;
    return 0.0f;
}

}  // namespace

// Needs a current GL context. It fails only when the shader program can't be built; a font that
// didn't load is left to text, drawText and measureText, which check loaded() themselves.
bool UiDrawer::init(const std::string& fontFile, const std::string& boldFontFile) {
    program_ = buildProgram(kVertex, kFragment);
    if (!program_) return false;
    uScreen_ = glGetUniformLocation(program_, "uScreen");
    uMode_ = glGetUniformLocation(program_, "uMode");
    uTex_ = glGetUniformLocation(program_, "uTex");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // The three attribute pointers must match Vertex: two floats of position, two of texture
    // coordinates, four of colour. The vertex array remembers them together with vbo_, so submit
    // may resize that buffer without setting them again.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    font_.load(fontFile, boldFontFile);
    return true;
}

// Must be called before the vertices it applies to are appended, because a batch starts at the
// current vertex count. A plain rect followed by text gives one batch from vertex 0 and one from
// vertex 6; neighbours with equal texture and mode share a batch.
void UiDrawer::use(GLuint texture, int mode) {
    if (!texture) texture = whiteTexture();
    if (!batches_.empty() && batches_.back().texture == texture && batches_.back().mode == mode) return;
    batches_.push_back({texture, mode, GLint(batch_.size())});
}

// One upload and one draw per batch: the buffer grows as needed and is never
// made anew for a frame that fits.
void UiDrawer::submit() {
    // The lists are emptied even when nothing can be drawn, so vertices don't pile up.
    if (batch_.empty() || !program_) {
        batch_.clear();
        batches_.clear();
        return;
    }
    // Paint order alone decides what covers what, hence no depth test. These states are not
    // restored afterwards.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that an opaque target stays opaque: alpha 0.5 over 1
    // gives 0.5 + 0.5 * 1 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(uScreen_, float(width_), float(height_));
    glUniform1i(uTex_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = batch_.size() * sizeof(Vertex);
    if (bytes > capacity_) {
        // Half as much again is reserved, with a floor of 64 KiB: 60,000 bytes reserve 90,000, and
        // 20,000 reserve 65,536.
        capacity_ = std::max(bytes + bytes / 2, std::size_t(64 * 1024));
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), batch_.data());
    // Matches neither mode, so the first batch drawn sets the uniform.
    int mode = -1;
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const Batch& b = batches_[i];
        const GLint end = i + 1 < batches_.size() ? batches_[i + 1].first : GLint(batch_.size());
        // A batch can be empty, for example when text was called with an empty string.
        if (end == b.first) continue;
        if (b.mode != mode) glUniform1i(uMode_, mode = b.mode);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, b.first, end - b.first);
    }
    glBindVertexArray(0);
    batch_.clear();
    batches_.clear();
}

void UiDrawer::flush() { submit(); }

// a is the lower left corner and takes uv0, b the upper right and takes uv1. The quad becomes six
// unindexed vertices, so batches can be drawn as plain vertex ranges.
void UiDrawer::rect(glm::vec2 a, glm::vec2 b, glm::vec4 c, GLuint texture, glm::vec2 uv0, glm::vec2 uv1) {
    use(texture, 0);
    Vertex v[4] = {{a.x, a.y, uv0.x, uv0.y, c.r, c.g, c.b, c.a},
                   {b.x, a.y, uv1.x, uv0.y, c.r, c.g, c.b, c.a},
                   {b.x, b.y, uv1.x, uv1.y, c.r, c.g, c.b, c.a},
                   {a.x, b.y, uv0.x, uv1.y, c.r, c.g, c.b, c.a}};
    for (int i : {0, 1, 2, 0, 2, 3}) batch_.push_back(v[i]);
}

void UiDrawer::sprite(const ScreenRect& r, Texture* tex, glm::vec4 color, float scale) {
    GLuint name = textureName(tex);
    float border = sliceBorder(tex);
    // Past this test tex can't be null, since a border above 0 comes only from an existing
    // texture.
    if (!name || border <= 0.0f) {
        rect(r.min, r.max(), color, name);
        return;
    }
    // Corner size on screen, never more than half the rect.
    glm::vec2 b = glm::min(glm::vec2(border * scale), 0.5f * r.size);
    glm::vec2 uvb(border / float(tex->width), border / float(tex->height));
    const float xs[4] = {r.min.x, r.min.x + b.x, r.max().x - b.x, r.max().x};
    const float ys[4] = {r.min.y, r.min.y + b.y, r.max().y - b.y, r.max().y};
    // A middle drawn shorter than the sprite's own middle takes only as many
    // texels as it covers, from the sprite's centre: squeezed, it would pick a
    // blurrier mip level than the corners and show as a seam across the plate.
    glm::vec2 texels(float(tex->width), float(tex->height));
    glm::vec2 drawn = (glm::vec2(xs[2] - xs[1], ys[2] - ys[1])) / std::max(scale, 1e-3f);
    // With a 128 texel sprite, border 32 and scale 1, a rect 80 wide leaves a middle of 16 pixels:
    // inner = min(0.5, 0.125), so u runs from 0.4375 to 0.5625. At 300 wide the middle covers 236
    // pixels, inner stays 0.5 and the sprite's whole middle is stretched.
    glm::vec2 inner = glm::min(glm::vec2(1.0f) - 2.0f * uvb, drawn / texels);
    glm::vec2 mid0 = glm::max(uvb, 0.5f - 0.5f * inner), mid1 = glm::min(1.0f - uvb, 0.5f + 0.5f * inner);
    // v runs down the image: the bottom row of the rect is v = 1.
    const float us[4] = {0.0f, uvb.x, 1.0f - uvb.x, 1.0f};
    const float vs[4] = {1.0f, 1.0f - uvb.y, uvb.y, 0.0f};
    const float usMid[2] = {mid0.x, mid1.x};
    const float vsMid[2] = {1.0f - mid0.y, 1.0f - mid1.y};
    // Neighbouring cells share their xs and ys values, so no gap opens between them, and all nine
    // quads fall into one batch.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            glm::vec2 uv0(i == 1 ? usMid[0] : us[i], j == 1 ? vsMid[0] : vs[j]);
            glm::vec2 uv1(i == 1 ? usMid[1] : us[i + 1], j == 1 ? vsMid[1] : vs[j + 1]);
            rect({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, color, name, uv0, uv1);
        }
}

// pen is the left end of the baseline. Line breaks and wrapping are not handled here; wrapRuns has
// already split the text.
void UiDrawer::text(const std::string& s, glm::vec2 pen, float px, glm::vec4 c, bool bold) {
    if (!font_.loaded()) return;
    use(font_.texture(), 1);
    for (std::size_t i = 0; i < s.size();) {
        // The loop has no step of its own: nextCodepoint moves i past the character it reads.
        std::uint32_t cp = nextCodepoint(s, i);
        GlyphQuad g = font_.glyph(cp, bold, px);
        glm::vec2 a = pen + g.min, b = pen + g.max;
        Vertex v[4] = {{a.x, a.y, g.uvMin.x, g.uvMax.y, c.r, c.g, c.b, c.a},
                       {b.x, a.y, g.uvMax.x, g.uvMax.y, c.r, c.g, c.b, c.a},
                       {b.x, b.y, g.uvMax.x, g.uvMin.y, c.r, c.g, c.b, c.a},
                       {a.x, b.y, g.uvMin.x, g.uvMin.y, c.r, c.g, c.b, c.a}};
        for (int k : {0, 1, 2, 0, 2, 3}) batch_.push_back(v[k]);
        pen.x += font_.advance(cp, bold, px);
    }
}

namespace {

struct Piece {
    std::string text;
    // Points into the vector given to wrapRuns, which must therefore outlive the lines; both
    // callers keep it in a local.
    const TextRun* run;
    float width;
};
struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f, height = 0.0f;
};

// Plain text becomes a single run, so layout has only one form to deal with.
std::vector<TextRun> runsOf(const Text& t, const std::string& shown) {
    return t.rich ? parseRichText(shown, t.fontSize, t.color)
                  : std::vector<TextRun>{{shown, t.fontSize, t.color, false, false}};
}

// Styled runs in lines that wrap at word breaks within a width.
std::vector<Line> wrapRuns(const Font& font, const std::vector<TextRun>& runs, float fontSize, float maxWidth,
                           float scale, float minPx) {
    // Starting with one line keeps lines.back() valid from the first word on.
    std::vector<Line> lines(1);
    maxWidth = std::max(maxWidth, 1.0f);
    for (const TextRun& run : runs) {
        // drawText and measureText repeat this formula for their pieces; all three must agree or
        // glyphs will not fit the measured widths.
        float px = std::max(run.size * scale, minPx);
        std::size_t i = 0;
        while (i < run.text.size()) {
            if (run.text[i] == '\n') {
                lines.push_back({});
                ++i;
                continue;
            }
            // One word with the spaces after it.
            std::size_t j = i;
            while (j < run.text.size() && run.text[j] != ' ' && run.text[j] != '\n') ++j;
            while (j < run.text.size() && run.text[j] == ' ') ++j;
            std::string word = run.text.substr(i, j - i);
            float w = font.width(word, run.bold, px);
            // For a piece made of spaces only, find_last_not_of returns npos, and npos + 1 wraps
            // to 0, giving an empty string.
            std::string trimmed = word.substr(0, word.find_last_not_of(' ') + 1);
            // Trailing spaces don't count towards the limit: at a limit of 100, a line of 70 still
            // takes a word 30 wide without its spaces. A word too wide for an empty line stays
            // there unbroken. The end of a run also ends a word, so a line may wrap where the
            // style changes.
            if (lines.back().width > 0.0f &&
                lines.back().width + font.width(trimmed, run.bold, px) > maxWidth)
                lines.push_back({});
            lines.back().pieces.push_back({word, &run, w});
            lines.back().width += w;
            lines.back().height = std::max(lines.back().height, px * 1.2f);
            i = j;
        }
    }
    // Only lines without pieces still have height 0, such as the one between two newlines; they
    // get the label's base size.
    for (Line& l : lines)
        if (l.height == 0.0f) l.height = std::max(fontSize * scale, minPx) * 1.2f;
    return lines;
}

}  // namespace

// Uses the same wrapping as drawText, so equal width, scale and minimum size give the same lines.
// The minimum is a parameter, which makes the result independent of the last build.
glm::vec2 UiDrawer::measureText(const Text& t, const std::string& shown, float maxWidth, float scale,
                                float minTextPx) const {
    if (!font_.loaded() || shown.empty()) return glm::vec2(0.0f);
    const std::vector<TextRun> runs = runsOf(t, shown);
    glm::vec2 block(0.0f);
    for (const Line& l : wrapRuns(font_, runs, t.fontSize, maxWidth, scale, minTextPx)) {
        // Spaces at a line's end take no room.
        float w = l.width;
        if (!l.pieces.empty()) {
            const Piece& last = l.pieces.back();
            const std::string trimmed = last.text.substr(0, last.text.find_last_not_of(' ') + 1);
            const float px = std::max(last.run->size * scale, minTextPx);
            w -= last.width - font_.width(trimmed, last.run->bold, px);
        }
        block.x = std::max(block.x, w);
        block.y += l.height;
    }
    return block;
}

// Lays out styled runs in lines that wrap at word breaks within the rect, then
// aligns the block: centred vertically, horizontally by the label's alignment.
void UiDrawer::drawText(const SceneObject&, const Text& t, const ScreenRect& r, float scale) {
    const std::string& shown = t.shown(touchScreen);
    if (!font_.loaded() || shown.empty()) return;
    const std::vector<TextRun> runs = runsOf(t, shown);
    const std::vector<Line> lines = wrapRuns(font_, runs, t.fontSize, r.size.x, scale, minTextPx_);
    float total = 0.0f;
    for (const Line& l : lines) total += l.height;
    // Top edge of the block: a rect from 100 with height 60 and 48 of text starts at 154 and ends
    // at 106. Text taller than the rect sticks out equally above and below, as nothing clips it.
    float y = r.min.y + 0.5f * (r.size.y + total);
    for (const Line& l : lines) {
        y -= l.height;
        float x = t.align == TextAlign::Left    ? r.min.x
                  : t.align == TextAlign::Right ? r.max().x - l.width
                                                : r.min.x + 0.5f * (r.size.x - l.width);
        // Baseline sits so that ascent and descent centre in the line.
        for (const Piece& p : l.pieces) {
            float px = std::max(p.run->size * scale, minTextPx_);
            // Centres the glyphs when descent is a negative offset: for a height of 24, ascent 16
            // and descent -4, the base is y + 6 and the glyphs span y + 2 to y + 22.
            float base = y + 0.5f * (l.height - (font_.ascent(px) + font_.descent(px)));
            // Light text gets a soft drop shadow so it reads over the bright field.
            const glm::vec4 c = p.run->color;
            // A weighted brightness above one half counts as light. The shadow is queued first so
            // it lies under the glyphs, and it fades with the text's own alpha.
            if (0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.5f) {
                float d = std::max(1.0f, px * 0.06f);
                text(p.text, {x + d, base - d}, px, {0.0f, 0.0f, 0.0f, 0.45f * c.a}, p.run->bold);
            }
            text(p.text, {x, base}, px, c, p.run->bold);
            x += p.width;
        }
    }
}

void UiDrawer::draw(const Scene& scene, const UiSystem& ui, const Input& input, Resources& resources,
                    int width, int height) {
    build(scene, ui, input, resources, width, height);
    submit();
}

std::uint64_t UiDrawer::build(const Scene& scene, const UiSystem& ui, const Input& input,
                              Resources& resources, int width, int height) {
    batch_.clear();
    batches_.clear();
    // Kept at 1 or more because the vertex shader divides by the screen size.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    const float scale = ui.scale();
    minTextPx_ = ui.minTextPixels;

    // Within one object the order is background, dimming, field, text, then key badge, each
    // covering what came before.
    for (SceneObject* o : ui.drawOrder(scene)) {
        ScreenRect r = ui.screenRect(*o);
        const Image* image = o->get<Image>();
        const Button* button = o->get<Button>();
        const InputField* field = o->get<InputField>();
        // An enabled Image replaces the default plate; a button whose Image is disabled gets the
        // plate.
        if (image && image->enabled()) {
            Texture* tex = image->shown().get();
            sprite(r, tex, image->color, scale);
        } else if (button) {
            SpriteRef plate = resources.sprite("Sprites/UI/button");
            sprite(r, plate.get(), plate ? glm::vec4(1.0f) : kButtonColor, scale);
        }
        if (button && !button->interactable) rect(r.min, r.max(), {0.0f, 0.0f, 0.0f, 0.45f});
        if (field) {
            rect(r.min, r.max(), field->focused ? glm::vec4(1.0f) : glm::vec4(0.92f, 0.92f, 0.92f, 1.0f));
            Text shown;
            const bool selected = field->focused && field->selected;
            shown.text = field->text + (field->focused && !selected ? "|" : "");
            shown.color = selected ? glm::vec4(1.0f) : glm::vec4(0.05f, 0.05f, 0.1f, 1.0f);
            // Dividing by scale turns pixels into canvas units, since drawText multiplies again: a
            // 60 pixel high field at scale 2 is 30 units, giving size 18, drawn at 36 pixels.
            shown.fontSize = std::min(32.0f, r.size.y / scale * 0.6f);
            shown.align = TextAlign::Left;
            ScreenRect inner{r.min + glm::vec2(8.0f * scale, 0.0f), r.size - glm::vec2(16.0f * scale, 0.0f)};
            if (selected) {
                // The selection a keystroke replaces, as text boxes show it.
                const float px = std::max(shown.fontSize * scale, minTextPx_);
                const float w = font_.width(field->text, false, px);
                const float mid = inner.min.y + 0.5f * inner.size.y;
                rect({inner.min.x - 2.0f * scale, mid - 0.7f * px},
                     {inner.min.x + w + 2.0f * scale, mid + 0.7f * px}, {0.16f, 0.42f, 0.85f, 1.0f});
            }
            drawText(*o, shown, inner, scale);
        }
        const Text* t = o->get<Text>();
        if (t && t->enabled() && !field) drawText(*o, *t, r, scale);
        if (button) {
            // The button's own label is a fallback for when neither it nor a direct child has a
            // Text. A disabled Text counts too.
            bool hasTextChild = t != nullptr;
            for (SceneObject* c : o->children())
                if (c->get<Text>()) hasTextChild = true;
            if (!hasTextChild && !button->label.empty()) {
                Text label;
                label.text = button->label;
                label.fontSize = std::min(30.0f, r.size.y / scale * 0.45f);
                label.color = glm::vec4(1.0f);
                drawText(*o, label, r, scale);
            }
            if (showHotkeys && !button->hotkey.empty() && button->interactable) {
                // A small key badge on the top-right corner, mostly outside the
                // control so it never covers the label; kept on screen.
                float px = 15.0f * scale;
                float w = font_.width(button->hotkey, true, px);
                glm::vec2 at(r.max().x - w * 0.5f, r.max().y - px * 0.35f);
                // Its backdrop and the bold glyphs' overhang stay inside the screen too.
                at.x = std::min(at.x, float(width_) - w - 10.0f * scale);
                // The backdrop rises 1.05 px above the baseline, so a limit of 1.1 px keeps it
                // just inside the top edge.
                at.y = std::min(at.y, float(height_) - px * 1.1f);
                rect(at - glm::vec2(3.0f * scale, px * 0.3f), at + glm::vec2(w + 3.0f * scale, px * 1.05f),
                     {0.0f, 0.0f, 0.0f, 0.55f});
                text(button->hotkey, at, px, {1.0f, 0.95f, 0.6f, 1.0f}, true);
            }
        }
    }

    // The virtual joystick, where the thumb rests.
    if (input.joystick.active) {
        // Joystick positions and radius are used as pixels, without the canvas scale.
        float radius = input.joystick.radius;
        SpriteRef ring = resources.sprite("Sprites/UI/joystickRing");
        SpriteRef knob = resources.sprite("Sprites/UI/joystickKnob");
        glm::vec2 o = input.joystick.origin, k = input.joystick.knob;
        rect(o - glm::vec2(radius), o + glm::vec2(radius),
             ring ? glm::vec4(1, 1, 1, 0.7f) : glm::vec4(1, 1, 1, 0.15f), textureName(ring.get()));
        float kr = radius * 0.45f;
        rect(k - glm::vec2(kr), k + glm::vec2(kr), knob ? glm::vec4(1, 1, 1, 0.9f) : glm::vec4(1, 1, 1, 0.4f),
             textureName(knob.get()));
    }
    // The keyboard and gamepad focus: a bright ring around the focused control.
    if (const Button* f = showFocus ? ui.focusedButton() : nullptr) {
        ScreenRect r = ui.screenRect(f->object());
        // The ring lies wholly outside the control and is at least 3 pixels thick, so it stays
        // visible at small scales. Its bars overlap at the corners, which doesn't show because the
        // colour is opaque.
        const float t = std::max(3.0f, 5.0f * scale);
        const glm::vec4 ring{1.0f, 0.85f, 0.2f, 1.0f};
        glm::vec2 a = r.min - glm::vec2(t), b = r.max() + glm::vec2(t);
        rect(a, {b.x, a.y + t}, ring);
        rect({a.x, b.y - t}, b, ring);
        rect(a, {a.x + t, b.y}, ring);
        rect({b.x - t, a.y}, b, ring);
    }
    // The size seeds the hash, so equal vertices in differently sized pictures give different
    // prints.
    std::uint64_t print = hashBytes(batch_.data(), batch_.size() * sizeof(Vertex),
                                    std::uint64_t(width_) << 32 | std::uint32_t(height_));
    // Batches are hashed as raw bytes, so Batch must stay free of padding for equal frames to hash
    // alike.
    for (const Batch& b : batches_) print = hashBytes(&b, sizeof b, print);
    return print;
}

}  // namespace platform::gl
