// Layout and pointer handling of the UI widgets (no drawing: the window
// backend draws what this lays out, tests drive it headless).
//
// Canvas fit: widgets are laid out on the 1280 x 720 reference canvas and
// drawn at scale = min(screenWidth / 1280, screenHeight / 720), so the whole
// reference canvas always fits. The root rect is the whole screen in canvas
// units (screen / scale): on a screen wider than 16:9, as most phones held in
// landscape are, the root is wider than 1280 and widgets anchored to the left
// or right edge stay at those edges; on a taller screen it is taller than 720.
//
// Rects: a widget's rect comes from its UiRect within its parent's rect (the
// root for a widget whose parent has no UiRect); its object's scale (x, y),
// and its ancestors', scales the size and offset about the anchor.
// Screen pixels have their origin at the bottom-left, as worldToScreen.
//
// Order: a widget draws and takes hits at layer max(own layer, parent's),
// then in creation order; the last drawn is the topmost.
#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/input.h"
#include "platform/value.h"

namespace platform {

class Engine;
class Scene;
class SceneObject;
class Button;
class InputField;

struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 max() const { return min + size; }
    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

// One run of text with one style, from a label's markup.
struct TextRun {
    std::string text;
    float size = 28.0f;
    glm::vec4 color{1.0f};
    bool bold = false;
    bool italic = false;
};

// Splits rich text: <b>..</b>, <i>..</i>, <color=#rrggbb[aa]>..</color>,
// <size=N>..</size>. Tags nest; an unknown or malformed tag is shown as text;
// a closing tag with nothing open is dropped.
std::vector<TextRun> parseRichText(const std::string& text, float size, glm::vec4 color);

// What a person did to the controls, told to the engine's UI hook (the
// menus' sounds): the focus moved by the keys or the pad, or a control was
// pressed by a tap, a key or the pad. Presses that scripts and bots make
// through Button::press are not told.
struct UiEvent {
    enum class Kind { Focus, Press } kind = Kind::Press;
    std::string name;      // the control's object name
    std::string label;     // its label, or its Text child's text
    bool inMenu = false;   // the control belongs to the focus group that is up
    bool sounded = false;  // the press played a sound of its own
};

class UiSystem {
public:
    UiSystem(int screenWidth, int screenHeight) { setScreen(screenWidth, screenHeight); }
    explicit UiSystem(const Engine& engine);
    void setScreen(int screenWidth, int screenHeight);

    float scale() const { return scale_; }

    // Touch screens: in screen pixels, the smallest box a button takes
    // presses in (centred on it; the control itself is drawn at its size) and
    // the smallest text drawn. 0, the default, leaves both as laid out.
    float minTargetPixels = 0.0f;
    float minTextPixels = 0.0f;
    // Screen pixels of text of a font size in canvas units.
    float textPixels(float fontSize) const { return std::max(fontSize * scale_, minTextPixels); }
    // The box a button takes presses in: its rect, grown to minTargetPixels.
    ScreenRect targetRect(const SceneObject& widget) const;
    // The root rect in canvas units (at least 1280 x 720 in one dimension).
    glm::vec2 rootSize() const { return root_; }

    // The widget's rect on screen; an object without a UiRect covers its
    // parent's rect (the whole screen at the root).
    ScreenRect screenRect(const SceneObject& widget) const;
    // Moves the widget (by its UiRect offset) so that its pivot lands on the
    // screen point, e.g. a control riding on a world point through
    // Camera::worldToScreen. Does nothing for an object without a UiRect.
    void placeAtScreen(SceneObject& widget, glm::vec2 screenPoint) const;

    // Active widgets with a UiRect in draw order (bottom first).
    std::vector<SceneObject*> drawOrder(const Scene& scene) const;
    int effectiveLayer(const SceneObject& widget) const;

    // The topmost active, interactable Button under the point, or null; a
    // point on no button but in the grown target boxes of some takes the
    // one whose centre is nearest.
    Button* buttonAt(const Scene& scene, glm::vec2 screenPoint) const;
    InputField* inputFieldAt(const Scene& scene, glm::vec2 screenPoint) const;

