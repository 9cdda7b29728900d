/*
 * Passes the command line to sim::main, whose result becomes the exit status.
 */
#include "tools/sim/sim.h"

int main(int argc, char** argv) { return gridiron::sim::main(argc, argv); }
