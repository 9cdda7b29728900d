// The game's one source of chance: a seedable uniform integer range with an
// exclusive upper bound, and a queue of forced results for tests and scripts.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>

namespace platform {

// A forced draw that does not lie in the range of the draw that takes it.
struct ForcedDrawError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Random {
public:
    explicit Random(std::uint64_t seed = 0x9e3779b97f4a7c15ull) { seed_(seed); }

    void seed(std::uint64_t s) { seed_(s); }
    // Uniform in [min, maxExclusive); min when the range is empty. A queued
    // forced result is taken first (it does not advance the seeded sequence,
    // so forcing one draw leaves the later ones as they were); one outside the
    // range is used up and throws ForcedDrawError naming the value and range.
    int range(int min, int maxExclusive);
    void force(int value) { forced_.push_back(value); }
    void clearForced() { forced_.clear(); }
    std::size_t forcedPending() const { return forced_.size(); }
    std::uint64_t draws() const { return draws_; }

    // Where the seeded sequence stands (a replay starts a match from it);
    // the forced queue is no part of it.
    struct State {
        std::uint64_t state = 0, inc = 0, draws = 0;
        bool operator==(const State&) const = default;
    };
    State saved() const { return {state_, inc_, draws_}; }
    void restore(const State& s) {
        state_ = s.state;
        inc_ = s.inc;
        draws_ = s.draws;
    }

private:
    void seed_(std::uint64_t s);
    std::uint32_t next();

    // PCG32: the same sequence on every platform and compiler.
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
    std::deque<int> forced_;
    std::uint64_t draws_ = 0;
};

}  // namespace platform
