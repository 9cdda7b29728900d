#include "tools/sim/sim.h"

#include <cstdio>

namespace gridiron::sim {

int main(int, char**) {
    std::fprintf(stderr, "usage: gridiron-sim --script FILE [--seed N]\n");
    return 2;
}

}  // namespace gridiron::sim
