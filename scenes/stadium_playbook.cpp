// The playbook overlay: three groups of windows (offense, defense, special
// teams) and a help panel, laid out on the 1280 x 720 canvas below the
// scoreboard. Every call button shows its call's diagram above its name; the
// windows' contents come from the call tables, so each play sits in the window
// of the formation its table row names.
#include "scenes/stadium_playbook.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/assert.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "playcalling/callDiagram.h"
#include "playcalling/callTables.h"
#include "playcalling/displayNames.h"
#include "playcalling/playBook.h"
#include "playcalling/playCalls.h"

using platform::ObjectRef;
using platform::SceneObject;

namespace scenes {

namespace {

// The playbook draws over the field and the controls, under the result windows.
constexpr int kLayer = 15;
// The panel leaves the scoreboard strip (down and distance) in sight.
constexpr float kPanelTop = 612.0f;
// The bottom margin of 16 matches the sides: (1280 - 1248) / 2 = 16. With the top at 612 the panel
// is 596 high and leaves 108 of the 720 canvas above it.
constexpr float kPanelBottom = 16.0f;
constexpr float kPanelWidth = 1248.0f;

// The call string does several jobs in grid(): it ends the button's binding, names the button,
// picture and caption objects, and tells callDiagram what to draw. It must therefore match a
// playCalls operation exactly and be unique among the windows.
struct Entry {
    std::string call;   // the playCalls operation
    std::string label;  // the button's text
};

struct Builder {
    platform::Scene& scene;
    SceneObject& book;
    playBook& pb;
    SceneObject& calls;

    // Base of every playbook object: it sets the whole rectangle and puts it on kLayer. A caller
    // that needs another layer changes the UiRect afterwards, as the help panel does.
    SceneObject& widget(const std::string& name, SceneObject* parent, glm::vec2 anchor, glm::vec2 offset,
                        glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
        SceneObject& o = scene.create(name, parent);
        auto& r = o.add<platform::UiRect>();
        r.anchor = anchor;
        r.offset = offset;
        r.size = size;
        r.pivot = pivot;
        r.layer = kLayer;
        return o;
    }

    void text(const std::string& name, SceneObject& parent, glm::vec2 anchor, glm::vec2 offset,
              glm::vec2 size, const std::string& s, float fontSize, glm::vec2 pivot = {0.5f, 0.5f}) {
        SceneObject& o = widget(name, &parent, anchor, offset, size, pivot);
        auto& t = o.add<platform::Text>();
        t.text = s;
        t.fontSize = fontSize;
    }

    // A frame: a full-canvas group without a picture of its own.
    SceneObject& frame(const std::string& name, SceneObject& parent) {
        // A frame groups windows so that they can be shown or hidden as one. It starts inactive,
        // and so does each window inside it, so opening a page means activating both.
        SceneObject& o =
            widget(name, &parent, {0.5f, 0.5f}, {0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight});
        o.setActive(false);
        return o;
    }

    // A window: the dark panel with a title, hidden until its page opens.
    SceneObject& window(const std::string& name, SceneObject& parent, const std::string& title) {
        // Anchor and pivot are both bottom centre, so the offset is the panel's lower edge: it
        // runs from 16 up to 16 + 596 = 612.
        const float h = kPanelTop - kPanelBottom;
        SceneObject& o =
            widget(name, &parent, {0.5f, 0.0f}, {0, kPanelBottom}, {kPanelWidth, h}, {0.5f, 0.0f});
        // Opaque: nothing of the match's own panels shows through the calls.
        o.add<platform::Image>().color = {0.06f, 0.10f, 0.09f, 1.0f};
        text(name + "Title", o, {0.5f, 1.0f}, {0, -30}, {700, 44}, title, 30);
        o.setActive(false);
        return o;
    }

