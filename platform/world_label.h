// Labels drawn in the world rather than on the screen: a Text (or RichText)
// whose object also carries a WorldLabel lies flat on the ground like a flat
// SpriteRenderer, centred on its object and turned with it. The renderer lays
// it out with layoutWorldLabel; the layout needs only glyph metrics, so it is
// the same on every backend and testable without one.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {

class Text;

// The label's Text gives the words, colour and markup; its fontSize is read
// in yards. One line: the whole text is scaled down, keeping its aspect,
// until its ink and outline fit `box` (yards; x across the object, y along
// its -z, the way a flat sprite's rows run), and is never scaled up.
class WorldLabel : public Component {
    GRIDIRON_COMPONENT(WorldLabel)
public:
    glm::vec2 box{1.0f};
    bool bold = false;      // the whole label in the bold face
    float outline = 0.06f;  // dark edge round the letters, in font sizes; 0: none
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.75f};
};

// A glyph's ink box (y up from the baseline) and advance, at a font size of 1.
struct GlyphMetrics {
    glm::vec2 min{0.0f}, max{0.0f};
    float advance = 0.0f;
};
using GlyphMeasure = std::function<GlyphMetrics(std::uint32_t codepoint, bool bold)>;

struct PlacedGlyph {
    std::uint32_t codepoint = 0;
    bool bold = false;
    glm::vec2 pen{0.0f};  // on the baseline, in yards from the box centre (y toward the top)
    float size = 0.0f;    // font size in yards, after fitting
    glm::vec4 color{1.0f};
};

struct WorldLabelLayout {
    std::vector<PlacedGlyph> glyphs;
    float scale = 1.0f;  // the fit: 1 when the text fits as set
    // Ink and outline of the whole line, in yards from the box centre.
    glm::vec2 inkMin{0.0f}, inkMax{0.0f};
};

// Lays the label's runs out on one line, centred in its box and fitted to it.
// Empty text gives no glyphs.
WorldLabelLayout layoutWorldLabel(const Text& text, const WorldLabel& label, const GlyphMeasure& measure);

}  // namespace platform
