#pragma once

namespace mg::sim {

// The balance simulator's command line: plays, reports, and returns the exit code.
int runSimulator(int argc, char** argv);

}  // namespace mg::sim
