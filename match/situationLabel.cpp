/*
 * Works out what the match is doing and words it for the scoreboard. currentPhase reduces the
 * globalScript flags and the open windows to one matchPhase, a table turns that into a down text
 * and a label, and update writes both each frame. start has to record the scene's layout before
 * the first update, because layOut stretches the down text over both boxes outside scrimmage
 * downs. kindText, playKindText and situationText give the same wording without a component.
 */
#include "match/situationLabel.h"

#include "match/gameScript.h"
#include "match/playWatch.h"
#include "platform/format.h"
#include "platform/scene_object.h"
#include "playcalling/playBook.h"
#include "state/globalScript.h"

using G = globalScript;

void situationLabel::describe(platform::ClassBuilder<situationLabel>& c) {
    SITUATION_LABEL_FIELDS(GRIDIRON_REGISTER_FIELD)
    c.readOnly("kind", platform::ValueType::String,
               [](const situationLabel& l) { return platform::Value(kindText(l.phase())); });
    c.readOnly("phase", platform::ValueType::String,
               [](const situationLabel& l) { return platform::Value(std::string(phaseName(l.phase()))); });
}
GRIDIRON_DEFINE_COMPONENT(situationLabel, platform::Component)

namespace {

// clang-format off
struct phaseRow {
    matchPhase phase;
    const char* name;   // the scoreboard's down text during it
    const char* label;  // the label: %s is the team
};
// The None row has to stay first, since rowOf falls back to it. Scrimmage is blank because its
// label comes from the spot and its down text from downText.
const phaseRow kPhases[] = {
    {matchPhase::None,        "",              ""},
    {matchPhase::Scrimmage,   "",              ""},
    {matchPhase::KickOff,     "Kick-off",      "%s kick off"},
    {matchPhase::KickReturn,  "Kick return",   "%s kick off"},
    {matchPhase::Touchdown,   "Touchdown",     "%s score"},
    {matchPhase::Try,         "Try",           "%s ball"},
    {matchPhase::ExtraPoint,  "Extra point",   "%s ball"},
    {matchPhase::TwoPointTry, "Two-point try", "%s ball"},
    {matchPhase::Safety,      "Safety",        ""},
    {matchPhase::FieldGoal,   "Field goal",    "%s ball"},
    {matchPhase::Punt,        "Punt",          "%s punt"},
};
// clang-format on

const phaseRow& rowOf(matchPhase p) {
    for (const phaseRow& r : kPhases)
        if (r.phase == p) return r;
    return kPhases[0];
}

// A down without a text does not count as a scrimmage down. The Scrimmage phase from currentPhase
// therefore implies that downText is not null, which kindText and update rely on when they use it
// unchecked.
bool scrimmageDown() { return downText(G::down) != nullptr; }

// The line to gain lies on or beyond the goal line the offense drives to.
bool goalToGo() { return G::onOffense ? G::lineToGain >= 100.0f : G::lineToGain <= 0.0f; }

// The team a phase's label names: the kicking team on kicks, else the one with the ball.
std::string teamOf(matchPhase p) {
    // A punt's kicking team stands on the defense's side of the field.
    const bool user = p == matchPhase::KickOff      ? true
                      : p == matchPhase::KickReturn ? false
                      : p == matchPhase::Punt       ? !G::onOffense
                                                    : G::onOffense;
    // The team names are optional; an unset one leaves the label with an empty name, as in "
    // ball".
    return (user ? G::teamNamePlayer : G::teamNameComputer).value_or("");
}

std::string labelInTime(matchPhase p) {
    if (p == matchPhase::Scrimmage) return fieldPositionText(G::lineOfScrimmage);
    std::string pattern = rowOf(p).label;
    const std::size_t at = pattern.find("%s");
    if (at == std::string::npos) return pattern;
    // Only the first %s is filled in, so a pattern can name one team. A pattern without it, such
    // as the empty one for Safety, is returned as it is above.
    return pattern.replace(at, 2, teamOf(p));
}

// Overtime names itself before everything else the line says.
std::string labelFor(matchPhase p) {
    std::string text = labelInTime(p);
    if (G::overtime <= 0) return text;
    // A phase with no label of its own, such as Safety, reads just "OT", without a dangling dash.
    return text.empty() ? "OT" : "OT - " + text;
}

bool shown(const platform::ObjectRef& o) { return o && o->activeInHierarchy(); }

}  // namespace

// The order of the tests is the rule here, because several flags can be up at once; the first
// match wins. With a default phaseWindows the flags alone decide.
matchPhase currentPhase(const phaseWindows& w) {
    if (w.touchdown || G::touchdown || G::showTouchdownOffense || G::showTouchdownDefense)
        return matchPhase::Touchdown;
    if (G::safety) return matchPhase::Safety;
    if (G::fieldGoal) return matchPhase::FieldGoal;
    if (G::punt) return matchPhase::Punt;
    if (G::extraPoint || G::extraPointSnapped || G::extraPointKicked) return matchPhase::ExtraPoint;
    // The touchdown window sets the conversion flag before the user has chosen.
    if (w.userTry) return matchPhase::Try;
    // Tested ahead of conversionAttempt, so the page of the computer's try reads as an extra point
    // even while that flag is set.
    if (w.computerTry) return matchPhase::ExtraPoint;
    if (G::conversionAttempt) return matchPhase::TwoPointTry;
    if (G::kickOff || w.kickOff) return matchPhase::KickOff;
    if (G::kickReturn || w.kickReturn) return matchPhase::KickReturn;
    return scrimmageDown() ? matchPhase::Scrimmage : matchPhase::None;
}

const char* phaseName(matchPhase p) { return rowOf(p).name; }

