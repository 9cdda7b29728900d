/*
 * Sets a label's text on one line in two passes. The first advances one pen through all the runs
 * and grows a box round their ink. The second centres that box on the origin and shrinks every
 * glyph by one factor, which is known only after the last glyph.
 */
#include "platform/world_label.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

#include "platform/ui.h"
#include "platform/ui_system.h"
#include "platform/utf8.h"

namespace platform {

void WorldLabel::describe(ClassBuilder<WorldLabel>&) {}
GRIDIRON_DEFINE_COMPONENT(WorldLabel, Component)

WorldLabelLayout layoutWorldLabel(const Text& text, const WorldLabel& label, const GlyphMeasure& measure) {
    WorldLabelLayout out;
    // Calling an empty std::function would throw, so a missing measure gives an empty layout too.
    if (text.text.empty() || !measure) return out;
    const std::vector<TextRun> runs =
        text.rich ? parseRichText(text.text, text.fontSize, text.color)
                  : std::vector<TextRun>{{text.text, text.fontSize, text.color, false, false}};
    // At the label's own sizes first, pen from 0; the ink box grows with each glyph.
    constexpr float kBig = std::numeric_limits<float>::max();
    // Starts inside out so that the first inked glyph sets both corners; if there is none, lo
    // stays above hi.
    glm::vec2 lo(kBig), hi(-kBig);
    float pen = 0.0f;
    for (const TextRun& run : runs) {
        const bool bold = run.bold || label.bold;
        for (std::size_t i = 0; i < run.text.size();) {
            const std::uint32_t cp = nextCodepoint(run.text, i);
            if (cp == '\n') continue;  // one line
            const GlyphMetrics g = measure(cp, bold);
            const float edge = label.outline * run.size;
            if (g.max.x > g.min.x && g.max.y > g.min.y) {
                lo = glm::min(lo, glm::vec2(pen, 0.0f) + g.min * run.size - edge);
                hi = glm::max(hi, glm::vec2(pen, 0.0f) + g.max * run.size + edge);
            }
            // A glyph without ink, such as a space, is still placed and still moves the pen.
            out.glyphs.push_back({cp, bold, {pen, 0.0f}, run.size, run.color});
            pen += g.advance * run.size;
        }
    }
    if (lo.x > hi.x) lo = hi = glm::vec2(0.0f);  // only spaces: nothing to fit
    const glm::vec2 ink = hi - lo;
    float scale = 1.0f;
    // The tighter side decides: ink 4 x 1 in a box 2 x 0.4 gets 0.5 from its width, then 0.4 from
    // its height.
    if (ink.x > label.box.x) scale = std::min(scale, label.box.x / ink.x);
    if (ink.y > label.box.y) scale = std::min(scale, label.box.y / ink.y);
    const glm::vec2 centre = 0.5f * (lo + hi);
    for (PlacedGlyph& g : out.glyphs) {
        g.pen = (g.pen - centre) * scale;
        g.size *= scale;
    }
    out.scale = scale;
    out.inkMin = (lo - centre) * scale;
    out.inkMax = (hi - centre) * scale;
    return out;
}

}  // namespace platform
