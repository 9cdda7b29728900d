// resultCallout: a short line over the field for the result of every play
// ("First down, +12", "Incomplete", "Sack, -6", "Touchdown"). It reads the
// match state each frame (playWatch) and shows its own text widget for
// `showSeconds`; the text stays readable after it fades, for scripts.
#pragma once

#include "match/playWatch.h"
#include "platform/component.h"

class resultCallout : public platform::Component {
    GRIDIRON_COMPONENT(resultCallout)
public:
    float showSeconds = 2.5f;
    bool shown = false;  // the callout is on screen
    int count = 0;       // callouts shown since the scene started
    float timer = 0.0f;

    void start() override;
    void update() override;
    // Shows a text now (also used by tests and scripted sessions).
    void showText(std::string text);

private:
    void setVisible(bool on);
    playWatch watch_;
};
