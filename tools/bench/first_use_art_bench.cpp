// Drawing art on first use, as the browser build does instead of downloading
// it: what one lookup of the field, an end zone and a team's uniform costs
// (native code; the browser's WebAssembly is slower by a small factor).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "assets/asset_paths.h"
#include "assets/first_use_art.h"

namespace {

std::string fontFile(const char* name) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ((ec ? std::filesystem::path("assets") : exe.parent_path().parent_path() / "assets") / "Fonts" /
            name)
        .string();
}

gen::FirstUseArt& art() {
    static gen::FirstUseArt a(gen::Font::load(fontFile("DejaVuSans.ttf")),
                              gen::Font::load(fontFile("DejaVuSans-Bold.ttf")));
    return a;
}

void drawPaths(benchmark::State& state, std::initializer_list<std::string> paths) {
    for (auto _ : state)
        for (const std::string& p : paths) benchmark::DoNotOptimize(art().draw(p));
    if (art().draw(*paths.begin()).width == 0) state.SkipWithError("nothing drawn (no fonts?)");
}

void BM_FirstUseField(benchmark::State& state) { drawPaths(state, {std::string(assets::kFieldTexture)}); }
BENCHMARK(BM_FirstUseField)->Unit(benchmark::kMillisecond);

void BM_FirstUseEndzone(benchmark::State& state) {
    drawPaths(state, {assets::teamPath(assets::kEndzoneHome, "Chiefs")});
}
BENCHMARK(BM_FirstUseEndzone)->Unit(benchmark::kMillisecond);

void BM_FirstUseUniform(benchmark::State& state) {
    drawPaths(state, {assets::teamPath(assets::kHelmetTexture, "Chiefs"),
                      assets::teamPath(assets::kJerseyTexture, "Chiefs"),
                      assets::teamPath(assets::kLegsTexture, "Chiefs"),
                      assets::teamPath(assets::kPantsTexture, "Chiefs")});
}
BENCHMARK(BM_FirstUseUniform)->Unit(benchmark::kMillisecond);

void BM_FirstUseHelmetPicture(benchmark::State& state) {
    drawPaths(state, {assets::teamPath(assets::kHelmetSprite, "Chiefs")});
}
BENCHMARK(BM_FirstUseHelmetPicture)->Unit(benchmark::kMillisecond);

}  // namespace
