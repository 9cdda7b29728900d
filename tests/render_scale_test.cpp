#include "platform/render_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

using platform::SceneResolution;

// A device whose frame takes fixed milliseconds plus some for every scene
// pixel, shown at the display's refresh: a frame that misses one waits for
// the next.
struct Device {
    double fixedMs;
    double msPerArea;  // at one scene pixel per logical pixel
    double interval(float ratio) const {
        const double work = (fixedMs + msPerArea * ratio * ratio) / 1000.0;
        return std::ceil(work / SceneResolution::kBudget - 1e-9) * SceneResolution::kBudget;
    }
    bool keeps(float ratio) const { return interval(ratio) <= SceneResolution::kBudget + 1e-9; }
};

// Runs frames for `seconds`; returns how often the level changed.
int run(SceneResolution& r, const Device& d, double seconds) {
    int changes = 0;
    for (double t = 0.0; t < seconds;) {
        const int before = r.level();
        const double dt = d.interval(r.ratio());
        r.frame(dt);
        t += dt;
        changes += r.level() != before;
    }
    return changes;
}

TEST(SceneResolutionTest, StepsRunFromTheDeviceRatioToOnePixelPerLogicalPixel) {
    struct Case {
        float floor, ceiling;
        std::size_t steps;
    };
    const Case cases[] = {
        {1.0f, 3.0f, 8}, {1.0f, 2.0f, 6}, {1.0f, 1.5f, 4}, {1.0f, 1.0f, 1}, {1.0f, 0.75f, 1}};
    for (const Case& c : cases) {
        SceneResolution r;
        r.setRange(c.floor, c.ceiling);
        const auto& levels = r.levels();
        ASSERT_EQ(levels.size(), c.steps) << "ceiling " << c.ceiling;
        EXPECT_FLOAT_EQ(levels.front(), c.ceiling);
        EXPECT_FLOAT_EQ(levels.back(), std::min(c.floor, c.ceiling));
        for (std::size_t i = 1; i < levels.size(); ++i) {
            // Small steps: no jump in sharpness larger than about 15% a side,
            // and none too small to matter.
            const float step = levels[i] / levels[i - 1];
            EXPECT_GE(step, 0.84f) << "ceiling " << c.ceiling << " step " << i;
            EXPECT_LE(step, 0.93f) << "ceiling " << c.ceiling << " step " << i;
        }
        EXPECT_EQ(r.level(), 0) << "a new range starts sharp";
        EXPECT_FLOAT_EQ(r.fraction(), 1.0f);
    }
}

// The device and where the scale must settle: the sharpest step whose
// frames keep the refresh, or the floor when none does.
struct Settling {
    const char* name;
    float ceiling;
    Device device;
};

void PrintTo(const Settling& c, std::ostream* os) { *os << c.name; }

class SceneResolutionSettles : public ::testing::TestWithParam<Settling> {};

TEST_P(SceneResolutionSettles, AtTheSharpestStepThatKeepsTheRefreshAndStaysThere) {
    const Settling& c = GetParam();
    SceneResolution r;
    r.setRange(1.0f, c.ceiling);
    int expected = int(r.levels().size()) - 1;
    for (int i = 0; i < int(r.levels().size()); ++i)
        if (c.device.keeps(r.levels()[i])) {
            expected = i;
            break;
        }
    run(r, c.device, 90.0);
    EXPECT_EQ(r.level(), expected) << "settled at " << r.ratio() << " pixels per logical pixel";
    // Settled, it tries the sharper step now and then, ever more rarely.
    const int changes = run(r, c.device, 300.0);
    EXPECT_LE(changes, 12) << "the scale swings back and forth";
    EXPECT_LE(r.level(), expected + 0);
    EXPECT_GE(r.level(), expected - 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Devices, SceneResolutionSettles, ::testing::Values(
    Settling{"FastAtFullRatio", 3.0f, {4.0, 1.0}},
    Settling{"PhoneRatio3", 3.0f, {6.0, 1.9}},
    Settling{"PhoneRatio2", 2.0f, {5.0, 3.5}},
    Settling{"TooSlowEvenAtTheFloor", 3.0f, {19.0, 1.0}},
    Settling{"DesktopWithoutRange", 1.0f, {30.0, 5.0}}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(SceneResolutionTest, ClimbsBackWhenTheLoadGoes) {
    SceneResolution r;
    r.setRange(1.0f, 3.0f);
    run(r, {20.0, 1.0}, 20.0);
    ASSERT_EQ(r.level(), int(r.levels().size()) - 1) << "a heavy load takes it to the floor";
    run(r, {3.0, 1.0}, 120.0);
    EXPECT_EQ(r.level(), 0) << "with the load gone it is sharp again";
}

TEST(SceneResolutionTest, StallsAndBreaksDoNotCountAsSlowFrames) {
    SceneResolution r;
    r.setRange(1.0f, 2.0f);
    for (int i = 0; i < 600; ++i) {
        // Every other frame a scene load's stall or a break in drawing.
        r.frame(i % 2 ? 0.5 : SceneResolution::kBudget);
        if (i % 7 == 0) r.interrupt();
    }
    EXPECT_EQ(r.level(), 0);
    // Half a second of frames that each miss the refresh steps it down.
    for (int i = 0; i < 14; ++i) r.frame(2.0 * SceneResolution::kBudget);
    EXPECT_EQ(r.level(), 0) << "decided before half a second of frames";
    for (int i = 0; i < 2; ++i) r.frame(2.0 * SceneResolution::kBudget);
    EXPECT_GT(r.level(), 0);
}

TEST(SceneResolutionTest, VerySlowFramesStepDownWithinHalfASecond) {
    SceneResolution r;
    r.setRange(1.0f, 3.0f);
    // Frames of 1/8 s: eight of them are a second, no time to wait for thirty.
    for (int i = 0; i < 4; ++i) r.frame(0.125);
    EXPECT_EQ(r.level(), 0) << "half a second has not passed";
    for (int i = 0; i < 4; ++i) r.frame(0.125);
    EXPECT_EQ(r.level(), 3) << "frames this slow shed three steps at once";
}

}  // namespace
