// The 19 celebrations as poses of the player figure: each editor choice has
// its animation state, each moves, and no two look alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/menuMyTeam.h"
#include "platform/gl/celebration_poses.h"

using platform::gl::PlayerPose;

namespace {

// The pose as numbers: every angle, the lift in centimetres.
std::vector<float> features(const PlayerPose& p) {
    // The lift is scaled by 100 so that it weighs about as much as an angle: a rise of 0.1 counts
    // as 10. Shared and per-side angles are added together, so an armSpread of 10 with a spreadL
    // of 5 compares equal to a plain 15; what counts is where the limb ends up, not how the pose
    // splits it. The result has 13 numbers in a fixed order, which distance() relies on.
    return {p.bodyLift * 100.0f,
            p.bodyYaw,
            p.torsoLean,
            p.thighL,
            p.thighR,
            p.kneeL,
            p.kneeR,
            p.armL,
            p.armR,
            p.armSpread + p.spreadL,
            p.armSpread + p.spreadR,
            p.elbow + p.elbowL,
            p.elbow + p.elbowR};
}

// A celebration seen over its first three seconds, 12 samples.
std::vector<float> movement(std::string_view name) {
    // Samples at 0, 0.25 up to 2.75 seconds are laid end to end, giving 12 * 13 = 156 numbers, so
    // index k means the same time and joint for any two names.
    std::vector<float> out;
    for (int i = 0; i < 12; ++i) {
        // A fresh pose per sample keeps values of the previous one from leaking in when a
        // celebration leaves a field alone.
        PlayerPose p;
        EXPECT_TRUE(platform::gl::celebrationPose(name, 0.25f * float(i), p)) << name;
        auto f = features(p);
        out.insert(out.end(), f.begin(), f.end());
    }
    return out;
}

float distance(const std::vector<float>& a, const std::vector<float>& b) {
    // Root mean square difference, so the result stays in degrees whatever the length. One of 13
    // numbers off by 36 gives sqrt(1296 / 13), about 10. b must be at least as long as a.
    float sum = 0.0f;
    for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum / float(a.size()));
}

TEST(Celebrations, EveryEditorChoiceIsAStateOfThePlayerModelInTheSameOrder) {
    auto names = platform::gl::celebrationNames();
    ASSERT_EQ(names.size(), frontend::kCelebrations.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], frontend::kCelebrations[i].name);
    PlayerPose p;
    // A marker value: a refused name must return false and leave the caller's pose as it was.
    p.armL = 33.0f;
    for (const char* other : {"", "celebrating", "preSnapQB", "Celebration1", "celebration"}) {
        EXPECT_FALSE(platform::gl::celebrationPose(other, 1.0f, p)) << other;
        EXPECT_EQ(p.armL, 33.0f) << "untouched";
    }
}

TEST(Celebrations, EachMovesAndNoTwoLookAlike) {
    const auto names = platform::gl::celebrationNames();
    std::vector<std::vector<float>> moves;
    for (std::string_view n : names) {
        SCOPED_TRACE(std::string(n));
        moves.push_back(movement(n));
        // It moves: the pose changes over the loop.
        PlayerPose a, b;
        // Keeps the largest distance from the pose at time 0, because a looping move may be back
        // at its start when the sampling ends.
        float most = 0.0f;
        platform::gl::celebrationPose(n, 0.0f, a);
        for (float t = 0.1f; t < 3.0f; t += 0.1f) {
            platform::gl::celebrationPose(n, t, b);
            most = std::max(most, distance(features(a), features(b)));
        }
        EXPECT_GT(most, 4.0f) << "degrees, on average over the pose's numbers";
        for (float v : moves.back()) EXPECT_TRUE(std::isfinite(v));
    }
    // Compares each pair once, sample by sample at equal times, so one movement played with a time
    // shift would count as two.
    for (std::size_t i = 0; i < moves.size(); ++i)
        for (std::size_t j = i + 1; j < moves.size(); ++j)
            EXPECT_GT(distance(moves[i], moves[j]), 10.0f)
                << names[i] << " and " << names[j] << " look alike";
}

}  // namespace
