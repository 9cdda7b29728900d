#include "platform/resources.h"

#include <fstream>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_WRITE
#include <stb/stb_image.h>

namespace platform {

TextureRef Resources::texture(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    TextureRef tex;
    // Paths are names inside the asset folder, never a way out of it.
    if (!root_.empty() && path.find("..") == std::string::npos && !path.empty() && path[0] != '/') {
        std::string file = root_ + "/" + path + ".png";
        int w = 0, h = 0, n = 0;
        if (unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 4)) {
            tex = std::make_shared<Texture>();
            tex->path = path;
            tex->width = w;
            tex->height = h;
            tex->rgba.assign(px, px + static_cast<std::size_t>(w) * h * 4);
            stbi_image_free(px);
        }
    }
    textures_[path] = tex;
    return tex;
}

ClipRef Resources::clip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (!root_.empty() && path.find("..") == std::string::npos && !path.empty() && path[0] != '/') {
        // Raw 16-bit mono PCM at 22050 Hz, as the sound generator writes it.
        std::ifstream in(root_ + "/" + path + ".pcm", std::ios::binary);
        if (in) {
            clip = std::make_shared<AudioClip>();
            clip->path = path;
            std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
            clip->samples.resize(bytes.size() / 2);
            for (std::size_t i = 0; i < clip->samples.size(); ++i)
                clip->samples[i] = static_cast<std::int16_t>(
                    static_cast<unsigned char>(bytes[2 * i]) | (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
        }
    }
    clips_[path] = clip;
    return clip;
}

}  // namespace platform
