/*
 * Gathers two parallel lists of seconds and reduces them to medians and maxima only when asked, so
 * adding a frame stays cheap. The text line is built from the same summary, turned into
 * milliseconds.
 */
#include "frontend/frame_time_stats.hpp"

#include <algorithm>
#include <cstdio>

namespace mg {

namespace {

// The upper median of an even count, so that a run of two frames reports the slower one.
double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    // Reorders the values, hence the copy taken as parameter: the stored order must survive to
    // find the worst frame.
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double worst(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

}  // namespace

void FrameTimeStats::add(double workSeconds, double intervalSeconds) {
    if (++seen <= WarmUpFrames) return;
    work.push_back(workSeconds);
    intervals.push_back(intervalSeconds);
}

FrameTimeStats::Summary FrameTimeStats::summary() const {
    const auto slowest = std::max_element(work.begin(), work.end());
    // Index 0 holds the 31st frame added and gives 30, so frames count from zero; an empty run
    // gives 0.
    const int worstFrame =
        slowest == work.end() ? 0 : WarmUpFrames + static_cast<int>(slowest - work.begin());
    return {static_cast<int>(work.size()),
            median(work),
            worst(work),
            median(intervals),
            worst(intervals),
            worstFrame};
}

std::string FrameTimeStats::line() const {
    const Summary s = summary();
    char buffer[160];
    std::snprintf(buffer, sizeof buffer,
                  "frame-times frames=%d work-median-ms=%.2f work-worst-ms=%.2f "
                  "interval-median-ms=%.2f interval-worst-ms=%.2f worst-frame=%d",
                  s.frames, s.workMedian * 1e3, s.workWorst * 1e3, s.intervalMedian * 1e3,
                  s.intervalWorst * 1e3, s.worstFrame);
    return buffer;
}

}  // namespace mg
