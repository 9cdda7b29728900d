// Resources by path ("Textures/helmets/helmetChiefs") from the generated asset
// folder. A missing path gives none, silently.
//
// A path names a file inside the asset folder without its extension:
// textures and sprites are "<root>/<path>.png", clips "<root>/<path>.pcm"
// (16-bit little-endian mono PCM at 22050 Hz). Paths are relative, with '/'
// between parts; a path that could reach outside the folder ("..", an
// absolute path, a backslash, a drive colon, an empty part) names nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace platform {

struct Texture {
    std::string path;
    int width = 0;
    int height = 0;
    // Rows top to bottom, 4 bytes a pixel. Files and drawn pictures make
    // theirs on the first pixels() call, so a run that never draws (the
    // simulator, most tests) never decodes them; read through pixels().
    std::vector<unsigned char> rgba;
    bool seeThrough = false;  // some pixel is not fully opaque (once made)
    // Sets seeThrough from rgba (files and texture makers' pictures get it
    // set), so a large picture with see-through parts keeps its alpha.
    void findSeeThrough() {
        seeThrough = false;
        for (std::size_t i = 3; i < rgba.size() && !seeThrough; i += 4) seeThrough = rgba[i] < 250;
    }
    // Owned by the renderer backend, which may let go of `rgba` once the
    // pixels live on the GPU (set with the pixels to upload again).
    unsigned gpuHandle = 0;
    // Fills rgba (and seeThrough) on first use; empty once it has run.
    std::function<void(Texture&)> makePixels;

    const std::vector<unsigned char>& pixels() {
        if (makePixels) {
            auto make = std::move(makePixels);
            makePixels = nullptr;
            make(*this);
        }
        return rgba;
    }

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    // Hands the GPU copy back: a picture made for a moment (a playbook
    // diagram) leaves no texture behind once nothing shows it.
    ~Texture();
};
using TextureRef = std::shared_ptr<Texture>;

// Set by the renderer backend while it can free what it uploaded; called
// with the gpuHandle of each texture that goes away.
extern void (*releaseGpuTexture)(unsigned gpuHandle);

// A sprite is a texture shown flat in the UI.
using SpriteRef = TextureRef;

class Resources {
public:
    explicit Resources(std::string root = {}) : root_(std::move(root)) {}
    // Loaded once and cached, misses too: the same path gives the same object
    // for the life of the Resources. A path with no file gives null.
    TextureRef texture(const std::string& path);
    SpriteRef sprite(const std::string& path) { return texture(path); }
    // A picture one screen shows (the main menu's title): made as texture()
    // makes it but not kept, so it goes (the GPU's copy too) when its last
    // holder lets go. A path already cached gives the cached object.
    TextureRef passingTexture(const std::string& path);
    ClipRef clip(const std::string& path);
    const std::string& root() const { return root_; }

    // Makes a texture the asset folder does not hold: the browser build draws
    // some art on first use rather than download it. Asked once per path,
    // after the folder, inside the same lookup; null means none.
    using TextureMaker = std::function<TextureRef(const std::string& path)>;
    void setTextureMaker(TextureMaker maker) { maker_ = std::move(maker); }
    // The same for clips: the browser build synthesises its sounds.
    using ClipMaker = std::function<std::shared_ptr<AudioClip>(const std::string& path)>;
    void setClipMaker(ClipMaker maker) { clipMaker_ = std::move(maker); }

    // The full file name of a file in the asset folder, given with its
    // extension ("Fonts/DejaVuSans.ttf"); empty if there is no folder or the
    // path is not a safe one. It does not test that the file exists.
    std::string file(const std::string& relative) const;

    // True for a relative path that stays inside the asset folder.
    static bool isSafePath(const std::string& path);

    // Texture paths asked for that gave none, in order (each once).
    std::vector<std::string> missingTextures() const;

    // Bytes held for what was loaded: texture pixels still in memory (the
    // renderer drops them once uploaded) and clip samples.
    std::size_t texturePixelBytes() const;
    std::size_t clipBytes() const;

private:
    ClipRef clipFile(const std::string& path) const;
    TextureRef makeTexture(const std::string& path);

    std::string root_;
    std::map<std::string, TextureRef> textures_;
    std::vector<std::string> missing_;
    std::map<std::string, ClipRef> clips_;
    TextureMaker maker_;
    ClipMaker clipMaker_;
};

}  // namespace platform
