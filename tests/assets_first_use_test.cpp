// What the browser build makes on first use: the same pixels and samples as
// the files the build writes for the desktop (the same generator code, so
// bit for bit), the same synchronous lookup by path, and nothing for a path
// no generator makes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "assets/asset_paths.h"
#include "assets/first_use_art.h"
#include "assets/generators.h"
#include "platform/resources.h"

namespace fs = std::filesystem;
using platform::Resources;
using platform::TextureRef;

namespace {

// Built on the first call and shared by the tests that draw, so the two fonts are loaded a single
// time. The reference stays valid until the program ends.
gen::FirstUseArt& art() {
    static gen::FirstUseArt a(gen::Font::load(GRIDIRON_ASSET_DIR "/Fonts/DejaVuSans.ttf"),
                              gen::Font::load(GRIDIRON_ASSET_DIR "/Fonts/DejaVuSans-Bold.ttf"));
    return a;
}

// A texture of the picture drawn at `path`, as the browser build makes it; none
// for a path no generator draws.
TextureRef madeTexture(const std::string& path) {
    gen::Picture p = art().draw(path);
    if (p.width == 0) return nullptr;
    auto t = std::make_shared<platform::Texture>();
    t->width = p.width;
    t->height = p.height;
    t->rgba = std::move(p.rgba);
    return t;
}

// Every file the build writes under a resource path, by extension.
std::vector<std::string> builtPaths(const std::string& extension) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(GRIDIRON_ASSET_DIR))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            paths.push_back(
                fs::relative(entry.path(), GRIDIRON_ASSET_DIR).replace_extension().generic_string());
    return paths;
}

TEST(FirstUseArt, DrawsEveryPictureTheBuildWrites) {
    Resources files(GRIDIRON_ASSET_DIR);
    std::vector<std::string> paths = builtPaths(".png");
    // The field, 14 teams' art and the rest: a folder this small lost a family.
    ASSERT_GT(paths.size(), 140u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(gen::drawnOnFirstUse(path));
        TextureRef file = files.texture(path);
        ASSERT_TRUE(file);
        gen::Picture drawn = art().draw(path);
        EXPECT_EQ(drawn.width, file->width);
        EXPECT_EQ(drawn.height, file->height);
        EXPECT_TRUE(drawn.rgba == file->pixels()) << "the pixels differ from the file";
    }
}

TEST(FirstUseArt, SynthesisesEveryClipTheBuildWrites) {
    Resources files(GRIDIRON_ASSET_DIR);
    std::vector<std::string> paths = builtPaths(".pcm");
    EXPECT_EQ(paths.size(), assets::kSounds.size());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(gen::synthesisedOnFirstUse(path));
        platform::ClipRef file = files.clip(path);
        ASSERT_TRUE(file);
        EXPECT_TRUE(gen::makeClip(path) == file->samples) << "the samples differ from the file";
    }
    for (const char* stranger :
         {"Sounds/nothing", "Sounds/", "Textures/crowd", "whistle", "Sounds/whistle/x"}) {
        SCOPED_TRACE(stranger);
        EXPECT_TRUE(gen::makeClip(stranger).empty());
    }
}

// The browser check compares the browser's digests with these: they must
// name exactly the files the build writes, and agree made alone or together.
TEST(FirstUseArt, DigestsNameEveryFileAndAgreeMadeAlone) {
    gen::Font regular = gen::Font::load(GRIDIRON_ASSET_DIR "/Fonts/DejaVuSans.ttf");
    gen::Font bold = gen::Font::load(GRIDIRON_ASSET_DIR "/Fonts/DejaVuSans-Bold.ttf");
    std::string together = gen::madeDigests(regular, bold, false);
    EXPECT_EQ(together, gen::madeDigests(regular, bold, true));
    std::set<std::string> named, files;
    for (std::size_t at = 0, end; (end = together.find('\n', at)) != std::string::npos; at = end + 1) {
        std::string line = together.substr(at, end - at);
        ASSERT_EQ(line.size() - line.find(' '), 17u) << line;  // a space and 16 hex digits
        named.insert(line.substr(0, line.find(' ')));
    }
    for (const std::string& p : builtPaths(".png")) files.insert(p);
    for (const std::string& p : builtPaths(".pcm")) files.insert(p);
    EXPECT_EQ(named, files);
    // Without the bold face the digits change: the digests see pixels.
    EXPECT_TRUE(together != gen::madeDigests(regular, regular, false));
}

// The clip files' samples and the browser's made clips share this rounding.
TEST(FirstUseArt, SamplesRoundToSixteenBitsAndClampAtFullScale) {
    const std::vector<float> in{0.0f, 1.0f,  -1.0f,        2.5f,         -7.0f,
                                0.5f, -0.5f, 1.4f / 32767, 1.6f / 32767, -1.6f / 32767};
    const std::vector<std::int16_t> want{0, 32767, -32767, 32767, -32767, 16384, -16384, 1, 2, -2};
    EXPECT_EQ(gen::pcm16(in), want);
}

