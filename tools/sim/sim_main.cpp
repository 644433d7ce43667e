/*
 * Passes the arguments to runSimulator and returns its exit code.
 */
#include "sim/simulator.hpp"

int main(int argc, char** argv) {
    return mg::sim::runSimulator(argc, argv);
}
