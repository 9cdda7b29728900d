#include "platform/assert.h"
#include "tools/sim/sim.h"

int main(int argc, char** argv) {
    // The simulator plays as a debug build does: with the match's rule checks on.
    platform::setInvariantChecks(true);
    return gridiron::sim::main(argc, argv);
}
