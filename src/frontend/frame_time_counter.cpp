/*
 * Sums frame times and rewrites the label once RefreshSeconds has gathered, then starts both sums
 * again.
 */
#include "frontend/frame_time_counter.hpp"

#include <cmath>
#include <cstdio>

namespace mg {

void FrameTimeCounter::frameDone(double seconds) {
    pendingSeconds += seconds;
    ++pendingFrames;
    if (pendingSeconds < RefreshSeconds) return;
    // 15 frames in 0.25 s read 16.7 ms, 60 fps.
    const double mean = pendingSeconds / pendingFrames;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.1f ms  %ld fps", mean * 1000.0,
                  std::lround(pendingFrames / pendingSeconds));
    text = buffer;
    pendingSeconds = 0.0;
    pendingFrames = 0;
}

}  // namespace mg
