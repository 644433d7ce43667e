#pragma once
#include <chrono>

namespace mg {

// Holds the frame rate at a cap by sleeping after each presented frame: the software
// renderer has no vertical sync to do it. A frame that ran late moves the schedule on
// rather than letting the next frames hurry to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // 0 or less: no cap.
    explicit FramePacer(int maxFps);
    // A new cap from the next frame on (the player chose another in the settings).
    void setCap(int maxFps);

    // Sleeps until the next frame is due; returns the seconds since the previous call.
    double waitForNextFrame();

private:
    Clock::duration period{};
    Clock::time_point deadline = Clock::now();
    Clock::time_point previous = Clock::now();
};

}  // namespace mg
