// gridiron-sim: the headless simulator (scripted sessions, seeded downs and
// matches). main() parses the options and dispatches.
#pragma once

namespace gridiron::sim {
int main(int argc, char** argv);
}
