#include "state/soundMix.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/asset_paths.h"
#include "platform/audio.h"

namespace soundMix {

namespace {

// clang-format off
// A clip, the volume the game calls it at, the peak it should be heard at
// (of full scale, at full levels) and whether the crowd's level sets it.
// The mix gain is heard / (clip peak x call volume).
constexpr struct {
    std::string_view path;
    float callVolume, heard;
    bool crowd;
} kMix[] = {
    {assets::kSoundCrowdCheer,     0.3f, kEventPeak, true},
    {assets::kSoundFootballKick,   1.0f, kEventPeak, false},
    {assets::kSoundQbHut,          0.2f, kEventPeak, false},
    {assets::kSoundTackled,        0.3f, kEventPeak, false},
    {assets::kSoundWhistle,        0.3f, kEventPeak, false},
    {assets::kSoundCatch,          0.3f, kEventPeak, false},
    {assets::kSoundBlock,          0.3f, kEventPeak, false},
    {assets::kSoundBigHit,         1.0f, kEventPeak, false},
    {assets::kSoundButton,         1.0f, kEventPeak, false},
    // A step every stride of the steered player's run: under the events.
    {assets::kSoundFootstep,       0.6f, 0.25f,      false},
    // The loop at the crowd's fullest roar; its calm murmur is half of that.
    {assets::kSoundCrowdAmbience,  1.0f, 0.5f,       true},
    {assets::kSoundCrowdGroan,     1.0f, kEventPeak, true},
    {assets::kSoundStingTouchdown, 1.0f, kEventPeak, false},
    {assets::kSoundStingFinal,     1.0f, kEventPeak, false},
    // The focus moves often and ticks softer than a pick.
    {assets::kSoundUiFocus,        1.0f, 0.4f,       false},
    {assets::kSoundUiPick,         1.0f, kEventPeak, false},
    {assets::kSoundUiStart,        1.0f, kEventPeak, false},
};
// clang-format on

}  // namespace

void apply(platform::AudioDevice& audio) {
    std::vector<std::pair<std::string, float>> gains;
    std::vector<std::string> crowd;
    for (const auto& m : kMix) {
        gains.emplace_back(std::string(m.path), m.heard / (kEventPeak * m.callVolume));
        if (m.crowd) crowd.emplace_back(m.path);
    }
    audio.setMixGains(std::move(gains));
    audio.setCrowdClips(std::move(crowd));
}

}  // namespace soundMix
