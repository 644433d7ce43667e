#pragma once
#include <string>
#include <vector>

#include "sim/simulation.hpp"
#include "sim/svg_chart.hpp"

namespace mg::sim {

// A chart of the report and the file it is written to.
struct ReportChart {
    std::string file;  // e.g. win_rate.svg
    std::string caption;
    Chart chart;
};

// The charts of the report, in the order it shows them: the missions first, then the
// economy.
std::vector<ReportChart> reportCharts(const Simulation& sim);

}  // namespace mg::sim
