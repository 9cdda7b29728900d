/*
 * Checks asset loading through platform::Resources against real files on disk, and the GPU release
 * hook that runs when a Texture dies. The fixture builds a fresh folder of small pictures and
 * clips for its test, and the test opens a Resources on it and asks for assets by path without
 * extension. Results are compared both by content and by pointer, since object identity is what
 * shows caching. The hook is a global shared by the whole process, so the test that replaces it
 * must put it back.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

using platform::Resources;
namespace fs = std::filesystem;

namespace {

// A throwaway asset folder, "<tmp>/outside/assets", with a file beside it
// ("<tmp>/outside/secret.*") that no path may reach.
class AssetFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Naming the folder after the running test keeps tests apart, even when they run in
        // parallel processes.
        base_ =
            fs::temp_directory_path() /
            ("gridiron-res-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left; a folder that does not exist is no
        // error here.
        fs::remove_all(base_);
        root_ = base_ / "assets";
        fs::create_directories(root_ / "Textures" / "helmets");
        fs::create_directories(root_ / "Sounds");
        // 2x1: a red pixel and a half-transparent blue one.
        const unsigned char px[] = {255, 0, 0, 255, 0, 0, 255, 128};
        writePng(root_ / "Textures" / "helmets" / "helmetChiefs.png", 2, 1, px);
        writePng(base_ / "secret.png", 2, 1, px);
        // Each sample is two bytes, low byte first: 01 00 is 1, FF 7F is 32767, 00 80 is -32768
        // and FF FF is -1.
        writeBytes(root_ / "Sounds" / "whistle.pcm", {0x01, 0x00, 0xFF, 0x7F, 0x00, 0x80, 0xFF, 0xFF});
        // A well-formed clip, so a null result for it means the path was refused, not that
        // decoding failed.
        writeBytes(base_ / "secret.pcm", {0x01, 0x00});
    }
    void TearDown() override { fs::remove_all(base_); }

    static void writePng(const fs::path& f, int w, int h, const unsigned char* px) {
        // The last argument is the row stride in bytes, 2 * 4 = 8 for the fixture's picture. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(stbi_write_png(f.string().c_str(), w, h, 4, px, w * 4));
    }
    static void writeBytes(const fs::path& f, std::vector<unsigned char> bytes) {
        std::ofstream o(f, std::ios::binary);
        o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path base_, root_;
};

}  // namespace

TEST_F(AssetFolder, TextureLoadsItsPixels) {
    Resources res(root_.string());
    auto tex = res.texture("Textures/helmets/helmetChiefs");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->path, "Textures/helmets/helmetChiefs");
    EXPECT_EQ(tex->width, 2);
    EXPECT_EQ(tex->height, 1);
    EXPECT_EQ(tex->pixels(), (std::vector<unsigned char>{255, 0, 0, 255, 0, 0, 255, 128}));
    // Compares pointers: both calls must hand out the same object, not equal copies.
    EXPECT_EQ(res.sprite("Textures/helmets/helmetChiefs"), tex);
}

TEST_F(AssetFolder, PixelsAreDecodedOnFirstUse) {
    Resources res(root_.string());
    auto tex = res.texture("Textures/helmets/helmetChiefs");
    ASSERT_TRUE(tex);
    // The size comes from the header; the pixels wait.
    EXPECT_TRUE(tex->rgba.empty());
    // Before decoding, false only means "not known yet"; call pixels() before relying on this
    // flag.
    EXPECT_FALSE(tex->seeThrough);
    EXPECT_EQ(tex->pixels().size(), 8u);
    EXPECT_TRUE(tex->seeThrough) << "the blue pixel is half transparent";
    // Once made they stay: a backend may drop them after upload without a second decode.
    tex->rgba.clear();
    // An empty rgba does not trigger another decode, so whoever clears it must be finished with
    // the pixels.
    EXPECT_TRUE(tex->pixels().empty());
}

TEST_F(AssetFolder, PictureDamagedPastItsHeaderHasSizeButNoPixels) {
    const fs::path good = root_ / "Textures" / "helmets" / "helmetChiefs.png";
    std::ifstream in(good, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Guarantees that the resize below cuts the file; 33 is 8 signature bytes plus a 25-byte
    // header chunk.
    ASSERT_GT(bytes.size(), 33u);
    bytes.resize(33);  // the signature and the header chunk only
    writeBytes(root_ / "Textures" / "cut.png", bytes);
    Resources res(root_.string());
    auto tex = res.texture("Textures/cut");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width, 2);
    EXPECT_EQ(tex->height, 1);
    // A failed decode shows up only here, as an empty vector, so a non-null texture is no promise
    // of pixels.
    EXPECT_TRUE(tex->pixels().empty());
}

TEST_F(AssetFolder, ClipDecodesSignedLittleEndianSamples) {
    Resources res(root_.string());
    auto clip = res.clip("Sounds/whistle");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{1, 32767, -32768, -1}));
    EXPECT_EQ(clip->sampleRate, 22050);
    // One channel: 4 samples at 22050 per second last about 0.18 ms.
    EXPECT_FLOAT_EQ(clip->length(), 4.0f / 22050.0f);
}

TEST_F(AssetFolder, HalfASampleAtTheEndIsDropped) {
    // Three bytes hold one whole sample, 10 00 = 16, and a lone 0x20 with no partner.
    writeBytes(root_ / "Sounds" / "odd.pcm", {0x10, 0x00, 0x20});
    Resources res(root_.string());
    auto clip = res.clip("Sounds/odd");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{16}));
}

TEST_F(AssetFolder, MissingOrUnreadableGivesNull) {
    writeBytes(root_ / "Textures" / "broken.png", {'n', 'o', 't', ' ', 'p', 'n', 'g'});
    // A directory with a picture's name: existing at the right path is not enough to load.
    fs::create_directories(root_ / "Textures" / "folder.png");
    Resources res(root_.string());
    EXPECT_FALSE(res.texture("Textures/helmets/helmetNobody"));
    EXPECT_FALSE(res.texture("Textures/broken"));
    EXPECT_FALSE(res.texture("Textures/folder"));
    EXPECT_FALSE(res.texture("Sounds/whistle"));  // a clip is no texture
    EXPECT_FALSE(res.clip("Textures/helmets/helmetChiefs"));
    EXPECT_FALSE(res.clip("Sounds/none"));
    Resources none;
    EXPECT_FALSE(none.texture("Textures/helmets/helmetChiefs"));
    EXPECT_FALSE(none.clip("Sounds/whistle"));
}

TEST_F(AssetFolder, LoadsOnceAndCachesMissesToo) {
    Resources res(root_.string());
    auto first = res.texture("Textures/helmets/helmetChiefs");
    // With the file gone, only the cached object can satisfy the next call.
    fs::remove(root_ / "Textures" / "helmets" / "helmetChiefs.png");
    EXPECT_EQ(res.texture("Textures/helmets/helmetChiefs"), first);

    EXPECT_FALSE(res.clip("Sounds/late"));
    writeBytes(root_ / "Sounds" / "late.pcm", {0x01, 0x00});
    EXPECT_FALSE(res.clip("Sounds/late"));
    // The remembered miss belongs to one Resources object; a new one looks at the disk again.
    EXPECT_TRUE(Resources(root_.string()).clip("Sounds/late"));
}

TEST_F(AssetFolder, APassingTextureIsNotKept) {
    Resources res(root_.string());
    std::weak_ptr<platform::Texture> held;
    {
        platform::TextureRef a = res.passingTexture("Textures/helmets/helmetChiefs");
        ASSERT_TRUE(a);
        EXPECT_EQ(a->width, 2);
        // The order matters: pixels() does the decoding that sets seeThrough.
        EXPECT_TRUE(a->pixels().size() == 8u && a->seeThrough);
        // The first texture is still held by a, so the second cannot reuse its address and pass
        // for the same object.
        EXPECT_NE(res.passingTexture("Textures/helmets/helmetChiefs"), a) << "made again, not cached";
        held = a;
    }
    EXPECT_TRUE(held.expired()) << "gone with its last holder";
    EXPECT_FALSE(res.passingTexture("Textures/helmets/helmetNobody"));
    // Once cached by texture(), the cached object is what it gives.
    platform::TextureRef kept = res.texture("Textures/helmets/helmetChiefs");
    EXPECT_EQ(res.passingTexture("Textures/helmets/helmetChiefs"), kept);
}

TEST(TextureLifetime, ATextureThatGoesAwayHandsBackItsGpuCopyOnly) {
    // Static so that the capture-free lambda below can reach it; cleared because it outlives a
    // repeated run of the test.
    static std::vector<unsigned> released;
    released.clear();
    auto keep = platform::releaseGpuTexture;
    platform::releaseGpuTexture = [](unsigned name) { released.push_back(name); };
    {
        auto uploaded = std::make_shared<platform::Texture>();
        uploaded->gpuHandle = 7;
        auto shared = uploaded;
        auto never = std::make_shared<platform::Texture>();  // not drawn: nothing on the GPU
        uploaded.reset();
        EXPECT_TRUE(released.empty());  // still shown through another reference
    }
    // Handle 7 is reported once, when the last reference goes, and the texture that was never
    // uploaded reports nothing.
    EXPECT_EQ(released, (std::vector<unsigned>{7}));
    // No renderer to hand it to (the window closed first): it just goes.
    platform::releaseGpuTexture = nullptr;
    {
        platform::Texture late;
        late.gpuHandle = 9;
    }
    platform::releaseGpuTexture = keep;
    // Still one entry: handle 9 was dropped without a call.
    EXPECT_EQ(released.size(), 1u);
}

TEST_F(AssetFolder, PathsCannotLeaveTheFolder) {
    // Each of these would reach "<base>/secret" or something outside the root.
    const char* escapes[] = {"../secret",
                             "Textures/../../secret",
                             "Textures/helmets/../../../secret",
                             "./../secret",
                             "..",
                             "/tmp/secret",
                             "..\\secret",
                             "Textures\\..\\..\\secret",
                             "C:/secret",
                             "Textures//helmets/helmetChiefs",
                             "./Textures/helmets/helmetChiefs",
                             "Textures/./helmets/helmetChiefs",
                             ""};
    // Paths are refused for their spelling, not only for where they lead: the doubled slash and
    // "./" forms name a real picture inside the root.
    Resources res(root_.string());
    for (const char* p : escapes) {
        SCOPED_TRACE(p);
        EXPECT_FALSE(Resources::isSafePath(p));
        EXPECT_FALSE(res.texture(p));
        EXPECT_FALSE(res.clip(p));
        EXPECT_EQ(res.file(p), "");
    }
    // Files with this stem do exist, so a join that let an absolute path replace the root would
    // find them.
    std::string absolute = (base_ / "secret").string();
    EXPECT_FALSE(res.texture(absolute));
    EXPECT_FALSE(res.clip(absolute));
}

TEST(ResourcePaths, OrdinaryNamesAreSafe) {
    // Two dots inside a name, as in "helmet..Chiefs", are fine; it is ".." as a whole path segment
    // that is refused.
    for (const char* p : {"Textures/helmetChiefs", "Textures/Endzones/endzoneHomeChiefs", "Sounds/whistle",
                          "Textures/helmet..Chiefs", "Fonts/DejaVuSans.ttf", "a"}) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(Resources::isSafePath(p));
    }
    // Here the caller gives the extension, and the root is joined in front with one slash.
    EXPECT_EQ(Resources("/data/assets").file("Fonts/DejaVuSans.ttf"), "/data/assets/Fonts/DejaVuSans.ttf");
    EXPECT_EQ(Resources().file("Fonts/DejaVuSans.ttf"), "");
}
