#include "scenes/options_page.h"

#include <cctype>
#include <string>

#include "frontend/menuOptions.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "scenes/menu_parts.h"
#include "state/gameOptions.h"

using platform::SceneObject;

namespace scenes::menu {

namespace {

using options::Option;

// Where each option sits: its column (0 left, 1 right), top to bottom. A
// further choice is one more row here (each column has room for a sixth).
// A row with a line (what the choice changes) has it in the other column,
// level with it; a row fixed for the match is left out of the pause panel.
struct pageRow {
    Option option;
    int column;
    bool withLine = false;
    bool menuOnly = false;
};
// clang-format off
constexpr pageRow kPage[] = {
    {Option::MasterLevel,  0}, {Option::EffectsLevel, 0}, {Option::CrowdLevel,    0},
    {Option::TextSize,     0}, {Option::ReducedMotion, 0}, {Option::Rules, 0, true, true},
    {Option::LeftHanded,   1}, {Option::LargeButtons, 1}, {Option::HelpPanel,     1},
    {Option::ColourSafe,   1}, {Option::Haptics,      1},
};
// clang-format on

// In its place during a match: the rules hold until the match is over.
constexpr const char* kMenuOnlyNote = "Rules are chosen before a match, in the main menu's Options.";

constexpr float kTop = -150.0f, kPitch = 96.0f;
constexpr float kColumnX[] = {-315.0f, 315.0f};
constexpr float kNameWidth = 340.0f, kControlWidth = 260.0f;

std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

optionControl& addControl(platform::Scene& scene, SceneObject& parent, const std::string& name,
                          const std::string& label, const Place& at, int layer, const char* option,
                          int direction) {
    // The control's own component takes the press (no target: its own object).
    SceneObject& o = addButton(scene, name, &parent, parent, "optionControl.press", label, at, layer);
    o.get<platform::Button>()->target = {};
    auto& c = o.add<optionControl>();
    c.option = option;
    c.direction = direction;
    return c;
}

}  // namespace

void addOptionRows(platform::Scene& scene, SceneObject& parent, int layer, bool inMatch) {
    int inColumn[2] = {0, 0};
    constexpr float kRowWidth = kNameWidth + kControlWidth + 10.0f;
    for (const pageRow& p : kPage) {
        const options::OptionRow& r = options::row(p.option);
        const float y = kTop - kPitch * float(inColumn[p.column]++);
        const float left = kColumnX[p.column] - kRowWidth / 2.0f;
        const std::string base = "option" + capitalised(r.name);
        if (p.withLine || (inMatch && p.menuOnly)) {
            // The line beside the row: what the choice does, or where it is made.
            const bool note = inMatch && p.menuOnly;
            const float x = note ? kColumnX[p.column] : kColumnX[1 - p.column];
            SceneObject& line =
                addLabel(scene, base + (note ? "Note" : "Line"), &parent, note ? kMenuOnlyNote : "",
                         {{0.5f, 1.0f}, {x, y}, {kRowWidth, kMinControl}}, 24, layer);
            line.get<platform::Text>()->align = platform::TextAlign::Left;
            if (note) continue;
            line.add<optionLine>().option = r.name;
        }
        SceneObject& name =
            addLabel(scene, base + "Name", &parent, r.label,
                     {{0.5f, 1.0f}, {left + kNameWidth / 2.0f, y}, {kNameWidth, kMinControl}}, 26, layer);
        name.get<platform::Text>()->align = platform::TextAlign::Left;
        const float cx = left + kNameWidth + 10.0f + kControlWidth / 2.0f;
        if (r.onSteps) {
            addControl(scene, parent, base, "", {{0.5f, 1.0f}, {cx, y}, {kControlWidth, kMinControl}}, layer,
                       r.name, 1);
            continue;
        }
        // A level: lower, the value, raise.
        const float side = kMinControl;
        SceneObject& value =
            addLabel(scene, base, &parent, "",
                     {{0.5f, 1.0f}, {cx, y}, {kControlWidth - 2.0f * side - 8.0f, side}}, 26, layer);
        const float dx = (kControlWidth - side) / 2.0f;
        addControl(scene, parent, base + "Lower", "-", {{0.5f, 1.0f}, {cx - dx, y}, {side, side}}, layer,
                   r.name, -1)
            .valueText = &value;
        addControl(scene, parent, base + "Raise", "+", {{0.5f, 1.0f}, {cx + dx, y}, {side, side}}, layer,
                   r.name, 1)
            .valueText = &value;
    }
}

}  // namespace scenes::menu
