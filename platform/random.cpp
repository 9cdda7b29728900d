/*
 * Draws integers from a PCG32 generator, with queued forced values served first. Reseeding leaves
 * the queue and the draw counter alone.
 */
#include "platform/random.h"

#include <string>

namespace platform {

void Random::seed_(std::uint64_t s) {
    state_ = 0;
    // The increment must be odd for the generator to reach its full period.
    inc_ = (s << 1u) | 1u;
    next();
    state_ += s ^ 0x853c49e6748fea9bull;
    next();
}

std::uint32_t Random::next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // With rot = 0 the left shift would be 32, which is undefined for a 32-bit value; the mask
    // makes it 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int min, int maxExclusive) {
    ++draws_;
    if (!forced_.empty()) {
        int v = forced_.front();
        forced_.pop_front();
        if (v < min || v >= maxExclusive)
            throw ForcedDrawError("forced draw " + std::to_string(v) + " is outside the range [" +
                                  std::to_string(min) + ", " + std::to_string(maxExclusive) + ")");
        return v;
    }
    if (maxExclusive <= min) return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    std::uint32_t limit = -span % span;
    // limit is 2^32 mod span: for span 10 it is 6, so 0 to 5 are redrawn and 4294967290 values
    // remain, a multiple of 10.
    std::uint32_t r;
    do r = next();
    while (r < limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
}

}  // namespace platform
