// The sound card behind AudioSource on desktop and in the browser (OpenAL;
// emscripten maps it onto Web Audio).
#pragma once

#include <memory>

#include "platform/audio.h"

namespace platform {

class Log;

// A device that plays each clip once at its volume on top of whatever plays,
// from a small pool of sources; each clip is uploaded once. Without a usable
// sound device it writes one log line (to log, or to stderr without one) and
// returns a silent device, so the game runs on.
std::unique_ptr<AudioDevice> makeOpenALAudio(Log* log = nullptr);

// The game's device: the sound card, or with GRIDIRON_AUDIO_WAVE=FILE.wav set
// a device that writes the mix into that file instead (platform/audio_wave.h),
// for measuring what a player hears.
std::unique_ptr<AudioDevice> makeAudioDevice(Log* log = nullptr);

}  // namespace platform
