#include "platform/audio_mix.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// How fast the limiter lets the mix come back up once a loud moment has
// passed: from silence to full in a quarter of a second.
constexpr float kReleasePerBlock = float(Mixer::kBlock) / Mixer::kRate / 0.25f;

float sampleOf(const AudioClip& clip, std::int64_t at) {
    return clip.samples[static_cast<std::size_t>(at)] * (1.0f / 32768.0f);
}

// The clip's sample index for a sample of the mix clock, in its own rate.
std::int64_t clipIndex(const AudioClip& clip, std::int64_t sinceStart) {
    if (clip.sampleRate == Mixer::kRate) return sinceStart;
    return sinceStart * clip.sampleRate / Mixer::kRate;
}

}  // namespace

void Mixer::start(const AudioClip& clip, float gain) {
    if (clip.samples.empty() || gain <= 0.0f) return;
    voices_.push_back({&clip, now_, gain, false});
}

void Mixer::setLoop(const AudioClip* clip, float gain) {
    auto loop = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.loop; });
    if (loop != voices_.end() && (!clip || loop->clip != clip)) {
        voices_.erase(loop);
        loop = voices_.end();
    }
    if (!clip || clip->samples.empty()) return;
    if (loop != voices_.end())
        loop->gain = gain;
    else
        voices_.push_back({clip, now_, gain, true});
}

void Mixer::stopAll() { voices_.clear(); }

void Mixer::mixBlock(std::int64_t from, float* out) const {
    std::fill(out, out + kBlock, 0.0f);
    for (const Voice& v : voices_) {
        const auto size = static_cast<std::int64_t>(v.clip->samples.size());
        for (int i = 0; i < kBlock; ++i) {
            std::int64_t since = from + i - v.start;
            if (since < 0) continue;
            std::int64_t at = clipIndex(*v.clip, since);
            if (v.loop)
                at %= size;
            else if (at >= size)
                break;
            out[i] += sampleOf(*v.clip, at) * v.gain;
        }
    }
}

float Mixer::blockPeak(std::int64_t from) const {
    float block[kBlock];
    mixBlock(from, block);
    float peak = 0.0f;
    for (float s : block) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Mixer::renderBlock(float* out) {
    // The gain that keeps this block under the ceiling, and the one the next
    // block will want: the ramp between two gains that both keep this block
    // under it keeps every sample of it under it.
    mixBlock(now_, out);
    float peak = 0.0f;
    for (int i = 0; i < kBlock; ++i) peak = std::max(peak, std::fabs(out[i]));
    const float ahead = blockPeak(now_ + kBlock);
    auto allowed = [](float p) { return p > kCeiling ? kCeiling / p : 1.0f; };
    const float from = std::min(gain_, allowed(peak));
    const float to = std::min({allowed(peak), allowed(ahead), gain_ + kReleasePerBlock});
    for (int i = 0; i < kBlock; ++i) {
        const float g = from + (to - from) * float(i) / kBlock;
        out[i] = std::clamp(out[i] * g, -1.0f, 1.0f);
    }
    gain_ = to;
    now_ += kBlock;
    dropEnded();
}

void Mixer::dropEnded() {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [this](const Voice& v) {
                                     return !v.loop && clipIndex(*v.clip, now_ - v.start) >=
                                                           static_cast<std::int64_t>(v.clip->samples.size());
                                 }),
                  voices_.end());
}

void Mixer::render(float* out, int n) {
    if (block_.size() != kBlock) block_.assign(kBlock, 0.0f);
    while (n > 0) {
        if (used_ == kBlock) {
            renderBlock(block_.data());
            used_ = 0;
        }
        const int take = std::min(n, kBlock - used_);
        std::copy(block_.begin() + used_, block_.begin() + used_ + take, out);
        used_ += take;
        out += take;
        n -= take;
    }
}

float Mixer::advance(int n) {
    float scratch[kBlock];
    float least = gain_;
    while (n > 0) {
        const int take = std::min(n, kBlock);
        render(scratch, take);
        least = std::min(least, gain_);
        n -= take;
    }
    return least;
}

}  // namespace platform
