#include "state/soundMix.h"

#include "assets/asset_paths.h"
#include "platform/audio.h"

namespace soundMix {

namespace {

// A clip the game calls at `callVolume`, to be heard at `heard` of full
// scale at full levels: clip peak x call volume x gain = heard.
constexpr float gainFor(float callVolume, float heard) { return heard / (kEventPeak * callVolume); }

// clang-format off
constexpr platform::ClipMix kMix[] = {
    {assets::kSoundCrowdCheer,     gainFor(0.3f, kEventPeak), true},
    {assets::kSoundFootballKick,   gainFor(1.0f, kEventPeak), false},
    {assets::kSoundQbHut,          gainFor(0.2f, kEventPeak), false},
    {assets::kSoundTackled,        gainFor(0.3f, kEventPeak), false},
    {assets::kSoundWhistle,        gainFor(0.3f, kEventPeak), false},
    {assets::kSoundCatch,          gainFor(0.3f, kEventPeak), false},
    {assets::kSoundBlock,          gainFor(0.3f, kEventPeak), false},
    {assets::kSoundBigHit,         gainFor(1.0f, kEventPeak), false},
    {assets::kSoundButton,         gainFor(1.0f, kEventPeak), false},
    // A step every stride of the steered player's run: under the events.
    {assets::kSoundFootstep,       gainFor(0.6f, 0.25f),      false},
    // The loop at the crowd's fullest roar; its calm murmur is half of that.
    {assets::kSoundCrowdAmbience,  gainFor(1.0f, 0.5f),       true},
    {assets::kSoundCrowdGroan,     gainFor(1.0f, kEventPeak), true},
    {assets::kSoundStingTouchdown, gainFor(1.0f, kEventPeak), false},
    {assets::kSoundStingFinal,     gainFor(1.0f, kEventPeak), false},
    // The focus moves often and ticks softer than a pick.
    {assets::kSoundUiFocus,        gainFor(1.0f, 0.4f),       false},
    {assets::kSoundUiPick,         gainFor(1.0f, kEventPeak), false},
    {assets::kSoundUiStart,        gainFor(1.0f, kEventPeak), false},
};
// clang-format on

}  // namespace

void apply(platform::AudioDevice& audio) { audio.setMix(kMix); }

}  // namespace soundMix
