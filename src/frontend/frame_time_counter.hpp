#pragma once
#include <string>

namespace mg {

// The frame-time readout shown with --show-fps: the mean frame time and rate over the last
// quarter second, so the number is steady enough to read and each change of the label
// costs one new text texture rather than one every frame.
class FrameTimeCounter {
public:
    static constexpr double RefreshSeconds = 0.25;

    // One frame took this long.
    void frameDone(double seconds);
    // "16.7 ms  60 fps"; empty until the first quarter second has passed.
    const std::string& label() const { return text; }

private:
    double pendingSeconds = 0.0;
    int pendingFrames = 0;
    std::string text;
};

}  // namespace mg
