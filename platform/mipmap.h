// Mipmap levels made on the CPU, so a software renderer need not draw them
// (its generator compiles and keeps a shader for each texture format).
#pragma once

#include <vector>

namespace platform {

// The level below one of width x height texels of `channels` bytes each
// (rows top to bottom): max(width / 2, 1) x max(height / 2, 1), each texel
// the old level sampled bilinearly at the new texel's centre, clamped to the
// edge, as a GPU draws a level at half size. For an even size that is the
// mean of 2 x 2 texels. Values are what the texture stores (bytes, or a
// 16-bit picture's 5- and 6-bit values) and round to the nearest.
std::vector<unsigned char> mipLevelBelow(const unsigned char* level, int width, int height, int channels);

}  // namespace platform
