/*
 * Lays out the UI tree, splits rich text into styled runs and routes taps, keys, pad buttons and
 * typed text to its controls. setScreen fixes the canvas scale that every screen rect is derived
 * from; drawOrder and modalGroup then decide what a tap can reach, and activeGroup which controls
 * the keys move among. Taps, keys and hotkeys that activate a button end in press, which runs it
 * and reports an event to the engine. Focus, held controls and the time each control appeared
 * persist between calls. The delay for newly shown controls works once trackShown has been called,
 * and goes by the time given to its latest call.
 */
#include "platform/ui_system.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

#include "platform/assert.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/scene_check.h"
#include "platform/ui.h"

namespace platform {

// --- Rich text ---------------------------------------------------------------

namespace {

// Takes #RRGGBB or #RRGGBBAA, with alpha 1 when it is left out. Digits are checked before out is
// written, so a failed parse leaves the colour as it was.
bool parseHexColor(const std::string& hex, glm::vec4& out) {
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return false;
    for (std::size_t i = 1; i < hex.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) return false;
    // Two hex digits become 0 to 1: "80" is 128 / 255, about 0.502.
    auto byte = [&](std::size_t at) {
        return float(std::strtol(hex.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    out = {byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 1.0f};
    return true;
}

// The full look in force at one nesting level. Each level copies the one around it and changes one
// thing, so dropping a level restores the earlier look.
struct Style {
    std::string tag;  // the tag that opened this style
    float size;
    glm::vec4 color;
    bool bold, italic;
};

}  // namespace

std::vector<TextRun> parseRichText(const std::string& text, float size, glm::vec4 color) {
    std::vector<TextRun> runs;
    // The bottom entry is the text's own look. Its tag is empty and no close removes it, so back()
    // has an entry to return throughout.
    std::vector<Style> stack{{"", size, color, false, false}};
    std::string pending;
    // Ends the current run in the style on top of the stack, so it has to run before the stack
    // changes; otherwise text already read would take the new style.
    auto flush = [&] {
        if (pending.empty()) return;
        const Style& s = stack.back();
        runs.push_back({pending, s.size, s.color, s.bold, s.italic});
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        // A '<' with no '>' after it is plain text.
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
                        // Styles opened inside the closed one go with it: in "<b><i>x</b>y" the y
                        // is neither bold nor italic, and a later </i> finds nothing to close.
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
            // The colour may stand in double quotes, which are taken off before parsing.
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
            known = parseHexColor(v, next.color);
        } else if (tag.rfind("size=", 0) == 0) {
            char* end = nullptr;
            std::string v = tag.substr(5);
            float n = std::strtof(v.c_str(), &end);
            // The whole value must be a number above zero, so "12px" is refused. The size written
            // below for a refused tag is never used, since next is then thrown away.
            known = !v.empty() && end && *end == '\0' && n > 0.0f;
            next.size = n;
        } else {
            known = false;
        }
        if (!known) {
            // An unknown tag shows as typed. Only its '<' is taken here and reading goes on right
            // after it, so in "<foo<b>" the <b> still works.
            pending += text[i++];
            continue;
        }
        flush();
        // The part before '=' is kept, so "color=#ff0000" is closed by </color>.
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

// Sizes below 1 are raised to 1, which keeps the scale above zero for the divisions here and in
// placeAtScreen.
void UiSystem::setScreen(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    // The tighter axis sets the scale, so the whole canvas fits. The root then grows along the
    // other axis to fill the screen, and root_ * scale_ gives the screen size back.
    scale_ = std::min(float(w) / kCanvasWidth, float(h) / kCanvasHeight);
    root_ = {float(w) / scale_, float(h) / scale_};
}

namespace {

// The rect in canvas units and the scale its children inherit.
struct CanvasRect {
    glm::vec2 min, size, scale;
};

// Works down from the root by recursion, on each call anew, so a moved parent shows at once in its
// children.
CanvasRect canvasRect(const SceneObject& o, glm::vec2 root) {
    CanvasRect parent = o.parent() ? canvasRect(*o.parent(), root) : CanvasRect{{0, 0}, root, {1, 1}};
    glm::vec2 own(o.scale.x, o.scale.y);
    const UiRect* r = o.get<UiRect>();
    // An object without a rect passes its parent's area on unchanged, but its scale still applies
    // to what is below it.
    if (!r) return {parent.min, parent.size, parent.scale * own};
    glm::vec2 s = parent.scale * own;
    glm::vec2 size = r->size * s;
    // The anchor is a fraction of the parent and the offset uses the parent's scale, not the
    // widget's own. With a parent from 0 to 200, anchor 0.5 and offset 10 the pivot lands at 110;
    // a widget 40 wide with pivot 0.5 then starts at 90.
    glm::vec2 at = parent.min + r->anchor * parent.size + r->offset * parent.scale;
    return {at - r->pivot * size, size, s};
}

}  // namespace

ScreenRect UiSystem::screenRect(const SceneObject& widget) const {
    CanvasRect c = canvasRect(widget, root_);
    return {c.min * scale_, c.size * scale_};
}

// Solves canvasRect for the offset, so that the widget's pivot, not its corner, lands on p.
// Without a rect nothing happens.
void UiSystem::placeAtScreen(SceneObject& widget, glm::vec2 p) const {
    UiRect* r = widget.get<UiRect>();
    if (!r) return;
    CanvasRect parent =
        widget.parent() ? canvasRect(*widget.parent(), root_) : CanvasRect{{0, 0}, root_, {1, 1}};
    glm::vec2 anchorAt = parent.min + r->anchor * parent.size;
    // A parent scaled to zero has no offset that reaches p, and dividing by it would fail, so the
    // widget stays put.
    if (parent.scale.x == 0.0f || parent.scale.y == 0.0f) return;
    r->offset = (p / scale_ - anchorAt) / parent.scale;
}

// The highest layer among the widget and its ancestors, so a child cannot sink below its parent.
// INT_MIN marks that no rect was found, which keeps a lone layer of -2 from turning into 0.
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
    // Sorted from back to front. The stable sort keeps scene order within a layer, so of two
    // equals the later object is drawn on top.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SceneObject*> out;
    out.reserve(items.size());
    for (auto& [layer, o] : items) out.push_back(o);
    return out;
}

ScreenRect UiSystem::targetRect(const SceneObject& widget) const {
    ScreenRect r = screenRect(widget);
    // Grows about the centre and never shrinks: 30 by 60 with a minimum of 48 becomes 48 by 60,
    // starting 9 px further left.
    glm::vec2 grown(std::max(r.size.x, minTargetPixels), std::max(r.size.y, minTargetPixels));
    return {r.min - 0.5f * (grown - r.size), grown};
}

// Looks twice: first for the topmost button whose drawn rect holds the point, then, if there is
// none, among the enlarged targets. A direct hit thus beats a neighbour whose enlarged target
// reaches over it.
Button* UiSystem::buttonAt(const Scene& scene, glm::vec2 p) const {
    auto order = drawOrder(scene);
    const FocusGroup* modal = modalGroup(scene);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Button* b = (*it)->get<Button>();
        if (b && b->enabled() && b->interactable && reachable(**it, modal) && screenRect(**it).contains(p))
            return b;
    }
    if (minTargetPixels <= 0.0f) return nullptr;
    Button* nearest = nullptr;
    float best = 0.0f;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Button* b = (*it)->get<Button>();
        if (!b || !b->enabled() || !b->interactable || !reachable(**it, modal) ||
            !targetRect(**it).contains(p))
            continue;
        ScreenRect r = screenRect(**it);
        glm::vec2 d = r.min + 0.5f * r.size - p;
        float d2 = d.x * d.x + d.y * d.y;
        // Enlarged targets may overlap, so the nearest centre wins; on a tie the button drawn
        // later stays.
        if (!nearest || d2 < best) nearest = b, best = d2;
    }
    return nearest;
}

// Fields are hit by their drawn rect alone; minTargetPixels does not enlarge them.
InputField* UiSystem::inputFieldAt(const Scene& scene, glm::vec2 p) const {
    auto order = drawOrder(scene);
    const FocusGroup* modal = modalGroup(scene);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        InputField* f = (*it)->get<InputField>();
        if (f && f->enabled() && reachable(**it, modal) && screenRect(**it).contains(p)) return f;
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
    // The flags are cleared before the binding runs, so its handler finds the field already out of
    // editing.
    field.focused = false;
    field.selected = false;
    if (field.onEndEdit.empty()) return;
    std::string why = bindingProblem(field.object(), field.onEndEdit);
    GRIDIRON_ASSERT(why.empty(), objectPath(field.object()) + ": InputField " + why);
    // Keeps a faulty binding from being called if the program carries on past the assert.
    if (!why.empty()) return;
    callBinding(field.object(), field.onEndEdit);
}

bool UiSystem::pointerDown(Scene& scene, glm::vec2 p, int pointer, Input& input) {
    Button* b = buttonAt(scene, p);
    // Asked before the press, which may hide the button or change what it is.
    const bool settled = !b || !settling(b->object());
    bool taken = pointerDown(scene, p);
    // The control is held only if the button is still active after its press. A button still
    // settling starts no hold, although the tap itself is taken.
    if (taken && b && settled && !b->holdControl.empty() && b->object().activeInHierarchy()) {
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
        // Copied first, because the erase below destroys the entry the name is in.
        std::string control = it->control;
        it = holds_.erase(it);
        // Another finger may still hold the same control.
        bool still =
            std::any_of(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.control == control; });
        // With fingers 1 and 2 on the same control, lifting 1 changes nothing and lifting 2
        // releases it.
        if (!still) input.release(control);
    }
}

// Lets go for buttons that vanished or were hidden under a finger; their control would otherwise
// stay held until the finger lifts.
void UiSystem::refreshHolds(Input& input) {
    std::vector<int> gone;
    for (const Hold& h : holds_)
        if (!h.button || !h.button->activeInHierarchy()) gone.push_back(h.pointer);
    // Done after the loop, since pointerUp erases from holds_. A pointer listed twice does no
    // harm: the second call finds nothing left.
    for (int p : gone) pointerUp(p, input);
}

bool UiSystem::heldByPointer(const std::string& control) const {
    return std::any_of(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.control == control; });
}

