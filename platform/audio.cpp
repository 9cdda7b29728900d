#include "platform/audio.h"

#include "platform/engine.h"

namespace platform {

float AudioDevice::levelOf(const AudioClip& clip) const {
    for (const std::string& path : crowdClips_)
        if (clip.path == path) return levels_.master * levels_.crowd;
    return levels_.master * levels_.effects;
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
