// gridiron-assetgen OUT_DIR FONT_TTF [--leave-out-first-use-art]: draws every
// texture and sprite and synthesises every sound the game loads, into OUT_DIR.
// The output depends only on the program and the font, never on time or
// chance. The option leaves out what the browser build makes on first use.
// gridiron-assetgen --web-icons OUT_DIR: the browser page's app icons only.
// gridiron-assetgen --digests FONT_TTF: prints a digest of every picture and
// clip as the build writes it, for the browser check to compare with what
// the browser makes (gen::madeDigests).
#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "assets/asset_paths.h"
#include "assets/first_use_art.h"
#include "assets/generators.h"

namespace fs = std::filesystem;

namespace {

bool copyFont(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

// Runs the jobs on a few threads. Each job writes only its own files, so the
// output is the same whatever the order.
void runAll(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next{0};
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < n; ++i)
        workers.emplace_back([&] {
            for (std::size_t j; (j = next++) < jobs.size();) jobs[j]();
        });
    for (std::thread& w : workers) w.join();
}

}  // namespace

// The bold face sits beside the regular one in the font package; without
// it the art falls back to the regular face.
fs::path boldBeside(const fs::path& fontFile) {
    return fontFile.parent_path() / (fontFile.stem().string() + "-Bold" + fontFile.extension().string());
}

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--digests") {
        gen::Font regular = gen::Font::load(argv[2]);
        if (!regular.valid()) {
            std::fprintf(stderr, "gridiron-assetgen: cannot read the font %s\n", argv[2]);
            return 1;
        }
        std::fputs(gen::madeDigests(regular, gen::Font::load(boldBeside(argv[2]).string()), false).c_str(),
                   stdout);
        return 0;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--web-icons") {
        gen::Output icons;
        icons.root = argv[2];
        gen::drawWebIcons(icons);
        return icons.failures == 0 ? 0 : 1;
    }
    bool leaveOut = argc == 4 && std::string_view(argv[3]) == "--leave-out-first-use-art";
    if (argc < 3 || (argc > 3 && !leaveOut)) {
        std::fprintf(stderr, "usage: gridiron-assetgen OUT_DIR FONT_TTF [--leave-out-first-use-art]\n");
        return 2;
    }
    gen::Output out;
    if (leaveOut)
        out.wanted = [](std::string_view path) {
            return !gen::drawnOnFirstUse(path) && !gen::synthesisedOnFirstUse(path);
        };
    out.root = argv[1];
    fs::path fontFile = argv[2];
    out.regular = gen::Font::load(fontFile.string());
    if (!out.regular.valid()) {
        std::fprintf(stderr, "gridiron-assetgen: cannot read the font %s\n", fontFile.string().c_str());
        return 1;
    }
    fs::path boldFile = boldBeside(fontFile);
    out.bold = gen::Font::load(boldFile.string());
    if (!out.bold.valid()) {
        boldFile = fontFile;
        out.bold = out.regular;
    }

    if (!copyFont(fontFile, out.root / std::string(assets::kFontFile)) ||
        !copyFont(boldFile, out.root / std::string(assets::kFontBoldFile))) {
        std::fprintf(stderr, "gridiron-assetgen: cannot copy the font into %s\n", out.root.string().c_str());
        return 1;
    }

    // Biggest first, so no thread is left with a long job at the end.
    std::vector<std::function<void()>> jobs{[&] { gen::drawField(out); }};
    for (const assets::Team& team : assets::kTeams)
        jobs.push_back([&out, &team] { gen::drawTeamArt(out, team.name); });
    jobs.push_back([&] { gen::drawUiArt(out); });
    jobs.push_back([&] { gen::drawAppearance(out); });
    jobs.push_back([&] { gen::makeSounds(out); });
    runAll(jobs);
    return out.failures == 0 ? 0 : 1;
}
