#include "platform/mipmap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct LevelCase {
    std::string name;
    int width, height, channels;
    std::vector<unsigned char> level;
    std::vector<unsigned char> below;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class MipLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(MipLevel, IsTheLevelAboveSampledAtHalfSize) {
    const LevelCase& c = GetParam();
    ASSERT_EQ(c.level.size(), std::size_t(c.width) * c.height * c.channels);
    EXPECT_EQ(platform::mipLevelBelow(c.level.data(), c.width, c.height, c.channels), c.below);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, MipLevel, ::testing::Values(
    // Even sizes: the mean of each 2 x 2 block, rounded to the nearest.
    LevelCase{"square_mean", 2, 2, 1, {10, 20, 30, 41}, {25}},
    LevelCase{"row_pairs", 4, 1, 1, {10, 20, 30, 44}, {15, 37}},
    LevelCase{"column_pairs", 1, 4, 1, {0, 254, 100, 100}, {127, 100}},
    LevelCase{"channels_apart", 2, 1, 4, {200, 0, 10, 255,  0, 100, 30, 1}, {100, 50, 20, 128}},
    // Odd sizes: the new centres fall off the old texels' borders.
    LevelCase{"three_keeps_the_middle", 3, 1, 1, {0, 200, 0}, {200}},
    LevelCase{"five_leans_inwards", 5, 1, 1, {0, 100, 0, 200, 40}, {75, 160}},
    LevelCase{"three_by_three", 3, 3, 1, {0, 0, 0,  0, 90, 0,  0, 0, 0}, {90}},
    // Values stay in the units stored (here a 16-bit picture's 5- and 6-bit ones).
    LevelCase{"five_and_six_bits", 2, 1, 4, {31, 63, 0, 255,  1, 1, 30, 255}, {16, 32, 15, 255}},
    // A side already at 1 stays at 1 while the other halves.
    LevelCase{"one_wide", 1, 2, 1, {7, 9}, {8}}
), [](const auto& param) { return param.param.name; });
// clang-format on

}  // namespace
