// textSizer: the player's text size (100, 125 or 150%) on every text of its
// scene. Each text grows by the factor as far as its box holds it (wrapped
// as drawn, measured with the font's advances rounded up), never below the
// size it was laid out at, so at 150% nothing is cut off or runs over its
// neighbour. It fits a text again when what it says changes. At 100% it
// leaves every text as laid out and costs nothing.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/component.h"
#include "state/gameOptions.h"

namespace platform {
class Button;
class Text;
class UiSystem;
}  // namespace platform

class textSizer : public platform::Component {
    GRIDIRON_COMPONENT(textSizer)
public:
    void update() override;
    // Fits every text now (the paused match runs no update).
    void refit();
    float factor() const { return factor_; }

private:
    struct fitted {
        float base = 0.0f;     // the size the scene gave it
        float applied = 0.0f;  // the size set here
        std::string text, touchText;
        float factor = 1.0f;
    };
    void fit(const platform::SceneObject& o, platform::Text& t, fitted& f, float factor, bool touch);
    // Gives a labelled control its label as a text; false when it has a text already.
    bool takeLabel(platform::SceneObject& o, const platform::UiSystem& ui, bool touch);
    options::Watched size_{options::Option::TextSize};
    std::unordered_map<const platform::Text*, fitted> seen_;
    std::unordered_map<const platform::Text*, const platform::Button*> labels_;  // the texts made here
    std::unordered_map<const platform::SceneObject*, std::string> refused_;      // labels too full to grow
    float factor_ = 1.0f;
};
