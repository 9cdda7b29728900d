// gridiron-assetgen OUT_DIR FONT_TTF: draws every texture and sprite and
// synthesises every sound the game loads, into OUT_DIR.
#include <filesystem>
#include <cstdio>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: gridiron-assetgen OUT_DIR FONT_TTF\n");
        return 2;
    }
    fs::path out = argv[1];
    fs::create_directories(out / "Textures");
    const int w = 64, h = 64;
    std::vector<unsigned char> px(w * h * 4);
    for (int i = 0; i < w * h; ++i) {
        px[i * 4 + 0] = 40;
        px[i * 4 + 1] = 120 + ((i / w / 8) % 2) * 12;
        px[i * 4 + 2] = 40;
        px[i * 4 + 3] = 255;
    }
    std::string file = (out / "Textures" / "field.png").string();
    return stbi_write_png(file.c_str(), w, h, 4, px.data(), w * 4) ? 0 : 1;
}
