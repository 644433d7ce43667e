/*
 * Turns a Chart into the text of an SVG picture. A Canvas settles the value axis and the category
 * width once, in its constructor, and each drawing step then appends elements to one shared
 * stream, placing them through x() and y(). SVG paints later elements over earlier ones, so the
 * order of calls matters: the white background goes first, and marks and the limit go over the
 * bars or lines. document() wraps what has been collected so far in the root element.
 */
#include "sim/svg_chart.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace mg::sim {

namespace {

constexpr double Width = 960, Height = 420;
constexpr double Left = 70, Right = 20, Top = 64, Bottom = 56;
// The plot is 870 by 300 units: 960 - 70 - 20 across and 420 - 64 - 56 down.
constexpr double PlotWidth = Width - Left - Right, PlotHeight = Height - Top - Bottom;
constexpr int Ticks = 5;
constexpr double GroupFill = 0.8;  // of a category's width taken by its bars

// Works byte by byte on the input only, so an ampersand it has just written is not escaped again,
// and the bytes of a multi-byte UTF-8 character pass through unchanged.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Whole values lose their decimals and others keep two significant digits: with a top of 2 the
// ticks read 0, 0.4, 0.8, 1.2, 1.6 and 2.
std::string tickText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, value == std::floor(value) ? "%.0f" : "%.2g", value);
    return text;
}

// 1, 2 or 5 times a power of ten, at least the value.
double roundUp(double value) {
    // The logarithm needs a positive value; the answer 1 also gives an empty chart an axis that
    // y() can divide by.
    if (value <= 0.0) return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    // For 42 the power is 10, steps 1 and 2 give 10 and 20, and step 5 gives the answer 50. The
    // small tolerance keeps a rounding error from pushing an exact match up to the next step.
    for (const double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= value - 1e-9) return step * power;
    // Reached only if rounding in the logarithm or the power left even the last step too low.
    return 10.0 * power;
}

// A mark this many times above the data is drawn cut at the top, its value written by it,
// so that one long countdown does not flatten every other figure.
constexpr double MarkReach = 2.5;

double axisTop(const Chart& chart) {
    if (chart.top) return *chart.top;
    // The limit counts as data, so its line fits under a computed top even when every value is far
    // lower.
    double highest = chart.limit.value_or(0.0);
    for (const ChartSeries& series : chart.series)
        for (const double value : series.values)
            if (std::isfinite(value)) highest = std::max(highest, value);
    // Taken before the marks are read, so that one tall mark cannot widen the reach of the next.
    // With data up to 40, a mark of 100 still raises the axis and one of 101 does not. Without
    // positive data, the finite marks alone set the scale.
    const double dataHighest = highest;
    for (const double mark : chart.marks)
        if (std::isfinite(mark) && (dataHighest <= 0.0 || mark <= MarkReach * dataHighest))
            highest = std::max(highest, mark);
    // Five per cent of headroom before rounding: 40 becomes 42 and then 50, while 100 becomes 105
    // and then 200.
    return roundUp(highest * 1.05);
}

class Canvas {
public:
    // Keeps a reference to the chart, which must outlive the canvas. Counting at least one
    // category keeps the slot finite when there are none.
    explicit Canvas(const Chart& drawn)
        : chart(drawn),
          top(axisTop(drawn)),
          slot(PlotWidth / static_cast<double>(std::max<std::size_t>(drawn.categories.size(), 1))) {
    }

    // The middle of a category's slot: with 10 categories a slot is 87 wide, so the first centre
    // lies at 70 + 43.5 = 113.5.
    double x(std::size_t category) const {
        return Left + slot * (static_cast<double>(category) + 0.5);
    }
    // SVG's y grows downwards, so 0 lies at 364 and the top at 64. Larger values are held at the
    // top edge; with a top of 50, the value 25 lands at 214. The top must not be zero.
    double y(double value) const { return Top + PlotHeight * (1.0 - std::min(value, top) / top); }

    void frame() {
        out << "<rect width=\"" << Width << "\" height=\"" << Height << "\" fill=\"white\"/>\n";
        out << "<text x=\"" << Left << "\" y=\"24\" font-size=\"17\" font-weight=\"bold\">"
            << escaped(chart.title) << "</text>\n";
        // Both ends are included, which makes six grid lines for five steps.
        for (int tick = 0; tick <= Ticks; ++tick) {
            const double value = top * tick / Ticks;
            out << "<line x1=\"" << Left << "\" x2=\"" << Left + PlotWidth << "\" y1=\""
                << number(y(value)) << "\" y2=\"" << number(y(value))
                << "\" stroke=\"#ddd\"/>\n<text x=\"" << Left - 6 << "\" y=\""
                << number(y(value) + 4) << "\" font-size=\"11\" text-anchor=\"end\">"
                << tickText(value) << "</text>\n";
        }
        // Thins the labels of long charts: up to 59 categories all are written, from 60 every
        // second one, from 90 every third.
        const std::size_t every = std::max<std::size_t>(1, chart.categories.size() / 30);
        for (std::size_t i = 0; i < chart.categories.size(); i += every)
            out << "<text x=\"" << number(x(i)) << "\" y=\"" << Top + PlotHeight + 16
                << "\" font-size=\"11\" text-anchor=\"middle\">" << escaped(chart.categories[i])
                << "</text>\n";
        out << "<text x=\"" << Left + PlotWidth / 2 << "\" y=\"" << Height - 12
            << "\" font-size=\"12\" text-anchor=\"middle\">" << escaped(chart.xLabel)
            << "</text>\n<text transform=\"translate(16," << Top + PlotHeight / 2
            << ") rotate(-90)\" font-size=\"12\" text-anchor=\"middle\">" << escaped(chart.yLabel)
            << "</text>\n<line x1=\"" << Left << "\" x2=\"" << Left + PlotWidth << "\" y1=\""
            << Top + PlotHeight << "\" y2=\"" << Top + PlotHeight << "\" stroke=\"#444\"/>\n";
    }

