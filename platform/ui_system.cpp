#include "platform/ui_system.h"

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

namespace platform {

// --- Rich text ---------------------------------------------------------------

namespace {

bool parseHexColor(const std::string& hex, glm::vec4& out) {
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return false;
    for (std::size_t i = 1; i < hex.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) return false;
    auto byte = [&](std::size_t at) { return float(std::strtol(hex.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
    out = {byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 1.0f};
    return true;
}

struct Style {
    std::string tag;  // the tag that opened this style
    float size;
    glm::vec4 color;
    bool bold, italic;
};

}  // namespace

std::vector<TextRun> parseRichText(const std::string& text, float size, glm::vec4 color) {
    std::vector<TextRun> runs;
    std::vector<Style> stack{{"", size, color, false, false}};
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        const Style& s = stack.back();
        runs.push_back({pending, s.size, s.color, s.bold, s.italic});
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
        if (close == std::string::npos) {
            pending += text[i++];
            continue;
        }
        std::string tag = text.substr(i + 1, close - i - 1);
        Style next = stack.back();
        bool known = true;
        if (!tag.empty() && tag[0] == '/') {
            std::string name = tag.substr(1);
            if (name == "b" || name == "i" || name == "color" || name == "size") {
                flush();
                // Close the innermost style of that kind; a stray close is dropped.
                for (std::size_t k = stack.size(); k-- > 1;)
                    if (stack[k].tag == name) {
                        stack.erase(stack.begin() + static_cast<long>(k), stack.end());
                        break;
                    }
                i = close + 1;
                continue;
            }
            known = false;
        } else if (tag == "b") {
            next.bold = true;
        } else if (tag == "i") {
            next.italic = true;
        } else if (tag.rfind("color=", 0) == 0) {
            std::string v = tag.substr(6);
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
            known = parseHexColor(v, next.color);
        } else if (tag.rfind("size=", 0) == 0) {
            char* end = nullptr;
            std::string v = tag.substr(5);
            float n = std::strtof(v.c_str(), &end);
            known = !v.empty() && end && *end == '\0' && n > 0.0f;
            next.size = n;
        } else {
            known = false;
        }
        if (!known) {
            pending += text[i++];
            continue;
        }
        flush();
        std::string name = tag.substr(0, tag.find('='));
        next.tag = name;
        stack.push_back(next);
        i = close + 1;
    }
    flush();
    return runs;
}

// --- Layout ----------------------------------------------------------------

UiSystem::UiSystem(const Engine& engine) { setScreen(engine.screenWidth(), engine.screenHeight()); }

void UiSystem::setScreen(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    scale_ = std::min(float(w) / kCanvasWidth, float(h) / kCanvasHeight);
    root_ = {float(w) / scale_, float(h) / scale_};
}

namespace {

// The rect in canvas units and the scale its children inherit.
struct CanvasRect {
    glm::vec2 min, size, scale;
};

CanvasRect canvasRect(const SceneObject& o, glm::vec2 root) {
    CanvasRect parent = o.parent() ? canvasRect(*o.parent(), root) : CanvasRect{{0, 0}, root, {1, 1}};
    glm::vec2 own(o.scale.x, o.scale.y);
    const UiRect* r = o.get<UiRect>();
    if (!r) return {parent.min, parent.size, parent.scale * own};
    glm::vec2 s = parent.scale * own;
    glm::vec2 size = r->size * s;
    glm::vec2 at = parent.min + r->anchor * parent.size + r->offset * parent.scale;
    return {at - r->pivot * size, size, s};
}

}  // namespace

ScreenRect UiSystem::screenRect(const SceneObject& widget) const {
    CanvasRect c = canvasRect(widget, root_);
    return {c.min * scale_, c.size * scale_};
}

void UiSystem::placeAtScreen(SceneObject& widget, glm::vec2 p) const {
    UiRect* r = widget.get<UiRect>();
    if (!r) return;
    CanvasRect parent = widget.parent() ? canvasRect(*widget.parent(), root_) : CanvasRect{{0, 0}, root_, {1, 1}};
    glm::vec2 anchorAt = parent.min + r->anchor * parent.size;
    if (parent.scale.x == 0.0f || parent.scale.y == 0.0f) return;
    r->offset = (p / scale_ - anchorAt) / parent.scale;
}

int UiSystem::effectiveLayer(const SceneObject& widget) const {
    int layer = INT_MIN;
    for (const SceneObject* o = &widget; o; o = o->parent())
        if (const UiRect* r = o->get<UiRect>()) layer = std::max(layer, r->layer);
    return layer == INT_MIN ? 0 : layer;
}

std::vector<SceneObject*> UiSystem::drawOrder(const Scene& scene) const {
    std::vector<std::pair<int, SceneObject*>> items;
    for (SceneObject* o : scene.objects())
        if (o->activeInHierarchy() && o->get<UiRect>()) items.push_back({effectiveLayer(*o), o});
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SceneObject*> out;
    out.reserve(items.size());
    for (auto& [layer, o] : items) out.push_back(o);
    return out;
}

Button* UiSystem::buttonAt(const Scene& scene, glm::vec2 p) const {
    auto order = drawOrder(scene);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Button* b = (*it)->get<Button>();
        if (b && b->enabled() && b->interactable && screenRect(**it).contains(p)) return b;
    }
    return nullptr;
}

InputField* UiSystem::inputFieldAt(const Scene& scene, glm::vec2 p) const {
    auto order = drawOrder(scene);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        InputField* f = (*it)->get<InputField>();
        if (f && f->enabled() && screenRect(**it).contains(p)) return f;
    }
    return nullptr;
}

InputField* UiSystem::focusedField(const Scene& scene) const {
    for (SceneObject* o : scene.objects())
        if (o->activeInHierarchy())
            if (InputField* f = o->get<InputField>(); f && f->focused) return f;
    return nullptr;
}

void UiSystem::endEdit(InputField& field) const {
    field.focused = false;
    if (field.onEndEdit.empty()) return;
    auto dot = field.onEndEdit.find('.');
    Component* c = dot == std::string::npos ? nullptr : field.object().getByClass(field.onEndEdit.substr(0, dot));
    const OpInfo* op = c ? c->classInfo().findOp(field.onEndEdit.substr(dot + 1)) : nullptr;
    if (!op || !op->params.empty()) {
        field.engine().log().write("InputField '" + field.object().name + "' cannot call '" + field.onEndEdit + "'");
        return;
    }
    invoke(*op, c, {});
}

bool UiSystem::pointerDown(Scene& scene, glm::vec2 p, int pointer, Input& input) {
    Button* b = buttonAt(scene, p);
    bool taken = pointerDown(scene, p);
    if (taken && b && !b->holdControl.empty() && b->object().activeInHierarchy()) {
        holds_.push_back({pointer, ObjectRef(&b->object()), b->holdControl});
        input.hold(b->holdControl);
    }
    return taken;
}

void UiSystem::pointerUp(int pointer, Input& input) {
    for (auto it = holds_.begin(); it != holds_.end();) {
        if (it->pointer != pointer) {
            ++it;
            continue;
        }
        std::string control = it->control;
        it = holds_.erase(it);
        // Another finger may still hold the same control.
        bool still = std::any_of(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.control == control; });
        if (!still) input.release(control);
    }
}

