/*
 * Installs two makers on the resource store, one that synthesises a clip for a path and one that
 * draws a picture; a null from either means it makes nothing for that path.
 */
#include "frontend/firstUseArt.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/first_use_art.h"
#include "platform/resources.h"

namespace frontend {

void drawArtOnFirstUse(platform::Resources& res) {
    res.setClipMaker([](const std::string& path) -> std::shared_ptr<platform::AudioClip> {
        std::vector<std::int16_t> samples = gen::makeClip(path);
        if (samples.empty()) return nullptr;
        auto clip = std::make_shared<platform::AudioClip>();
        clip->samples = std::move(samples);
        return clip;
    });
    // The shared pointer around the unique one keeps the lambda copyable, and copies of it share
    // one drawer, so both fonts are loaded once, with the first picture drawn.
    auto art = std::make_shared<std::unique_ptr<gen::FirstUseArt>>();
    res.setTextureMaker(
        [art, regular = res.file("Fonts/DejaVuSans.ttf"),
         bold = res.file("Fonts/DejaVuSans-Bold.ttf")](const std::string& path) -> platform::TextureRef {
            if (!gen::drawnOnFirstUse(path)) return nullptr;
            if (!*art)
                *art = std::make_unique<gen::FirstUseArt>(gen::Font::load(regular), gen::Font::load(bold));
            gen::Picture p = (*art)->draw(path);
            if (p.width == 0) return nullptr;
            auto tex = std::make_shared<platform::Texture>();
            tex->width = p.width;
            tex->height = p.height;
            tex->rgba = std::move(p.rgba);
            return tex;
        });
}

}  // namespace frontend
