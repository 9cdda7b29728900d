/*
 * Shrinks a picture to its next mipmap level by bilinear sampling. The sample positions and
 * weights depend on one axis only, so they are worked out once per column and once per row. The
 * main loop then combines them to blend four old texels for each channel of a new one.
 */
#include "platform/mipmap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace platform {

namespace {
// For each new texel along one axis: the old texel at or left of its centre
// and how far the centre lies towards the next one.
std::vector<std::pair<int, float>> taps(int from, int to) {
    std::vector<std::pair<int, float>> t(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        // Texel centres lie at half positions, hence the two 0.5 shifts. From 5 texels to 2, the
        // first centre falls at 0.75: texel 0, a quarter of the way short of texel 1.
        const float at = (float(i) + 0.5f) * float(from) / float(to) - 0.5f;
        const int lo = int(std::floor(at));
        t[std::size_t(i)] = {lo, at - float(lo)};
    }
    return t;
}
}  // namespace

std::vector<unsigned char> mipLevelBelow(const unsigned char* level, int width, int height, int channels) {
    const int nw = std::max(width / 2, 1), nh = std::max(height / 2, 1);
    const auto tx = taps(width, nw), ty = taps(height, nh);
    std::vector<unsigned char> next(std::size_t(nw) * nh * channels);
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x) {
            const auto [x0, fx] = tx[std::size_t(x)];
            const auto [y0, fy] = ty[std::size_t(y)];
            for (int c = 0; c < channels; ++c) {
                auto texel = [&](int u, int v) {
                    // An axis of size 1 stays at 1, and its right or lower neighbour would lie
                    // outside the picture without the clamp.
                    u = std::clamp(u, 0, width - 1);
                    v = std::clamp(v, 0, height - 1);
                    return float(level[(std::size_t(v) * width + u) * channels + c]);
                };
                const float upper = texel(x0, y0) + (texel(x0 + 1, y0) - texel(x0, y0)) * fx;
                const float lower = texel(x0, y0 + 1) + (texel(x0 + 1, y0 + 1) - texel(x0, y0 + 1)) * fx;
                // Rounding happens once, after both blends; weights within 0..1 keep the result in
                // a byte's range.
                next[(std::size_t(y) * nw + x) * channels + c] =
                    static_cast<unsigned char>(std::lround(upper + (lower - upper) * fy));
            }
        }
    return next;
}

}  // namespace platform
