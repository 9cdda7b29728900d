#include "platform/gl/audio_openal.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/audio_mix.h"
#include "platform/audio_wave.h"
#include "platform/log.h"

namespace platform {

namespace {

// Enough for the busiest moment of a match (crowd, whistle, tackle, a few
// contacts) without stealing a sound that is still playing.
constexpr int kSources = 16;

class OpenALAudio : public AudioDevice {
public:
    OpenALAudio(ALCdevice* device, ALCcontext* context, std::vector<ALuint> sources, ALuint loop)
        : device_(device),
          context_(context),
          sources_(std::move(sources)),
          startedAt_(sources_.size(), 0),
          loopSource_(loop) {
        alListenerf(AL_GAIN, kMaxMixGain);
    }

    ~OpenALAudio() override {
        for (ALuint s : sources_) alSourceStop(s);
        if (loopSource_) {
            alSourceStop(loopSource_);
            alDeleteSources(1, &loopSource_);
        }
        alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        for (auto& [key, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void play(const AudioClip& clip, float volume) override {
        if (played.size() >= 4096) played.clear();
        played.emplace_back(clip.path, volume);
        if (clip.samples.empty() || volume <= 0.0f) return;
        ALuint buffer = bufferFor(clip);
        if (!buffer) return;
        ALuint source = freeSource();
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        // The listener's gain lifts the whole mix by kMaxMixGain, so each
        // source's own gain stays within the 0..1 every OpenAL allows.
        const float gain = volume * mixGainOf(clip);
        alSourcef(source, AL_GAIN, std::min(gain / kMaxMixGain, 1.0f));
        alSourcePlay(source);
        mixer_.start(clip, gain);
    }

    // The same mix follows along without its samples, and the whole mix is
    // turned down by as much as the limiter says it would need.
    void advance(float seconds) override {
        due_ += double(seconds) * Mixer::kRate;
        const auto n = static_cast<int>(due_);
        if (n <= 0) return;
        due_ -= n;
        const float limit = mixer_.advance(n);
        if (limit != listenerLimit_) {
            alListenerf(AL_GAIN, kMaxMixGain * limit);
            listenerLimit_ = limit;
        }
    }

    void setMuted(bool muted) override {
        AudioDevice::setMuted(muted);
        if (muted) {
            for (ALuint s : sources_) alSourceStop(s);
            mixer_.stopAll();
        }
        loopChanged();
    }

private:
    void loopChanged() override {
        if (!loopSource_) return;
        const AudioClip* clip = loopSounds() ? loopClip().get() : nullptr;
        const float gain = clip ? loopLevelVolume() * mixGainOf(*clip) : 0.0f;
        const ALuint buffer = clip && gain > 0.0f ? bufferFor(*clip) : 0;
        if (!buffer) {
            if (loopBuffer_) alSourceStop(loopSource_);
            loopBuffer_ = 0;
            mixer_.setLoop(nullptr, 0.0f);
            return;
        }
        alSourcef(loopSource_, AL_GAIN, std::min(gain / kMaxMixGain, 1.0f));
        if (buffer != loopBuffer_) {
            alSourceStop(loopSource_);
            alSourcei(loopSource_, AL_BUFFER, static_cast<ALint>(buffer));
            alSourcePlay(loopSource_);
            loopBuffer_ = buffer;
        }
        mixer_.setLoop(clip, gain);
    }

    // Clips live as long as the resources that loaded them, which outlive
    // every sound; a clip is known by its path, or by its address if it has none.
    std::string keyOf(const AudioClip& clip) const {
        if (!clip.path.empty()) return clip.path;
        char key[32];
        std::snprintf(key, sizeof key, "@%p", static_cast<const void*>(&clip));
        return key;
    }

    ALuint bufferFor(const AudioClip& clip) {
        std::string key = keyOf(clip);
        if (auto it = buffers_.find(key); it != buffers_.end()) return it->second;
        ALuint buffer = 0;
        alGetError();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                     static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            buffer = 0;
        }
        buffers_[key] = buffer;  // a clip that failed once is not retried every play
        return buffer;
    }

    // An idle source, else the one that started longest ago.
    ALuint freeSource() {
        ++clock_;
        std::size_t oldest = 0;
        for (std::size_t i = 0; i < sources_.size(); ++i) {
            ALint state = 0;
            alGetSourcei(sources_[i], AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) {
                oldest = i;
                break;
            }
            if (startedAt_[i] < startedAt_[oldest]) oldest = i;
        }
        startedAt_[oldest] = clock_;
        return sources_[oldest];
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<ALuint> sources_;
    std::vector<unsigned long> startedAt_;
    unsigned long clock_ = 0;
    std::map<std::string, ALuint> buffers_;
    ALuint loopSource_ = 0;
    ALuint loopBuffer_ = 0;
    Mixer mixer_;
    double due_ = 0.0;  // samples of time not yet handed to the mixer
    float listenerLimit_ = 1.0f;
};

void note(Log* log, const std::string& line) {
    if (log)
        log->write(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

std::unique_ptr<AudioDevice> makeOpenALAudio(Log* log) {
    ALCdevice* device = alcOpenDevice(nullptr);
#ifdef __GLIBC__
    // Probing the sound systems frees megabytes in the middle of the heap,
    // found or not; they stay resident for the whole run unless handed back.
    malloc_trim(0);
#endif
    if (!device) {
        note(log, "Audio: no sound device found; playing without sound.");
        return std::make_unique<HeadlessAudio>();
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        note(log, "Audio: the sound device could not be started; playing without sound.");
        return std::make_unique<HeadlessAudio>();
    }
    std::vector<ALuint> sources;
    // One more source than the pool: the loop, which nothing steals.
    for (int i = 0; i <= kSources; ++i) {
        ALuint s = 0;
        alGetError();
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) break;
        // Flat, not placed in the world: every sound plays at its own volume.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcei(s, AL_LOOPING, AL_FALSE);
        sources.push_back(s);
    }
    if (sources.empty()) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
        note(log, "Audio: the sound device has no voices; playing without sound.");
        return std::make_unique<HeadlessAudio>();
    }
    ALuint loop = 0;
    if (sources.size() > 1) {
        loop = sources.back();
        sources.pop_back();
        alSourcei(loop, AL_LOOPING, AL_TRUE);
    }
    return std::make_unique<OpenALAudio>(device, context, std::move(sources), loop);
}

std::unique_ptr<AudioDevice> makeAudioDevice(Log* log) {
#ifndef __EMSCRIPTEN__
    // The browser has no files to write to: its build leaves the device out.
    if (const char* wave = std::getenv("GRIDIRON_AUDIO_WAVE"); wave && *wave) {
        if (auto device = WaveAudio::open(wave)) return device;
        note(log, std::string("Audio: cannot write ") + wave + "; playing through the sound device.");
    }
#endif
    return makeOpenALAudio(log);
}

}  // namespace platform
