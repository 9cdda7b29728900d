// A sound device that writes what a player would hear into a wave file
// instead of a sound card: mono, 16-bit, at the mixer's rate, one sample for
// every sample of time that passes on the engine's clock (so a match played
// faster than real time still comes out at its own pace). Beside it,
// FILE.txt lists every sound started: seconds, path, volume, gain in the mix,
// length in seconds and the peak it plays at (its own, before the limiter).
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/audio_mix.h"

namespace platform {

class WaveAudio : public AudioDevice {
public:
    // Null when the file cannot be opened.
    static std::unique_ptr<WaveAudio> open(const std::string& path);
    ~WaveAudio() override;

    void play(const AudioClip& clip, float volume) override;
    void advance(float seconds) override;
    void setMuted(bool muted) override;

    std::int64_t samplesWritten() const { return written_; }
    // The loudest sample written so far, 0..1.
    float peak() const { return peak_; }

private:
    WaveAudio(std::FILE* wave, std::FILE* list) : wave_(wave), list_(list) {}
    void loopChanged() override;
    void writeHeader();

    std::FILE* wave_;
    std::FILE* list_;
    Mixer mixer_;
    double seconds_ = 0.0;
    std::int64_t written_ = 0;
    float peak_ = 0.0f;
};

}  // namespace platform
