// Loading generated assets: what a scene pays when it first asks for its
// textures and clips, and what a preview model pays when it asks again every
// frame (cached lookups).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/asset_paths.h"
#include "platform/mipmap.h"
#include "platform/resources.h"

namespace {

// The generated folder sits beside bin/ in the build tree.
std::string assetRoot() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("assets") : (exe.parent_path().parent_path() / "assets").string();
}

const std::string kUniform[] = {
    assets::teamPath(assets::kHelmetTexture, "Chiefs"), assets::teamPath(assets::kJerseyTexture, "Chiefs"),
    assets::teamPath(assets::kLegsTexture, "Chiefs"), assets::teamPath(assets::kPantsTexture, "Chiefs")};

void BM_ResourcesUniformFirstLoad(benchmark::State& state) {
    std::string root = assetRoot();
    for (auto _ : state) {
        platform::Resources res(root);
        for (const std::string& p : kUniform) benchmark::DoNotOptimize(res.texture(p));
    }
    if (!platform::Resources(root).texture(kUniform[0])) state.SkipWithError("no generated assets");
}
BENCHMARK(BM_ResourcesUniformFirstLoad)->Unit(benchmark::kMicrosecond);

void BM_ResourcesUniformCached(benchmark::State& state) {
    platform::Resources res(assetRoot());
    for (const std::string& p : kUniform) res.texture(p);
    for (auto _ : state)
        for (const std::string& p : kUniform) benchmark::DoNotOptimize(res.texture(p));
}
BENCHMARK(BM_ResourcesUniformCached);

void BM_ResourcesFieldFirstLoad(benchmark::State& state) {
    std::string root = assetRoot();
    for (auto _ : state) {
        platform::Resources res(root);
        benchmark::DoNotOptimize(res.texture(std::string(assets::kFieldTexture)));
    }
}
BENCHMARK(BM_ResourcesFieldFirstLoad)->Unit(benchmark::kMillisecond);

void BM_ResourcesAllClipsFirstLoad(benchmark::State& state) {
    std::string root = assetRoot();
    for (auto _ : state) {
        platform::Resources res(root);
        for (std::string_view p : assets::kSounds) benchmark::DoNotOptimize(res.clip(std::string(p)));
    }
}
BENCHMARK(BM_ResourcesAllClipsFirstLoad)->Unit(benchmark::kMicrosecond);

// The mipmaps of the field, the largest picture a match uploads, made on
// the CPU level by level as the upload does: what its first frame pays.
void BM_FieldMipmaps(benchmark::State& state) {
    platform::Resources res(assetRoot());
    platform::TextureRef field = res.texture(std::string(assets::kFieldTexture));
    if (!field || field->pixels().empty()) {
        state.SkipWithError("no generated field");
        return;
    }
    for (auto _ : state) {
        std::vector<unsigned char> level = field->rgba;
        for (int w = field->width, h = field->height; w > 1 || h > 1;
             w = std::max(w / 2, 1), h = std::max(h / 2, 1))
            level = platform::mipLevelBelow(level.data(), w, h, 4);
        benchmark::DoNotOptimize(level.data());
    }
}
BENCHMARK(BM_FieldMipmaps)->Unit(benchmark::kMillisecond);

}  // namespace
