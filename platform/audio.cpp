/*
 * Works out how loud clips play and tells the device when its loop may have changed. The setters
 * store their value, then call loopChanged, which a device overrides to bring its output in line;
 * one-shot sounds go from an AudioSource through playAtLevel to play.
 */
#include "platform/audio.h"

#include <algorithm>

#include "platform/engine.h"

namespace platform {

const ClipMix* AudioDevice::mixOf(const AudioClip& clip) const {
    for (const ClipMix& m : mix_)
        if (clip.path == m.path) return &m;
    return nullptr;
}

// A crowd clip at master 0.5 and crowd 0.4 gets 0.2; a clip missing from the mix takes the effects
// level.
float AudioDevice::levelOf(const AudioClip& clip) const {
    const ClipMix* m = mixOf(clip);
    return levels_.master * (m && m->crowd ? levels_.crowd : levels_.effects);
}

float AudioDevice::mixGainOf(const AudioClip& clip) const {
    const ClipMix* m = mixOf(clip);
    return m ? std::min(m->gain, kMaxMixGain) : 1.0f;
}

void AudioDevice::setLevels(const AudioLevels& levels) {
    levels_ = levels;
    loopChanged();
}

void AudioDevice::setMuted(bool muted) {
    muted_ = muted;
    loopChanged();
}

void AudioDevice::setHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    loopChanged();
}

void AudioDevice::setLoop(const ClipRef& clip, float volume) {
    if (clip == loop_ && volume == loopVolume_) return;
    loop_ = clip;
    loopVolume_ = clip ? volume : 0.0f;
    loopChanged();
}

void HeadlessAudio::play(const AudioClip& clip, float volume) {
    // Bounds the log: the 4097th play empties it first.
    if (played.size() >= 4096) played.clear();
    played.emplace_back(clip.path, volume);
}

void AudioSource::describe(ClassBuilder<AudioSource>& c) { c.field("volume", &AudioSource::volume); }
GRIDIRON_DEFINE_COMPONENT(AudioSource, Component)

void AudioSource::playOneShot(const ClipRef& clip, float volumeScale) {
    // Returning before playAtLevel keeps muted sounds out of the plays() count.
    if (!clip || engine().audio().muted()) return;
    engine().audio().playAtLevel(*clip, volume * volumeScale);
}

}  // namespace platform
