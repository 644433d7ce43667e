/*
 * Sleeps to absolute deadlines one period apart, so a short oversleep shortens the next wait
 * instead of adding up.
 */
#include "frontend/frame_pacer.hpp"

#include <thread>

namespace mg {

FramePacer::FramePacer(int maxFps) {
    if (maxFps > 0)
        period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / maxFps));
}

double FramePacer::waitForNextFrame() {
    if (period.count() > 0) {
        deadline += period;
        const auto now = Clock::now();
        // At 10 ms per frame, 4 ms late keeps the schedule; 12 ms late restarts it from now.
        if (now < deadline)
            std::this_thread::sleep_until(deadline);
        else if (now - deadline > period)
            deadline = now;
    }
    const auto now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - previous).count();
    previous = now;
    return seconds;
}

}  // namespace mg
