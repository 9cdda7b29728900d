// "menuMyTeam": the team editor. The 22 preview models stand in two rows
// facing the camera, offense in front and defense on a riser behind; the
// team-name field and the editor's controls frame them, and each window
// opens over the lower part of the screen so the previews stay in view.
//
// Index: previews, main controls, helmet window, number window, skin window,
// celebration window, play window.
#include "frontend/menuMyTeam.h"

#include <array>
#include <string>

#include "assets/asset_paths.h"
#include "frontend/buttonHelmet.h"
#include "frontend/buttonSkinTone.h"
#include "frontend/playerPrefs.h"
#include "frontend/statusLine.h"
#include "frontend/uniformScript.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "players/roster.h"
#include "scenes/figures.h"
#include "scenes/menu_parts.h"
#include "scenes/menus.h"
#include "scenes/uniform_parts.h"
#include "state/globalScript.h"
#include "state/textSizer.h"

using platform::SceneObject;
using scenes::menu::Place;

namespace scenes {

namespace {

// The previews, left to right as the camera sees them: each slot's position
// name labels its controls in the number and skin windows, which follow the
// same order so a control sits under its player.
struct Preview {
    int slot;
    const char* position() const { return players::userSlot(slot).position.data(); }
};
// The offense with its quarterback at the end of the row; the defense in roster order.
constexpr std::array<Preview, 11> kFrontRow{{{1}, {2}, {3}, {4}, {5}, {7}, {8}, {9}, {10}, {11}, {6}}};
constexpr std::array<Preview, 11> kBackRow{
    {{12}, {13}, {14}, {15}, {16}, {17}, {18}, {19}, {20}, {21}, {22}}};
constexpr float kSpacing = 1.15f;  // yards between previews in a row
constexpr float kRiser = 0.7f;     // the back row stands this high
constexpr float kBackZ = 1.6f;

// The celebration window's labels, in the order of frontend::kCelebrations.
constexpr std::array<const char*, 19> kCelebrationLabels{
    "Fist pump", "Arms crossed", "Spin",           "Hulk", "Running man", "Bow",  "White shoes",
    "Heisman",   "Belt",         "Squirrel",       "Dab",  "TD",          "Whip", "Nae nae",
    "Punch",     "Salsa",        "Raise the roof", "Kick", "Point to sky"};

// Windows open over the lower part of the screen.
const Place kWindow{{0.5f, 0.0f}, {0, 175}, {1260, 330}};

SceneObject& addPreview(platform::Scene& scene, menuMyTeam& editor, const Preview& p, glm::vec3 at) {
    SceneObject& o = scene.create("player" + std::to_string(p.slot));
    o.position = at;
    o.euler.y = 180.0f;  // facing the camera
    o.add<platform::Animator>();
    addFigureParts(scene, o);
    addUserUniform(scene, o, p.slot);
    addFigure(o, playerRig(), 1);
    o.add<menuPlayer>().team = 1;
    editor.player[static_cast<std::size_t>(p.slot)] = &o;
    return o;
}

void buildPreviews(platform::Scene& scene, menuMyTeam& editor) {
    SceneObject& camera = scene.create("Main Camera");
    camera.position = {0.0f, 2.7f, -8.6f};
    camera.euler.x = 15.0f;  // looking down a little, so the rows sit in the upper half
    camera.add<platform::Camera>().fieldOfView = 50.0f;

    auto box = [&](const char* name, glm::vec3 at, glm::vec3 size, glm::vec4 color) {
        SceneObject& o = scene.create(name);
        o.position = at;
        auto& r = o.add<platform::Renderer>();
        r.mesh = platform::Mesh::Box;
        r.size = size;
        r.material.color = color;
    };
    box("riser", {0.0f, kRiser * 0.5f, kBackZ}, {14.5f, kRiser, 1.5f}, {0.32f, 0.33f, 0.38f, 1.0f});
    box("wall", {0.0f, 4.0f, 4.5f}, {90.0f, 8.0f, 0.2f}, {0.10f, 0.16f, 0.28f, 1.0f});

    // Each model's caption: the back row's over the heads, the front row's
    // under the boots, so no caption covers a model. The windows draw over them.
    auto caption = [&](const Preview& p, SceneObject& model, bool below) {
        SceneObject& l = menu::addLabel(scene, "previewLabel" + std::to_string(p.slot), nullptr, "",
                                        {{0.0f, 0.0f}, {0, 0}, {84, 60}}, menu::kMinFont, 1);
        auto& c = l.add<previewLabel>();
        c.model = &model;
        c.editor = &editor.object();
        c.slot = p.slot;
        c.below = below;
    };
    for (std::size_t k = 0; k < kFrontRow.size(); ++k)
        caption(kFrontRow[k],
                addPreview(scene, editor, kFrontRow[k], {(float(k) - 5.0f) * kSpacing, 0.0f, 0.0f}), true);
    for (std::size_t k = 0; k < kBackRow.size(); ++k)
        caption(kBackRow[k],
                addPreview(scene, editor, kBackRow[k],
                           {(float(k) - 5.0f) * kSpacing + kSpacing * 0.5f, kRiser, kBackZ}),
                false);
}

// The mark behind the option that is the current choice: a gold plate a
// little larger than the option, under it in the same window.
void markChoice(platform::Scene& scene, SceneObject& option, const char* field, const std::string& value,
                glm::vec2 grow, glm::vec2 shift) {
    const auto* at = option.get<platform::UiRect>();
    SceneObject& plate = scene.create(option.name + "Chosen", option.parent());
    auto& r = plate.add<platform::UiRect>();
    r.anchor = at->anchor;
    r.pivot = at->pivot;
    r.offset = at->offset + shift;
    r.size = at->size + grow;
    r.layer = at->layer - 1;
    plate.add<platform::Image>().color = {1.0f, 0.80f, 0.20f, 1.0f};
    plate.setActive(false);
    auto& m = option.add<choiceMark>();
    m.mark = &plate;
    m.field = field;
    m.value = value;
}

// A window: a panel whose children hide with it.
SceneObject& addWindow(platform::Scene& scene, const std::string& name, const Place& at,
                       const std::string& caption) {
    SceneObject& w = menu::addPanel(scene, name, at, 14);
    if (!caption.empty())
        menu::addLabel(scene, name + "Caption", &w, caption, {{0.0f, 1.0f}, {330, -34}, {600, 40}}, 26, 16);
    return w;
}

// Two rows of 11 controls, defense above offense as the previews stand.
template <class Make>
void slotGrid(const Make& make) {
    const float cell = 106.0f;
    for (std::size_t k = 0; k < 11; ++k) {
        const float x = (float(k) - 5.0f) * cell;
        make(kBackRow[k], Place{{0.5f, 0.5f}, {x + cell * 0.25f, 15}, {98, 84}});
        make(kFrontRow[k], Place{{0.5f, 0.5f}, {x - cell * 0.25f, -85}, {98, 84}});
    }
}

}  // namespace

void buildMenuMyTeam(platform::Scene& scene) {
    // Under the Back control: the name field holds the top of the screen.
    SceneObject& title =
        menu::addLabel(scene, "title", nullptr, "Team editor", {{0.0f, 1.0f}, {105, -120}, {200, 44}}, 30, 1);
    title.get<platform::Text>()->color = {1.0f, 0.85f, 0.25f, 1.0f};
    SceneObject& controller = scene.create("MENU");
    auto& c = controller.add<menuMyTeam>();
    controller.add<statusLine>().title = screenTitle(scene.name());
    controller.add<textSizer>();
    menu::addController(scene, c.sceneChange, controller);
    c.sceneChange.m_MyAudioSource = controller.get<platform::AudioSource>();
    buildPreviews(scene, c);

    // --- Name and main controls ------------------------------------------------------
    SceneObject& name = scene.create("teamNameText");
    auto& nr = name.add<platform::UiRect>();
    nr.anchor = {0.5f, 1.0f};
    nr.offset = {-60, -45};
    nr.size = {520, menu::kMinControl};
    nr.layer = 10;
    name.add<platform::Image>().color = {0.1f, 0.1f, 0.15f, 0.9f};
    auto& field = name.add<platform::InputField>();
    field.characterLimit = frontend::kTeamNameChars;
    field.maxCodePoint = frontend::kTeamNameMaxCodePoint;
    c.teamNameText = &name;
    // The default name is a prompt: the first keystroke replaces it.
    field.selectOnFocus = matchState::kDefaultTeamName;
    c.buttonSetName = &menu::addButton(scene, "buttonSetName", nullptr, controller, "menuMyTeam.setName",
                                       "Set name", {{0.5f, 1.0f}, {300, -45}, {180, menu::kMinControl}});

    const Place row{{0.0f, 0.0f}, {0, 52}, {196, menu::kMinControl}};
    auto mainButton = [&](const char* objectName, const char* op, const char* label, int column) {
        Place at = row;
        at.offset.x = 120.0f + 206.0f * float(column);
        return &menu::addButton(scene, objectName, nullptr, controller, std::string("menuMyTeam.") + op,
                                label, at);
    };
    // The keys and the pad move through every shown control; Escape and B
    // close an open window first, then leave.
    auto& focus = controller.add<platform::FocusGroup>();
    focus.wholeScene = true;
    focus.back = &menu::addBack(scene, controller, "menuMyTeam");
    focus.first = mainButton("buttonHelmets", "pickHelmet", "Helmet", 1);
    mainButton("buttonNumbers", "pickJerseyNumbers", "Numbers", 2);
    mainButton("buttonSkins", "pickSkinTone", "Skin tones", 3);
    mainButton("buttonCelebrations", "pickCelebrations", "Celebration", 4);
    c.buttonStart = mainButton("buttonStart", "openPlayWindow", "Play", 5);
    c.buttonClose = &menu::addButton(scene, "buttonClose", nullptr, controller, "menuMyTeam.closeWindows",
                                     "Close", {{1.0f, 0.0f}, {-90, 372}, {150, menu::kMinControl}}, 30);
    c.buttonClose->get<platform::Button>()->cancel = true;

    // --- Helmet window -------------------------------------------------------------------
    // Two rows of helmets with their names need a taller window.
    SceneObject& helmets = addWindow(scene, "windowHelmets", {{0.5f, 0.0f}, {0, 198}, {1260, 386}}, "");
    // The worn team's helmet stands on the mark, which lies between it and
    // the window; its name stays on the dark window, where it reads.
    for (buttonHelmet* h : menu::addHelmetGrid(scene, helmets, 1, "helmetEditor")) {
        SceneObject& helmet = h->object();
        helmet.get<platform::UiRect>()->layer = 17;
        for (SceneObject* child : helmet.children()) child->get<platform::UiRect>()->layer = 18;
        markChoice(scene, helmet, "teamNamePlayer", h->teamNamePlayer, {24, 16}, {0, 4});
    }
    c.windowHelmets = &helmets;
    // Declared for a jersey window of the scene's own; no operation shows it.
    SceneObject& jerseys = scene.create("windowJerseys");
    jerseys.setActive(false);
    c.windowJerseys = &jerseys;

    // --- Number window -------------------------------------------------------------------
    SceneObject& numbers = addWindow(scene, "windowJerseyNumbers", kWindow, "Type a number, pick a player");
    SceneObject& number = scene.create("numberText", &numbers);
    auto& numberRect = number.add<platform::UiRect>();
    numberRect.anchor = {0.5f, 1.0f};
    numberRect.offset = {240, -40};
    numberRect.size = {200, 64};
    numberRect.layer = 16;
    number.add<platform::Image>().color = {0.1f, 0.1f, 0.15f, 1.0f};
    number.add<platform::InputField>().characterLimit = 12;
    c.numberText = &number;
    slotGrid([&](const Preview& p, const Place& at) {
        menu::addButton(scene, std::string("buttonNumber") + p.position(), &numbers, controller,
                        "menuMyTeam.setNumber" + std::to_string(p.slot), p.position(), at, 16);
    });
    c.windowJerseyNumbers = &numbers;

    // --- Skin window ---------------------------------------------------------------------
    SceneObject& skins = addWindow(scene, "windowSkins", kWindow, "Press a player to change his skin tone");
    slotGrid([&](const Preview& p, const Place& at) {
        SceneObject& b = scene.create(std::string("buttonSkinTone") + p.position(), &skins);
        auto& r = b.add<platform::UiRect>();
        r.anchor = at.anchor;
        r.offset = at.offset;
        r.size = at.size;
        r.layer = 16;
        b.add<platform::Image>();
        auto& button = b.add<platform::Button>();
        button.target = &b;
        button.binding = "buttonSkinTone.setSkinTone";
        b.add<buttonSkinTone>().slotInArray = p.slot;
        SceneObject& tag = menu::addLabel(scene, b.name + "Label", &b, p.position(),
                                          {{0.5f, 0.0f}, {0, 16}, {104, 30}}, menu::kMinFont, 17);
        tag.get<platform::Text>()->color = {0.05f, 0.05f, 0.05f, 1.0f};
        b.get<buttonSkinTone>()->label = &tag;
    });
    c.windowSkins = &skins;

    // --- Celebration window -----------------------------------------------------------------
    // Clear of the Back control above it; the preview model (player6)
    // celebrates in sight on its right.
    SceneObject& celebrations = addWindow(scene, "windowCelebrations", {{0.0f, 0.0f}, {450, 308}, {880, 596}},
                                          "Touchdown celebration");
    for (std::size_t i = 0; i < kCelebrationLabels.size(); ++i) {
        const int col = int(i % 4), line = int(i / 4);
        SceneObject& option = menu::addButton(
            scene, std::string("button") + (frontend::kCelebrations[i].operation + 3), &celebrations,
            controller, std::string("menuMyTeam.") + frontend::kCelebrations[i].operation,
            kCelebrationLabels[i],
            {{0.5f, 1.0f}, {(float(col) - 1.5f) * 212.0f, -100.0f - 94.0f * float(line)}, {196, 84}}, 16);
        markChoice(scene, option, "celebrationName", frontend::kCelebrations[i].name, {14, 12}, {0, 0});
    }
    // The unlock controls, shown only while their flags are false, along the
    // window's foot.
    const char* ads[] = {"buttonCelebrationAd", "buttonCelebrationAd1", "buttonCelebrationAd2"};
    platform::ObjectRef* adFields[] = {&c.buttonCelebrationAd, &c.buttonCelebrationAd1,
                                       &c.buttonCelebrationAd2};
    for (int i = 0; i < 3; ++i)
        *adFields[i] = &menu::addButton(
            scene, ads[i], &celebrations, controller, "menuMyTeam.unlockCelebrations", "Unlock",
            {{1.0f, 0.0f}, {-100.0f - 170.0f * float(i), 44}, {160, menu::kMinControl}}, 16);
    c.windowCelebrations = &celebrations;

    // --- Play window -----------------------------------------------------------------------
    SceneObject& play =
        addWindow(scene, "windowPlay", {{0.5f, 0.5f}, {0, -40}, {760, 300}}, "Play with this team");
    menu::addButton(scene, "buttonPlayExhibition", &play, controller, "menuMyTeam.nextScene", "Play a game",
                    {{0.5f, 0.5f}, {-180, 0}, {320, 96}}, 16);
    menu::addButton(scene, "buttonPlayPlayoffs", &play, controller, "menuMyTeam.loadPlayoffBracket",
                    "Playoff run", {{0.5f, 0.5f}, {180, 0}, {320, 96}}, 16);
    menu::addButton(scene, "buttonClosePlay", &play, controller, "menuMyTeam.closePlayWindow", "Close",
                    {{0.5f, 0.0f}, {0, 60}, {200, menu::kMinControl}}, 16)
        .get<platform::Button>()
        ->cancel = true;
    c.windowPlay = &play;

    // --- Export and import (our own, beside the designed editor) ----------------------------
    menu::addButton(scene, "buttonExportTeam", nullptr, controller, "menuMyTeam.exportTeam", "Export team",
                    {{1.0f, 1.0f}, {-110, -45}, {200, menu::kMinControl}});
    mainButton("buttonImportTeam", "importTeam", "Import team", 0);
    SceneObject& transfer =
        addWindow(scene, "windowTransfer", {{0.5f, 0.5f}, {0, -40}, {1200, 300}}, "Export and import");
    SceneObject& text = menu::addLabel(scene, "transferText", &transfer, "",
                                       {{0.5f, 0.5f}, {0, 20}, {1160, 130}}, menu::kMinFont, 16);
    c.transferText = &text;
    c.buttonImportApply =
        &menu::addButton(scene, "buttonImportApply", &transfer, controller, "menuMyTeam.applyImport", "Apply",
                         {{0.5f, 0.0f}, {-120, 60}, {200, menu::kMinControl}}, 16);
    menu::addButton(scene, "buttonTransferClose", &transfer, controller, "menuMyTeam.closeTransfer", "Close",
                    {{0.5f, 0.0f}, {120, 60}, {200, menu::kMinControl}}, 16);
    c.windowTransfer = &transfer;
}

}  // namespace scenes
