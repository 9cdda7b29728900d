// tips: one-line guidance the first time each kind of play comes up (a kick
// return, the first down on offense, on defense, the first pass play, the
// extra-point slider). The line names the controls of the input the player
// uses (touch, keys or gamepad), stays over the play and goes when the play
// is over or on a tap. Each tip shows once per install: the kinds seen are
// bits of the stored integer "gridironTipsSeen".
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/value.h"

class tips : public platform::Component {
    GRIDIRON_COMPONENT(tips)
public:
    static constexpr const char* kSettingsKey = "gridironTipsSeen";
    enum Kind { KickReturn, Offense, Defense, PassPlay, ExtraPoint, FieldGoal, KindCount };

    platform::ObjectRef panel;  // the tip on screen: a text, and a tap on it dismisses
    // Where the panel stands (canvas units from its anchor): low over the play,
    // where nothing ahead of the ball hides; high on defense, where the
    // computer's carrier runs toward the bottom of the screen.
    float lowOffset = 72.0f, highOffset = -300.0f;
    float sliderOffset = 230.0f;  // low, above the extra-point slider
    int seen = 0;                 // bits of the kinds shown, as stored
    int current = -1;             // the kind on screen, -1 none
    bool shown = false;

    void start() override;
    void update() override;
    void dismiss();     // a tap on the tip
    void forgetSeen();  // every tip shows again (and the store forgets them)

private:
    void setVisible(bool on);
    bool playStarted_ = false;  // the play of the tip has left the huddle
};

// The kind of tip the match state calls for now, or -1.
int tipKindNow();
// The tip's line for an input device.
std::string tipText(int kind, platform::Input::Device device);
