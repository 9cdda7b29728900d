// The mix: voices summed on one clock, the limiter that keeps overlapping
// sounds from clipping, the looping voice, the wave-writing device and the
// per-clip mix gains.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/asset_paths.h"
#include "platform/audio.h"
#include "platform/audio_mix.h"
#include "platform/audio_wave.h"
#include "state/soundMix.h"

using platform::AudioClip;
using platform::Mixer;

namespace {

// A clip of a sine at the frequency, its peak at `peak` of full scale.
AudioClip tone(float seconds, float freq, float peak, const std::string& path = "tone") {
    AudioClip c;
    c.path = path;
    c.samples.resize(static_cast<std::size_t>(seconds * Mixer::kRate));
    for (std::size_t i = 0; i < c.samples.size(); ++i)
        c.samples[i] = static_cast<std::int16_t>(
            std::lround(32767.0 * peak * std::sin(6.2831853 * freq * i / Mixer::kRate)));
    return c;
}

std::vector<float> render(Mixer& m, int n) {
    std::vector<float> out(static_cast<std::size_t>(n));
    m.render(out.data(), n);
    return out;
}

float peakOf(const std::vector<float>& v, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0.0f;
    for (std::size_t i = from; i < std::min(to, v.size()); ++i) p = std::max(p, std::fabs(v[i]));
    return p;
}

}  // namespace

// Up to the ceiling the limiter leaves the mix alone: what comes out is the
// clips' samples times their gains, sample for sample.
TEST(Mixer, AMixUnderTheCeilingComesOutUntouched) {
    AudioClip a = tone(0.2f, 440.0f, 0.5f), b = tone(0.1f, 660.0f, 0.3f);
    Mixer m;
    m.start(a, 1.0f);
    m.start(b, 0.8f);
    std::vector<float> out = render(m, 6000);
    for (std::size_t i = 0; i < out.size(); i += 37) {
        float want = 0.0f;
        if (i < a.samples.size()) want += a.samples[i] / 32768.0f;
        if (i < b.samples.size()) want += b.samples[i] / 32768.0f * 0.8f;
        ASSERT_NEAR(out[i], want, 1e-4f) << i;
    }
    EXPECT_EQ(m.limiterGain(), 1.0f);
    EXPECT_EQ(m.voices(), 0u) << "both clips ended";
}

// However many loud sounds pile up, and whenever they start (a new one lands
// in the middle of a block the limiter already set), no sample passes the
// ceiling; once they end the mix comes back to full within half a second.
TEST(Mixer, OverlappingLoudSoundsNeverPassTheCeilingAndTheMixRecovers) {
    struct Case {
        int sounds;
        int samplesApart;
        float gain;
    };
    const Case cases[] = {{2, 0, 1.0f}, {4, 100, 1.0f}, {8, 37, 3.3f}, {3, 1000, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sounds);
        std::vector<AudioClip> clips;
        for (int i = 0; i < c.sounds; ++i) clips.push_back(tone(0.3f, 200.0f + 50.0f * i, 0.71f));
        Mixer m;
        std::vector<float> out;
        for (const AudioClip& clip : clips) {
            m.start(clip, c.gain);
            std::vector<float> part = render(m, c.samplesApart + 1);
            out.insert(out.end(), part.begin(), part.end());
        }
        std::vector<float> rest = render(m, Mixer::kRate);
        out.insert(out.end(), rest.begin(), rest.end());
        EXPECT_LE(peakOf(out), Mixer::kCeiling + 1e-6f);
        EXPECT_GT(peakOf(out), Mixer::kCeiling * 0.9f) << "the limiter turns down, not off";
        EXPECT_EQ(m.limiterGain(), 1.0f) << "half a second of quiet after";
    }
}

