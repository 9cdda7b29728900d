// Draws the UI widgets of a scene in UiSystem's order: images, texts and rich
// texts, buttons with their labels, input fields, and the virtual joystick.
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/gl/font.h"
#include "platform/gl/gl.h"
#include "platform/ui_system.h"

namespace platform {
struct Texture;
class Scene;
class Input;
class Resources;
class SceneObject;
class Text;
}  // namespace platform

namespace platform::gl {

class UiDrawer {
public:
    bool init(const std::string& fontFile, const std::string& boldFontFile);
    // Screen size in pixels; origin bottom-left. Lays out and submits.
    void draw(const Scene& scene, const UiSystem& ui, const Input& input, Resources& resources, int width,
              int height);
    // The two halves of draw: build lays the frame's quads out (no GL calls
    // but first texture uploads) and returns their fingerprint, equal for two
    // frames that would draw the same pixels; submit draws what build laid out.
    std::uint64_t build(const Scene& scene, const UiSystem& ui, const Input& input, Resources& resources,
                        int width, int height);
    void submit();
    // Desktop: show each button's hotkey in its corner.
    bool showHotkeys = true;
    // Touch screen: texts with a touch version show that one.
    bool touchScreen = false;
    // The focus ring: shown once a key or a pad button has been used, hidden
    // again by a touch (a player who taps has no use for it).
    bool showFocus = true;

    // Immediate helpers (screen pixels), drawn by draw's end or flush().
    void rect(glm::vec2 min, glm::vec2 max, glm::vec4 color, GLuint texture = 0, glm::vec2 uv0 = {0, 1},
              glm::vec2 uv1 = {1, 0});
    void text(const std::string& utf8, glm::vec2 pen, float px, glm::vec4 color, bool bold = false);
    // A sprite filling the rect; panels and buttons keep their corners (nine slices).
    void sprite(const ScreenRect& r, Texture* texture, glm::vec4 color, float scale);
    void flush();
    // The size in pixels a text takes drawn wrapped within a width, as drawn.
    glm::vec2 measureText(const Text& t, const std::string& shown, float maxWidth, float scale,
                          float minTextPx) const;
    Font& font() { return font_; }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    // A run of the frame's vertices drawn with one texture and mode.
    struct Batch {
        GLuint texture;
        int mode;
        GLint first;
    };
    void use(GLuint texture, int mode);
    void drawText(const SceneObject& o, const Text& t, const ScreenRect& r, float scale);

    Font font_;
    float minTextPx_ = 0.0f;  // from the UiSystem of the frame being drawn
    GLuint program_ = 0, vao_ = 0, vbo_ = 0;
    GLint uScreen_ = -1, uMode_ = -1, uTex_ = -1;
    std::vector<Vertex> batch_;  // the whole frame's vertices
    std::vector<Batch> batches_;
    std::size_t capacity_ = 0;  // bytes the vertex buffer holds
    int width_ = 1, height_ = 1;
};

}  // namespace platform::gl
