// Audio: clips of PCM samples, an object's audio source that plays a clip once
// at a volume on top of whatever plays, and the device behind them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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

struct ClipMix {
    std::string_view path;
    float gain;
    bool crowd;
};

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
    void playAtLevel(const AudioClip& clip, float volume) {
        ++plays_;
        play(clip, volume * levelOf(clip));
    }
    // Every playAtLevel so far (it never wraps, unlike `played`).
    std::uint64_t plays() const { return plays_; }
    void setLevels(const AudioLevels& levels);
    const AudioLevels& levels() const { return levels_; }
    float levelOf(const AudioClip& clip) const;
    // The mix, by clip path: how much louder than its volume a clip comes
    // out (so clips called at different volumes peak alike) and whether the
    // crowd's level sets it rather than the effects'. A clip not in it plays
    // at its volume on the effects' level. The volumes in `played` are the
    // ones asked for, before the gain. The table outlives the device.
    void setMix(std::span<const ClipMix> mix) { mix_ = mix; }
    float mixGainOf(const AudioClip& clip) const;
    // The loudest mix gain a device must be able to give.
    static constexpr float kMaxMixGain = 5.0f;

    // One clip looping under everything (the crowd), at a volume times its
    // level; the same clip again only changes the volume, null stops it.
    void setLoop(const ClipRef& clip, float volume);
    const ClipRef& loopClip() const { return loop_; }
    // The loop's volume as asked for and as it plays (times its level).
    float loopVolume() const { return loopVolume_; }
    float loopLevelVolume() const { return loop_ ? loopVolume_ * levelOf(*loop_) : 0.0f; }

    // A paused game: the loop rests until it goes on (sounds already
    // started play out). The engine sets it with its own pause.
    void setHeld(bool held);
    bool held() const { return held_; }
    // Whether the loop should sound now (not muted, not held, a clip set).
    bool loopSounds() const { return loop_ && !muted_ && !held_; }

    // Time passing for the sound (the engine calls it once a logic frame).
    virtual void advance(float /*seconds*/) {}

    // The master switch: a muted device plays nothing and stops what plays.
    virtual void setMuted(bool muted);
    bool muted() const { return muted_; }
    // Plays so far (headless keeps a count so tests can see sounds).
    std::vector<std::pair<std::string, float>> played;

protected:
    // The loop or its volume changed (or the levels or the switch did).
    virtual void loopChanged() {}

private:
    bool muted_ = false;
    bool held_ = false;
    AudioLevels levels_;
    std::span<const ClipMix> mix_;
    const ClipMix* mixOf(const AudioClip& clip) const;
    ClipRef loop_;
    float loopVolume_ = 0.0f;
    std::uint64_t plays_ = 0;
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
