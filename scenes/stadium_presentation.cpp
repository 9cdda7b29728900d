// What makes the match readable, beside the match's own objects: the lines
// across the field, the situation label, the result callout, the edge pointer
// to the ball, the pass targets' letters, the first-time tips and the extra
// statistics. Each reads the match state; none is referenced by the controller.
#include "assets/asset_paths.h"
#include "match/ballPointer.h"
#include "match/fieldLines.h"
#include "match/gameScript.h"
#include "match/keyHelp.h"
#include "match/resultCallout.h"
#include "match/situationLabel.h"
#include "match/statsAdditions.h"
#include "match/targetLetters.h"
#include "match/tips.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "scenes/stadium_parts.h"
#include "state/globalScript.h"

using platform::SceneObject;

namespace scenes::stadium {
namespace {

SceneObject& uiObject(platform::Scene& scene, const std::string& name, SceneObject* parent, glm::vec2 anchor,
                      glm::vec2 offset, glm::vec2 size, int layer) {
    SceneObject& o = scene.create(name, parent);
    auto& r = o.add<platform::UiRect>();
    r.anchor = anchor;
    r.offset = offset;
    r.size = size;
    r.layer = layer;
    return o;
}

platform::Text& addLabel(SceneObject& o, float fontSize,
                         platform::TextAlign align = platform::TextAlign::Center) {
    auto& t = o.add<platform::Text>();
    t.fontSize = fontSize;
    t.align = align;
    return t;
}

// A stripe across the field from sideline to sideline, just above the grass.
SceneObject& fieldStripe(platform::Scene& scene, const std::string& name, float z, glm::vec4 color) {
    SceneObject& o = addMesh(scene, name, nullptr, platform::Mesh::Quad,
                             {2.0f * assets::kSidelineX, 0.0f, 0.3f}, {0.0f, 0.06f, z}, color);
    return o;
}

}  // namespace

void buildPresentation(platform::Scene& scene, gameScript& game) {
    platform::Resources& res = scene.engine().resources();
    auto panel = res.sprite(std::string(assets::kPanel));

    // Blue for the line of scrimmage and yellow for the line to gain, as on television.
    SceneObject& lines = scene.create("fieldLines");
    auto& fl = lines.add<fieldLines>();
    fl.scrimmageLine = &fieldStripe(scene, "lineOfScrimmageLine", globalScript::lineOfScrimmage,
                                    {0.25f, 0.55f, 1.0f, 0.85f});
    fl.lineToGain =
        &fieldStripe(scene, "lineToGainLine", globalScript::lineToGain, {1.0f, 0.85f, 0.1f, 0.85f});

    // A dark strip behind the scoreboard, so its texts read over the field.
    SceneObject& strip =
        uiObject(scene, "scoreboardBackdrop", nullptr, {0.5f, 1.0f}, {0.0f, -52.0f}, {980.0f, 104.0f}, 4);
    // Opaque: the far end zone's team name must not show through the clock.
    strip.add<platform::Image>().color = {0.02f, 0.04f, 0.09f, 1.0f};

    // Beside the down and distance, on the scoreboard's second row.
    SceneObject& label =
        uiObject(scene, "situationLabel", nullptr, {0.5f, 1.0f}, {265.0f, -78.0f}, {360.0f, 36.0f}, 5);
    addLabel(label, 24, platform::TextAlign::Left).color = {1.0f, 0.92f, 0.55f, 1.0f};
    label.add<situationLabel>().game = &game.object();

    // Under the scoreboard, over the field; drawn under the playbook, whose
    // page hides it until the next play is called.
    SceneObject& callout =
        uiObject(scene, "resultCallout", nullptr, {0.5f, 1.0f}, {0.0f, -200.0f}, {560.0f, 72.0f}, 14);
    callout.add<platform::Image>().sprite = panel;
    addLabel(callout, 36);
    callout.add<resultCallout>();

    SceneObject& pointer =
        uiObject(scene, "ballPointer", nullptr, {0.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, 19);
    auto& bp = pointer.add<ballPointer>();
    SceneObject& arrow = uiObject(scene, "arrow", &pointer, {0.0f, 0.0f}, {0.0f, 0.0f}, {64.0f, 64.0f}, 19);
    arrow.add<platform::Image>().color = {1.0f, 0.85f, 0.2f, 1.0f};
    SceneObject& distance =
        uiObject(scene, "distance", &pointer, {0.0f, 0.0f}, {0.0f, 0.0f}, {120.0f, 36.0f}, 19);
    addLabel(distance, 26).color = {1.0f, 0.85f, 0.2f, 1.0f};
    arrow.setActive(false);
    distance.setActive(false);
    bp.ball = game.ball;
    bp.lb2 = game.playerLB2;
    bp.arrow = &arrow;
    bp.distance = &distance;
    bp.spriteUp = res.sprite(std::string(assets::kPointerUp));
    bp.spriteDown = res.sprite(std::string(assets::kPointerDown));
    bp.spriteLeft = res.sprite(std::string(assets::kPointerLeft));
    bp.spriteRight = res.sprite(std::string(assets::kPointerRight));

    // Low over the play between the stick's half and the controls (high on
    // defense, see tips, below the callout); under the edge pointer and the result
    // windows; a tap closes it.
    // Narrow enough to stand clear of SPIN, tall enough for three lines at a
    // phone's smallest text.
    SceneObject& tip =
        uiObject(scene, "tipPanel", nullptr, {0.5f, 0.0f}, {0.0f, 72.0f}, {560.0f, 124.0f}, 17);
    tip.add<platform::Image>().sprite = panel;
    addLabel(tip, 21);
    SceneObject& tipsObject = scene.create("tips");
    auto& tb = tip.add<platform::Button>();
    tb.target = &tipsObject;
    tb.binding = "tips.dismiss";
    tip.setActive(false);
    tipsObject.add<tips>().panel = &tip;

    // The key help over the first plays, and on demand: H, or the "?" under
    // the sound switch.
    SceneObject& helpObject = scene.create("keyHelp");
    auto& kh = helpObject.add<keyHelp>();
    kh.panel = scene.findAny("helpPanel");
    kh.plate = scene.findAny("helpPlate");
    kh.book = scene.findAny("playBook");
    SceneObject& helpButton =
        uiObject(scene, "buttonHelp", nullptr, {1.0f, 1.0f}, {-80.0f, -298.0f}, {120.0f, 44.0f}, 10);
    auto& hb = helpButton.add<platform::Button>();
    hb.target = &helpObject;
    hb.binding = "keyHelp.toggle";
    hb.label = "?";
    hb.hotkey = "H";

    // The pass targets' letters from the call to the snap, beside each circle
    // where its control's letter stands after the snap.
    SceneObject& lettersObject = scene.create("targetLetters");
    auto& tl = lettersObject.add<targetLetters>();
    const platform::ObjectRef gameScript::*const targets[3][2] = {
        {&gameScript::circleTargetX, &gameScript::buttonX},
        {&gameScript::circleTargetY, &gameScript::buttonY},
        {&gameScript::circleTargetZ, &gameScript::buttonZ}};
    static const char* const kLetters[] = {"X", "Y", "Z"};
    for (std::size_t i = 0; i < 3; ++i) {
        SceneObject& l = uiObject(scene, std::string("circleLetter") + kLetters[i], nullptr, {0.0f, 0.0f},
                                  {0.0f, 0.0f}, {40.0f, 40.0f}, 9);
        auto& t = addLabel(l, 34);
        t.text = kLetters[i];
        t.color = {1.0f, 0.86f, 0.16f, 1.0f};
        l.setActive(false);
        tl.circles[i] = game.*targets[i][0];
        tl.buttons[i] = game.*targets[i][1];
        tl.letters[i] = &l;
        for (int k = 0; k < targetLetters::kLeaderDots; ++k) {
            SceneObject& dot =
                uiObject(scene, std::string("circleLeader") + kLetters[i] + std::to_string(k), nullptr,
                         {0.0f, 0.0f}, {0.0f, 0.0f}, {kLeaderDotSize, kLeaderDotSize}, 9);
            auto& img = dot.add<platform::Image>();
            img.sprite = res.sprite(std::string(assets::kGlowball));
            img.color = {1.0f, 0.86f, 0.16f, 1.0f};
            dot.setActive(false);
            tl.leaders[i][k] = &dot;
        }
    }

    SceneObject& additions = scene.create("statsAdditions");
    additions.add<statsAdditions>();
    if (SceneObject* stats = scene.findAny("windowStats"))
        if (auto* column = stats->get<windowStatsComputer>()) column->additions = &additions;
}

}  // namespace scenes::stadium
