// User-interface widgets: a retained tree of widgets on scene objects. A
// widget's place on screen comes from its UiRect, laid out on a reference
// canvas of 1280 x 720 that scales to the real screen (phones in landscape
// first). The backend draws them; UiSystem does layout and pointer hits.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/component.h"
#include "platform/resources.h"

namespace platform {

constexpr float kCanvasWidth = 1280.0f;
constexpr float kCanvasHeight = 720.0f;

// Placement on the canvas: anchor (0..1 of the parent rect, 0,0 bottom-left),
// offset from the anchor and size in canvas units, pivot within the rect.
class UiRect : public Component {
    GRIDIRON_COMPONENT(UiRect)
public:
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 offset{0.0f};
    glm::vec2 size{100.0f, 40.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    int layer = 0;  // higher draws above and takes pointer hits first
    // Placed beside its parent on purpose (a badge or a letter by a ring), so
    // it is not expected to lie within the parent's plate.
    bool standsOutside = false;
};

enum class TextAlign { Left, Center, Right };

class Text : public Component {
    GRIDIRON_COMPONENT(Text)
public:
    std::string text;
    float fontSize = 28.0f;  // canvas units
    glm::vec4 color{1.0f};
    TextAlign align = TextAlign::Center;
    bool rich = false;  // <b>, <i>, <color=#rrggbb>, <size=N> tags
    // Shown instead of text on a touch screen, when set: help that names
    // keys on a desktop names fingers and buttons there.
    std::string touchText;
    const std::string& shown(bool touchScreen) const {
        return touchScreen && !touchText.empty() ? touchText : text;
    }
};

// A text label that reads markup tags.
class RichText : public Text {
    GRIDIRON_COMPONENT(RichText)
public:
    RichText() { rich = true; }
};

class Image : public Component {
    GRIDIRON_COMPONENT(Image)
public:
    SpriteRef sprite;
    SpriteRef overrideSprite;  // shown instead of sprite when set
    glm::vec4 color{1.0f};
    const SpriteRef& shown() const { return overrideSprite ? overrideSprite : sprite; }
};

// Calls a bound parameterless operation, "component.operation", on the
// target object (its own object when no target is set), as a press would.
class Button : public Component {
    GRIDIRON_COMPONENT(Button)
public:
    ObjectRef target;
    std::string binding;
    bool interactable = true;
    std::string label;   // drawn when the object has no Text child
    std::string hotkey;  // desktop key shown in the help panel ("Space")
    // A held control ("sprint"): held in Input while a pointer rests on the
    // button, for controls that act while held rather than on a press.
    std::string holdControl;
    // A second operation the same press calls after `binding`, on thenTarget
    // (the button's own target when unset); empty: none.
    ObjectRef thenTarget;
    std::string thenBinding;
    // Escape and the pad's B press it, rather than the group's `back`, while
    // it is shown in the active focus group (a page's or window's own Back
    // or Close inside a screen).
    bool cancel = false;
    // For the control's own look: the focus ring is on it (kept by
    // UiSystem::markFocus), and how many presses it has taken.
    bool focusShown = false;
    std::uint32_t presses = 0;
    // Returns false when the binding cannot be resolved (a debug build asserts).
    bool press();

private:
    void press_() { press(); }
    bool call(SceneObject& on, const std::string& what);
};

// A screen whose buttons take keyboard and gamepad focus while it is up: the
// arrow keys (or the d-pad) move the focus ring between its active buttons,
// Enter or Space press the focused one, Escape presses `back`. Its buttons
// are the object's descendants, or every button of the scene (wholeScene).
// The topmost active group (by layer, then creation) has the keys; with none
// up, keys act only as hotkeys, so a live play keeps its own keys.
//
// A modal group is an overlay: while it is up, only its own widgets and those
// drawn above it take presses, taps and hotkeys; a tap beside it does
// nothing. Its `opener`, the control that opened it, closes it again: a
// press or hotkey of the opener presses `back` instead.
class FocusGroup : public Component {
    GRIDIRON_COMPONENT(FocusGroup)
public:
    ObjectRef back;  // pressed by Escape; none: Escape falls through to hotkeys
    // Focused when the group comes up, or when it appears later; none or
    // hidden: the group's first button.
    ObjectRef first;
    bool wholeScene = false;
    bool modal = false;
    ObjectRef opener;
};

class InputField : public Component {
    GRIDIRON_COMPONENT(InputField)
public:
    std::string text;
    int characterLimit = 0;  // characters (code points), 0: no limit
    // Characters above this code point are refused (0: any), so a field
    // takes only what the font draws. Control characters and bytes that are
    // not UTF-8 are always refused.
    char32_t maxCodePoint = 0;
    bool focused = false;
    // A text that is selected whenever the field takes the focus holding it
    // (a default such as "Enter Name"): the first typed character or
    // Backspace replaces it. Empty: never.
    std::string selectOnFocus;
    bool selected = false;  // the whole text is selected
    std::string onEndEdit;  // binding called when editing ends
    // Sets the text as if it were typed into an empty field.
    void setText(const std::string& t);
    // `current` followed by what of `typed` the field accepts, up to the limit.
    std::string accept(const std::string& current, const std::string& typed) const;
};

}  // namespace platform
