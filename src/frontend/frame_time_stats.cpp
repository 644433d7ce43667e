#include "frontend/frame_time_stats.hpp"

#include <algorithm>
#include <cstdio>

namespace mg {

namespace {

// The value that this fraction of the values do not exceed, taking the upper one between
// two: the upper median of an even count, so that a run of two frames reports the slower.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    const auto rank = std::min(
        values.size() - 1, static_cast<std::size_t>(static_cast<double>(values.size()) * fraction));
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(rank);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

double median(const std::vector<double>& values) {
    return percentile(values, 0.5);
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
    const int worstFrame =
        slowest == work.end() ? 0 : WarmUpFrames + static_cast<int>(slowest - work.begin());
    return {static_cast<int>(work.size()),
            median(work),
            percentile(work, 0.99),
            worst(work),
            median(intervals),
            worst(intervals),
            worstFrame};
}

std::string FrameTimeStats::line() const {
    const Summary s = summary();
    char buffer[160];
    std::snprintf(buffer, sizeof buffer,
                  "frame-times frames=%d work-median-ms=%.2f work-p99-ms=%.2f work-worst-ms=%.2f "
                  "interval-median-ms=%.2f interval-worst-ms=%.2f worst-frame=%d",
                  s.frames, s.workMedian * 1e3, s.workP99 * 1e3, s.workWorst * 1e3,
                  s.intervalMedian * 1e3, s.intervalWorst * 1e3, s.worstFrame);
    return buffer;
}

}  // namespace mg
