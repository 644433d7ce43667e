#pragma once
#include <filesystem>

#include "sim/simulation.hpp"

namespace mg::sim {

// Writes dir/report.md and its SVG charts beside it; creates dir when missing. Throws
// when a file cannot be written.
void writeReport(const Simulation& sim, const std::filesystem::path& dir);

}  // namespace mg::sim