TEST(FirstUseArt, FamiliesAndStrangers) {
    struct Case {
        const char* path;
        bool family;
        bool drawn;
    };
    const Case cases[] = {
        {"Textures/helmetNobody", true, false},                // a team without art gives nothing
        {"Textures/Endzones/endzoneHome", true, false},        // the bare prefix names no team
        {"Textures/Endzones/endzoneHomechiefs", true, false},  // names are case-sensitive
        {"Textures/helmets/helmetRams", true, true},
        {"Textures/helmetRams", true, true},
        {"Textures/helmets/helmetNobody/x", true, false},
        {"Textures/crowd", true, true},
        {"Textures/Numbers/number7", true, true},
        {"Sprites/UI/button", true, true},
        {"Sprites/UI/buttonRound", true, true},
        {"Sprites/UI/pointerLeft", true, true},
        {"Sprites/UI/nothing", true, false},
        {"Textures/fieldX", true, false},
        {"Textures/", false, false},
        {"Sounds/whistle", false, false},  // a clip, not a picture
        {"Fonts/DejaVuSans.ttf", false, false},
        {"field", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(gen::drawnOnFirstUse(c.path), c.family);
        EXPECT_EQ(art().draw(c.path).width > 0, c.drawn);
    }
}

// Asks twice for a path that is made and one that is not, then for an unsafe
// one: the maker (counting in `asked`) sees the first two once each.
template <class Lookup>
void expectCachedLookups(Lookup lookup, const int& asked, const std::string& hit, const std::string& miss,
                         const std::string& unsafe) {
    auto a = lookup(hit);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->path, hit);
    EXPECT_EQ(lookup(hit), a);
    EXPECT_FALSE(lookup(miss));
    EXPECT_FALSE(lookup(miss));
    EXPECT_EQ(asked, 2) << "hits and misses are both cached";
    EXPECT_FALSE(lookup(unsafe));
    EXPECT_EQ(asked, 2) << "an unsafe path never reaches the maker";
}

TEST(FirstUseArt, LookupStaysSynchronousAndCached) {
    // An empty folder: every texture comes from the maker or from nowhere.
    Resources res(testing::TempDir());
    int asked = 0;
    res.setTextureMaker([&](const std::string& path) {
        ++asked;
        return madeTexture(path);
    });
    expectCachedLookups([&](const std::string& p) { return res.texture(p); }, asked, "Textures/helmetBills",
                        "Textures/helmetNobody", "../Textures/helmetBills");
}

// A picture drawn on first use says whether it is see-through, as a file's
// does: the renderer stores a large opaque one without its alpha.
TEST(FirstUseArt, MadePicturesKnowTheirSeeThroughPixels) {
    Resources res(testing::TempDir());
    res.setTextureMaker(madeTexture);
    const struct {
        std::string_view path;
        bool seeThrough;
    } cases[] = {{assets::kTitle, true}, {assets::kPanel, true}, {assets::kFieldTexture, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path));
        TextureRef t = res.texture(std::string(c.path));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->seeThrough, c.seeThrough);
    }
}

TEST(FirstUseArt, ClipLookupStaysSynchronousAndCached) {
    Resources res(testing::TempDir());
    int asked = 0;
    res.setClipMaker([&](const std::string& path) -> std::shared_ptr<platform::AudioClip> {
        ++asked;
        std::vector<std::int16_t> samples = gen::makeClip(path);
        if (samples.empty()) return nullptr;
        auto c = std::make_shared<platform::AudioClip>();
        c->samples = std::move(samples);
        return c;
    });
    expectCachedLookups([&](const std::string& p) { return res.clip(p); }, asked,
                        std::string(assets::kSoundCatch), "Sounds/nothing", "Sounds/../Sounds/catch");
    EXPECT_NEAR(res.clip(std::string(assets::kSoundCatch))->length(), 0.16f, 0.001f);
}

TEST(FirstUseArt, BrowserBuildDownloadsOnlyTheFonts) {
    fs::path out = fs::path(testing::TempDir()) / "first-use-art-left-out";
    fs::remove_all(out);
    std::string command = std::string(GRIDIRON_ASSETGEN) + " " + out.string() + " " + GRIDIRON_ASSET_DIR +
                          "/Fonts/DejaVuSans.ttf --leave-out-first-use-art";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::set<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(out))
        if (entry.is_regular_file()) written.insert(fs::relative(entry.path(), out).generic_string());
    EXPECT_EQ(written,
              (std::set<std::string>{std::string(assets::kFontFile), std::string(assets::kFontBoldFile)}));
    fs::remove_all(out);
}

}  // namespace
