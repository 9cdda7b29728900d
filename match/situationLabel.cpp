/*
 * Builds the label text from the match flags in globalScript and writes it into the Text on the
 * same object every frame. situationText() joins the play kind with the field position, or gives
 * the position alone when the kind is empty.
 */
#include "match/situationLabel.h"

#include "match/playWatch.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "state/globalScript.h"

using G = globalScript;

void situationLabel::describe(platform::ClassBuilder<situationLabel>& c) {
    c.readOnly("kind", platform::ValueType::String,
               [](const situationLabel&) { return platform::Value(playKindText()); });
}
GRIDIRON_DEFINE_COMPONENT(situationLabel, platform::Component)

std::string playKindText() {
    // Special plays are tested first, so a kick or a try wins over whatever down is still stored.
    if (G::kickOff) return "Kick-off";
    if (G::kickReturn) return "Kick return";
    if (G::extraPoint) return "Extra point";
    if (G::conversionAttempt) return "Two-point try";
    // Also keeps the kDowns index below within 0 to 3.
    if (G::down < 1 || G::down > 4) return "";
    // Goal to go: the line to gain lies on or beyond the goal line.
    const bool goal = G::onOffense ? G::lineToGain >= 100.0f : G::lineToGain <= 0.0f;
    if (!goal) return "";
    static const char* const kDowns[] = {"1st", "2nd", "3rd", "4th"};
    return std::string(kDowns[G::down - 1]) + " & Goal";
}

std::string situationText() {
    std::string kind = playKindText();
    std::string spot = fieldPositionText(G::lineOfScrimmage);
    return kind.empty() ? spot : kind + "  \u00b7  " + spot;
}

void situationLabel::update() {
    if (auto* t = object().get<platform::Text>()) t->text = situationText();
}
