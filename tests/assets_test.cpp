// Checks of the generated asset folder: what the game loads by path is there,
// and the art says what it should where the game relies on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "assets/asset_paths.h"
#include "platform/resources.h"

using platform::Resources;
using platform::TextureRef;

namespace {

// One loader shared by the tests in this file, made on first use and kept until the program ends.
Resources& generated() {
    static Resources res(GRIDIRON_ASSET_DIR);
    return res;
}

// Channels are held as int, so differences may go negative and sums may pass 255 without wrapping.
struct Rgba {
    int r, g, b, a;
    // The weights add up to 1, so the result stays on the 0 to 255 scale: white gives 255, pure
    // green about 182.
    float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
    // Alpha is not looked at, so a fully transparent white pixel counts as chalk too. Where that
    // matters, the caller checks alpha as well.
    bool chalk() const { return r > 200 && g > 200 && b > 200; }
    // Green must lead both other channels by more than 25. This does not depend on brightness, so
    // the darker end zones can still pass.
    bool grass() const { return g > r + 25 && g > b + 25; }
};

// Reads four bytes per pixel, row by row. The handle must be set and x and y must lie inside the
// picture, as nothing is checked here. In a picture 256 wide, (100, 110) starts at byte (110 * 256
// + 100) * 4 = 113040.
Rgba pixel(const TextureRef& t, int x, int y) {
    const unsigned char* p = &t->pixels()[(static_cast<std::size_t>(y) * t->width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Sum of the three channel differences, from 0 to 765, with alpha left out. (200, 30, 30) against
// (40, 30, 60) gives 160 + 0 + 30 = 190.
int distance(const Rgba& a, const Rgba& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace

// --- Team art -----------------------------------------------------------------

TEST(GeneratedTeamArt, EveryTeamNameInTheGameLogicIsOffered) {
    // The initial values and the playoff bracket name these teams.
    for (const char* name : {"Chargers", "Eagles", "Chiefs", "Buccaneers", "Raiders", "Browns", "Steelers",
                             "Bills", "Ravens", "Packers", "Cardinals", "Rams", "Seahawks", "Saints"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::any_of(assets::kTeams.begin(), assets::kTeams.end(),
                                [&](const assets::Team& t) { return t.name == name; }));
    }
    // The bracket assumes these sides.
    for (auto [name, conference] : {std::pair{"Chiefs", 1},
                                    {"Browns", 1},
                                    {"Bills", 1},
                                    {"Packers", 2},
                                    {"Rams", 2},
                                    {"Buccaneers", 2}}) {
        SCOPED_TRACE(name);
        auto it = std::find_if(assets::kTeams.begin(), assets::kTeams.end(),
                               [&](const assets::Team& t) { return t.name == name; });
        // Ends the test if the name is missing, because the next check dereferences the iterator.
        ASSERT_NE(it, assets::kTeams.end());
        EXPECT_EQ(it->conference, conference);
    }
}

TEST(GeneratedTeamArt, EveryTeamHasEveryPictureAndUniformTexture) {
    // Exact pixel sizes per family. A change of size in the generator has to be matched here.
    struct Kind {
        std::string_view prefix;
        int width, height;
    };
    const Kind kinds[] = {
        {assets::kHelmetSprite, 256, 256},     {assets::kEndzoneHome, 1024, 208},
        {assets::kEndzoneVisitors, 1024, 208}, {assets::kHelmetTexture, 256, 128},
        {assets::kJerseyTexture, 256, 256},    {assets::kLegsTexture, 128, 128},
        {assets::kPantsTexture, 128, 128},
    };
    for (const assets::Team& team : assets::kTeams)
        for (const Kind& k : kinds) {
            std::string path = assets::teamPath(k.prefix, team.name);
            SCOPED_TRACE(path);
            TextureRef t = generated().texture(path);
            ASSERT_TRUE(t);
            EXPECT_EQ(t->width, k.width);
            EXPECT_EQ(t->height, k.height);
        }
    // The dressing code joins prefix and name with nothing between them.
    EXPECT_TRUE(generated().texture("Textures/helmets/helmetChiefs"));
    // Two families share the word helmet, one inside a helmets folder and one beside it, and both
    // must resolve.
    EXPECT_TRUE(generated().texture("Textures/helmetBuccaneers"));
    // The prefix alone names no team, so the lookup must come back empty.
    EXPECT_FALSE(generated().texture("Textures/helmets/helmet"));
}

TEST(GeneratedTeamArt, TeamsCanBeToldApart) {
    // Helmet shell and jersey body, sampled where no stripe or badge lies.
    std::set<std::tuple<int, int, int, int, int, int>> seen;
    for (const assets::Team& team : assets::kTeams) {
        SCOPED_TRACE(std::string(team.name));
        Rgba helmet =
            pixel(generated().texture(assets::teamPath(assets::kHelmetTexture, team.name)), 100, 110);
        Rgba jersey =
            pixel(generated().texture(assets::teamPath(assets::kJerseyTexture, team.name)), 64, 140);
        // Dividing by 16 puts close shades in one bucket, so teams must differ by more than a
        // rounding step somewhere. Red 200 and red 207 both become 12, while 208 becomes 13.
        auto key = std::make_tuple(helmet.r / 16, helmet.g / 16, helmet.b / 16, jersey.r / 16, jersey.g / 16,
                                   jersey.b / 16);
        // The insert fails when an earlier team has the same six buckets. Two teams may share a
        // helmet or a jersey colour, but not both.
        EXPECT_TRUE(seen.insert(key).second) << "looks like another team";
    }
    // The default match-up must not put two red teams on the field.
    Rgba chiefs = pixel(generated().texture("Textures/jerseys/jerseyChiefs"), 64, 140);
    Rgba bucs = pixel(generated().texture("Textures/jerseys/jerseyBuccaneers"), 64, 140);
    // A direct distance is stricter than the buckets above, where a single step in one channel is
    // enough to pass.
    EXPECT_GT(distance(chiefs, bucs), 150);
}

TEST(GeneratedTeamArt, JerseyLeavesThePlainAreaForNumbers) {
    for (const assets::Team& team : assets::kTeams) {
        SCOPED_TRACE(std::string(team.name));
        TextureRef t = generated().texture(assets::teamPath(assets::kJerseyTexture, team.name));
        ASSERT_TRUE(t);
        // The reference colour comes from the middle of the front panel, u 0.25 and v 0.5. The
        // thirty samples below, front and back, must stay within a summed difference of 60 from
        // it.
        Rgba body = pixel(t, t->width / 4, t->height / 2);
        // Front (u 0.1..0.4) and back (u 0.6..0.9), v 0.25..0.85.
        for (float u : {0.12f, 0.25f, 0.38f, 0.62f, 0.75f, 0.88f})
            for (float v : {0.26f, 0.4f, 0.55f, 0.7f, 0.84f})
                EXPECT_LT(distance(pixel(t, int(u * t->width), int(v * t->height)), body), 60)
                    << u << "," << v;
    }
}

TEST(GeneratedTeamArt, HelmetPictureStandsOnATransparentBackground) {
    for (const assets::Team& team : assets::kTeams) {
        SCOPED_TRACE(std::string(team.name));
        TextureRef t = generated().texture(assets::teamPath(assets::kHelmetSprite, team.name));
        ASSERT_TRUE(t);
        // The first corner spells out std::pair so that the braced list has a type to deduce, and
        // the others convert to it. The corners assume the 256 by 256 size checked earlier.
        for (auto [x, y] : {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}}) EXPECT_EQ(pixel(t, x, y).a, 0);
        EXPECT_EQ(pixel(t, 60, 100).a, 255);  // on the shell
    }
}

// --- The field ------------------------------------------------------------------

namespace {
// Turns yards across the field into a pixel column, with column 0 at kFieldMinX. The cast drops
// the fraction, and x has to stay below kFieldMaxX to land inside the picture.
int columnOf(float x) { return int((x - assets::kFieldMinX) * assets::kFieldPixelsPerYard); }
// The same for yards along the field: the goal lines are at z 0 and z 100, and the end zones lie
// outside that range.
int rowOf(float z) { return int((z - assets::kFieldMinZ) * assets::kFieldPixelsPerYard); }
}  // namespace

TEST(GeneratedField, CoversTheGroundQuadAtItsScale) {
    TextureRef t = generated().texture(std::string(assets::kFieldTexture));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width, assets::kFieldWidthPx);
    EXPECT_EQ(t->height, assets::kFieldLengthPx);
    // The scale is applied in floating point, so the product is compared with the whole pixel size
    // within a small tolerance.
    EXPECT_NEAR((assets::kFieldMaxX - assets::kFieldMinX) * assets::kFieldPixelsPerYard, t->width, 0.01);
    EXPECT_NEAR((assets::kFieldMaxZ - assets::kFieldMinZ) * assets::kFieldPixelsPerYard, t->height, 0.01);
    EXPECT_EQ(pixel(t, 0, 0).a, 255);
}

TEST(GeneratedField, YardLinesLieEveryFiveYardsWithGrassBetween) {
    TextureRef t = generated().texture(std::string(assets::kFieldTexture));
    ASSERT_TRUE(t);
    // Both goal lines are included, which makes 21 lines. The sampled columns keep clear of the
    // painted numbers, which sit about 14.6 yards from the centre.
    for (int z = 0; z <= 100; z += 5)
        for (float x : {-20.0f, -8.0f, 0.0f, 8.0f, 20.0f}) {
            SCOPED_TRACE("z " + std::to_string(z) + " x " + std::to_string(x));
            EXPECT_TRUE(pixel(t, columnOf(x), rowOf(float(z))).chalk());
            // Past the last line there is no gap between two lines to sample: 102.5 would already
            // be in the end zone.
            if (z < 100) {
                EXPECT_TRUE(pixel(t, columnOf(x), rowOf(z + 2.5f)).grass());
            }
            EXPECT_TRUE(pixel(t, columnOf(x), rowOf(z + 0.5f)).grass()) << "line wider than a yard";
        }
}

TEST(GeneratedField, HashMarksSidelinesAndEndZones) {
    TextureRef t = generated().texture(std::string(assets::kFieldTexture));
    ASSERT_TRUE(t);
    // A point in yards and whether chalk is expected there; what names the spot in a failure
    // message.
    struct Case {
        float x, z;
        bool chalk;
        const char* what;
    };
    // Most marks are paired with a point just beside them, so a mark that is too wide or shifted
    // fails as surely as a missing one.
    const Case cases[] = {
        {assets::kHashX + 0.3f, 1.0f, true, "right hash"},
        {-assets::kHashX - 0.3f, 37.0f, true, "left hash"},
        {assets::kHashX - 0.5f, 1.0f, false, "inside the hash"},
        {assets::kHashX + 0.3f, 1.5f, false, "between hashes"},
        {25.6f, 52.5f, true, "right sideline border"},
        {-25.6f, 52.5f, true, "left sideline border"},
        {24.3f, 52.5f, false, "just inside the sideline"},
        {0.0f, 3.0f, true, "try mark"},
        {0.0f, 97.0f, true, "try mark"},
        {0.0f, -5.0f, false, "user's end zone"},
        {0.0f, 105.0f, false, "computer's end zone"},
        {0.0f, -9.95f, true, "end line"},
        {0.0f, 109.95f, true, "end line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rgba p = pixel(t, columnOf(c.x), rowOf(c.z));
        EXPECT_EQ(p.chalk(), c.chalk);
        // Not being chalk is not enough: the spot must be green, so a stray third colour is caught
        // as well.
        if (!c.chalk) {
            EXPECT_TRUE(p.grass());
        }
    }
    // End zones are darker than the field of play.
    EXPECT_LT(pixel(t, columnOf(10), rowOf(-5)).luminance(), pixel(t, columnOf(10), rowOf(2.5f)).luminance());
}

TEST(GeneratedField, NumbersStandOnTheTenYardLinesOnly) {
    TextureRef t = generated().texture(std::string(assets::kFieldTexture));
    ASSERT_TRUE(t);
    // Chalk inside the box where the numbers are painted, about 13.6 to 15.6
    // yards from the centre, a yard either side of the line.
    auto chalkIn = [&](float centreX, float z) {
        int n = 0;
        // Walks the box in steps of a tenth of a yard, roughly 420 samples. The strip within 0.25
        // yards of z is skipped, otherwise the yard line itself would count as part of a number.
        for (float x = centreX - 1.0f; x <= centreX + 1.0f; x += 0.1f)
            for (float dz = -1.2f; dz <= 1.2f; dz += 0.1f)
                if (std::fabs(dz) > 0.25f && pixel(t, columnOf(x), rowOf(z + dz)).chalk()) ++n;
        return n;
    };
    for (int z = 10; z <= 90; z += 10)
        for (float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE("z " + std::to_string(z) + " side " + std::to_string(side));
            EXPECT_GT(chalkIn(side * 14.6f, float(z)), 20);
            // The lines halfway between, from 15 to 95, must have no chalk beside them. The yard
            // line there falls in the skipped strip.
            EXPECT_EQ(chalkIn(side * 14.6f, z + 5.0f), 0);
        }
}

// --- Appearance -----------------------------------------------------------------

TEST(GeneratedAppearance, TenDistinctDigitsOnTransparentDecals) {
    // Holds the whole pixel buffers, so two digits drawn alike are found even though their paths
    // differ.
    std::set<std::vector<unsigned char>> seen;
    for (std::string_view path : assets::kDigits) {
        SCOPED_TRACE(std::string(path));
        TextureRef t = generated().texture(std::string(path));
        ASSERT_TRUE(t);
        EXPECT_EQ(pixel(t, 0, 0).a, 0);
        EXPECT_EQ(pixel(t, t->width - 1, t->height - 1).a, 0);
        int white = 0;
        // Each true adds one to the count. Alpha is checked here because chalk ignores it, and the
        // clear background may itself be white.
        for (int y = 0; y < t->height; ++y)
            for (int x = 0; x < t->width; ++x) white += pixel(t, x, y).chalk() && pixel(t, x, y).a > 200;
        // The digit has to fill more than a twentieth of the decal, so a faint or tiny one fails.
        EXPECT_GT(white, t->width * t->height / 20);
        EXPECT_TRUE(seen.insert(t->pixels()).second);
    }
}

TEST(GeneratedAppearance, ThreeSkinTonesFromLightToDark) {
    // Starts far above any luminance, so the first tone passes whatever its shade.
    float previous = 1e9f;
    for (std::string_view path : assets::kSkinTones) {
        SCOPED_TRACE(std::string(path));
        TextureRef t = generated().texture(std::string(path));
        ASSERT_TRUE(t);
        Rgba p = pixel(t, t->width / 2, t->height / 2);
        EXPECT_EQ(p.a, 255);
        // Each tone must be more than 20 darker than the one before: after a tone of 180, the next
        // has to be below 160. This ties the order of kSkinTones to the art.
        EXPECT_LT(p.luminance(), previous - 20);
        previous = p.luminance();
    }
}

// --- UI and objects ----------------------------------------------------------------

TEST(GeneratedUi, EverySpriteExists) {
    for (std::string_view path :
         {assets::kButton, assets::kButtonRound, assets::kPanel, assets::kCircleTarget,
          assets::kCircleCarrier, assets::kCircleDefense, assets::kJoystickRing, assets::kJoystickKnob,
          assets::kFlash, assets::kGlowball, assets::kSliderBar, assets::kSliderMarker, assets::kFootball,
          assets::kCrowd, assets::kShadow, assets::kPointerUp, assets::kPointerDown, assets::kPointerLeft,
          assets::kPointerRight}) {
        SCOPED_TRACE(std::string(path));
        TextureRef t = generated().texture(std::string(path));
        ASSERT_TRUE(t);
        EXPECT_GT(t->width, 0);
    }
}

TEST(GeneratedUi, GroundCirclesAreRingsSeeThroughInTheMiddle) {
    for (std::string_view path : {assets::kCircleTarget, assets::kCircleCarrier, assets::kCircleDefense}) {
        SCOPED_TRACE(std::string(path));
        TextureRef t = generated().texture(std::string(path));
        ASSERT_TRUE(t);
        // Used for both x and y, so the circles are taken to be square. The sample at c + 96 needs
        // a picture wider than 192 pixels.
        int c = t->width / 2;
        EXPECT_LT(pixel(t, c, c).a, 100);
        EXPECT_GT(pixel(t, c + 96, c).a, 200);  // on the ring
        EXPECT_EQ(pixel(t, 0, t->height - 1).a, 0);
    }
    // Only the defender's marker shows which way it faces.
    EXPECT_GT(pixel(generated().texture(std::string(assets::kCircleDefense)), 128, 10).a, 200);
    // The same spot on a plain ring must be empty, which shows that the opaque pixel above belongs
    // to the defender's pointer and not to the ring.
    EXPECT_EQ(pixel(generated().texture(std::string(assets::kCircleTarget)), 128, 10).a, 0);
}

TEST(GeneratedFonts, BothFacesAreCopied) {
    for (std::string_view f : {assets::kFontFile, assets::kFontBoldFile}) {
        std::string file = generated().file(std::string(f));
        SCOPED_TRACE(file);
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 10000u);
        // This is the check that catches a missing file: on an error file_size returns the largest
        // possible value, which would pass the size check above.
        EXPECT_FALSE(ec);
    }
}

// --- Sounds ----------------------------------------------------------------------

TEST(GeneratedSounds, EveryClipIsAudibleAndStartsAndEndsQuietly) {
    std::set<std::vector<std::int16_t>> seen;
    for (std::string_view path : assets::kSounds) {
        SCOPED_TRACE(std::string(path));
        auto clip = generated().clip(std::string(path));
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.05f);
        EXPECT_LT(clip->length(), 5.0f);
        int peak = 0;
        for (std::int16_t s : clip->samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 32767 / 3);
        // No click where it starts or stops over other sounds (the loop runs
        // on into its own start instead: GeneratedSounds.TheLoopHasNoSeam).
        if (path != assets::kSoundCrowdAmbience) {
            EXPECT_LT(std::abs(int(clip->samples.front())), 1000);
            EXPECT_LT(std::abs(int(clip->samples.back())), 100);
        }
        EXPECT_TRUE(seen.insert(clip->samples).second);
    }
    // A menu waits for the button sound before it changes scene.
    EXPECT_LT(generated().clip(std::string(assets::kSoundButton))->length(), 0.3f);
}

// Every clip peaks at -3 dBFS, so the mixer alone sets how loud each plays,
// and none reaches full scale (a clipped clip is flattened at +-32767).
TEST(GeneratedSounds, EveryClipPeaksAtMinusThreeDecibelsWithoutClipping) {
    for (std::string_view path : assets::kSounds) {
        SCOPED_TRACE(std::string(path));
        auto clip = generated().clip(std::string(path));
        ASSERT_TRUE(clip);
        int peak = 0, atPeak = 0;
        for (std::int16_t s : clip->samples) peak = std::max(peak, std::abs(int(s)));
        for (std::int16_t s : clip->samples) atPeak += std::abs(int(s)) >= peak - 1;
        EXPECT_NEAR(peak / 32768.0, 0.71, 0.005);
        // A flattened top shows as a run of samples at the peak.
        EXPECT_LT(atPeak, 4);
    }
}

// The crowd's loop plays end to start for a whole match: across the seam the
// wave goes on as it does anywhere inside (each sample as near to the line
// through the two before it as nine in ten of the clip's own samples are),
// and its level does not dip or bump at either end.
TEST(GeneratedSounds, TheLoopHasNoSeam) {
    auto clip = generated().clip(std::string(assets::kSoundCrowdAmbience));
    ASSERT_TRUE(clip);
    const std::vector<std::int16_t>& s = clip->samples;
    // Short enough to hold in memory the whole match, long enough not to be heard repeating.
    EXPECT_GE(clip->length(), 3.0f);
    EXPECT_LE(clip->length(), 5.0f);
    const std::size_t n = s.size();
    auto miss = [&](std::size_t i) {  // i counts on past the end into the start
        auto at = [&](std::size_t k) { return int(s[k % n]); };
        return std::abs(at(i) - (2 * at(i - 1) - at(i - 2)));
    };
    std::vector<int> misses;
    for (std::size_t i = 2; i < n; ++i) misses.push_back(miss(i));
    std::sort(misses.begin(), misses.end());
    const int usual = misses[misses.size() * 9 / 10];
    EXPECT_LE(miss(n), usual) << "the loop clicks where it starts again";
    EXPECT_LE(miss(n + 1), usual) << "the loop clicks where it starts again";
    auto rms = [&](std::size_t from, std::size_t count) {
        double sum = 0;
        for (std::size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
        return std::sqrt(sum / double(count));
    };
    const std::size_t tenth = s.size() / 10;
    const double whole = rms(0, s.size());
    for (std::size_t from : {std::size_t(0), s.size() - tenth}) {
        SCOPED_TRACE(from);
        EXPECT_GT(rms(from, tenth), whole * 0.7);
        EXPECT_LT(rms(from, tenth), whole * 1.4);
    }
}