    // A press: presses the topmost Button under the point (on the way down,
    // so a control that rides on a moving circle is easy to catch), or
    // focuses the InputField under it; a press elsewhere ends editing.
    // With a modal group up only its widgets (and those above it) take it; a
    // press on its opener presses its back, a press beside it does nothing.
    // A control shown less than settleSeconds ago (trackShown) ignores it.
    // Returns true when a widget took the press (the joystick then ignores it).
    bool pointerDown(Scene& scene, glm::vec2 screenPoint);
    // The same, remembering which pointer holds a button's held control, so
    // pointerUp (or the button going away) releases it in input.
    bool pointerDown(Scene& scene, glm::vec2 screenPoint, int pointer, class Input& input);
    void pointerUp(int pointer, class Input& input);
    // Releases held controls whose button is no longer active (called once a frame).
    void refreshHolds(Input& input);
    // Notes when each control came into view (called once a display frame
    // with the time in seconds): a tap that lands as a page changes was meant
    // for the page before, so the new page's controls ignore presses until
    // they have been up for settleSeconds. Without a call nothing settles.
    void trackShown(const Scene& scene, double now);
    float settleSeconds = 0.15f;
    bool settling(const SceneObject& widget) const;
    bool heldByPointer(const std::string& control) const;

    // Keys: with a focused InputField, "Backspace" deletes a character and
    // "Enter" ends editing; otherwise the topmost active Button whose hotkey
    // matches (case-insensitive; "Escape / P" names two) is pressed. With a
    // FocusGroup up, the arrows, Enter, Space, Escape and "Back" (the pad's
    // B) drive its focus first: Escape and Back press the group's shown
    // cancel control, or else its back. A modal group keeps the hotkeys of the
    // controls below it; its opener's hotkey presses its back. Returns true
    // when the key was used.
    bool key(Scene& scene, const std::string& keyName);
    // A gamepad button: the keys it stands for, tried in order until one is used.
    bool padButton(Scene& scene, PadButton button);
    // Focus: the topmost active FocusGroup and its focused button (kept on an
    // active button of the group: the group's first when it comes up or the
    // focused one goes away). Called once a frame and before every key.
    class FocusGroup* activeGroup(const Scene& scene) const;
    Button* focusedButton() const;
    void refreshFocus(const Scene& scene);
    // Marks the focused button's focusShown (when `shown`, as the focus ring
    // is drawn) and clears it on the one marked before.
    void markFocus(bool shown);
    // The buttons a group's keys move between, in creation order.
    std::vector<Button*> groupButtons(const Scene& scene, const class FocusGroup& group) const;
    // The topmost active modal group, or null.
    const FocusGroup* modalGroup(const Scene& scene) const;
    // What Escape and the pad's B press in the group: a shown cancel control, or `back`.
    Button* backOf(const Scene& scene, const FocusGroup& group) const;

    // Typed text (UTF-8) goes to the focused InputField.
    void typeText(Scene& scene, const std::string& utf8);
    InputField* focusedField(const Scene& scene) const;

private:
    struct Hold {
        int pointer;
        ObjectRef button;
        std::string control;
    };
    std::vector<Hold> holds_;
    ObjectRef group_, focused_, marked_;
    bool firstWasUp_ = false;
    // When each shown control came into view, for the scene last tracked.
    std::unordered_map<const SceneObject*, double> shownSince_;
    const Scene* trackedScene_ = nullptr;
    std::uint64_t trackedFrame_ = 0;
    double now_ = 0.0;
    bool tracking_ = false;
    bool reachable(const SceneObject& widget, const FocusGroup* modal) const;
    bool navigate(Scene& scene, const std::string& keyName);
    // Presses the button and tells the engine's UI hook.
    void press(Scene& scene, Button& button);
    void tell(Scene& scene, UiEvent::Kind kind, const Button& button, bool sounded);
    float scale_ = 1.0f;
    glm::vec2 root_{1280.0f, 720.0f};
    void endEdit(InputField& field) const;
};

}  // namespace platform
