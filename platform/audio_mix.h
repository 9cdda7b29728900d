// The mix of what plays: every voice (a clip started at a moment, at a gain,
// once or looping) on one clock, summed sample by sample, with a limiter that
// keeps the sum under a ceiling however many sounds overlap.
//
// The wave-writing device renders it; the sound card's device renders it too,
// without keeping the samples, to know how far to turn the whole mix down.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio.h"

namespace platform {

class Mixer {
public:
    static constexpr int kRate = 22050;
    // Samples over which the limiter holds one gain (about 12 ms).
    static constexpr int kBlock = 256;
    // The loudest sample the limited mix reaches (-1 dBFS).
    static constexpr float kCeiling = 0.89f;

    // A voice from the current moment; clips stay alive while they play
    // (resources outlive the device's voices).
    void start(const AudioClip& clip, float gain);
    // The one looping voice: a new clip starts from its beginning, the same
    // clip only changes its gain; null stops it.
    void setLoop(const AudioClip* clip, float gain);
    void stopAll();

    // The limited mix of the next n samples, moving the clock on.
    void render(float* out, int n);
    // Moves the clock on without keeping the samples, and returns the
    // limiter's gain over them (what a device that mixes elsewhere applies).
    float advance(int n);

    std::int64_t now() const { return now_; }
    std::size_t voices() const { return voices_.size(); }
    float limiterGain() const { return gain_; }

private:
    struct Voice {
        const AudioClip* clip;
        std::int64_t start;  // the sample of the clock it began on
        float gain;
        bool loop;
    };
    // The unlimited sum of the voices over one block from `from`.
    void mixBlock(std::int64_t from, float* out) const;
    float blockPeak(std::int64_t from) const;
    void renderBlock(float* out);
    void dropEnded();

    std::vector<Voice> voices_;
    std::int64_t now_ = 0;
    float gain_ = 1.0f;
    // Samples of the current block already handed out, and the block itself.
    std::vector<float> block_;
    int used_ = kBlock;
};

}  // namespace platform
