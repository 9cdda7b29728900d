/*
 * Checks the two decisions that let a frame be skipped: whether it is worth working out, and
 * whether the worked-out frame has to reach the screen. Each row fills a FrameRest, adds what is
 * known about the result, and the one parameterized test compares both answers. Where skipping is
 * allowed, a hidden page prepares nothing and a resting menu waits between draws; where it is not,
 * every row prepares and draws.
 */
#include "platform/render_rest.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using platform::FrameRest;

struct RestCase {
    const char* name;
    FrameRest frame;
    bool same;  // the worked-out frame shows what the screen shows
    bool lost;  // the window lost its pixels
    bool prepared, drawn;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class FrameRestCases : public ::testing::TestWithParam<RestCase> {};

TEST_P(FrameRestCases, DrawOnlyWhatIsNewAndRestingAtMostThirtyTimesASecond) {
    const RestCase& c = GetParam();
    EXPECT_EQ(c.frame.worthPreparing(), c.prepared);
    // The second decision is asked only of a prepared frame, so drawn says nothing in rows where
    // prepared is false.
    if (c.prepared) EXPECT_EQ(c.frame.draws(c.same, c.lost), c.drawn);
}

// One frame at 60 Hz. A resting menu that drew last is refused after one such frame and prepared
// after two, 2/60 s being the 1/30 s limit.
constexpr double kFrame = 1.0 / 60.0;

// clang-format off
//                      allowed hidden resting drewLast sinceDraw   same   lost   prepared drawn
INSTANTIATE_TEST_SUITE_P(Frames, FrameRestCases, ::testing::Values(
    RestCase{"LivePlayMoves",         {true,  false, false, true,  kFrame},     false, false, true,  true},
    RestCase{"LivePlayHeldStill",     {true,  false, false, true,  kFrame},     true,  false, true,  false},
    RestCase{"MenuStill",             {true,  false, true,  true,  0.5},        true,  false, true,  false},
    RestCase{"MenuChanged",           {true,  false, true,  true,  0.5},        false, false, true,  true},
    RestCase{"MenuNextDisplayFrame",  {true,  false, true,  true,  kFrame},     false, false, false, false},
    RestCase{"MenuSecondFrameAfter",  {true,  false, true,  true,  2 * kFrame}, false, false, true,  true},
    RestCase{"MenuAfterAnUndrawn",    {true,  false, true,  false, kFrame},     false, false, true,  true},
    RestCase{"MenuFirstFrame",        {true,  false, true,  false, 0.0},        true,  false, true,  true},
    RestCase{"WindowExposed",         {true,  false, true,  true,  0.5},        true,  true,  true,  true},
    RestCase{"HiddenPage",            {true,  true,  false, true,  kFrame},     false, false, false, false},
    RestCase{"HiddenMenu",            {true,  true,  true,  false, 5.0},        false, false, false, false},
    RestCase{"ToolsDrawEveryFrame",   {false, false, true,  true,  kFrame},     true,  false, true,  true},
    RestCase{"ToolsDrawWhenMinimised",{false, true,  false, true,  kFrame},     true,  false, true,  true}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

}  // namespace
