// How loud each of the game's clips comes out, and which of them follow the
// crowd's level: given to the sound device when the scenes are registered and
// again whenever the stored levels are applied.
#pragma once

namespace platform {
class AudioDevice;
}

namespace soundMix {

// Every clip peaks at -3 dBFS; the match calls most at a fraction of full
// volume. Heard peaks at full levels (clip peak x call volume x mix gain).
inline constexpr float kEventPeak = 0.71f;

void apply(platform::AudioDevice& audio);

}  // namespace soundMix
