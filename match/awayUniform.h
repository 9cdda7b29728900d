// awayUniform: colour-safe uniforms in the match. With the player's option
// on, and the two teams' jerseys too close for some kind of colour vision
// (assets/team_colors: computerWearsAway), the computer's players wear their
// light away uniform; turned off, they change back.
#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/resources.h"
#include "state/gameOptions.h"

class awayUniform : public platform::Component {
    GRIDIRON_COMPONENT(awayUniform)
public:
    void update() override;
    // Whether the computer wears the away uniform now.
    bool away() const { return away_; }

private:
    void dress(bool away);
    options::Watched option_{options::Option::ColourSafe};
    std::optional<std::string> user_, computer_;
    bool wanted_ = false, away_ = false, decided_ = false;
    platform::TextureRef jersey_, legs_, pants_;
};

// markerShapes: with colour-safe uniforms on, the field's markers differ in
// shape as well as colour: the pass targets (on the ground and the pass
// controls) become rings of dashes, the steered player's ring a double ring
// and the line to gain a dashed line beside the solid line of scrimmage.
class markerShapes : public platform::Component {
    GRIDIRON_COMPONENT(markerShapes)
public:
    platform::ObjectRef lineToGain;
    float dashesAcross = 16.0f;  // dashes from sideline to sideline

    void update() override;
    bool shaped() const { return shaped_; }

private:
    void apply(bool shaped);
    options::Watched option_{options::Option::ColourSafe};
    bool shaped_ = false, applied_ = false;
};