TEST(Mixer, TheLoopRunsOnPastItsEndAndOnlyItsGainChangesForTheSameClip) {
    AudioClip bed = tone(0.05f, 441.0f, 0.5f, "bed");  // 1102 samples: no whole number of blocks
    const auto n = bed.samples.size();
    Mixer m;
    m.setLoop(&bed, 1.0f);
    std::vector<float> first = render(m, int(n) * 3 + 5);
    for (std::size_t i : {std::size_t(3), n + 3, 2 * n + 3, 3 * n + 2})
        EXPECT_NEAR(first[i], bed.samples[i % n] / 32768.0f, 1e-4f) << i;
    // The same clip again: it keeps its place and plays at the new gain.
    m.setLoop(&bed, 0.5f);
    const std::size_t at = first.size();
    std::vector<float> second = render(m, 2000);
    for (std::size_t i = 300; i < second.size(); i += 211)
        EXPECT_NEAR(second[i], bed.samples[(at + i) % n] / 32768.0f * 0.5f, 1e-3f) << i;
    m.setLoop(nullptr, 1.0f);
    render(m, Mixer::kBlock);  // the block already made
    EXPECT_EQ(peakOf(render(m, 1000)), 0.0f);
    EXPECT_EQ(m.voices(), 0u);
}

// --- The wave-writing device ----------------------------------------------------------------

namespace {

struct WaveFile : ::testing::Test {
    std::string path;
    void SetUp() override {
        path = (std::filesystem::temp_directory_path() /
                (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".wav"))
                   .string();
    }
    void TearDown() override {
        std::remove(path.c_str());
        std::remove((path + ".txt").c_str());
    }
    std::vector<unsigned char> bytes() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::uint32_t u32(const std::vector<unsigned char>& b, std::size_t at) {
        return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
    }
    static std::int16_t s16(const std::vector<unsigned char>& b, std::size_t at) {
        return static_cast<std::int16_t>(b[at] | b[at + 1] << 8);
    }
};

}  // namespace

// One sample for every sample of time the engine moves on, a header that
// says so even before the device closes, the clip at its volume times its mix
// gain, and the list of what it played.
TEST_F(WaveFile, WritesTheMixAsTimePassesAndListsEachSound) {
    AudioClip kick = tone(0.1f, 300.0f, 0.2f, "Sounds/kick");
    {
        auto device = platform::WaveAudio::open(path);
        ASSERT_TRUE(device);
        static constexpr platform::ClipMix kMix[] = {{"Sounds/kick", 2.0f, false}};
        device->setMix(kMix);
        for (int frame = 0; frame < 30; ++frame) device->advance(1.0f / 60.0f);
        device->playAtLevel(kick, 0.5f);
        for (int frame = 0; frame < 90; ++frame) device->advance(1.0f / 60.0f);
        ASSERT_EQ(device->played.size(), 1u);
        EXPECT_FLOAT_EQ(device->played[0].second, 0.5f) << "the volume asked for, before the mix gain";
        EXPECT_EQ(device->samplesWritten(), 2 * Mixer::kRate);
        // Written before the device closes: a run cut off still leaves a wave.
        const auto b = bytes();
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(u32(b, 40), b.size() - 44);
    }
    const auto b = bytes();
    ASSERT_EQ(b.size(), 44u + 2u * 2 * Mixer::kRate);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(u32(b, 24), std::uint32_t(Mixer::kRate));
    EXPECT_EQ(u32(b, 40), 2u * 2 * Mixer::kRate);
    // Half a second of silence, then the kick at 0.5 x 2 of its own peak (0.2).
    int before = 0, during = 0;
    for (std::size_t i = 0; i < std::size_t(Mixer::kRate / 2); ++i)
        before = std::max(before, std::abs(int(s16(b, 44 + 2 * i))));
    for (std::size_t i = Mixer::kRate / 2; i < std::size_t(Mixer::kRate); ++i)
        during = std::max(during, std::abs(int(s16(b, 44 + 2 * i))));
    EXPECT_EQ(before, 0);
    EXPECT_NEAR(during / 32767.0, 0.2, 0.005);
    std::ifstream list(path + ".txt");
    std::string line;
    ASSERT_TRUE(std::getline(list, line));
    EXPECT_EQ(line, "0.500 Sounds/kick 0.5000 1.0000 0.100 0.2000");
}

