/*
 * Holds the loop to a frame rate by sleeping until a moving deadline, and returns the seconds
 * since the previous call.
 */
#include "frontend/frame_pacer.hpp"

#include <thread>

namespace mg {

FramePacer::FramePacer(int maxFps) {
    setCap(maxFps);
}

void FramePacer::setCap(int maxFps) {
    // A cap of zero or less gives a zero period, which turns the waiting off.
    period = maxFps > 0 ? std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double>(1.0 / maxFps))
                        : Clock::duration{};
}

double FramePacer::waitForNextFrame() {
    if (period.count() > 0) {
        // Stepping from the old deadline lets a slightly late frame be made up by the next; when
        // more than a period late, the schedule restarts from now instead of rushing frames to
        // catch up.
        deadline += period;
        const auto now = Clock::now();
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
