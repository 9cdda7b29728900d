// The user's own team name on both end zones of the "Stadium" scene: each
// end zone's label is built, wired and set to the typed name at start, and the
// world-label layout keeps any name a user can type inside the end-zone art.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#define STB_TRUETYPE_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "case_names.h"
#include "match/fieldEffects.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/world_label.h"
#include "scenes/registry.h"
#include "stadium_scene_fixture.h"
#include "state/globalScript.h"

using namespace platform;
using G = globalScript;

namespace {

struct EndzoneText : StadiumScene {
    // The label an end zone's component refers to.
    SceneObject& labelOf(const std::string& zone) {
        SceneObject& o = object(zone);
        const endzoneBase* c = zone == "endzoneHome"
                                   ? static_cast<const endzoneBase*>(o.get<endzoneHome>())
                                   : static_cast<const endzoneBase*>(o.get<endzoneVisitors>());
        if (!c || !c->endzoneText) throw std::runtime_error(zone + " has no label");
        return *c->endzoneText.get();
    }
};

// "Ünïcode Łions": letters from Basic Latin, Latin-1 Supplement and Latin Extended-A.
const std::string kTyped = "\303\234n\303\257code \305\201ions";

struct NameCase {
    const char* team;
    std::optional<std::string> typed;  // none: the start value
    std::string shown;
    bool art;
};

const NameCase kNameCases[] = {
    {"Chiefs", std::nullopt, "Chiefs", true},  // not named yet: the franchise's name, not the prompt
    {"Chiefs", kTyped, kTyped, true},
    {"Nowhere", "Rockets", "Rockets", false},  // no art for the team: the name alone
};

class EndzoneTextNames : public EndzoneText, public ::testing::WithParamInterface<NameCase> {};

TEST_P(EndzoneTextNames, BothEndZonesCarryTheTypedNameOverTheirArt) {
    const NameCase& c = GetParam();
    load(c.team, c.typed);
    for (const char* zone : {"endzoneHome", "endzoneVisitors"}) {
        SCOPED_TRACE(zone);
        SceneObject& zoneObject = object(zone);
        const SpriteRenderer* art = zoneObject.get<SpriteRenderer>();
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(bool(art->sprite), c.art);
        SceneObject& label = labelOf(zone);
        EXPECT_EQ(label.parent(), &zoneObject) << "moves and turns with its end zone";
        EXPECT_TRUE(label.activeInHierarchy());
        const Text* text = label.get<RichText>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.shown);
        const WorldLabel* world = label.get<WorldLabel>();
        ASSERT_NE(world, nullptr) << "drawn in the world, not on the screen";
        EXPECT_EQ(label.get<UiRect>(), nullptr);
        EXPECT_GT(world->box.x, 0.0f);
        EXPECT_GT(world->box.y, 0.0f);
        // Where it lies on the art counts too: the box, about the label's place,
        // stays on the art and in its front half, clear of the franchise name
        // across the back (the goal line is the end zone's local +z).
        EXPECT_LE(std::fabs(label.position.x) + 0.5f * world->box.x, 0.5f * art->size.x);
        EXPECT_LE(label.position.z + 0.5f * world->box.y, 0.5f * art->size.y);
        EXPECT_GE(label.position.z - 0.5f * world->box.y, 0.0f);
        // Both names read from the match camera on the low-z side: a label's
        // top (its -z) points down the field, toward +z.
        float yaw = 0.0f;
        for (const SceneObject* o = &label; o; o = o->parent()) yaw += o->euler.y;
        EXPECT_GT(-std::cos(glm::radians(yaw)), 0.99f) << "yaw " << yaw;
    }
}

std::string nameCaseName(const NameCase& c) { return caseName(c.team, c.typed ? "typed" : "startValue"); }
void PrintTo(const NameCase& c, std::ostream* os) { *os << nameCaseName(c); }

INSTANTIATE_TEST_SUITE_P(Cases, EndzoneTextNames, ::testing::ValuesIn(kNameCases),
                         [](const auto& p) { return nameCaseName(p.param); });

// Glyph metrics read straight from the game's font file: the outlines' ink
// boxes and advances, at a size of 1, as the renderer's atlas measures them.
class FontMetrics {
public:
    explicit FontMetrics(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        data_.assign(std::istreambuf_iterator<char>(in), {});
        ok_ = !data_.empty() && stbtt_InitFont(&info_, data_.data(), 0);
        if (ok_) scale_ = stbtt_ScaleForPixelHeight(&info_, 1.0f);
    }
    bool ok() const { return ok_; }
    GlyphMetrics operator()(std::uint32_t cp) const {
        int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointHMetrics(&info_, int(cp), &advance, &bearing);
        GlyphMetrics g;
        g.advance = advance * scale_;
        if (stbtt_GetCodepointBox(&info_, int(cp), &x0, &y0, &x1, &y1))
            g.min = {x0 * scale_, y0 * scale_}, g.max = {x1 * scale_, y1 * scale_};
        return g;
    }

private:
    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
    float scale_ = 0.0f;
    bool ok_ = false;
};

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct FitCase {
    const char* what;
    std::string name;
    bool shrinks;  // too big for the box at the label's own size
};

