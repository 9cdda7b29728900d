// What a player sees of the UI tree: the widgets that draw a text, a plate
// or a control on screen, in draw order, for checks that nothing covers
// anything (the layout tests, and the browser page through layoutJson).
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "platform/ui_system.h"

namespace platform {

struct LayoutElement {
    SceneObject* object = nullptr;
    ScreenRect rect;
    bool text = false;    // draws a text
    bool image = false;   // draws a plate (a sprite, or a plain colour)
    bool framed = false;  // the plate is a sprite with a frame around its text
    bool button = false;  // takes presses
    bool opaque = false;  // a plate nothing shows through
};

// The area two rectangles share (0 when they do not meet).
float overlapArea(const ScreenRect& a, const ScreenRect& b);
// Whether `inner` lies inside `outer`, give or take half a pixel of rounding.
bool holds(const ScreenRect& outer, const ScreenRect& inner);

// Canvas units a framed plate's border takes on each side: its text keeps inside.
constexpr float kFrameBorder = 12.0f;

// Visible widgets in draw order, without those an opaque page (a plate over
// at least half the screen) drawn later wholly covers.
std::vector<LayoutElement> visibleLayout(const Scene& scene, const UiSystem& ui, bool touchScreen);

// True when the screen point lies on an opaque page (a plate over at least
// half the screen, such as the playbook's): a thumb put down there means the
// page, not the joystick.
bool onOpaquePage(const Scene& scene, const UiSystem& ui, glm::vec2 screenPoint);

// A text's size in screen pixels, wrapped at word breaks within a width as
// the drawer wraps it, from advances of the UI font rounded up: a text it
// fits fits when drawn (the headless layout checks and the text sizing).
glm::vec2 estimateTextBlock(const Text& t, const std::string& shown, float maxWidth, const UiSystem& ui);

// The size in screen pixels a text takes when drawn wrapped within a width.
using TextMeasure = std::function<glm::vec2(const Text&, const std::string& shown, float maxWidth)>;

// The elements as JSON, in CSS pixels with the origin at the top-left:
// {"width","height","elements":[{"name","x","y","w","h","root","ancestors":[...],
// "text","image","framed","button","opaque","modal","border","textW","textH"}]}:
// the ancestors as indices of shown elements, the root as the widget's name,
// the text's size measured within the rect less the border on each side.
std::string layoutJson(const Scene& scene, const UiSystem& ui, bool touchScreen, float pixelsPerCss,
                       const TextMeasure& measure);

}  // namespace platform