std::string kindText(matchPhase p) {
    if (p != matchPhase::Scrimmage) return phaseName(p);
    // An ordinary down gives an empty text; only a goal-to-go down is named. A caller passing
    // Scrimmage itself must make sure the current down has a text.
    if (!goalToGo()) return "";
    return std::string(downText(G::down)) + " Goal";
}

std::string playKindText() { return kindText(currentPhase({})); }

std::string situationText() { return labelFor(currentPhase({})); }

phaseWindows situationLabel::windowsNow() {
    phaseWindows w;
    gameScript* g = gameLink_.of(game);
    // Without the controller no window counts as up, and the phase rests on the flags.
    if (!g) return w;
    w.touchdown =
        g->celebratingTouchdown() || shown(g->windowTouchdownOffense) || shown(g->windowTouchdownDefense);
    if (::playBook* b = playBookLink_.of(g->playBook)) {
        w.userTry = shown(b->windowExtraPoint);
        w.computerTry = shown(b->windowExtraPointVisitors);
        w.kickOff = shown(b->windowKickOff);
        w.kickReturn = shown(b->windowKickReturn);
    }
    return w;
}

void situationLabel::start() {
    // Taken before the update call below, which may already overwrite these values. A missing text
    // or rect leaves its box at zero.
    if (gameScript* g = gameLink_.of(game)) {
        if (auto* r = g->scoreboardDown ? g->scoreboardDown->get<platform::UiRect>() : nullptr)
            downBox_ = {r->offset, r->size};
        if (auto* r = g->scoreboardDistance ? g->scoreboardDistance->get<platform::UiRect>() : nullptr)
            distanceBox_ = {r->offset, r->size};
        if (auto* t = g->scoreboardDown ? g->scoreboardDown->get<platform::Text>() : nullptr)
            downAlign_ = t->align;
        // Stays false when no controller is found at start; layOut then never touches the
        // scoreboard, as it would have no layout to restore.
        laidOut_ = true;
    }
    update();
}

// On a scrimmage down the two texts as the scene lays them out; otherwise
// the down text alone, centred over both boxes.
void situationLabel::layOut(bool scrimmage) {
    gameScript* g = gameLink_.of(game);
    if (!g || !laidOut_ || !g->scoreboardDown) return;
    auto* r = g->scoreboardDown->get<platform::UiRect>();
    auto* t = g->scoreboardDown->get<platform::Text>();
    if (!r || !t) return;
    if (scrimmage) {
        r->offset = downBox_.offset;
        r->size = downBox_.size;
        t->align = downAlign_;
        return;
    }
    // Offsets are box centres, so the edges lie half a width away. A down box at -50, 100 wide,
    // and a distance box at 40, 60 wide, span -100 to 70: the text is centred at -15 and 170 wide.
    const float left = downBox_.offset.x - downBox_.size.x * 0.5f;
    const float right = distanceBox_.offset.x + distanceBox_.size.x * 0.5f;
    r->offset = {(left + right) * 0.5f, downBox_.offset.y};
    r->size = {right - left, downBox_.size.y};
    t->align = platform::TextAlign::Center;
}

const std::string& situationLabel::labelNow() {
    if (phase_ == matchPhase::Scrimmage) {
        const auto spot = platform::floatBits(G::lineOfScrimmage);
        // The stored key holds the spot but not the overtime state, so in overtime the label is
        // made afresh every frame to carry its "OT" prefix.
        if (!labelOfSpot_ || spot != labelSpot_ || G::overtime > 0) {
            label_ = labelFor(phase_);
            labelSpot_ = spot;
            labelOfSpot_ = true;
        }
        return label_;
    }
    // label_ is about to hold another phase's text. Dropping the key makes the next scrimmage down
    // rebuild it, even at the same spot.
    labelOfSpot_ = false;
    label_ = labelFor(phase_);
    return label_;
}

void situationLabel::update() {
    phase_ = currentPhase(windowsNow());
    // The texts are written only where they differ: most frames they do not.
    auto write = [](platform::Text& t, std::string_view text) {
        if (t.text != text) t.text.assign(text);
    };
    if (auto* t = object().get<platform::Text>()) write(*t, labelNow());
    gameScript* g = gameLink_.of(game);
    // The label beside the scoreboard is already written at this point. With no phase to show, the
    // down and distance keep whatever they last held.
    if (!g || phase_ == matchPhase::None) return;
    auto setText = [&](const platform::ObjectRef& o, std::string_view text) {
        if (auto* t = o ? o->get<platform::Text>() : nullptr) write(*t, text);
    };
    const bool scrimmage = phase_ == matchPhase::Scrimmage;
    layOut(scrimmage);
    if (scrimmage) {
        setText(g->scoreboardDown, downText(G::down));
        // The distance as the results last wrote it; a down set up before
        // any result (a demo, a script) reads it from the state as they would.
        const float toGo =
            G::onOffense ? G::lineToGain - G::lineOfScrimmage : G::lineOfScrimmage - G::lineToGain;
        // Goal-to-go comes first, so it overrides a distance the results have written. The
        // computed distance is the last resort: the user at 35 with the line at 45 has 45 - 35 =
        // 10 to go, the computer at 65 with the line at 55 has 65 - 55 = 10.
        if (goalToGo())
            setText(g->scoreboardDistance, "Goal");
        else if (!g->distanceText().empty())
            setText(g->scoreboardDistance, g->distanceText());
        else
            setText(g->scoreboardDistance, platform::formatFloat(toGo, "0"));
    } else {
        setText(g->scoreboardDown, phaseName(phase_));
        // Emptied because layOut has spread the down text across this box too.
        setText(g->scoreboardDistance, "");
    }
}
