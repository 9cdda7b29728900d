// Puts the diagram of one call on its button's image. The picture is drawn
// when the button is shown and let go when it is hidden, so a match holds
// the pictures of the open window only.
#pragma once

#include <glm/vec4.hpp>
#include <memory>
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
    // Shown again after being hidden: drawn again.
    void update() override {
        if (dropped_) paint();
    }
    void onDisable() override;
    // Draws the call into the Image on this object (again, if called again).
    void paint();

private:
    bool dropped_ = false;
    glm::vec4 blank_{1.0f};  // the image's colour before the first picture
    bool painted_ = false;
};

namespace playcalling {

// The diagram of a call by operation name; nullopt for a name with no spots
// of its own to draw (the two-point choice) or no such call.
std::optional<Diagram> diagramFor(std::string_view call);
// The same diagram, fitted once per name and shared; null where diagramFor
// gives nullopt.
std::shared_ptr<const Diagram> fittedDiagram(std::string_view call);

}  // namespace playcalling
