/*
 * Switches the playbook's pages by turning scene windows on and off. An open method sets the
 * windows it names outright instead of toggling them, so for those windows the result does not
 * depend on the page that was up before. Offense and defense go in two steps: the first method
 * puts up the frame with its first page, the second swaps that page for the plays. The offense's
 * second step reads globalScript::formation, so the formation must be stored before it runs. The
 * special-teams pages share one frame and shut one another out.
 */
#include "playcalling/playBook.h"

#include "platform/assert.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "playcalling/fourthDown.h"
#include "state/globalScript.h"

namespace {

void show(const platform::ObjectRef& window, bool on) {
    // An unset window is a scene builder's mistake; a release build keeps the others working.
    GRIDIRON_ASSERT(window, "playBook: a window is not set");
    if (window) window->setActive(on);
}

}  // namespace

// The array is built once and lives as long as the program, so the reference stays valid. The size
// 9 has to equal the number of rows: a missing row would be filled with a null window pointer, and
// openPlaybookOffensePlays applies that pointer without a test.
const std::array<playBook::PlaysWindow, 9>& playBook::playsWindows() {
    static const std::array<PlaysWindow, 9> kWindows = {{
        {"empty", "windowEmptyPlays", &playBook::windowEmptyPlays},
        {"IRt", "windowIRtPlays", &playBook::windowIRtPlays},
        {"spreadRt", "windowSpreadPlays", &playBook::windowSpreadPlays},
        {"trips", "windowTripsPlays", &playBook::windowTripsPlays},
        {"twins", "windowTwinsPlays", &playBook::windowTwinsPlays},
        {"splitLt", "windowSplitPlays", &playBook::windowSplitPlays},
        {"powerILt", "windowPowerILtPlays", &playBook::windowPowerILtPlays},
        {"shotgun", "windowShotgunPlays", &playBook::windowShotgunPlays},
        {"motion", "windowMotionPlays", &playBook::windowMotionPlays},
    }};
    return kWindows;
}

// Gives back a pointer to a member, not a window, so the caller applies it to its own object with
// this->*. The comparison is exact and case-sensitive: "trips" finds windowTripsPlays, "Trips"
// finds nothing.
platform::ObjectRef playBook::*playBook::playsWindowFor(std::string_view formation) const {
    for (const PlaysWindow& w : playsWindows())
        if (w.formation == formation) return w.window;
    return nullptr;
}

void playBook::closePlayBook() {
    show(windowOffense, false);
    show(windowSpecialTeams, false);
    // This switches off the playbook's own object. No open method here switches it on again, so
    // whoever reopens the book has to activate the object too.
    object().setActive(false);
}

void playBook::openPlaybookOffense() {
    // The kick cards exist only where the scene has built them.
    if (buttonPunt) buttonPunt->setActive(playcalling::puntOffered());
    // The answer is passed on both ways, so a card shown on an earlier opening is hidden again
    // once the kick is no longer offered.
    if (buttonFieldGoal) buttonFieldGoal->setActive(playcalling::fieldGoalOffered());
    show(windowOffense, true);
    show(windowOffenseFormations, true);
    show(windowDefense, false);
    show(windowOffensePlays, false);
    show(windowSpecialTeams, false);
}

void playBook::openPlaybookOffensePlays() {
    // All nine go off first, because the window of the last chosen formation may still be on and
    // would overlap the new one.
    for (const PlaysWindow& w : playsWindows()) show(this->*w.window, false);
    show(windowOffenseFormations, false);
    show(windowOffensePlays, true);
    const std::string name = globalScript::formation.value_or(std::string());
    // The test keeps a null member pointer from being applied. With no formation stored the name
    // is empty and matches no row.
    if (auto field = playsWindowFor(name)) show(this->*field, true);
}

void playBook::openPlaybookDefense() {
    show(windowDefense, true);
    show(windowDefenseFormations, true);
    show(windowOffense, false);
    show(windowSpecialTeams, false);
    show(windowOffenseFormations, false);
    show(windowOffensePlays, false);
    show(windowDefensePlays, false);
}

// Leaves windowDefense alone and so relies on openPlaybookDefense having put the frame up before.
void playBook::openPlaybookDefensePlays() {
    show(windowDefensePlays, true);
    show(windowDefenseFormations, false);
}

void playBook::openPlaybookSpecialTeams() {
    show(windowSpecialTeams, true);
    show(windowOffense, false);
    show(windowDefense, false);
}

void playBook::openKickReturn() {
    show(windowSpecialTeams, true);
    show(windowKickReturn, true);
    show(windowExtraPoint, false);
    show(windowExtraPointVisitors, false);
    show(windowKickOff, false);
}

void playBook::openExtraPoint() {
    show(windowSpecialTeams, true);
    show(windowExtraPoint, true);
    show(windowKickReturn, false);
    show(windowExtraPointVisitors, false);
    show(windowKickOff, false);
}

void playBook::openExtraPointVisitors() {
    // The same page stands against the computer's field goal: its title says which kick.
    if (windowExtraPointVisitors)
        if (platform::SceneObject* title =
                windowExtraPointVisitors->findChild("windowExtraPointVisitorsTitle"))
            if (auto* t = title->get<platform::Text>())
                t->text = globalScript::fieldGoal ? "BLOCK THE FIELD GOAL" : "BLOCK THE EXTRA POINT";
    // The frame goes on only after the title is written, so the page never appears with the
    // wording of an earlier kick.
    show(windowSpecialTeams, true);
    show(windowExtraPointVisitors, true);
    show(windowKickReturn, false);
    show(windowExtraPoint, false);
    show(windowKickOff, false);
}

void playBook::openKickOff() {
    show(windowSpecialTeams, true);
    show(windowKickOff, true);
    show(windowKickReturn, false);
    show(windowExtraPoint, false);
    show(windowExtraPointVisitors, false);
}

void playBook::openInstructions() { show(windowInstructions, true); }
void playBook::closeInstructions() { show(windowInstructions, false); }

void playBook::describe(platform::ClassBuilder<playBook>& c) {
    PLAY_BOOK_FIELDS(GRIDIRON_REGISTER_FIELD)
    c.op("closePlayBook", &playBook::closePlayBook)
        .op("openPlaybookOffense", &playBook::openPlaybookOffense)
        .op("openPlaybookOffensePlays", &playBook::openPlaybookOffensePlays)
        .op("openPlaybookDefense", &playBook::openPlaybookDefense)
        .op("openPlaybookDefensePlays", &playBook::openPlaybookDefensePlays)
        .op("openPlaybookSpecialTeams", &playBook::openPlaybookSpecialTeams)
        .op("openKickReturn", &playBook::openKickReturn)
        .op("openExtraPoint", &playBook::openExtraPoint)
        .op("openExtraPointVisitors", &playBook::openExtraPointVisitors)
        .op("openKickOff", &playBook::openKickOff)
        .op("openInstructions", &playBook::openInstructions)
        .op("closeInstructions", &playBook::closeInstructions);
}
GRIDIRON_DEFINE_COMPONENT(playBook, platform::Component)
