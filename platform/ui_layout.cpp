/*
 * Measures which parts of the UI can be seen on screen and reports them as JSON. visibleLayout
 * takes the widgets in draw order, keeps those that draw something or take presses, then drops the
 * ones hidden behind a later opaque page. layoutJson numbers that list, asks the given measure for
 * the size of each text and converts screen pixels to CSS pixels. estimateTextBlock needs no font
 * file: it adds up fixed advances per character. Nothing is kept between calls, so results follow
 * the current root size and scale of the UiSystem.
 */
#include "platform/ui_layout.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "platform/utf8.h"

namespace platform {

// Each side is clamped before multiplying: rectangles 3 and 4 pixels apart on the two axes would
// otherwise share -3 * -4 = 12 instead of 0.
float overlapArea(const ScreenRect& a, const ScreenRect& b) {
    const float w = std::min(a.max().x, b.max().x) - std::max(a.min.x, b.min.x);
    const float h = std::min(a.max().y, b.max().y) - std::max(a.min.y, b.min.y);
    return std::max(0.0f, w) * std::max(0.0f, h);
}

bool holds(const ScreenRect& outer, const ScreenRect& inner) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
           inner.max().x <= outer.max().x + 0.5f && inner.max().y <= outer.max().y + 0.5f;
}

namespace {

// An object counts as within itself, and a null o gives false.
bool within(const SceneObject* o, const SceneObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

void appendEscaped(std::string& out, const std::string& s) {
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        // Control bytes are dropped, newlines included. Without the cast, the bytes of non-ASCII
        // UTF-8 characters would be negative where char is signed, and would be dropped too.
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
}

// Advance of the UI font (DejaVu Sans) per pixel of size, by kind of
// character, rounded up: wide enough that a text it fits fits when drawn.
float advanceOf(char32_t c, bool bold) {
    float a = c == U' '                  ? 0.32f
              : (c >= U'A' && c <= U'Z') ? 0.72f
              : (c >= U'0' && c <= U'9') ? 0.64f
              : (c == U'i' || c == U'l' || c == U'.' || c == U',' || c == U':' || c == U'!' || c == U'\'')
                  ? 0.30f
              : (c == U'm' || c == U'w') ? 0.92f
                                         : 0.60f;
    // A bold capital at 20 px takes 0.72 * 1.1 * 20 = 15.84 px. Characters of no listed kind,
    // accented letters among them, count as 0.60.
    return bold ? a * 1.1f : a;
}

float widthOf(const std::string& s, bool bold, float px) {
    float w = 0.0f;
    // The loop has no step of its own: it relies on nextCodepoint moving i past the character it
    // reads.
    for (std::size_t i = 0; i < s.size();) w += advanceOf(char32_t(nextCodepoint(s, i)), bold) * px;
    return w;
}

}  // namespace

// The drawn text's size, wrapped at word breaks as the drawer wraps it.
glm::vec2 estimateTextBlock(const Text& t, const std::string& shown, float maxWidth, const UiSystem& ui) {
    std::vector<TextRun> runs = t.rich ? parseRichText(shown, t.fontSize, t.color)
                                       : std::vector<TextRun>{{shown, t.fontSize, t.color, false, false}};
    // The line's width and height carry over from run to run, so a line of mixed styles adds up
    // its pieces and is as high as its tallest one.
    float widest = 0.0f, lineWidth = 0.0f, lineHeight = 0.0f, total = 0.0f;
    auto endLine = [&] {
        // A line with nothing on it still has height, taken from the text's base size, so an empty
        // text measures 0 wide and one line high.
        total += lineHeight > 0.0f ? lineHeight : ui.textPixels(t.fontSize) * 1.2f;
        lineWidth = lineHeight = 0.0f;
    };
    for (const TextRun& run : runs) {
        const float px = ui.textPixels(run.size);
        std::size_t i = 0;
        while (i < run.text.size()) {
            if (run.text[i] == '\n') {
                endLine();
                ++i;
                continue;
            }
            // A piece is a word plus the spaces after it. A run that starts with spaces gives an
            // empty word, but j still moves on, so the loop ends.
            std::size_t j = i;
            while (j < run.text.size() && run.text[j] != ' ' && run.text[j] != '\n') ++j;
            const std::string word = run.text.substr(i, j - i);
            while (j < run.text.size() && run.text[j] == ' ') ++j;
            const float w = widthOf(word, run.bold, px);
            // The word is tested without its trailing spaces: at 60 px of 100, a word of 50 wraps
            // and one of 40 stays. A word wider than maxWidth at the start of a line stays there,
            // as wrapping would only add an empty line.
            if (lineWidth > 0.0f && lineWidth + w > maxWidth) endLine();
            lineWidth += widthOf(run.text.substr(i, j - i), run.bold, px);
            // Trailing spaces push the next word along but do not widen the block, so they are
            // taken off again here.
            widest = std::max(widest, lineWidth - (j - i - word.size()) * advanceOf(U' ', run.bold) * px);
            lineHeight = std::max(lineHeight, px * 1.2f);
            i = j;
        }
    }
    // Closes the last line, which has no newline of its own; "a\n" therefore counts as two lines.
    endLine();
    return {widest, total};
}

std::vector<LayoutElement> visibleLayout(const Scene& scene, const UiSystem& ui, bool touchScreen) {
    // Root size is in canvas units; times the scale it is the screen in pixels, the unit of
    // screenRect.
    const ScreenRect whole{{0.0f, 0.0f}, ui.rootSize() * ui.scale()};
    std::vector<LayoutElement> all;
    for (SceneObject* o : ui.drawOrder(scene)) {
        const Text* t = o->get<Text>();
        const Image* im = o->get<Image>();
        const Button* b = o->get<Button>();
        LayoutElement e;
        e.object = o;
        e.rect = ui.screenRect(*o);
        e.text = t && t->enabled() && !t->shown(touchScreen).empty() && t->color.a > 0.05f;
        e.image = im && im->enabled() && im->color.a > 0.05f;
        e.framed = e.image && im->shown();
        e.opaque = e.image && im->color.a >= 0.95f;
        // A button that takes no presses now still counts while it has a label.
        e.button = b && b->enabled() && (b->interactable || !b->label.empty());
        if (!e.text && !e.image && !e.button) continue;
        // Less than a pixel in size, or less than one square pixel on the screen, is not visible.
        // A rect partly off screen is kept whole, not clipped.
        if (e.rect.size.x < 1.0f || e.rect.size.y < 1.0f || overlapArea(e.rect, whole) < 1.0f) continue;
        all.push_back(e);
    }
    const float screenArea = whole.size.x * whole.size.y;
    std::vector<LayoutElement> seen;
    // Draw order means that what lies above element i comes after it, so later entries are the
    // ones tried as covers.
    for (std::size_t i = 0; i < all.size(); ++i) {
        bool covered = false;
        for (std::size_t k = i + 1; k < all.size() && !covered; ++k) {
            const LayoutElement& c = all[k];
            // On an 800 by 600 screen a page needs 240000 of the 480000 square pixels. A plate
            // inside the element's own subtree is part of it and does not hide it. One page must
            // hold the whole rect; two that cover half each do not count.
            covered = c.opaque && 2.0f * overlapArea(c.rect, whole) >= screenArea &&
                      !within(c.object, all[i].object) && holds(c.rect, all[i].rect);
        }
        if (!covered) seen.push_back(all[i]);
    }
    return seen;
}

// Uses the same limits for a page as visibleLayout, 0.95 alpha and half the screen, but ignores
// what is drawn above the page at that point.
bool onOpaquePage(const Scene& scene, const UiSystem& ui, glm::vec2 screenPoint) {
    const ScreenRect whole{{0.0f, 0.0f}, ui.rootSize() * ui.scale()};
    for (SceneObject* o : ui.drawOrder(scene)) {
        const Image* im = o->get<Image>();
        if (!im || !im->enabled() || im->color.a < 0.95f) continue;
        const ScreenRect r = ui.screenRect(*o);
        if (2.0f * overlapArea(r, whole) >= whole.size.x * whole.size.y && r.contains(screenPoint))
            return true;
    }
    return false;
}

std::string layoutJson(const Scene& scene, const UiSystem& ui, bool touchScreen, float pixelsPerCss,
                       const TextMeasure& measure) {
    const std::vector<LayoutElement> shown = visibleLayout(scene, ui, touchScreen);
    std::unordered_map<const SceneObject*, int> index;
    for (std::size_t i = 0; i < shown.size(); ++i) index[shown[i].object] = int(i);
    const FocusGroup* modal = ui.modalGroup(scene);
    // Turns screen pixels into CSS pixels: 2 per CSS pixel gives 0.5. The floor avoids dividing by
    // zero.
    const float k = 1.0f / std::max(pixelsPerCss, 1e-3f);
    const float height = ui.rootSize().y * ui.scale();
    char num[160];
    std::snprintf(num, sizeof num, "{\"width\":%.1f,\"height\":%.1f,\"elements\":[",
                  ui.rootSize().x * ui.scale() * k, height * k);
    std::string out = num;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const LayoutElement& e = shown[i];
        if (i) out += ',';
        out += "{\"name\":\"";
        appendEscaped(out, e.object->name);
        // Screen y grows upwards and JSON y downwards, so the top edge is measured from the
        // screen's height: a rect ending at 580 of 600 gets y = 20 before scaling.
        std::snprintf(num, sizeof num, "\",\"x\":%.1f,\"y\":%.1f,\"w\":%.1f,\"h\":%.1f", e.rect.min.x * k,
                      (height - e.rect.max().y) * k, e.rect.size.x * k, e.rect.size.y * k);
        out += num;
        out += ",\"ancestors\":[";
        bool first = true;
        for (const SceneObject* p = e.object->parent(); p; p = p->parent()) {
            // Ancestors that are not in the list have no index and are skipped; the rest come
            // nearest first.
            if (!index.count(p)) continue;
            if (!first) out += ',';
            out += std::to_string(index.at(p));
            first = false;
        }
        // The topmost ancestor with a rect, shown or not, names the widget.
        const SceneObject* top = e.object;
        while (top->parent() && top->parent()->get<UiRect>()) top = top->parent();
        out += "],\"root\":\"";
        appendEscaped(out, top->name);
        out += '"';
        glm::vec2 block(0.0f);
        // The border is in canvas units: at scale 1.5 it is 18 px a side, leaving a text 264 px of
        // a 300 px plate.
        const float border = e.framed ? kFrameBorder * ui.scale() : 0.0f;
        if (e.text) {
            const Text& t = *e.object->get<Text>();
            block = measure(t, t.shown(touchScreen), e.rect.size.x - 2.0f * border);
        }
        const UiRect* own = e.object->get<UiRect>();
        out += own && own->standsOutside ? ",\"outside\":true" : ",\"outside\":false";
        std::snprintf(num, sizeof num,
                      ",\"text\":%s,\"image\":%s,\"framed\":%s,\"button\":%s,\"opaque\":%s,\"modal\":%s,"
                      "\"border\":%.1f,\"textW\":%.1f,\"textH\":%.1f}",
                      e.text ? "true" : "false", e.image ? "true" : "false", e.framed ? "true" : "false",
                      e.button ? "true" : "false", e.opaque ? "true" : "false",
                      modal && within(e.object, &modal->object()) ? "true" : "false", border * k, block.x * k,
                      block.y * k);
        out += num;
    }
    out += "]}";
    return out;
}

}  // namespace platform