// UTF-8 of the widest letters of the three blocks a name may hold, twenty
// of each, and names that fit as they are.
const FitCase kFitCases[] = {
    {"twenty W", repeat("W", 20), true},
    {"twenty M", repeat("M", 20), true},
    {"twenty @", repeat("@", 20), true},
    {"twenty AE", repeat("\xC3\x86", 20), true},            // Latin-1 Supplement
    {"twenty W circumflex", repeat("\xC5\xB4", 20), true},  // Latin Extended-A, accent above the cap
    {"twenty OE", repeat("\xC5\x92", 20), true},
    {"mixed", "\xC5\xB4\xC5\xB4\xC5\xB4\xC5\xB4\xC5\xB4 Wide \xC5\xB4\xC5\xB4\xC5\xB4\xC5\xB4 Name", false},
    {"twenty spaces around W", "         WW         ", false},
    {"start value", "Enter Name", false},
    {"typed", kTyped, false},
    {"twenty i", repeat("i", 20), false},
    // The band is barely taller than a capital: an accent above and a tail below
    // need a little more.
    {"tall accents and descenders", "\xC3\x85gypq\xC3\x89", true},
    {"markup asking for a huge size", "<size=90>Big</size>", true},
};

class EndzoneTextFit : public EndzoneText, public ::testing::WithParamInterface<FitCase> {};

TEST_P(EndzoneTextFit, TheNameStaysInsideTheArtKeepingItsAspect) {
    const FitCase& c = GetParam();
    FontMetrics font(std::string(GRIDIRON_ASSET_DIR) + "/Fonts/DejaVuSans-Bold.ttf");
    ASSERT_TRUE(font.ok());
    load("Chiefs", std::nullopt);
    SceneObject& labelObject = labelOf("endzoneHome");
    Text text = *labelObject.get<RichText>();
    const WorldLabel& label = *labelObject.get<WorldLabel>();
    ASSERT_TRUE(label.bold) << "the measures below are the bold face's";
    text.text = c.name;
    const WorldLabelLayout layout =
        layoutWorldLabel(text, label, [&](std::uint32_t cp, bool) { return font(cp); });

    // The ink and outline of every glyph as placed, against the box about the centre.
    glm::vec2 lo(1e9f), hi(-1e9f);
    float size = -1.0f;
    for (const PlacedGlyph& g : layout.glyphs) {
        const GlyphMetrics m = font(g.codepoint);
        if (size >= 0.0f && c.name.find('<') == std::string::npos)
            EXPECT_FLOAT_EQ(g.size, size) << "one scale";
        size = g.size;
        if (m.max.x <= m.min.x) continue;
        const float edge = label.outline * g.size;
        lo = glm::min(lo, g.pen + m.min * g.size - edge);
        hi = glm::max(hi, g.pen + m.max * g.size + edge);
    }
    ASSERT_LT(lo.x, hi.x);
    const glm::vec2 half = 0.5f * label.box + 1e-4f;
    EXPECT_GE(lo.x, -half.x);
    EXPECT_LE(hi.x, half.x);
    EXPECT_GE(lo.y, -half.y);
    EXPECT_LE(hi.y, half.y);
    EXPECT_NEAR(lo.x + hi.x, 0.0f, 1e-3f) << "centred across";
    EXPECT_NEAR(lo.y + hi.y, 0.0f, 1e-3f) << "centred along";
    if (c.shrinks) {
        EXPECT_LT(layout.scale, 1.0f);
        // Scaled down only as far as the box needs: it touches one side.
        EXPECT_TRUE(std::fabs(hi.x - lo.x - label.box.x) < 1e-3f ||
                    std::fabs(hi.y - lo.y - label.box.y) < 1e-3f);
    } else {
        EXPECT_FLOAT_EQ(layout.scale, 1.0f) << "never scaled up";
        EXPECT_FLOAT_EQ(layout.glyphs.front().size, text.fontSize);
    }
}

void PrintTo(const FitCase& c, std::ostream* os) { *os << caseName(c.what); }

INSTANTIATE_TEST_SUITE_P(Cases, EndzoneTextFit, ::testing::ValuesIn(kFitCases),
                         [](const auto& p) { return caseName(p.param.what); });

TEST(WorldLabelLayout, EmptyTextOrOnlySpacesDrawNothingVisible) {
    Text text;
    WorldLabel label;
    label.box = {10.0f, 2.0f};
    const GlyphMeasure measure = [](std::uint32_t cp, bool) {
        return cp == ' ' ? GlyphMetrics{{0, 0}, {0, 0}, 0.3f} : GlyphMetrics{{0, 0}, {0.5f, 0.7f}, 0.6f};
    };
    EXPECT_TRUE(layoutWorldLabel(text, label, measure).glyphs.empty());
    text.text = "   ";
    const WorldLabelLayout spaces = layoutWorldLabel(text, label, measure);
    EXPECT_FLOAT_EQ(spaces.scale, 1.0f);
    EXPECT_EQ(spaces.inkMin, spaces.inkMax);
}

}  // namespace
