// Puts the diagram of one call on its button's image. The picture is drawn
// when the button is first shown (its start hook), so a match pays only for
// the windows it opens; after that the texture stays on the image.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "playcalling/diagram.h"

class callDiagram : public platform::Component {
    GRIDIRON_COMPONENT(callDiagram)
public:
    std::string call;  // the playCalls operation drawn
    int width = 256;
    int height = 192;

    void start() override { paint(); }
    // Draws the call into the Image on this object (again, if called again).
    void paint();
};

namespace playcalling {

// The diagram of a call by operation name; nullopt for a name with no spots
// of its own to draw (the two-point choice) or no such call.
std::optional<Diagram> diagramFor(std::string_view call);

}  // namespace playcalling
