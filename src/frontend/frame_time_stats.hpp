#pragma once
#include <string>
#include <vector>

namespace mg {

// Frame times of a whole run, for the performance report: how long each frame worked
// (game logic, drawing and the swap, without the cap's sleep) and how far apart frames
// came. The first frames load the scene and are left out.
class FrameTimeStats {
public:
    static constexpr int WarmUpFrames = 30;

    struct Summary {
        int frames = 0;
        double workMedian = 0, workP99 = 0, workWorst = 0;  // seconds
        double intervalMedian = 0, intervalWorst = 0;       // seconds
        int worstFrame = 0;  // the frame (counted from the first) whose work took longest
    };

    void add(double workSeconds, double intervalSeconds);
    Summary summary() const;
    // One line: "frame-times frames=570 work-median-ms=4.10 work-p99-ms=8.20
    // work-worst-ms=9.80 interval-median-ms=16.67 interval-worst-ms=18.02 worst-frame=212".
    std::string line() const;

private:
    int seen = 0;
    std::vector<double> work, intervals;
};

}  // namespace mg
