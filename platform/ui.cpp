#include "platform/ui.h"

#include "platform/assert.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_check.h"

namespace platform {

void UiRect::describe(ClassBuilder<UiRect>& c) { c.field("layer", &UiRect::layer); }
GRIDIRON_DEFINE_COMPONENT(UiRect, Component)

void Text::describe(ClassBuilder<Text>& c) { c.field("text", &Text::text).field("fontSize", &Text::fontSize); }
GRIDIRON_DEFINE_COMPONENT(Text, Component)

void RichText::describe(ClassBuilder<RichText>&) {}
GRIDIRON_DEFINE_COMPONENT(RichText, Text)

void Image::describe(ClassBuilder<Image>& c) {
    c.readOnly("sprite", ValueType::String,
               [](const Image& i) { return i.shown() ? Value(i.shown()->path) : Value(); });
}
GRIDIRON_DEFINE_COMPONENT(Image, Component)

void Button::describe(ClassBuilder<Button>& c) {
    c.field("binding", &Button::binding)
        .field("interactable", &Button::interactable)
        .field("holdControl", &Button::holdControl)
        .field("thenTarget", &Button::thenTarget)
        .field("thenBinding", &Button::thenBinding)
        .op("press", &Button::press_);
}
GRIDIRON_DEFINE_COMPONENT(Button, Component)

void InputField::describe(ClassBuilder<InputField>& c) { c.field("text", &InputField::text); }
GRIDIRON_DEFINE_COMPONENT(InputField, Component)

void FocusGroup::describe(ClassBuilder<FocusGroup>& c) {
    c.field("back", &FocusGroup::back).field("first", &FocusGroup::first).field("wholeScene", &FocusGroup::wholeScene);
}
GRIDIRON_DEFINE_COMPONENT(FocusGroup, Component)

bool Button::press() {
    if (!interactable || !object().activeInHierarchy()) return false;
    // A held control acts through Input alone; it has nothing to call.
    if (binding.empty() && !holdControl.empty()) return true;
    SceneObject& t = target ? *target.get() : object();
    // Resolved before the first call runs: that call may hide or move this button.
    SceneObject* then = thenTarget ? thenTarget.get() : &t;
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
    if (!why.empty()) return false;
    callBinding(t, what);
    return true;
}

void InputField::setText(const std::string& t) {
    text = characterLimit > 0 && static_cast<int>(t.size()) > characterLimit
               ? t.substr(0, static_cast<std::size_t>(characterLimit))
               : t;
}

}  // namespace platform