void UiSystem::trackShown(const Scene& scene, double now) {
    // A new scene (or one built again in the same place) starts afresh.
    if (&scene != trackedScene_ || scene.frameCount() < trackedFrame_) shownSince_.clear();
    trackedScene_ = &scene;
    trackedFrame_ = scene.frameCount();
    // Built afresh from the controls active now, so one that was hidden drops out and gets a new
    // start time when it returns.
    std::unordered_map<const SceneObject*, double> next;
    for (SceneObject* o : scene.activeObjects()) {
        if (!o->get<Button>() && !o->get<InputField>()) continue;
        auto it = shownSince_.find(o);
        next[o] = it != shownSince_.end() ? it->second : now;
    }
    shownSince_.swap(next);
    now_ = now;
    tracking_ = true;
}

// True while the control is too new to be pressed. Shown at 10.0 with a settle time of 0.3, it is
// still settling when the latest trackShown time is 10.2. Without tracking nothing settles.
bool UiSystem::settling(const SceneObject& widget) const {
    if (!tracking_) return false;
    auto it = shownSince_.find(&widget);
    // Not seen yet: it appeared after the last look, so it is newer still.
    return it == shownSince_.end() || now_ - it->second < double(settleSeconds);
}

bool UiSystem::pointerDown(Scene& scene, glm::vec2 p) {
    const FocusGroup* modal = modalGroup(scene);
    Button* b = buttonAt(scene, p);
    // The opener usually lies under the overlay, where buttonAt cannot reach it, so it is tested
    // by its own target first. A button drawn right at the point goes before it.
    if (modal && modal->opener && modal->opener->activeInHierarchy() &&
        targetRect(*modal->opener).contains(p) && !(b && screenRect(b->object()).contains(p))) {
        // The control that opened the overlay closes it.
        if (Button* back = backOf(scene, *modal)) press(scene, *back);
        // The tap is taken even if the overlay has no way back.
        return true;
    }
    // Whichever of the two is drawn on top takes the press.
    InputField* f = inputFieldAt(scene, p);
    InputField* was = focusedField(scene);
    if (f && b) {
        // A later place in the draw order means drawn on top. If one object carries both, the
        // ranks are equal and the field wins.
        auto order = drawOrder(scene);
        auto rank = [&](const SceneObject& o) {
            return std::find(order.begin(), order.end(), &o) - order.begin();
        };
        if (rank(b->object()) > rank(f->object()))
            f = nullptr;
        else
            b = nullptr;
    }
    // A press meant for the page before: taken, and nothing happens.
    if ((f && settling(f->object())) || (b && settling(b->object()))) return true;
    // Ends the old edit before the button is pressed, so the field's handler runs first. A tap on
    // empty space ends the edit too.
    if (was && was != f) endEdit(*was);
    if (f) {
        // A field still holding its selectOnFocus text starts selected, so the first typing
        // replaces it. Tapping a field already focused leaves the selection alone.
        if (!f->focused) f->selected = !f->selectOnFocus.empty() && f->text == f->selectOnFocus;
        f->focused = true;
        return true;
    }
    if (b) {
        press(scene, *b);
        return true;
    }
    // An overlay holds the taps beside it too.
    return modal != nullptr;
}

