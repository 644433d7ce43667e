#pragma once
#include <optional>
#include <string>
#include <vector>

namespace mg::sim {

// One line or one set of bars of a chart: a value per category, NaN where there is none.
struct ChartSeries {
    std::string name;
    std::string colour;  // an SVG colour
    std::vector<double> values;
};

// A chart over named categories (layouts, levels, weapons): grouped bars or lines, with
// optional reference marks per category (a countdown, a health floor) and one optional
// horizontal limit. The value axis starts at 0.
struct Chart {
    enum class Style { Bars, Lines };
    std::string title;
    std::string xLabel, yLabel;
    std::vector<std::string> categories;
    std::vector<ChartSeries> series;
    Style style = Style::Bars;
    std::vector<double> marks;  // NaN or absent: no mark for that category
    std::string marksLabel;
    std::optional<double> limit;
    std::string limitLabel;
    std::optional<double> top;  // the axis' top; otherwise a round number above the data
};

// The chart as a standalone SVG document.
std::string renderSvg(const Chart& chart);

}  // namespace mg::sim
