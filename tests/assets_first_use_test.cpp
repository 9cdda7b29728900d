// The art the browser build draws on first use: the same pixels as the files
// the build writes for the desktop, the same synchronous lookup by path, and
// nothing for a team without art.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "assets/asset_paths.h"
#include "assets/first_use_art.h"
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

TEST(FirstUseArt, DrawsWhatTheBuildWrites) {
    Resources files(GRIDIRON_ASSET_DIR);
    // The first and last teams stand for the whole list. The field has no team in its path, so it
    // is simply compared twice.
    for (const assets::Team& team : {assets::kTeams.front(), assets::kTeams.back()})
        for (std::string_view prefix :
             {assets::kHelmetSprite, assets::kEndzoneHome, assets::kEndzoneVisitors, assets::kHelmetTexture,
              assets::kJerseyTexture, assets::kLegsTexture, assets::kPantsTexture, std::string_view{}}) {
            std::string path =
                prefix.empty() ? std::string(assets::kFieldTexture) : assets::teamPath(prefix, team.name);
            SCOPED_TRACE(path);
            EXPECT_TRUE(gen::drawnOnFirstUse(path));
            TextureRef file = files.texture(path);
            // Leaves the whole test when the file is missing, because the size and pixel checks
            // below read through the handle.
            ASSERT_TRUE(file);
            gen::Picture drawn = art().draw(path);
            EXPECT_EQ(drawn.width, file->width);
            EXPECT_EQ(drawn.height, file->height);
            EXPECT_TRUE(drawn.rgba == file->pixels()) << "the pixels differ from the file";
        }
}

TEST(FirstUseArt, FamiliesAndStrangers) {
    // The two flags can differ: family says the path has a shape this art covers, drawn says a
    // picture really comes out. A made-up team passes the first and fails the second.
    struct Case {
        const char* path;
        bool family;
        bool drawn;
    };
    const Case cases[] = {
        {"Textures/helmetNobody", true, false},                // a team without art gives nothing
        {"Textures/Endzones/endzoneHome", false, false},       // the bare prefix names no team
        {"Textures/Endzones/endzoneHomechiefs", true, false},  // names are case-sensitive
        {"Textures/helmets/helmetRams", true, true},
        {"Textures/helmetRams", true, true},
        {"Textures/helmets/helmetNobody/x", false, false},
        {"Textures/crowd", false, false},  // downloaded, never drawn here
        {"Sprites/UI/button", false, false},
        {"Textures/fieldX", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(gen::drawnOnFirstUse(c.path), c.family);
        // A width of zero is how draw reports that it has nothing for a path.
        EXPECT_EQ(art().draw(c.path).width > 0, c.drawn);
    }
}

TEST(FirstUseArt, LookupStaysSynchronousAndCached) {
    // An empty folder: every texture comes from the maker or from nowhere.
    Resources res(testing::TempDir());
    int asked = 0;
    res.setTextureMaker([&](const std::string& path) -> TextureRef {
        ++asked;
        gen::Picture p = art().draw(path);
        // Turns the empty picture into a null handle, which the lookup must then remember as a
        // miss.
        if (p.width == 0) return nullptr;
        auto t = std::make_shared<platform::Texture>();
        t->width = p.width;
        t->height = p.height;
        t->rgba = std::move(p.rgba);
        return t;
    });
    TextureRef a = res.texture("Textures/helmetBills");
    ASSERT_TRUE(a);
    // The maker above leaves path unset, so the lookup itself has to fill it in.
    EXPECT_EQ(a->path, "Textures/helmetBills");
    EXPECT_EQ(res.texture("Textures/helmetBills"), a);
    EXPECT_FALSE(res.texture("Textures/helmetNobody"));
    EXPECT_FALSE(res.texture("Textures/helmetNobody"));
    // Four lookups of two paths so far, but one call for each path.
    EXPECT_EQ(asked, 2) << "hits and misses are both cached";
    EXPECT_FALSE(res.texture("../Textures/helmetBills"));
    EXPECT_EQ(asked, 2) << "an unsafe path never reaches the maker";
}

TEST(FirstUseArt, BrowserBuildLeavesTheFilesOut) {
    fs::path out = fs::path(testing::TempDir()) / "first-use-art-left-out";
    // Clears what an earlier run may have left: a stale field.png would fail the checks below, and
    // a stale crowd picture would hide one that was not written.
    fs::remove_all(out);
    std::string command = std::string(GRIDIRON_ASSETGEN) + " " + out.string() + " " + GRIDIRON_ASSET_DIR +
                          "/Fonts/DejaVuSans.ttf --leave-out-first-use-art";
    // Stops here if the generator fails, since an empty folder would satisfy the left-out checks
    // for the wrong reason.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_FALSE(fs::exists(out / "Textures/field.png"));
    EXPECT_FALSE(fs::exists(out / "Textures/Endzones"));
    EXPECT_FALSE(fs::exists(out / "Textures/jerseys"));
    for (const assets::Team& team : assets::kTeams)
        EXPECT_FALSE(fs::exists(out / (assets::teamPath(assets::kHelmetSprite, team.name) + ".png")))
            << team.name;
    // Everything else is still written.
    for (std::string_view path :
         {assets::kCrowd, assets::kFootball, assets::kButton, assets::kDigits[7], assets::kSkinTones[2]})
        EXPECT_TRUE(fs::exists(out / (std::string(path) + ".png"))) << path;
    EXPECT_TRUE(fs::exists(out / (std::string(assets::kSoundWhistle) + ".pcm")));
    EXPECT_TRUE(fs::exists(out / std::string(assets::kFontBoldFile)));
    fs::remove_all(out);
}

}  // namespace