    // Bars of one category stand side by side, centred on x(). With 10 categories and two series
    // each bar is 34.8 wide, the first starting at 78.7 and the second at 113.5.
    void bars() {
        const double width =
            slot * GroupFill / static_cast<double>(std::max<std::size_t>(chart.series.size(), 1));
        for (std::size_t s = 0; s < chart.series.size(); ++s) {
            const ChartSeries& series = chart.series[s];
            // A series may be shorter or longer than the category list; values without a category
            // are not drawn.
            for (std::size_t i = 0; i < series.values.size() && i < chart.categories.size(); ++i) {
                if (!std::isfinite(series.values[i])) continue;
                const double left = x(i) - slot * GroupFill / 2 + width * static_cast<double>(s);
                // Measured from the clamped y(), so a bar beyond the axis ends at the plot's top
                // edge.
                const double height = Top + PlotHeight - y(series.values[i]);
                out << "<rect x=\"" << number(left) << "\" y=\"" << number(y(series.values[i]))
                    << "\" width=\"" << number(width) << "\" height=\"" << number(height)
                    << "\" fill=\"" << series.colour << "\"/>\n";
            }
        }
    }

    void lines() {
        for (const ChartSeries& series : chart.series) {
            std::string points;
            // Ends the current run of points. Each gap in the values starts a new polyline, so no
            // line is drawn across missing data.
            const auto flush = [&] {
                if (!points.empty())
                    out << "<polyline fill=\"none\" stroke=\"" << series.colour
                        << "\" stroke-width=\"2\" points=\"" << points << "\"/>\n";
                points.clear();
            };
            for (std::size_t i = 0; i < series.values.size() && i < chart.categories.size(); ++i) {
                if (!std::isfinite(series.values[i])) {
                    flush();
                    continue;
                }
                points += number(x(i)) + "," + number(y(series.values[i])) + " ";
                // The dots also show a value with gaps on both sides, whose polyline has just one
                // point and draws no stroke.
                if (chart.categories.size() <= 40)
                    out << "<circle cx=\"" << number(x(i)) << "\" cy=\""
                        << number(y(series.values[i])) << "\" r=\"3\" fill=\"" << series.colour
                        << "\"/>\n";
            }
            // The last run has no gap after it to end it.
            flush();
        }
    }

    void references() {
        for (std::size_t i = 0; i < chart.marks.size() && i < chart.categories.size(); ++i) {
            if (!std::isfinite(chart.marks[i])) continue;
            // A mark spans its whole slot, so equal marks in neighbouring categories join into one
            // line.
            out << "<line x1=\"" << number(x(i) - slot / 2) << "\" x2=\"" << number(x(i) + slot / 2)
                << "\" y1=\"" << number(y(chart.marks[i])) << "\" y2=\""
                << number(y(chart.marks[i])) << "\" stroke=\"black\" stroke-width=\"3\"";
            // y() has already held such a mark at the top edge; the dashes, the arrow and the
            // written value show that it really lies higher.
            if (chart.marks[i] > top)
                out << " stroke-dasharray=\"3 2\"/>\n<text x=\"" << number(x(i)) << "\" y=\""
                    << number(y(top) + 14) << "\" font-size=\"10\" text-anchor=\"middle\">&#8593;"
                    << tickText(chart.marks[i]) << "</text>\n";
            else
                out << "/>\n";
        }
        if (chart.limit)
            out << "<line x1=\"" << Left << "\" x2=\"" << Left + PlotWidth << "\" y1=\""
                << number(y(*chart.limit)) << "\" y2=\"" << number(y(*chart.limit))
                << "\" stroke=\"#c00\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>\n";
    }

    void legend() {
        double at = Left;
        const auto entry = [&](const std::string& colour, const std::string& name, bool dashed) {
            out << "<rect x=\"" << at << "\" y=\"38\" width=\"14\" height=\"" << (dashed ? 3 : 10)
                << "\" fill=\"" << colour << "\"/>\n<text x=\"" << at + 18
                << "\" y=\"47\" font-size=\"12\">" << escaped(name) << "</text>\n";
            // Text width is estimated at 7 units per byte of the name, plus 28 for the swatch and
            // spacing: a five-letter name moves the next entry 63 units on.
            at += 28 + 7.0 * static_cast<double>(name.size());
        };
        for (const ChartSeries& series : chart.series) entry(series.colour, series.name, false);
        // Marks may be present but all NaN, in which case they get no entry.
        if (std::any_of(chart.marks.begin(), chart.marks.end(),
                        [](double m) { return std::isfinite(m); }))
            entry("black", chart.marksLabel, true);
        if (chart.limit) entry("#c00", chart.limitLabel, true);
    }

    std::string document() {
        std::ostringstream whole;
        whole << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Width << "\" height=\""
              << Height << "\" viewBox=\"0 0 " << Width << " " << Height
              << "\" font-family=\"sans-serif\">\n"
              << out.str() << "</svg>\n";
        return whole.str();
    }

private:
    std::ostringstream out;
    const Chart& chart;
    double top;
    double slot;  // width of one category
};

}  // namespace

std::string renderSvg(const Chart& chart) {
    Canvas canvas(chart);
    canvas.frame();
    if (chart.style == Chart::Style::Bars)
        canvas.bars();
    else
        canvas.lines();
    canvas.references();
    canvas.legend();
    return canvas.document();
}

}  // namespace mg::sim
