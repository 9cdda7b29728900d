// touchLayout: the player's touch layout of the match's controls. Left-handed,
// the round action buttons stand in the bottom-left corner (mirrored about
// the screen's middle) while the joystick takes the right half, and the touch
// help names the right thumb; with larger buttons on a touch screen they take
// their large places (bigger, in two columns by the edge). It follows the options as
// they change.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/value.h"
#include "state/gameOptions.h"

class touchLayout : public platform::Component {
    GRIDIRON_COMPONENT(touchLayout)
public:
    // Where a control stands with larger buttons (the same anchor).
    struct largePlace {
        glm::vec2 offset, size;
    };
    std::vector<platform::ObjectRef> controls;  // laid out for the right hand
    std::vector<largePlace> largePlaces;        // one per control
    platform::ObjectRef help;
    std::string leftHandedHelp;  // the touch help when mirrored

    void start() override;
    void update() override;
    bool mirrored() const { return mirrored_; }

private:
    struct place {
        glm::vec2 anchor, offset, size;
    };
    void apply(bool mirrored, bool large);
    std::vector<place> base_;
    std::string rightHandedHelp_;
    options::Watched leftHanded_{options::Option::LeftHanded};
    options::Watched large_{options::Option::LargeButtons};
    bool mirrored_ = false, large_applied_ = false, applied_ = false;
};