TEST_F(WaveFile, TheLoopFollowsItsLevelTheSwitchAndAPause) {
    AudioClip bed = tone(0.5f, 220.0f, 0.5f, "Sounds/bed");
    auto shared = std::make_shared<AudioClip>(bed);
    auto device = platform::WaveAudio::open(path);
    ASSERT_TRUE(device);
    static constexpr platform::ClipMix kMix[] = {{"Sounds/bed", 1.0f, true}};
    device->setMix(kMix);
    device->setLevels({1.0f, 1.0f, 0.5f});
    device->setLoop(shared, 0.8f);
    EXPECT_FLOAT_EQ(device->loopLevelVolume(), 0.4f) << "the crowd's level sets the loop";
    auto peakOver = [&](float seconds) {
        std::int64_t from = device->samplesWritten();
        device->advance(seconds);
        const auto b = bytes();
        int p = 0;
        for (std::int64_t i = from + Mixer::kBlock; i < device->samplesWritten(); ++i)
            p = std::max(p, std::abs(int(s16(b, 44 + 2 * std::size_t(i)))));
        return p / 32767.0f;
    };
    // Each whole second written flushes the file, so it reads as far as written.
    EXPECT_NEAR(peakOver(1.0f), 0.2f, 0.01f);
    device->setMuted(true);
    EXPECT_EQ(peakOver(1.0f), 0.0f);
    device->setMuted(false);
    EXPECT_NEAR(peakOver(1.0f), 0.2f, 0.01f) << "the loop comes back with the sound";
    device->setHeld(true);  // a paused game
    EXPECT_EQ(peakOver(1.0f), 0.0f);
    device->setHeld(false);
    EXPECT_NEAR(peakOver(1.0f), 0.2f, 0.01f);
    device->setLoop(nullptr, 0.0f);
    EXPECT_EQ(peakOver(1.0f), 0.0f);
}

// --- The game's mix ---------------------------------------------------------------------------

// At full levels every event is heard at -3 dBFS whatever volume the match
// calls it at; the loop and the quiet sounds stay under that; the crowd's
// clips and no others follow the crowd's level.
TEST(SoundMix, EventsAreHeardAtMinusThreeDecibelsAndTheCrowdFollowsItsLevel) {
    platform::HeadlessAudio audio;
    soundMix::apply(audio);
    audio.setLevels({1.0f, 1.0f, 0.5f});
    struct Case {
        std::string_view path;
        float callVolume, heard;
        bool crowd;
    };
    // clang-format off
    const Case cases[] = {
        {assets::kSoundQbHut,         0.2f, 0.71f, false},
        {assets::kSoundTackled,       0.3f, 0.71f, false},
        {assets::kSoundFootballKick,  1.0f, 0.71f, false},
        {assets::kSoundCrowdCheer,    0.3f, 0.71f, true},
        {assets::kSoundStingFinal,    1.0f, 0.71f, false},
        {assets::kSoundUiPick,        1.0f, 0.71f, false},
        {assets::kSoundFootstep,      0.6f, 0.25f, false},
        {assets::kSoundCrowdAmbience, 1.0f, 0.5f,  true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path));
        AudioClip clip;
        clip.path = std::string(c.path);
        EXPECT_NEAR(0.71f * c.callVolume * audio.mixGainOf(clip), c.heard, 1e-4f);
        EXPECT_LE(audio.mixGainOf(clip), platform::AudioDevice::kMaxMixGain);
        EXPECT_FLOAT_EQ(audio.levelOf(clip), c.crowd ? 0.5f : 1.0f);
    }
    AudioClip stranger;
    stranger.path = "Sounds/nothing";
    EXPECT_EQ(audio.mixGainOf(stranger), 1.0f);
}
