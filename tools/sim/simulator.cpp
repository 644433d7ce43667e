/*
 * Runs the whole program in order: parse the options, play the missions, write the report, print a
 * summary line. Flagged outliers do not change the exit code.
 */
#include "sim/simulator.hpp"

#include <cstdio>
#include <exception>

#include "sim/report_writer.hpp"
#include "sim/simulation.hpp"

namespace mg::sim {

int runSimulator(int argc, char** argv) {
    SimOptions options;
    // A value here ends the program, including the 0 of --help, so test for its presence and not
    // for zero.
    if (const auto exitCode = parseSimOptions(argc, argv, options)) return *exitCode;
    try {
        const Simulation sim = simulate(options);
        writeReport(sim, options.out);
        std::printf("%s: %zu flagged, %d missions in %.1f s\n",
                    (options.out / "report.md").string().c_str(), sim.outliers.size(), sim.missions,
                    sim.wallSeconds);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "marrowgate-sim: %s\n", error.what());
        return 2;
    }
}

}  // namespace mg::sim