    SceneObject& button(const std::string& name, SceneObject& parent, SceneObject& target,
                        const std::string& binding, const std::string& label, glm::vec2 anchor,
                        glm::vec2 offset, glm::vec2 size) {
        SceneObject& o = widget(name, &parent, anchor, offset, size);
        o.add<platform::Image>().color = {0.20f, 0.34f, 0.62f, 1.0f};
        auto& b = o.add<platform::Button>();
        b.target = &target;
        b.binding = binding;
        b.label = label;
        // A page's BACK is what Escape and the pad's B mean on it.
        b.cancel = label == "BACK";
        return o;
    }

    // One button per call, in a grid under the title: a diagram and the name.
    void grid(SceneObject& win, const std::vector<Entry>& entries) {
        // Needs at least one entry: with none, cols would be 0 and the row count divides by it.
        const int n = static_cast<int>(entries.size());
        // Up to three calls share one row, four to eight use four columns, more use five. Seven
        // calls give 4 columns and (7 + 3) / 4 = 2 rows.
        const int cols = n <= 3 ? n : n <= 8 ? 4 : 5;
        const int rows = (n + cols - 1) / cols;
        // This leaves 1200 x 512 for the cells. The 84 taken from the height is 70 for the title
        // strip and 14 spare at the bottom.
        const float areaW = kPanelWidth - 48.0f, areaH = kPanelTop - kPanelBottom - 84.0f;
        const float cellW = std::min(300.0f, areaW / static_cast<float>(cols));
        // A cell is as high as a 4:3 picture plus caption unless the rows would not fit. Seven
        // calls have cells 300 wide, and min(269, 512 / 2) makes them 256 high.
        const float cellH = std::min(cellW * 0.75f + 44.0f, areaH / static_cast<float>(rows));
        const float bw = cellW - 12.0f, bh = cellH - 12.0f;
        const float labelH = 34.0f;
        // The picture keeps 4:3 and shrinks to whichever side is tighter. In a 288 x 244 button it
        // is 244 - 34 - 10 = 200 high and min(278, 266.7) wide. The 10 covers 5 above the picture,
        // 4 below the caption and 1 between them.
        const float diagramH = bh - labelH - 10.0f, diagramW = std::min(bw - 10.0f, diagramH * 4.0f / 3.0f);
        for (int i = 0; i < n; ++i) {
            const int r = i / cols, c = i % cols;
            // Counts the calls in this row so that a short last row is centred. With seven calls
            // the first row sits at x = -450, -150, 150, 450 and the second at -300, 0, 300.
            const int inRow = std::min(cols, n - r * cols);
            const float x = (static_cast<float>(c) - 0.5f * static_cast<float>(inRow - 1)) * cellW;
            // Measured down from the window's top edge to the cell's centre: with cells 256 high,
            // the rows are at -198 and -454.
            const float y = -70.0f - cellH * (static_cast<float>(r) + 0.5f);
            const Entry& e = entries[static_cast<std::size_t>(i)];
            SceneObject& o = widget("button_" + e.call, &win, {0.5f, 1.0f}, {x, y}, {bw, bh});
            o.add<platform::Image>().color = {0.13f, 0.18f, 0.16f, 1.0f};
            auto& b = o.add<platform::Button>();
            // Calls go to the playCalls object, not to the book, whichever window the button is
            // in.
            b.target = &calls;
            b.binding = "playCalls." + e.call;
            b.label = e.label;
            SceneObject& pic =
                widget("diagram_" + e.call, &o, {0.5f, 1.0f}, {0, -5}, {diagramW, diagramH}, {0.5f, 1.0f});
            // Field green until the first frame the button is shown paints it.
            pic.add<platform::Image>().color = {0.11f, 0.37f, 0.17f, 1.0f};
            // Takes the bare operation name, without the "playCalls." prefix that the binding
            // needs.
            pic.add<callDiagram>().call = e.call;
            text("label_" + e.call, o, {0.5f, 0.0f}, {0, 4}, {bw - 6, labelH}, e.label, 23, {0.5f, 0.0f});
        }
    }
};

struct SpecialWindow {
    ObjectRef playBook::*field;
    const char* name;
    const char* title;
    std::vector<std::string_view> calls;  // special-teams operations, in the window's order
};

template <class Row>
Entry entryOf(const Row& row) {
    return {std::string(row.op), std::string(playcalling::cardLabel(row))};
}

constexpr const char* kInstructions =
    "Pick a formation, then a play. Each picture shows your players from behind, "
    "running up the field.\n"
    "White dots: your offense. Orange dots: your defense.\n"
    "Yellow: pass routes; the yellow circle is where that receiver's pass goes, "
    "and its letter, X, Y or Z, is the control that throws it there.\n"
    "Blue-green: the ball carrier's path. Grey with a bar: a block.\n"
    "Red: a rush. Light blue: a drop into coverage. Light blue ring: man coverage.\n"
    "Magenta ring: the linebacker you steer on defense, as on the field.";

}  // namespace

void buildPlaybook(platform::Scene& scene, SceneObject& bookObject) {
    playBook& pb = bookObject.get<playBook>() ? *bookObject.get<playBook>() : bookObject.add<playBook>();
    if (!bookObject.get<platform::UiRect>())
        bookObject.add<platform::UiRect>().size = {platform::kCanvasWidth, platform::kCanvasHeight};

    SceneObject& callsObject = scene.create("playCalls");
    playCalls& pc = callsObject.add<playCalls>();
    pc.playBook = &bookObject;
    if (SceneObject* g = scene.findAny("GAME_SCRIPT")) pc.game = g;

    Builder b{scene, bookObject, pb, callsObject};

    // --- Offense: formations, then the plays window of the chosen one
    SceneObject& offense = b.frame("windowOffense", bookObject);
    pb.windowOffense = &offense;
    SceneObject& formations = b.window("windowOffenseFormations", offense, "OFFENSE: CHOOSE A FORMATION");
    pb.windowOffenseFormations = &formations;
    std::vector<Entry> formationEntries;
    for (const auto& f : playcalling::formations()) formationEntries.push_back(entryOf(f));
    b.grid(formations, formationEntries);
    // Pro rules, 4th down: the kicks beside the formations, side by side in
    // the free band under them; the page shows them only when they may be called.
    const std::pair<const char*, ObjectRef playBook::*> kKickCards[] = {
        {"punt", &playBook::buttonPunt}, {"fieldGoal", &playBook::buttonFieldGoal}};
    for (std::size_t i = 0; i < std::size(kKickCards); ++i) {
        const auto [op, field] = kKickCards[i];
        SceneObject& card =
            b.button(std::string("button_") + op, formations, callsObject, std::string("playCalls.") + op,
                     std::string(playcalling::displayName(op)), {0.5f, 0.0f},
                     {(static_cast<float>(i) - 0.5f) * 240.0f, 44.0f}, {220, 56});
        card.get<platform::Image>()->color = {0.62f, 0.36f, 0.12f, 1.0f};
        card.setActive(false);
        pb.*field = &card;
    }

    SceneObject& playsFrame = b.frame("windowOffensePlays", offense);
    pb.windowOffensePlays = &playsFrame;
    for (const playBook::PlaysWindow& w : playBook::playsWindows()) {
        SceneObject& win = b.window(std::string(w.field), playsFrame,
                                    std::string(playcalling::displayName(w.formation)) + ": CHOOSE A PLAY");
        pb.*w.window = &win;
        std::vector<Entry> entries;
        for (const auto& p : playcalling::plays())
            if (p.window == w.formation) entries.push_back(entryOf(p));
        b.grid(win, entries);
        b.button(std::string(w.field) + "Back", win, bookObject, "playBook.openPlaybookOffense", "BACK",
                 {0.0f, 1.0f}, {90, -30}, {150, 46});
    }

    // --- Defense: fronts, then coverages and blitzes
    SceneObject& defense = b.frame("windowDefense", bookObject);
    pb.windowDefense = &defense;
    SceneObject& fronts = b.window("windowDefenseFormations", defense, "DEFENSE: CHOOSE A FRONT");
    pb.windowDefenseFormations = &fronts;
    std::vector<Entry> frontEntries;
    for (const auto& f : playcalling::fronts()) frontEntries.push_back(entryOf(f));
    b.grid(fronts, frontEntries);
    SceneObject& coverages = b.window("windowDefensePlays", defense, "DEFENSE: CHOOSE A COVERAGE OR BLITZ");
    pb.windowDefensePlays = &coverages;
    std::vector<Entry> coverageEntries;
    for (const auto& c : playcalling::coverages()) coverageEntries.push_back(entryOf(c));
    b.grid(coverages, coverageEntries);
    b.button("windowDefensePlaysBack", coverages, bookObject, "playBook.openPlaybookDefense", "BACK",
             {0.0f, 1.0f}, {90, -30}, {150, 46});

    // --- Special teams
    SceneObject& special = b.frame("windowSpecialTeams", bookObject);
    pb.windowSpecialTeams = &special;
    const SpecialWindow kSpecial[] = {
        {&playBook::windowKickOff,
         "windowKickOff",
         "KICK-OFF",
         {"kickOff", "kickOffLt", "kickOffOnsideKick"}},
        {&playBook::windowKickReturn,
         "windowKickReturn",
         "KICK RETURN",
         {"kickReturnLeft", "kickReturnMiddle", "kickReturnRight", "kickReturnWallLeft",
          "kickReturnWallRight", "kickReturnCrossBlocks"}},
        {&playBook::windowExtraPoint,
         "windowExtraPoint",
         "TOUCHDOWN! THE TRY",
         {"extraPointKick", "conversionAttempt"}},
        {&playBook::windowExtraPointVisitors,
         "windowExtraPointVisitors",
         "BLOCK THE EXTRA POINT",
         {"fgBlock"}},
    };
    for (const SpecialWindow& w : kSpecial) {
        SceneObject& win = b.window(w.name, special, w.title);
        pb.*w.field = &win;
        std::vector<Entry> entries;
        for (std::string_view call : w.calls) {
            const playcalling::SpecialTeamsRow* row = playcalling::findSpecialTeams(call);
            GRIDIRON_ASSERT(row, "a special-teams window lists a call the table does not have");
            entries.push_back(entryOf(*row));
        }
        b.grid(win, entries);
    }
    // Going for two also opens the offense formations: the user calls the
    // try's formation and play like any down's.
    if (SceneObject* two = scene.findAny("button_conversionAttempt")) {
        auto* press = two->get<platform::Button>();
        press->thenTarget = &bookObject;
        press->thenBinding = "playBook.openPlaybookOffense";
    }

    // --- Help: a corner control opens it over the windows
    b.button("buttonInstructions", bookObject, bookObject, "playBook.openInstructions", "?", {1.0f, 1.0f},
             {-76, -140}, {52, 52});  // a fingertip clear of the cards
    SceneObject& help = b.widget("windowInstructions", &bookObject, {0.5f, 0.5f}, {0, -40}, {860, 420});
    help.get<platform::UiRect>()->layer = kLayer + 2;
    help.add<platform::Image>().color = {0.05f, 0.09f, 0.08f, 1.0f};
    b.text("windowInstructionsText", help, {0.5f, 0.5f}, {0, 30}, {800, 320}, kInstructions, 24);
    b.button("windowInstructionsClose", help, bookObject, "playBook.closeInstructions", "CLOSE", {0.5f, 0.0f},
             {0, 40}, {180, 52});
    help.setActive(false);
    pb.windowInstructions = &help;
}

}  // namespace scenes
