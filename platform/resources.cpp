/*
 * Turns relative resource paths into textures and audio clips, looking in the asset folder first
 * and then asking an optional maker function. Both lookups share one path check, so a refused path
 * reaches neither the disk nor a maker. Textures from files get their size at once and their
 * pixels on first use, while clips are read whole. Results are cached by path, misses included, so
 * a maker set after a path has missed is not asked for it by the caching lookups.
 */
#include "platform/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#ifndef __EMSCRIPTEN__
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#endif

namespace platform {

void (*releaseGpuTexture)(unsigned gpuHandle) = nullptr;

// With no hook set, as at start, the handle is simply dropped.
Texture::~Texture() {
    if (gpuHandle && releaseGpuTexture) releaseGpuTexture(gpuHandle);
}

bool Resources::isSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash yields an empty last part and is refused:
    // for "a/", start becomes 2, equal to the size, and the part there is empty.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char ch : part)
            if (ch == '\\' || ch == ':' || ch == '\0') return false;
        start = end + 1;
    }
    return true;
}

std::string Resources::file(const std::string& relative) const {
    if (root_.empty() || !isSafePath(relative)) return {};
    return root_ + "/" + relative;
}

namespace {
// Only plain files: a folder that happens to carry the name is no resource.
std::string existing(std::string name) {
    // The error_code overload reports a failed lookup as false instead of throwing, so it counts
    // as a miss.
    std::error_code ec;
    if (name.empty() || !std::filesystem::is_regular_file(name, ec)) return {};
    return name;
}

#ifndef __EMSCRIPTEN__
TextureRef pngFile(const std::string& path, const std::string& name) {
    TextureRef tex;
    int w = 0, h = 0, n = 0;
    // The header says whether the file is a picture and its size; the
    // pixels wait until someone asks for them.
    if (!name.empty() && stbi_info(name.c_str(), &w, &h, &n)) {
        tex = std::make_shared<Texture>();
        tex->path = path;
        tex->width = w;
        tex->height = h;
        // Captures the file name by value, because this runs long after pngFile has returned.
        tex->makePixels = [name](Texture& t) {
            int pw = 0, ph = 0, pn = 0;
            unsigned char* px = stbi_load(name.c_str(), &pw, &ph, &pn, 4);
            if (!px) return;  // damaged past its header: no pixels to show
            // The cast comes first so that the whole product is computed in size_t rather than
            // int.
            t.rgba.assign(px, px + static_cast<std::size_t>(pw) * ph * 4);
            stbi_image_free(px);
            t.findSeeThrough();
        };
    }
    return tex;
}
#else
// The browser build downloads no pictures (it draws every one on first use)
// and so carries no PNG decoder.
TextureRef pngFile(const std::string&, const std::string&) { return nullptr; }
#endif
}  // namespace

TextureRef Resources::makeTexture(const std::string& path) {
    TextureRef tex = pngFile(path, existing(file(path + ".png")));
    // The path is checked again because an empty result from file() looks the same as a missing
    // picture.
    if (!tex && maker_ && isSafePath(path)) {
        tex = maker_(path);
        if (tex) tex->path = path;
        // A maker hands over its pixels made; whether they are see-through is ours to tell.
        if (tex && !tex->makePixels) tex->findSeeThrough();
    }
    return tex;
}

TextureRef Resources::texture(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    TextureRef tex = makeTexture(path);
    textures_[path] = tex;
    if (!tex) missing_.push_back(path);
    return tex;
}

// A miss here is neither cached nor listed as missing, so each further call searches again.
TextureRef Resources::passingTexture(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    return makeTexture(path);
}

std::vector<std::string> Resources::missingTextures() const { return missing_; }

std::size_t Resources::texturePixelBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, tex] : textures_)
        if (tex) bytes += tex->rgba.size();
    return bytes;
}

std::size_t Resources::clipBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, clip] : clips_)
        if (clip) bytes += clip->samples.size() * sizeof(clip->samples[0]);
    return bytes;
}

ClipRef Resources::clip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    ClipRef clip = clipFile(path);
    if (!clip && clipMaker_ && isSafePath(path)) {
        if (std::shared_ptr<AudioClip> made = clipMaker_(path)) {
            made->path = path;
            clip = std::move(made);
        }
    }
    clips_[path] = clip;
    return clip;
}

ClipRef Resources::clipFile(const std::string& path) const {
    std::shared_ptr<AudioClip> clip;
    std::string name = existing(file(path + ".pcm"));
    if (!name.empty()) {
        std::ifstream in(name, std::ios::binary);
        if (in) {
            clip = std::make_shared<AudioClip>();
            clip->path = path;
            std::vector<char> bytes;
            in.seekg(0, std::ios::end);
            // tellg gives -1 on failure, which the clamp turns into an empty buffer.
            bytes.resize(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())));
            in.seekg(0);
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            bytes.resize(static_cast<std::size_t>(in.gcount()));
            // A stray last byte is half a sample: dropped.
            clip->samples.resize(bytes.size() / 2);
            // Low byte first, whatever the host's byte order: 0x34 0x12 gives 0x1234, and 0xFF
            // 0xFF gives -1. The unsigned casts stop a low byte of 0x80 or more from
            // sign-extending over the high one.
            for (std::size_t i = 0; i < clip->samples.size(); ++i)
                clip->samples[i] =
                    static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                              (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
        }
    }
    return clip;
}

}  // namespace platform