void UiSystem::refreshHolds(Input& input) {
    std::vector<int> gone;
    for (const Hold& h : holds_)
        if (!h.button || !h.button->activeInHierarchy()) gone.push_back(h.pointer);
    for (int p : gone) pointerUp(p, input);
}

bool UiSystem::heldByPointer(const std::string& control) const {
    return std::any_of(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.control == control; });
}

bool UiSystem::pointerDown(Scene& scene, glm::vec2 p) {
    // Whichever of the two is drawn on top takes the press.
    Button* b = buttonAt(scene, p);
    InputField* f = inputFieldAt(scene, p);
    InputField* was = focusedField(scene);
    if (f && b) {
        auto order = drawOrder(scene);
        auto rank = [&](const SceneObject& o) { return std::find(order.begin(), order.end(), &o) - order.begin(); };
        if (rank(b->object()) > rank(f->object())) f = nullptr;
        else b = nullptr;
    }
    if (was && was != f) endEdit(*was);
    if (f) {
        f->focused = true;
        return true;
    }
    if (b) {
        b->press();
        return true;
    }
    return false;
}

namespace {
bool sameKey(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

bool UiSystem::key(Scene& scene, const std::string& keyName) {
    if (InputField* f = focusedField(scene)) {
        if (keyName == "Backspace") {
            std::string t = f->text;
            // Drop one UTF-8 character, continuation bytes and all.
            while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
            if (!t.empty()) t.pop_back();
            f->setText(t);
        } else if (keyName == "Enter" || keyName == "Escape") {
            endEdit(*f);
        }
        // Typing into a field never fires hotkeys.
        return true;
    }
    auto order = drawOrder(scene);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Button* b = (*it)->get<Button>();
        if (b && b->enabled() && b->interactable && !b->hotkey.empty() && sameKey(b->hotkey, keyName)) {
            b->press();
            return true;
        }
    }
    return false;
}

void UiSystem::typeText(Scene& scene, const std::string& utf8) {
    InputField* f = focusedField(scene);
    if (!f) return;
    f->text = f->accept(f->text, utf8);
}

}  // namespace platform
