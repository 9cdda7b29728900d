/*
 * Builds the widgets the menu scenes share, as scene objects carrying a rect, an image or text,
 * and the components that drive them. Positions go through place(), and the new object or
 * component is handed back so that the scene's builder can wire or restyle it. addBackdrop returns
 * nothing, so its "backdrop" and "title" are reached later by name. That makes order matter: the
 * backdrop has to exist before addBack, which attaches the Back control to its focus group.
 */
#include "scenes/menu_parts.h"

#include "assets/asset_paths.h"
#include "frontend/buttonHelmet.h"
#include "frontend/menuMotion.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/ui.h"

using platform::SceneObject;

namespace scenes::menu {

namespace {

// The rect's pivot keeps its default, since Place has no field for it.
platform::UiRect& place(SceneObject& o, const Place& at, int layer) {
    auto& r = o.add<platform::UiRect>();
    r.anchor = at.anchor;
    r.offset = at.offset;
    r.size = at.size;
    r.layer = layer;
    return r;
}

}  // namespace

void addBackdrop(platform::Scene& scene, const std::string& title) {
    SceneObject& back = scene.create("backdrop");
    // Wider and taller than any screen: a phone's root is wider than the canvas.
    place(back, {{0.5f, 0.5f}, {0, 0}, {platform::kCanvasWidth * 3.0f, platform::kCanvasHeight * 3.0f}}, 0);
    back.add<platform::Image>().color = {0.06f, 0.22f, 0.12f, 1.0f};
    // One focus group covers the controls of the whole scene. Its back control is filled in by
    // addBack, and some scene builders set its first control.
    back.add<platform::FocusGroup>().wholeScene = true;
    SceneObject& t = addLabel(scene, "title", nullptr, title, {{0.5f, 1.0f}, {0, -48}, {900, 70}}, 48, 1);
    t.get<platform::Text>()->color = {1.0f, 0.85f, 0.25f, 1.0f};
}

SceneObject& addFade(platform::Scene& scene) {
    SceneObject& fade = scene.create("sceneFade");
    // Layer 200 lies above the layers the menu builders use, which reach 30 for the team editor's
    // Close button.
    place(fade, {{0.5f, 0.5f}, {0, 0}, {platform::kCanvasWidth * 3.0f, platform::kCanvasHeight * 3.0f}}, 200);
    // Alpha starts at 0, so the cover is invisible until something raises it.
    fade.add<platform::Image>().color = {0.01f, 0.02f, 0.04f, 0.0f};
    fade.add<sceneFade>();
    return fade;
}

// Call this once per scene, because each call creates another fade. The team editor fetches the
// audio source from its controller afterwards, so that lookup has to follow this call.
SceneObject& addController(platform::Scene& scene, frontend::SceneChange& change, SceneObject& object) {
    addFade(scene);
    object.add<platform::AudioSource>();
    change.buttonSound = scene.engine().resources().clip(std::string(assets::kSoundButton));
    return object;
}

SceneObject& addButton(platform::Scene& scene, const std::string& name, SceneObject* parent,
                       SceneObject& target, const std::string& binding, const std::string& label,
                       const Place& at, int layer) {
    SceneObject& o = scene.create(name, parent);
    place(o, at, layer);
    o.add<platform::Image>().sprite = scene.engine().resources().sprite(std::string(assets::kButton));
    auto& b = o.add<platform::Button>();
    b.target = &target;
    b.binding = binding;
    b.label = label;
    o.add<buttonMotion>();
    return o;
}

SceneObject& addPanel(platform::Scene& scene, const std::string& name, const Place& at, int layer) {
    SceneObject& o = scene.create(name);
    place(o, at, layer);
    o.add<platform::Image>().sprite = scene.engine().resources().sprite(std::string(assets::kPanel));
    return o;
}

SceneObject& addLabel(platform::Scene& scene, const std::string& name, SceneObject* parent,
                      const std::string& text, const Place& at, float fontSize, int layer) {
    SceneObject& o = scene.create(name, parent);
    place(o, at, layer);
    auto& t = o.add<platform::Text>();
    t.text = text;
    // Small requests are raised to the phone minimum: 20 becomes 24, while 30 stays 30.
    t.fontSize = fontSize < kMinFont ? kMinFont : fontSize;
    return o;
}

std::vector<buttonHelmet*> addHelmetGrid(platform::Scene& scene, SceneObject& panel, int team,
                                         const std::string& prefix) {
    std::vector<buttonHelmet*> out;
    platform::Resources& res = scene.engine().resources();
    const float cell = 150.0f;
    int k = 0;
    for (const assets::Team& t : assets::kTeams) {
        const std::string name(t.name);
        const int col = k % 7, row = k / 7;
        SceneObject& o = scene.create(prefix + name, &panel);
        // Columns centre on the panel and rows fill in kTeams order: the tenth team has k = 9, so
        // col 2 and row 1, giving offset (-150, -90). Every row after the first gets y = -90, so a
        // fifteenth team would land on the eighth. The playoff team menu captions the upper row
        // AFC and the lower NFC, which relies on the table listing seven AFC teams first.
        place(o, {{0.5f, 0.5f}, {(col - 3) * cell, row == 0 ? 70.0f : -90.0f}, {120, 120}}, 6);
        o.add<platform::Image>().sprite = res.sprite(assets::teamPath(assets::kHelmetSprite, name));
        auto& b = o.add<platform::Button>();
        b.binding = "buttonHelmet.teamSelect";
        o.add<buttonMotion>();
        auto& h = o.add<buttonHelmet>();
        h.team = team;
        // Both names get the same team; `team` tells which side the button picks for.
        h.teamNamePlayer = name;
        h.teamNameComputer = name;
        h.conference = t.conference;
        // As a child of the helmet the label moves and hides with it. Its width equals the cell,
        // so neighbouring names cannot overlap.
        addLabel(scene, prefix + name + "Label", &o, name, {{0.5f, 0.0f}, {0, -16}, {150, 30}}, kMinFont, 7);
        out.push_back(&h);
        ++k;
    }
    return out;
}

SceneObject& addBack(platform::Scene& scene, SceneObject& controller, const std::string& component) {
    SceneObject& b = addButton(scene, "buttonBack", nullptr, controller, component + ".back", "Back",
                               {{0.0f, 1.0f}, {105, -52}, {180, kMinControl}}, 10);
    // The team editor has no backdrop, so there this step is skipped and the editor gives the
    // returned button to its own focus group.
    if (SceneObject* backdrop = scene.findAny("backdrop"))
        if (auto* focus = backdrop->get<platform::FocusGroup>()) focus->back = &b;
    return b;
}

SceneObject& addTeamPicture(platform::Scene& scene, const std::string& name, bool sign, int team,
                            const Place& at) {
    SceneObject& o = scene.create(name);
    place(o, at, 4);
    o.add<platform::Image>();
    if (sign) {
        auto& s = o.add<teamSelectSign>();
        s.team = team;
        // The component is pointed at the object it sits on, whose image is created above without
        // a sprite.
        s.ObjectwithImage = &o;
    } else {
        auto& h = o.add<helmetScript>();
        h.team = team;
        h.ObjectwithImage = &o;
    }
    return o;
}

}  // namespace scenes::menu
