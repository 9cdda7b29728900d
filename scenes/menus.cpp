// The menu scenes: "menuMain", "menuTeams", "menuTeamsPlayoffs", "menuTime",
// "menuDifficulty", "menuPlayoffBracket" and "menuOptions". Each has its menu component on
// the object "MENU" (with its audio source and button sound), its controls
// bound to the component's operations, and a title; every scene after the
// main menu has a Back control.
#include "scenes/menus.h"

#include <array>

#include "ads/promoAds.h"
#include "assets/asset_paths.h"
#include "frontend/buttonHelmet.h"
#include "frontend/menuDifficulty.h"
#include "frontend/menuMain.h"
#include "frontend/menuOptions.h"
#include "frontend/menuPlayoffBracket.h"
#include "frontend/menuTeams.h"
#include "frontend/menuTeamsPlayoffs.h"
#include "frontend/menuTime.h"
#include "frontend/playoffRounds.h"
#include "frontend/sceneNames.h"
#include "frontend/statusLine.h"
#include "frontend/storeNotice.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "scenes/menu_parts.h"
#include "scenes/menu_stadium.h"
#include "scenes/options_page.h"
#include "state/gameOptions.h"
#include "state/globalScript.h"
#include "state/textSizer.h"

using platform::SceneObject;

namespace scenes {

namespace {

using menu::Place;

template <class C>
C& addMenu(platform::Scene& scene, const std::string& title) {
    menu::addBackdrop(scene, title);
    SceneObject& o = scene.create("MENU");
    C& c = o.add<C>();
    o.add<statusLine>().title = screenTitle(scene.name());
    o.add<textSizer>();
    menu::addController(scene, c.sceneChange, o);
    return c;
}

// The match-up strip: both teams' helmets and end-zone signs along the bottom.
void addMatchup(platform::Scene& scene, bool withComputer) {
    // With both teams the user's sign is centred 300 left of the middle and the helmet 530 left,
    // mirrored by the computer's at 300 and 530 on the right. Alone, the user's sign moves to the
    // middle and the helmet to -230.
    const float x = withComputer ? -300.0f : 0.0f;
    menu::addTeamPicture(scene, "helmetPlayer", false, 1, {{0.5f, 0.0f}, {x - 230, 80}, {96, 96}});
    menu::addTeamPicture(scene, "signPlayer", true, 1, {{0.5f, 0.0f}, {x, 80}, {320, 72}});
    if (!withComputer) return;
    menu::addLabel(scene, "versus", nullptr, "vs", {{0.5f, 0.0f}, {0, 80}, {80, 40}}, 32);
    menu::addTeamPicture(scene, "helmetComputer", false, 2, {{0.5f, 0.0f}, {530, 80}, {96, 96}});
    menu::addTeamPicture(scene, "signComputer", true, 2, {{0.5f, 0.0f}, {300, 80}, {320, 72}});
}

// A column of large choices, one per row, top to bottom.
struct choiceRow {
    const char* name;
    // Operation name without its component; `addChoices` puts the component and the dot in front.
    const char* op;
    const char* label;
};

template <std::size_t N>
void addChoices(platform::Scene& scene, SceneObject& controller, const std::string& component,
                const std::array<choiceRow, N>& rows, float top, float height = 96.0f, float step = 116.0f) {
    float y = top;
    for (const choiceRow& r : rows) {
        menu::addButton(scene, r.name, nullptr, controller, component + "." + r.op, r.label,
                        {{0.5f, 1.0f}, {0, y}, {420, height}});
        y -= step;
    }
}

// --- "menuMain" ------------------------------------------------------------------
void buildMenuMain(platform::Scene& scene) {
    const bool live = buildMenuStadium(scene);
    auto& c = addMenu<menuMain>(scene, "Gridiron");
    c.object().add<promoAdsInitialization>();
    if (live) {
        // Over the stadium: a light shade on the whole screen, a darker
        // panel behind the controls.
        scene.findAny("backdrop")->get<platform::Image>()->color = {0.01f, 0.03f, 0.06f, 0.3f};
        menu::addPanel(scene, "menuPanel", {{0.5f, 1.0f}, {0, -405}, {520, 460}});
    }
    // The name drawn as art, its text kept for a build without the picture.
    SceneObject& title = *scene.findAny("title");
    // Not kept once the menu goes: the match has no use for it.
    if (platform::SpriteRef art = scene.engine().resources().passingTexture(std::string(assets::kTitle))) {
        title.get<platform::Text>()->setEnabled(false);
        title.add<platform::Image>().sprite = art;
        auto& r = *title.get<platform::UiRect>();
        r.offset.y = -72.0f;
        r.size = {480.0f, 120.0f};
    }
    menu::addLabel(scene, "subtitle", nullptr, "Main menu", {{0.5f, 1.0f}, {0, -150}, {600, 40}}, 28);
    // Five controls under the title, each a fingertip high on a phone and
    // clear of its neighbours when focus grows it.
    addChoices<5>(scene, c.object(), "menuMain",
                  {{{"buttonExhibition", "nextScene", "Exhibition game"},
                    {"buttonPlayoffs", "nextScenePlayoffs", "Playoffs"},
                    {"buttonMyTeam", "nextSceneMyTeam", "My team"},
                    {"buttonOptions", "nextSceneOptions", "Options"},
                    {"buttonWatchReplay", "watchReplay", "Watch a replay"}}},
                  -225.0f, 82.0f, 90.0f);
    // After the menu, whose start checks the store the notice reports on.
    SceneObject& notice = menu::addLabel(scene, "storeNotice", nullptr, "",
                                         {{0.5f, 0.0f}, {0, 50}, {1240, 60}}, menu::kMinFont);
    notice.get<platform::Text>()->color = {1.0f, 0.8f, 0.4f, 1.0f};
    notice.add<storeNotice>();
}

// --- "menuOptions" ---------------------------------------------------------------
void buildMenuOptions(platform::Scene& scene) {
    auto& c = addMenu<menuOptions>(scene, "Options");
    c.object().add<gameOptions>();
    // A short title, clear of the Back control beside it.
    scene.findAny("title")->get<platform::UiRect>()->size.x = 600.0f;
    // The rows lay out on the whole screen (an object without a rect covers it).
    menu::addOptionRows(scene, scene.create("optionRows"), 10);
    menu::addBack(scene, c.object(), "menuOptions");
}

}  // namespace

// --- "menuTeams" -----------------------------------------------------------------
void buildMenuTeams(platform::Scene& scene) {
    auto& c = addMenu<menuTeams>(scene, "Choose teams");
    SceneObject& home = menu::addPanel(scene, "helmetContainer1", {{0.5f, 0.5f}, {0, 30}, {1140, 400}});
    menu::addLabel(scene, "homeCaption", &home, "Your team (home)", {{0.5f, 1.0f}, {0, -30}, {600, 40}}, 30);
    SceneObject& visitor = menu::addPanel(scene, "helmetContainer2", {{0.5f, 0.5f}, {0, 30}, {1140, 400}});
    menu::addLabel(scene, "visitorCaption", &visitor, "Opponent (visitors)",
                   {{0.5f, 1.0f}, {0, -30}, {600, 40}}, 30);
    SceneObject& start = menu::addButton(scene, "buttonStart", nullptr, c.object(), "menuTeams.nextScene",
                                         "Start", {{1.0f, 1.0f}, {-115, -52}, {200, menu::kMinControl}});
    scene.findAny("backdrop")->get<platform::FocusGroup>()->first = &start;
    c.helmetContainer1 = &home;
    c.helmetContainer2 = &visitor;
    c.buttonStart = &start;
    auto wire = [&](buttonHelmet* h) {
        h->buttonStart = &start;
        h->helmetContainer1 = &home;
        h->helmetContainer2 = &visitor;
    };
    for (buttonHelmet* h : menu::addHelmetGrid(scene, home, 1, "helmetHome")) wire(h);
    for (buttonHelmet* h : menu::addHelmetGrid(scene, visitor, 2, "helmetVisitor")) wire(h);
    // Escape and the pad's B step back to the home teams before leaving the screen.
    menu::addButton(scene, "buttonHomeTeams", &visitor, c.object(), "menuTeams.backToHomeTeams", "Change",
                    {{1.0f, 1.0f}, {-110, -44}, {180, menu::kMinControl}}, 8)
        .get<platform::Button>()
        ->cancel = true;
    addMatchup(scene, true);
    menu::addBack(scene, c.object(), "menuTeams");
}

// --- "menuTeamsPlayoffs" ---------------------------------------------------------
void buildMenuTeamsPlayoffs(platform::Scene& scene) {
    auto& c = addMenu<menuTeamsPlayoffs>(scene, "Playoff team");
    SceneObject& panel = menu::addPanel(scene, "helmetContainer", {{0.5f, 0.5f}, {0, 30}, {1200, 400}});
    menu::addLabel(scene, "afcCaption", &panel, "AFC", {{0.0f, 0.5f}, {36, 70}, {70, 40}}, 28);
    menu::addLabel(scene, "nfcCaption", &panel, "NFC", {{0.0f, 0.5f}, {36, -90}, {70, 40}}, 28);
    SceneObject& start =
        menu::addButton(scene, "buttonStart", nullptr, c.object(), "menuTeamsPlayoffs.nextScene", "Start",
                        {{1.0f, 1.0f}, {-115, -52}, {200, menu::kMinControl}});
    c.buttonStart = &start;
    scene.findAny("backdrop")->get<platform::FocusGroup>()->first = &start;
    for (buttonHelmet* h : menu::addHelmetGrid(scene, panel, 1, "helmetPlayoffs")) h->buttonStart = &start;
    SceneObject& run =
        menu::addLabel(scene, "runInProgress", &panel, "", {{0.5f, 1.0f}, {0, -36}, {1000, 40}}, 28);
    run.get<platform::Text>()->color = {1.0f, 0.85f, 0.25f, 1.0f};
    c.runInProgress = &run;
    addMatchup(scene, false);
    menu::addBack(scene, c.object(), "menuTeamsPlayoffs");
}

namespace {

// The rules control and, beside it, the line saying what the rules change;
// the screen's component fills both.
void addRulesChoice(platform::Scene& scene, SceneObject& controller, const std::string& component,
                    const Place& control, const Place& line) {
    menu::addButton(scene, "buttonRules", nullptr, controller, component + ".toggleRules", "Rules", control);
    menu::addLabel(scene, "rulesLine", nullptr, "", line, menu::kMinFont);
}

// --- "menuTime" ------------------------------------------------------------------
void buildMenuTime(platform::Scene& scene) {
    auto& c = addMenu<menuTime>(scene, "Game length");
    // The operation names must match those of `menuTime`, as they are looked up from text. The
    // rows are centred at -150, -266 and -382.
    addChoices<3>(scene, c.object(), "menuTime",
                  {{{"button5minutes", "setTime5minutes", "5 minutes"},
                    {"button10minutes", "setTime10minutes", "10 minutes"},
                    {"button15minutes", "setTime15minutes", "15 minutes"}}},
                  -150.0f);
    addMatchup(scene, true);
    menu::addBack(scene, c.object(), "menuTime");
}

// --- "menuDifficulty" ------------------------------------------------------------
void buildMenuDifficulty(platform::Scene& scene) {
    auto& c = addMenu<menuDifficulty>(scene, "Difficulty");
    addChoices<4>(scene, c.object(), "menuDifficulty",
                  {{{"buttonDifficulty1", "setDifficulty1", "Rookie"},
                    {"buttonDifficulty2", "setDifficulty2", "Pro"},
                    {"buttonDifficulty3", "setDifficulty3", "All-Pro"},
                    {"buttonDifficulty4", "setDifficulty4", "Legend"}}},
                  -140.0f);
    addRulesChoice(scene, c.object(), "menuDifficulty", {{0.5f, 1.0f}, {450, -200}, {340, menu::kMinControl}},
                   {{0.5f, 1.0f}, {450, -330}, {340, 150}});
    c.rulesControl = scene.findAny("buttonRules");
    c.rulesLine = scene.findAny("rulesLine");
    addMatchup(scene, true);
    menu::addBack(scene, c.object(), "menuDifficulty");
}

// --- "menuPlayoffBracket" --------------------------------------------------------
// A slot's place on the AFC (left) half; the NFC half mirrors it. Each slot
// starts with the helmet the bracket art shows before the code changes it.
struct slotRow {
    const char* suffix;
    // Canvas position of the AFC slot from the bottom-left corner; `placeSlot` derives the NFC one
    // from it.
    glm::vec2 at;
    const char* afcTeam;
    const char* nfcTeam;
    // Pointers to members, so one row can name the field to fill on each side and the builder can
    // loop over the table instead of assigning eighteen fields by hand.
    platform::ObjectRef menuPlayoffBracket::*afc;
    platform::ObjectRef menuPlayoffBracket::*nfc;
};
using B = menuPlayoffBracket;
// clang-format off
const std::array<slotRow, 9> kSlots{{
    {"1a", {90, 520},  "Chargers", "Eagles",     &B::afcHelmet1a, &B::nfcHelmet1a},
    {"1b", {90, 410},  "Chiefs",   "Packers",    &B::afcHelmet1b, &B::nfcHelmet1b},
    {"2a", {230, 465}, "Chiefs",   "Packers",    &B::afcHelmet2a, &B::nfcHelmet2a},
    {"2b", {230, 355}, "Browns",   "Rams",       &B::afcHelmet2b, &B::nfcHelmet2b},
    {"2c", {230, 240}, "Steelers", "Seahawks",   &B::afcHelmet2c, &B::nfcHelmet2c},
    {"2d", {230, 130}, "Ravens",   "Saints",     &B::afcHelmet2d, &B::nfcHelmet2d},
    {"3a", {380, 410}, "Chiefs",   "Packers",    &B::afcHelmet3a, &B::nfcHelmet3a},
    {"3b", {380, 185}, "Bills",    "Buccaneers", &B::afcHelmet3b, &B::nfcHelmet3b},
    {"4",  {545, 300}, "Chiefs",   "Buccaneers", &B::afcHelmet4,  &B::nfcHelmet4},
}};
struct markerRow {
    platform::ObjectRef menuPlayoffBracket::*field;
    const char* name;
    glm::vec2 at;  // canvas position, bottom-left origin
};
// The side markers lie halfway between two slots of a column: slots 1a and 1b at heights 520 and
// 410 give 465. NFC entries hold their own mirrored x, 1280 - 90 = 1190, unlike the slot table. If
// a slot moves, its marker must be moved by hand.
const std::array<markerRow, 7> kMarkers{{
    {&B::particle1AFC, "particle1AFC", {90, 465}},  {&B::particle2AFC, "particle2AFC", {230, 410}},
    {&B::particle3AFC, "particle3AFC", {380, 297}}, {&B::particle1NFC, "particle1NFC", {1190, 465}},
    {&B::particle2NFC, "particle2NFC", {1050, 410}}, {&B::particle3NFC, "particle3NFC", {900, 297}},
    {&B::particle4, "particle4", {640, 300}},
}};
// clang-format on

// Each half keeps to its own screen edge and the final to the middle, so a
// phone's wider screen spreads the bracket instead of crowding one side.
void placeSlot(platform::UiRect& r, const slotRow& s, int side) {
    // The final's row is recognised by its field, not by its suffix or position. `side` is 0 for
    // AFC and 1 for NFC and doubles as the horizontal anchor, so no other value will do.
    const bool final = s.afc == &B::afcHelmet4;
    const float centre = platform::kCanvasWidth / 2.0f;
    r.anchor = {final ? 0.5f : float(side), 0.0f};
    const float x = final ? s.at.x - centre : s.at.x;
    // Slot 1a gets offset 90 from the left edge, or -90 from the right. The final's x of 545
    // becomes 545 - 640 = -95, so its two helmets stand 95 to either side of the middle.
    r.offset = {side == 0 ? x : -x, s.at.y};
}

void placeMarker(platform::UiRect& r, const markerRow& m) {
    const float centre = platform::kCanvasWidth / 2.0f;
    // Tested before the side checks because its x is exactly the centre: it would fail the
    // "greater than" test and be tied to the left edge.
    if (m.field == &B::particle4) {
        r.anchor = {0.5f, 0.0f};
        r.offset = {m.at.x - centre, m.at.y};
    } else if (m.at.x > centre) {
        r.anchor = {1.0f, 0.0f};
        // Turns a canvas x into a distance from the right edge: 1190 - 1280 = -90, the same column
        // as NFC slot 1a.
        r.offset = {m.at.x - platform::kCanvasWidth, m.at.y};
    } else {
        r.anchor = {0.0f, 0.0f};
        r.offset = m.at;
    }
}

// The lines of one side's games (the AFC's; the NFC's mirror them), each
// game's five: the upper slot's along and half-way down, the lower's the same
// up, the junction's on to the winner's slot.
constexpr float kPlaceHalf = 52.0f;  // half the place under a slot
void addBracketLines(platform::Scene& scene, bracketPaths& paths) {
    const float centre = platform::kCanvasWidth / 2.0f;
    auto slotOf = [](const char* suffix) -> const slotRow& {
        for (const slotRow& s : kSlots)
            if (std::string(s.suffix) == suffix) return s;
        return kSlots[0];
    };
    static const char* const kGames[4][3] = {
        {"1a", "1b", "2a"}, {"2a", "2b", "3a"}, {"2c", "2d", "3b"}, {"3a", "3b", "4"}};
    for (int side = 0; side < 2; ++side)
        for (int g = 0; g < 4; ++g) {
            const slotRow &upper = slotOf(kGames[g][0]), &lower = slotOf(kGames[g][1]),
                          &to = slotOf(kGames[g][2]);
            const bool final = to.afc == &B::afcHelmet4;
            // Where the winner's slot begins, on the left-anchored canvas of a desktop.
            const float toEdge = to.at.x - kPlaceHalf;
            const float from = upper.at.x + kPlaceHalf;
            const float junction = 0.5f * (from + toEdge);
            const float mid = 0.5f * (upper.at.y + lower.at.y);
            // AFC canvas points, anchored at the left edge or (the final) the middle.
            auto end = [&](float x, float y, bool middle) {
                const float ax = middle ? 0.5f : float(side);
                const float off = middle ? x - centre : x;
                return bracketEnd{ax, {side == 0 ? off : -off, y}};
            };
            const std::array<std::pair<bracketEnd, bracketEnd>, 5> segments{{
                {end(from, upper.at.y, false), end(junction, upper.at.y, false)},
                {end(junction, upper.at.y, false), end(junction, mid, false)},
                {end(from, lower.at.y, false), end(junction, lower.at.y, false)},
                {end(junction, lower.at.y, false), end(junction, mid, false)},
                {end(junction, mid, false), end(toEdge, mid, final)},
            }};
            const int feeds[5] = {0, 0, 1, 1, 2};
            for (int k = 0; k < 5; ++k) {
                SceneObject& o = scene.create(std::string(side == 0 ? "afcLine" : "nfcLine") +
                                              std::to_string(g) + "_" + std::to_string(k));
                o.add<platform::UiRect>().layer = 2;
                o.add<platform::Image>();
                paths.lines.push_back({&o, segments[k].first, segments[k].second, side, g, feeds[k]});
            }
        }
}

}  // namespace

void buildMenuPlayoffBracket(platform::Scene& scene) {
    auto& c = addMenu<menuPlayoffBracket>(scene, "Playoff bracket");
    platform::Resources& res = scene.engine().resources();
    for (const markerRow& m : kMarkers) {
        SceneObject& o = scene.create(m.name);
        auto& r = o.add<platform::UiRect>();
        placeMarker(r, m);
        r.size = m.field == &B::particle4 ? glm::vec2{360, 200} : glm::vec2{190, 280};
        r.layer = 4;
        auto& glow = o.add<platform::Image>();
        glow.sprite = res.sprite(std::string(assets::kFlash));
        glow.color = {1.0f, 0.8f, 0.2f, 0.9f};
        o.add<platform::ParticleSystem>().setEmission(true);
        o.setActive(false);
        c.*m.field = &o;
    }
    auto& paths = c.object().add<bracketPaths>();
    paths.bracket = &c.object();
    addBracketLines(scene, paths);
    // Empty places under the slots keep the bracket's shape while later
    // rounds are hidden.
    for (const slotRow& s : kSlots)
        for (int side = 0; side < 2; ++side) {
            SceneObject& o = scene.create(std::string(side == 0 ? "afcPlace" : "nfcPlace") + s.suffix);
            auto& r = o.add<platform::UiRect>();
            placeSlot(r, s, side);
            r.size = {104, 104};
            r.layer = 3;
            o.add<platform::Image>().sprite = res.sprite(std::string(assets::kPanel));
        }
    for (const slotRow& s : kSlots) {
        for (int side = 0; side < 2; ++side) {
            SceneObject& o = scene.create(std::string(side == 0 ? "afcHelmet" : "nfcHelmet") + s.suffix);
            auto& r = o.add<platform::UiRect>();
            placeSlot(r, s, side);
            r.size = {96, 96};
            r.layer = 5;
            o.add<platform::Image>().sprite =
                res.sprite(assets::teamPath(assets::kHelmetSprite, side == 0 ? s.afcTeam : s.nfcTeam));
            c.*(side == 0 ? s.afc : s.nfc) = &o;
        }
    }
    menu::addLabel(scene, "afcCaption", nullptr, "AFC", {{0, 1}, {160, -120}, {160, 40}}, 32);
    menu::addLabel(scene, "nfcCaption", nullptr, "NFC", {{1, 1}, {-160, -120}, {160, 40}}, 32);
    menu::addLabel(scene, "finalCaption", nullptr, "Championship", {{0.5f, 0}, {0, 390}, {200, 40}}, 32);
    menu::addLabel(scene, "roundCaption", nullptr, frontend::playoffRoundName(globalScript::playoffRound),
                   {{0.5f, 1}, {0, -110}, {500, 40}}, 28);
    menu::addButton(scene, "buttonPlay", nullptr, c.object(), "menuPlayoffBracket.playGame", "Play",
                    {{0.5f, 0.0f}, {0, 60}, {260, menu::kMinControl}});
    addRulesChoice(scene, c.object(), "menuPlayoffBracket",
                   {{0.5f, 1.0f}, {0, -185}, {300, menu::kMinControl}}, {{0.5f, 1.0f}, {0, -272}, {420, 70}});
    c.rulesControl = scene.findAny("buttonRules");
    c.rulesLine = scene.findAny("rulesLine");
    menu::addBack(scene, c.object(), "menuPlayoffBracket");
}

void registerMenus(platform::Engine& engine) {
    namespace sceneNames = frontend::sceneNames;
    engine.registerScene(sceneNames::kMenuMain, buildMenuMain);
    engine.registerScene(sceneNames::kMenuTeams, buildMenuTeams);
    engine.registerScene(sceneNames::kMenuTeamsPlayoffs, buildMenuTeamsPlayoffs);
    engine.registerScene(sceneNames::kMenuMyTeam, buildMenuMyTeam);
    engine.registerScene(sceneNames::kMenuTime, buildMenuTime);
    engine.registerScene(sceneNames::kMenuDifficulty, buildMenuDifficulty);
    engine.registerScene(sceneNames::kMenuPlayoffBracket, buildMenuPlayoffBracket);
    engine.registerScene(sceneNames::kMenuOptions, buildMenuOptions);
}

}  // namespace scenes
