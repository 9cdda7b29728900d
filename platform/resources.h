// Resources by path ("Textures/helmets/helmetChiefs") from the generated asset
// folder. A missing path gives none, silently.
#pragma once

#include "platform/audio.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Texture {
    std::string path;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    unsigned gpuHandle = 0;  // owned by the renderer backend
};
using TextureRef = std::shared_ptr<Texture>;

// A sprite is a texture shown flat in the UI.
using SpriteRef = TextureRef;

class Resources {
public:
    explicit Resources(std::string root = {}) : root_(std::move(root)) {}
    // Loaded once and cached; a path with no file gives null.
    TextureRef texture(const std::string& path);
    SpriteRef sprite(const std::string& path) { return texture(path); }
    ClipRef clip(const std::string& path);
    const std::string& root() const { return root_; }

private:
    std::string root_;
    std::map<std::string, TextureRef> textures_;
    std::map<std::string, ClipRef> clips_;
};

}  // namespace platform
