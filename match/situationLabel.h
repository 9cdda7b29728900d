// situationLabel: the line beside the scoreboard that names the kind of play
// and where the ball is ("Kick return · Ball on own 35", "1st & Goal · Ball on
// opp 8", "Ball on 50"). The scoreboard's own down and distance texts are left
// as the results write them; this label is rewritten from the state every frame.
#pragma once

#include <string>

#include "platform/component.h"

class situationLabel : public platform::Component {
    GRIDIRON_COMPONENT(situationLabel)
public:
    void start() override { update(); }
    void update() override;
};

// "Kick-off", "Kick return", "Extra point", "Two-point try", "3rd & Goal" or
// "" for an ordinary down, from the match state now.
std::string playKindText();
// The whole label: the kind and the field position.
std::string situationText();
