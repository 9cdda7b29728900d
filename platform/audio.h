// Audio: clips of PCM samples, an object's audio source that plays a clip once
// at a volume on top of whatever plays, and the device behind them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {

struct AudioClip {
    std::string path;
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;  // mono
    float length() const {
        return samples.empty() || sampleRate <= 0 ? 0.0f : float(samples.size()) / sampleRate;
    }
};
using ClipRef = std::shared_ptr<const AudioClip>;

// The player's levels, 0..1: master over everything, then the crowd's clips
// or the effects (every other clip).
struct AudioLevels {
    float master = 1.0f, effects = 1.0f, crowd = 1.0f;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(const AudioClip& clip, float volume) = 0;
    // What the game's sources call: play at the volume times the clip's level.
    void playAtLevel(const AudioClip& clip, float volume) { play(clip, volume * levelOf(clip)); }
    void setLevels(const AudioLevels& levels) { levels_ = levels; }
    const AudioLevels& levels() const { return levels_; }
    // Clips on the crowd's level, by path.
    void setCrowdClips(std::vector<std::string> paths) { crowdClips_ = std::move(paths); }
    float levelOf(const AudioClip& clip) const;
    // The master switch: a muted device plays nothing and stops what plays.
    virtual void setMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }
    // Plays so far (headless keeps a count so tests can see sounds).
    std::vector<std::pair<std::string, float>> played;

private:
    bool muted_ = false;
    AudioLevels levels_;
    std::vector<std::string> crowdClips_;
};

// The device with no sound card: remembers what it was asked to play.
class HeadlessAudio : public AudioDevice {
public:
    void play(const AudioClip& clip, float volume) override;
};

class AudioSource : public Component {
    GRIDIRON_COMPONENT(AudioSource)
public:
    float volume = 1.0f;
    // Does nothing for an absent clip or a muted device.
    void playOneShot(const ClipRef& clip, float volumeScale);
};

}  // namespace platform
