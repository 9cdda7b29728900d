// The playbook overlay: switches its windows on and off. It holds no state of
// its own; the windows are scene objects in three groups (offense frame with
// the formations window and the plays frame of nine plays windows, defense
// frame with fronts and coverages, special-teams frame with four windows).
#pragma once

#include <array>
#include <string_view>

#include "platform/component.h"
#include "platform/value.h"

class playBook : public platform::Component {
    GRIDIRON_COMPONENT(playBook)
public:
    platform::ObjectRef windowSpecialTeams;
    platform::ObjectRef windowKickOff;
    platform::ObjectRef windowKickReturn;
    platform::ObjectRef windowExtraPoint;
    platform::ObjectRef windowExtraPointVisitors;
    platform::ObjectRef windowDefense;
    platform::ObjectRef windowDefenseFormations;
    platform::ObjectRef windowDefensePlays;
    platform::ObjectRef windowOffense;
    platform::ObjectRef windowOffenseFormations;
    platform::ObjectRef windowOffensePlays;
    platform::ObjectRef windowEmptyPlays;
    platform::ObjectRef windowIRtPlays;
    platform::ObjectRef windowSpreadPlays;
    platform::ObjectRef windowTripsPlays;
    platform::ObjectRef windowTwinsPlays;
    platform::ObjectRef windowSplitPlays;
    platform::ObjectRef windowPowerILtPlays;
    platform::ObjectRef windowShotgunPlays;
    platform::ObjectRef windowMotionPlays;
    platform::ObjectRef windowInstructions;

    void closePlayBook();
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
