/*
 * Registers the widgets' fields and operations by name, carries out button presses and filters the
 * text of input fields. A press passes the gates in Button::press, which picks the targets and
 * hands each binding to Button::call to be checked and then run. Text given to setText goes
 * through the same accept filter as typed text, which decodes strict UTF-8 one character at a
 * time.
 */
#include "platform/ui.h"

#include "platform/assert.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_check.h"

namespace platform {

void UiRect::describe(ClassBuilder<UiRect>& c) { c.field("layer", &UiRect::layer); }
GRIDIRON_DEFINE_COMPONENT(UiRect, Component)

void Text::describe(ClassBuilder<Text>& c) {
    c.field("text", &Text::text).field("fontSize", &Text::fontSize);
}
GRIDIRON_DEFINE_COMPONENT(Text, Component)

void RichText::describe(ClassBuilder<RichText>&) {}
GRIDIRON_DEFINE_COMPONENT(RichText, Text)

void Image::describe(ClassBuilder<Image>& c) {
    // Reports the path of the sprite on show, so the override wins while it is set; with no sprite
    // the value is empty.
    c.readOnly("sprite", ValueType::String,
               [](const Image& i) { return i.shown() ? Value(i.shown()->path) : Value(); });
}
GRIDIRON_DEFINE_COMPONENT(Image, Component)

void Button::describe(ClassBuilder<Button>& c) {
    c.field("binding", &Button::binding)
        .field("label", &Button::label)
        .field("interactable", &Button::interactable)
        .field("holdControl", &Button::holdControl)
        .field("thenTarget", &Button::thenTarget)
        .field("thenBinding", &Button::thenBinding)
        .field("cancel", &Button::cancel)
        .op("press", &Button::press_);
}
GRIDIRON_DEFINE_COMPONENT(Button, Component)

void InputField::describe(ClassBuilder<InputField>& c) { c.field("text", &InputField::text); }
GRIDIRON_DEFINE_COMPONENT(InputField, Component)

void FocusGroup::describe(ClassBuilder<FocusGroup>& c) {
    c.field("back", &FocusGroup::back)
        .field("first", &FocusGroup::first)
        .field("wholeScene", &FocusGroup::wholeScene)
        .field("modal", &FocusGroup::modal)
        .field("opener", &FocusGroup::opener);
}
GRIDIRON_DEFINE_COMPONENT(FocusGroup, Component)

bool Button::press() {
    if (!interactable || !object().activeInHierarchy()) return false;
    // A held control acts through Input alone; it has nothing to call.
    ++presses;
    // Counted as a press, but neither the input tap nor thenBinding is reached.
    if (binding.empty() && !holdControl.empty()) return true;
    // The tap is asked only for presses made outside a frame, and its refusal stops both calls.
    if (InputTap* tap = engine().inputTap(); tap && !engine().inFrame() && !tap->pressing(engine(), *this))
        return false;
    SceneObject& t = target ? *target.get() : object();
    // Resolved before the first call runs: that call may hide or move this button.
    SceneObject* then = thenTarget ? thenTarget.get() : &t;
    // Copied so that the second call runs what was bound when the press began, even if the first
    // call rebinds this button.
    std::string second = thenBinding;
    if (!call(t, binding)) return false;
    if (!second.empty() && then) call(*then, second);
    return true;
}

bool Button::call(SceneObject& t, const std::string& what) {
    // The scene check proves every binding of a built scene; one that fails
    // here is a programmer's mistake, not something to report on each press.
    std::string why = bindingProblem(t, what);
    GRIDIRON_ASSERT(why.empty(), objectPath(object()) + ": Button " + why);
    // Keeps an unresolved binding from being called where the assert does not stop the program.
    if (!why.empty()) return false;
    callBinding(t, what);
    return true;
}

void InputField::setText(const std::string& t) { text = accept("", t); }

namespace {

// The next UTF-8 character of s at i (strict: no overlong forms, no
// surrogates); its length in len, 0 for a malformed byte.
char32_t nextCodePoint(const std::string& s, std::size_t i, std::size_t& len) {
    // Plain char may be signed, which would break the range comparisons below.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned c = b(i);
    len = 0;
    if (c < 0x80) return len = 1, c;
    std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    // The mask keeps the lead byte's payload bits. For C3 A9, n is 2 and the mask 0x1F, giving 3;
    // the loop then makes 3 << 6 | 0x29 = 0xE9.
    char32_t cp = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (b(i + k) & 0x3F);
    }
    // Two-byte forms need no check here, as the smallest lead, C2, already gives 0x80.
    if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    len = n;
    return cp;
}

int countCodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

std::string InputField::accept(const std::string& current, const std::string& typed) const {
    std::string out = current;
    int chars = countCodePoints(current);
    // A malformed byte advances by one, so reading resumes at the next byte: FF 41 yields "A".
    for (std::size_t i = 0, len = 1; i < typed.size(); i += len ? len : 1) {
        char32_t cp = nextCodePoint(typed, i, len);
        if (len == 0) continue;
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) continue;
        if (maxCodePoint && cp > maxCodePoint) continue;
        // Tested after the refusals, so refused characters use up none of the limit. A current
        // text already over the limit is returned uncut.
        if (characterLimit > 0 && chars >= characterLimit) break;
        out.append(typed, i, len);
        ++chars;
    }
    return out;
}

}  // namespace platform