namespace {
// Ignores case for ASCII letters. The casts are needed because tolower is undefined for negative
// values.
bool sameKey(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
// A hotkey may name alternatives: "Escape / P".
bool matchesHotkey(const std::string& hotkey, const std::string& keyName) {
    std::size_t from = 0;
    // "Escape / P" is read as "Escape" up to the slash at 7, then as " P" from 8, trimmed to "P".
    // After the last part from is one past the size, which ends the loop.
    while (from <= hotkey.size()) {
        std::size_t to = hotkey.find('/', from);
        if (to == std::string::npos) to = hotkey.size();
        std::size_t a = hotkey.find_first_not_of(' ', from), b = hotkey.find_last_not_of(' ', to - 1);
        // The a < to test skips blank alternatives: in "A//B" the search from 2 stops on the
        // second slash, which is not before the end of that part.
        if (a != std::string::npos && a < to && sameKey(hotkey.substr(a, b - a + 1), keyName)) return true;
        from = to + 1;
    }
    return false;
}

bool isUnder(const SceneObject* o, const SceneObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

}  // namespace

const FocusGroup* UiSystem::modalGroup(const Scene& scene) const {
    const FocusGroup* best = nullptr;
    int bestLayer = 0;
    for (SceneObject* o : scene.activeObjects()) {
        auto* g = o->get<FocusGroup>();
        if (!g || !g->enabled() || !g->modal) continue;
        int layer = o->get<UiRect>() ? effectiveLayer(*o) : 0;
        // The highest layer wins, and at equal layers the later object in the scene. The !best
        // test lets a group on a negative layer win when it is alone.
        if (!best || layer >= bestLayer) {
            best = g;
            bestLayer = layer;
        }
    }
    return best;
}

// With an overlay open, a widget can be used if it belongs to the overlay or sits on a strictly
// higher layer. One on the same layer outside it is blocked.
bool UiSystem::reachable(const SceneObject& widget, const FocusGroup* modal) const {
    if (!modal || isUnder(&widget, &modal->object())) return true;
    const SceneObject& m = modal->object();
    return effectiveLayer(widget) > (m.get<UiRect>() ? effectiveLayer(m) : 0);
}

Button* UiSystem::backOf(const Scene& scene, const FocusGroup& group) const {
    // A page or window inside the screen closes before the screen is left.
    for (Button* b : groupButtons(scene, group))
        if (b->cancel) return b;
    // The fallback applies when no reachable control of the group is marked cancel, and may itself
    // yield null if that object has no Button.
    if (group.back && group.back->activeInHierarchy()) return group.back->get<Button>();
    return nullptr;
}

// Picks as modalGroup does, but counts groups that are not modal as well.
FocusGroup* UiSystem::activeGroup(const Scene& scene) const {
    FocusGroup* best = nullptr;
    int bestLayer = 0;
    for (SceneObject* o : scene.activeObjects()) {
        auto* g = o->get<FocusGroup>();
        if (!g || !g->enabled()) continue;
        int layer = o->get<UiRect>() ? effectiveLayer(*o) : 0;
        if (!best || layer >= bestLayer) {
            best = g;
            bestLayer = layer;
        }
    }
    return best;
}

// Lists the controls in scene order; refreshFocus falls back on the first of them. A rect is
// required because navigate compares positions on screen.
std::vector<Button*> UiSystem::groupButtons(const Scene& scene, const FocusGroup& group) const {
    std::vector<Button*> out;
    // Controls under an overlay are out of the keys' reach, as of the taps'.
    const FocusGroup* modal = modalGroup(scene);
    for (SceneObject* o : scene.activeObjects()) {
        Button* b = o->get<Button>();
        if (!b || !b->enabled() || !b->interactable || !o->get<UiRect>()) continue;
        if (!group.wholeScene && !isUnder(o, &group.object())) continue;
        if (!reachable(*o, modal)) continue;
        out.push_back(b);
    }
    return out;
}

Button* UiSystem::focusedButton() const {
    if (!focused_ || !focused_->activeInHierarchy()) return nullptr;
    return focused_->get<Button>();
}

void UiSystem::refreshFocus(const Scene& scene) {
    FocusGroup* g = activeGroup(scene);
    if (!g) {
        group_ = ObjectRef();
        focused_ = ObjectRef();
        return;
    }
    std::vector<Button*> buttons = groupButtons(scene, *g);
    bool sameGroup = group_ && group_.get() == &g->object();
    bool stillThere = false;
    for (Button* b : buttons) stillThere |= focused_ && &b->object() == focused_.get();
    // A `first` control that appears later (a start control shown once the
    // choices are made) takes the focus as it appears.
    bool firstUp = g->first && g->first->activeInHierarchy();
    // Compared before firstWasUp_ is updated, so it is true only on the call where the control
    // turns up. A change of group is left to the code below, which picks its own start.
    bool firstAppeared = sameGroup && firstUp && !firstWasUp_;
    firstWasUp_ = firstUp;
    if (firstAppeared) {
        focused_ = g->first;
        return;
    }
    // The player's place is kept as long as the group is the same and the control can still be
    // used.
    if (sameGroup && stillThere) return;
    group_ = &g->object();
    focused_ = ObjectRef();
    // A new group, or a lost control, starts at the first control, else at the group's first
    // button; with neither, nothing has focus.
    if (g->first && g->first->activeInHierarchy() && g->first->get<Button>())
        focused_ = g->first;
    else if (!buttons.empty())
        focused_ = &buttons.front()->object();
}

// Moves the visible mark so that the earlier control does not keep it. Passing false hides the
// mark but leaves the focus where it was.
void UiSystem::markFocus(bool shown) {
    Button* now = shown ? focusedButton() : nullptr;
    Button* before = marked_ ? marked_->get<Button>() : nullptr;
    if (before && before != now) before->focusShown = false;
    if (now) now->focusShown = true;
    marked_ = now ? ObjectRef(&now->object()) : ObjectRef();
}

// Returns true when the key was used; false lets key go on to the hotkeys. Focus is refreshed
// first, because the scene may have changed since the last key.
bool UiSystem::navigate(Scene& scene, const std::string& keyName) {
    refreshFocus(scene);
    FocusGroup* g = activeGroup(scene);
    if (!g) return false;
    // "Back" (the pad's B) acts only inside a group; Escape may fall through.
    if (keyName == "Escape" || keyName == "Back") {
        Button* b = backOf(scene, *g);
        if (!b) return false;
        press(scene, *b);
        return true;
    }
    if (keyName == "Enter" || keyName == "Space") {
        Button* b = focusedButton();
        if (!b) return false;
        press(scene, *b);
        return true;
    }
    glm::vec2 dir{0.0f};
    if (keyName == "Up")
        dir = {0, 1};
    else if (keyName == "Down")
        dir = {0, -1};
    else if (keyName == "Left")
        dir = {-1, 0};
    else if (keyName == "Right")
        dir = {1, 0};
    else
        return false;
    Button* from = focusedButton();
    // With a group active but nothing focused, the arrow is still taken.
    if (!from) return true;
    ScreenRect fr = screenRect(from->object());
    glm::vec2 c0 = fr.min + fr.size * 0.5f;
    Button* best = nullptr;
    float bestScore = 0.0f;
    for (Button* b : groupButtons(scene, *g)) {
        if (b == from) continue;
        ScreenRect r = screenRect(b->object());
        glm::vec2 d = r.min + r.size * 0.5f - c0;
        float along = d.x * dir.x + d.y * dir.y;
        // Controls behind, or level to within a pixel, are not in that direction.
        if (along <= 1.0f) continue;
        float across = std::abs(d.x * dir.y - d.y * dir.x);
        // Straight ahead wins over a nearer control off to the side.
        float score = along + 2.0f * across;
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    // At the edge of the group no control qualifies: focus stays and the arrow still counts as
    // used.
    if (best) {
        focused_ = &best->object();
        tell(scene, UiEvent::Kind::Focus, *best, false);
    }
    return true;
}

void UiSystem::press(Scene& scene, Button& button) {
    // The count of sounds played is compared after the press, to tell the engine whether the
    // button made a sound of its own.
    const std::uint64_t before = scene.engine().audio().plays();
    // Told what the control was before the press, which may hide or move it.
    UiEvent e;
    e.name = button.object().name;
    FocusGroup* g = activeGroup(scene);
    e.inMenu = g && (g->wholeScene || isUnder(&button.object(), &g->object()));
    e.label = button.label;
    // Without a label of its own, the button is reported by the first text found among its direct
    // children.
    for (SceneObject* child : button.object().children())
        if (const Text* t = child->get<Text>(); t && e.label.empty()) e.label = t->text;
    // From here on the button is not read again, so the event holds what was true before the
    // handler ran.
    button.press();
    e.sounded = scene.engine().audio().plays() != before;
    e.kind = UiEvent::Kind::Press;
    scene.engine().uiEvent(e);
}

void UiSystem::tell(Scene& scene, UiEvent::Kind kind, const Button& button, bool sounded) {
    UiEvent e;
    e.kind = kind;
    e.name = button.object().name;
    e.label = button.label;
    e.inMenu = true;
    e.sounded = sounded;
    scene.engine().uiEvent(e);
}

// Tries three takers in order: the field being edited, which keeps every key, then the active
// group, then the hotkeys.
bool UiSystem::key(Scene& scene, const std::string& keyName) {
    if (InputField* f = focusedField(scene)) {
        if (keyName == "Backspace" && f->selected) {
            f->setText("");
            f->selected = false;
        } else if (keyName == "Backspace") {
            std::string t = f->text;
            // Drop one UTF-8 character, continuation bytes and all.
            while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
            // Removes the lead byte after the loop has dropped the rest: for "é", bytes C3 A9, the
            // loop takes A9 and this takes C3.
            if (!t.empty()) t.pop_back();
            f->setText(t);
        } else if (keyName == "Enter" || keyName == "Escape") {
            endEdit(*f);
        }
        // Typing into a field never fires hotkeys.
        return true;
    }
    if (navigate(scene, keyName)) return true;
    auto order = drawOrder(scene);
    const FocusGroup* modal = modalGroup(scene);
    // Goes from the top down, so of two buttons sharing a hotkey the one drawn last answers.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Button* b = (*it)->get<Button>();
        if (!b || !b->enabled() || !b->interactable || b->hotkey.empty() ||
            !matchesHotkey(b->hotkey, keyName))
            continue;
        // Comes before the reach test, which the opener would usually fail under its overlay. Its
        // hotkey closes the overlay; with no way back, the search ends with the key unused.
        if (modal && modal->opener.get() == *it) {
            Button* back = backOf(scene, *modal);
            if (back) press(scene, *back);
            return back != nullptr;
        }
        if (!reachable(**it, modal)) continue;
        press(scene, *b);
        return true;
    }
    return false;
}

// One pad button may stand for several keys, tried in the order padKeys gives them until one is
// used.
bool UiSystem::padButton(Scene& scene, PadButton button) {
    for (const std::string& k : padKeys(button))
        if (key(scene, k)) return true;
    return false;
}

void UiSystem::typeText(Scene& scene, const std::string& utf8) {
    InputField* f = focusedField(scene);
    if (!f) return;
    if (f->selected) {
        // Typing over a selected text replaces it; nothing the field takes leaves it.
        std::string typed = f->accept("", utf8);
        // If the field refuses all that was typed, the selected text stays, and stays selected.
        if (typed.empty()) return;
        f->text = typed;
        f->selected = false;
        return;
    }
    f->text = f->accept(f->text, utf8);
}

}  // namespace platform
