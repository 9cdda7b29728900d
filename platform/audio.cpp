/*
 * Plays one-shot clips through the engine's audio device; the headless device only records each
 * path and volume.
 */
#include "platform/audio.h"

#include "platform/engine.h"

namespace platform {

void HeadlessAudio::play(const AudioClip& clip, float volume) {
    // Bounds the record in long runs: play 4097 empties it and becomes its first entry.
    if (played.size() >= 4096) played.clear();
    played.emplace_back(clip.path, volume);
}

void AudioSource::describe(ClassBuilder<AudioSource>& c) { c.field("volume", &AudioSource::volume); }
GRIDIRON_DEFINE_COMPONENT(AudioSource, Component)

void AudioSource::playOneShot(const ClipRef& clip, float volumeScale) {
    if (!clip || engine().audio().muted()) return;
    engine().audio().play(*clip, volume * volumeScale);
}

}  // namespace platform
