/*
 * Writes the mixed sound to a 16-bit mono wave file, with a text list of the clips started beside
 * it. play and loopChanged only hand voices to the mixer; advance renders as many samples as the
 * elapsed time calls for and appends them. The header is written first to take up its place, then
 * rewritten as the file grows and on closing.
 */
#include "platform/audio_wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

// Low byte first, as the wave format needs: 0x1234 is written as 34 12.
void put16(std::FILE* f, std::uint16_t v) {
    std::fputc(v & 0xFF, f);
    std::fputc(v >> 8, f);
}
void put32(std::FILE* f, std::uint32_t v) {
    put16(f, v & 0xFFFF);
    put16(f, v >> 16);
}

}  // namespace

std::unique_ptr<WaveAudio> WaveAudio::open(const std::string& path) {
    std::FILE* wave = std::fopen(path.c_str(), "wb");
    if (!wave) return nullptr;
    std::FILE* list = std::fopen((path + ".txt").c_str(), "w");
    // A list that cannot be opened is no failure; play then skips its lines.
    std::unique_ptr<WaveAudio> device(new WaveAudio(wave, list));
    device->writeHeader();
    return device;
}

WaveAudio::~WaveAudio() {
    writeHeader();
    std::fclose(wave_);
    if (list_) std::fclose(list_);
}

// The sizes are written again now and then, so a run cut short leaves a
// file that still reads.
void WaveAudio::writeHeader() {
    const auto bytes = static_cast<std::uint32_t>(written_ * 2);
    std::fseek(wave_, 0, SEEK_SET);
    std::fwrite("RIFF", 1, 4, wave_);
    // The RIFF size leaves out the first 8 bytes, so the 44-byte header counts as 36.
    put32(wave_, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, wave_);
    put32(wave_, 16);
    put16(wave_, 1);  // PCM
    put16(wave_, 1);  // mono
    put32(wave_, Mixer::kRate);
    put32(wave_, Mixer::kRate * 2);
    put16(wave_, 2);
    put16(wave_, 16);
    std::fwrite("data", 1, 4, wave_);
    put32(wave_, bytes);
    std::fseek(wave_, 0, SEEK_END);
    std::fflush(wave_);
}

void WaveAudio::play(const AudioClip& clip, float volume) {
    if (played.size() >= 4096) played.clear();
    played.emplace_back(clip.path, volume);
    if (muted() || clip.samples.empty() || volume <= 0.0f) return;
    const float gain = volume * mixGainOf(clip);
    if (list_) {
        int top = 0;
        for (std::int16_t v : clip.samples) top = std::max(top, std::abs(int(v)));
        std::fprintf(list_, "%.3f %s %.4f %.4f %.3f %.4f\n", seconds_, clip.path.c_str(), volume, gain,
                     clip.length(), top / 32768.0f * gain);
    }
    mixer_.start(clip, gain);
}

void WaveAudio::setMuted(bool muted) {
    AudioDevice::setMuted(muted);
    if (muted) mixer_.stopAll();
    loopChanged();
}

void WaveAudio::loopChanged() {
    const AudioClip* clip = loopSounds() ? loopClip().get() : nullptr;
    const float gain = clip ? loopLevelVolume() * mixGainOf(*clip) : 0.0f;
    // A silent loop is removed, not kept at zero gain, so it starts from its beginning when it
    // sounds again.
    mixer_.setLoop(gain > 0.0f ? clip : nullptr, gain);
}

void WaveAudio::advance(float seconds) {
    seconds_ += seconds;
    // Taken from the total time so that rounding does not build up: at 60 frames a second a frame
    // is 367.5 samples, and two make 735.
    const auto due = static_cast<std::int64_t>(std::llround(seconds_ * Mixer::kRate));
    if (due <= written_) return;
    std::vector<float> mix(static_cast<std::size_t>(due - written_));
    mixer_.render(mix.data(), static_cast<int>(mix.size()));
    for (float s : mix) {
        peak_ = std::max(peak_, std::fabs(s));
        put16(wave_, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0f))));
    }
    const std::int64_t before = written_;
    written_ = due;
    // True when a whole second is crossed: going from sample 22000 to 22367, the quotient changes
    // from 0 to 1.
    if (written_ / Mixer::kRate != before / Mixer::kRate) writeHeader();
}

}  // namespace platform
