// The playbook overlay: switches its windows on and off. It holds no state of
// its own; the windows are scene objects in three groups (offense frame with
// the formations window and the plays frame of nine plays windows, defense
// frame with fronts and coverages, special-teams frame with four windows).
#pragma once

#include <array>
#include <string_view>

#include "platform/component.h"
#include "platform/value.h"

// Its windows, in registry order: the frames, the plays windows, the instructions.
#define PLAY_BOOK_FIELDS(X)                              \
    X(platform::ObjectRef, windowSpecialTeams, {})       \
    X(platform::ObjectRef, windowKickOff, {})            \
    X(platform::ObjectRef, windowKickReturn, {})         \
    X(platform::ObjectRef, windowExtraPoint, {})         \
    X(platform::ObjectRef, windowExtraPointVisitors, {}) \
    X(platform::ObjectRef, windowDefense, {})            \
    X(platform::ObjectRef, windowDefenseFormations, {})  \
    X(platform::ObjectRef, windowDefensePlays, {})       \
    X(platform::ObjectRef, windowOffense, {})            \
    X(platform::ObjectRef, windowOffenseFormations, {})  \
    X(platform::ObjectRef, windowOffensePlays, {})       \
    X(platform::ObjectRef, windowEmptyPlays, {})         \
    X(platform::ObjectRef, windowIRtPlays, {})           \
    X(platform::ObjectRef, windowSpreadPlays, {})        \
    X(platform::ObjectRef, windowTripsPlays, {})         \
    X(platform::ObjectRef, windowTwinsPlays, {})         \
    X(platform::ObjectRef, windowSplitPlays, {})         \
    X(platform::ObjectRef, windowPowerILtPlays, {})      \
    X(platform::ObjectRef, windowShotgunPlays, {})       \
    X(platform::ObjectRef, windowMotionPlays, {})        \
    X(platform::ObjectRef, windowInstructions, {})       \
    X(platform::ObjectRef, buttonPunt, {})               \
    X(platform::ObjectRef, buttonFieldGoal, {})

class playBook : public platform::Component {
    GRIDIRON_COMPONENT(playBook)
public:
    PLAY_BOOK_FIELDS(GRIDIRON_DECLARE_FIELD)

    void closePlayBook();
    // The offense's formations page; under Pro rules on 4th down with the
    // punt and field-goal cards beside the formations (playcalling/fourthDown.h).
    void openPlaybookOffense();
    // Shows the plays window of globalScript.formation; any other name shows
    // the plays frame alone.
    void openPlaybookOffensePlays();
    void openPlaybookDefense();
    void openPlaybookDefensePlays();
    void openPlaybookSpecialTeams();
    void openKickReturn();
    void openExtraPoint();
    void openExtraPointVisitors();
    void openKickOff();
    void openInstructions();
    void closeInstructions();

    // The plays window field for a formation name ("IRt" -> windowIRtPlays),
    // null for any other name.
    platform::ObjectRef playBook::*playsWindowFor(std::string_view formation) const;
    // Every plays window, with the formation name it serves and its field name.
    struct PlaysWindow {
        std::string_view formation;
        std::string_view field;
        platform::ObjectRef playBook::*window;
    };
    static const std::array<PlaysWindow, 9>& playsWindows();
};
