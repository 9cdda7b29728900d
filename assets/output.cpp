// Writing generated files under their resource paths.
#include <cmath>
#include <cstdio>
#include <fstream>

#include "assets/generators.h"

namespace fs = std::filesystem;

namespace gen {

void Output::fail(const std::string& message) {
    std::fprintf(stderr, "gridiron-assetgen: %s\n", message.c_str());
    // Counting instead of throwing lets the caller carry on with its remaining files.
    ++failures;
}

void Output::png(std::string_view resourcePath, const Image& img, bool opaque) {
    if (!wants(resourcePath)) return;
    // The sink receives the image undecoded into bytes, with the opaque flag, so the receiver must
    // apply that flag itself.
    if (sink) {
        sink(resourcePath, img, opaque);
        return;
    }
#ifdef __EMSCRIPTEN__
    // The browser draws into a sink only and carries no PNG encoder.
    fail("no picture files in the browser: " + std::string(resourcePath));
#else
    fs::path file = root / (std::string(resourcePath) + ".png");
    if (!img.writePng(file.string(), opaque)) fail("cannot write " + file.string());
#endif
}

std::vector<std::int16_t> pcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> out(samples.size());
    // Clamping comes before scaling so that loud samples cannot overflow 16 bits: 1.5 becomes
    // 32767 and -1.5 becomes -32767, while 0.5 gives 16383.5 and rounds to 16384.
    for (std::size_t i = 0; i < samples.size(); ++i)
        out[i] =
            static_cast<std::int16_t>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, samples[i])) * 32767.0f));
    return out;
}

void Output::pcm(std::string_view resourcePath, const std::vector<float>& samples) {
    if (!wants(resourcePath)) return;
    if (clipSink) {
        clipSink(resourcePath, pcm16(samples));
        return;
    }
    fs::path file = root / (std::string(resourcePath) + ".pcm");
    std::error_code ec;  // another part may be making the same folder
    // The error code is not examined; if the folder is really absent, the open below fails and is
    // reported at the end.
    fs::create_directories(file.parent_path(), ec);
    std::ofstream o(file, std::ios::binary | std::ios::trunc);
    for (std::int16_t v : pcm16(samples)) {
        // Low byte first whatever the machine's own order: -2 is 0xFFFE and is written as FE, then
        // FF.
        o.put(static_cast<char>(v & 0xFF));
        o.put(static_cast<char>((v >> 8) & 0xFF));
    }
    if (!o) fail("cannot write " + file.string());
}

}  // namespace gen
