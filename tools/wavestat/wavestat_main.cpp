// gridiron-wavestat FILE.wav: how much of a recorded session has sound in it
// and how loud each sound came out. Reads a 16-bit PCM or 32-bit float wave
// (the first channel) and, when it is there, FILE.wav.txt, the list of sounds the
// wave-writing device started (seconds, path, volume, gain, length, peak).
//
// Prints the share of 50 ms windows whose RMS level is above -50 dBFS (and
// the share by each window's peak), the whole file's peak, and for each
// sound the number of plays, the loudest gain it was started at, the peak
// it plays at on its own and the highest peak of the output while it
// sounded (which includes whatever played over it, after the limiter).
//
// gridiron-wavestat --clips DIR: the length and peak of every clip (.pcm,
// 16-bit mono at 22050 Hz) in a folder.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Wave {
    int rate = 0;
    std::vector<float> samples;
};

std::uint32_t le(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

bool readWave(const std::string& path, Wave& out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return false;
    int channels = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        std::size_t size = le(&b[at + 4], 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && body + 16 <= b.size()) {
            channels = int(le(&b[body + 2], 2));
            out.rate = int(le(&b[body + 4], 4));
            bits = int(le(&b[body + 14], 2));
        } else if (id == "data") {
            // 16-bit integers, or 32-bit floats (what OpenAL Soft's own wave
            // writer makes).
            if ((bits != 16 && bits != 32) || channels < 1) return false;
            // A file still being written may claim less than it holds, or more.
            size = b.size() - body;
            const std::size_t frame = bits / 8 * std::size_t(channels);
            for (std::size_t i = body; i + frame <= body + size; i += frame) {
                if (bits == 16) {
                    out.samples.push_back(std::int16_t(le(&b[i], 2)) / 32768.0f);
                } else {
                    const std::uint32_t u = le(&b[i], 4);
                    float f;
                    std::memcpy(&f, &u, 4);
                    out.samples.push_back(f);
                }
            }
            return out.rate > 0;
        }
        at = body + size + (size & 1);
    }
    return false;
}

double dbfs(double level) { return level > 0 ? 20.0 * std::log10(level) : -999.0; }

struct Sound {
    int plays = 0;
    float gain = 0.0f;
    float own = 0.0f;
    float peak = 0.0f;
};

int clips(const std::string& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".pcm") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::printf("%-24s %7s %7s %8s\n", "clip", "seconds", "peak", "dBFS");
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        float peak = 0.0f;
        for (std::size_t i = 0; i + 1 < b.size(); i += 2)
            peak = std::max(peak, std::fabs(std::int16_t(le(&b[i], 2)) / 32768.0f));
        std::printf("%-24s %7.2f %7.3f %8.1f\n", f.stem().c_str(), b.size() / 2 / 22050.0, peak, dbfs(peak));
    }
    return files.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--clips") return clips(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gridiron-wavestat FILE.wav | --clips DIR\n");
        return 2;
    }
    Wave w;
    if (!readWave(argv[1], w)) {
        std::fprintf(stderr, "gridiron-wavestat: %s is not a 16-bit or float wave\n", argv[1]);
        return 1;
    }
    const std::size_t window = std::size_t(w.rate) / 20;
    const double threshold = std::pow(10.0, -50.0 / 20.0);
    std::size_t windows = 0, heardRms = 0, heardPeak = 0;
    float peak = 0.0f;
    for (std::size_t at = 0; at + window <= w.samples.size(); at += window) {
        double sum = 0.0;
        float top = 0.0f;
        for (std::size_t i = at; i < at + window; ++i) {
            sum += double(w.samples[i]) * w.samples[i];
            top = std::max(top, std::fabs(w.samples[i]));
        }
        ++windows;
        heardRms += std::sqrt(sum / double(window)) > threshold;
        heardPeak += top > threshold;
        peak = std::max(peak, top);
    }
    const double seconds = double(w.samples.size()) / w.rate;
    std::printf("%s: %.1f s, %zu windows of 50 ms\n", argv[1], seconds, windows);
    std::printf("heard (RMS above -50 dBFS): %.1f %%\n", windows ? 100.0 * heardRms / windows : 0.0);
    std::printf("heard (peak above -50 dBFS): %.1f %%\n", windows ? 100.0 * heardPeak / windows : 0.0);
    std::printf("peak: %.3f (%.1f dBFS)\n", peak, dbfs(peak));

    std::ifstream list(std::string(argv[1]) + ".txt");
    if (!list) return 0;
    std::map<std::string, Sound> sounds;
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream in(line);
        double at = 0, length = 0;
        float volume = 0, gain = 0, own = 0;
        std::string path;
        if (!(in >> at >> path >> volume >> gain >> length >> own)) continue;
        Sound& s = sounds[path];
        ++s.plays;
        s.gain = std::max(s.gain, gain);
        s.own = std::max(s.own, own);
        const auto from = std::size_t(std::max(0.0, at * w.rate));
        const auto to = std::min(w.samples.size(), std::size_t((at + length) * w.rate));
        for (std::size_t i = from; i < to; ++i) s.peak = std::max(s.peak, std::fabs(w.samples[i]));
    }
    std::printf("%-24s %6s %6s %7s %8s %9s\n", "sound", "plays", "gain", "own", "own dBFS", "with mix");
    for (const auto& [path, s] : sounds)
        std::printf("%-24s %6d %6.3f %7.3f %8.1f %9.3f\n", path.c_str(), s.plays, s.gain, s.own, dbfs(s.own),
                    s.peak);
    return 0;
}
