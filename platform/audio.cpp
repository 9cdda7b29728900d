#include "platform/audio.h"

#include <algorithm>

#include "platform/engine.h"

namespace platform {

float AudioDevice::levelOf(const AudioClip& clip) const {
    for (const std::string& path : crowdClips_)
        if (clip.path == path) return levels_.master * levels_.crowd;
    return levels_.master * levels_.effects;
}

float AudioDevice::mixGainOf(const AudioClip& clip) const {
    for (const auto& [path, gain] : mixGains_)
        if (clip.path == path) return std::min(gain, kMaxMixGain);
    return 1.0f;
}

void AudioDevice::setLevels(const AudioLevels& levels) {
    levels_ = levels;
    loopChanged();
}

void AudioDevice::setMuted(bool muted) {
    muted_ = muted;
    loopChanged();
}

void AudioDevice::setLoop(const ClipRef& clip, float volume) {
    if (clip == loop_ && volume == loopVolume_) return;
    loop_ = clip;
    loopVolume_ = clip ? volume : 0.0f;
    loopChanged();
}

void HeadlessAudio::play(const AudioClip& clip, float volume) {
    if (played.size() >= 4096) played.clear();
    played.emplace_back(clip.path, volume);
}

void AudioSource::describe(ClassBuilder<AudioSource>& c) { c.field("volume", &AudioSource::volume); }
GRIDIRON_DEFINE_COMPONENT(AudioSource, Component)

void AudioSource::playOneShot(const ClipRef& clip, float volumeScale) {
    if (!clip || engine().audio().muted()) return;
    engine().audio().playAtLevel(*clip, volume * volumeScale);
}

}  // namespace platform
