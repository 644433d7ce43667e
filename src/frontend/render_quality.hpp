#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "frontend/world/world_detail.hpp"

namespace mg {

// What a quality setting asks of the window: the world's render scale (the 3D view drawn at
// that fraction of the screen's resolution and scaled up; the interface always at full
// resolution), whether the scale follows the frame time, the frame-rate cap, and the
// world's shadows and effects.
struct QualityPreset {
    float renderScale = 1.0f;
    bool adaptive = false;
    int maxFps = 60;
    WorldDetail detail{};
};

// The preset of a quality setting's name ("auto", "low", "medium", "high"); nullopt for
// any other name.
std::optional<QualityPreset> qualityPreset(std::string_view name);

// The automatic quality: lowers the world's render scale while the frames' work stays over
// the frame budget and raises it back while there is plenty of room. It judges windows of
// frames by their 90th percentile, so a lone slow frame (a scene load) moves nothing, and it
// rises only after several good windows in a row, so it does not swing back and forth; each
// time it has to come down again it waits twice as long before the next rise.
class RenderScaleGovernor {
public:
    static constexpr float Lowest = 0.5f, Highest = 1.0f, Step = 0.125f;
    static constexpr int WindowFrames = 30;
    static constexpr int GoodWindowsToRise = 3, LongestWaitToRise = 48;
    static constexpr double TooSlow = 0.9, RoomToRise = 0.55;  // of the budget
    // Where to start on a screen of this many pixels: no more pixels than a 1280 x 720
    // frame, which the slowest machines draw within budget, so that a large screen does not
    // begin with seconds of slow frames; from there the scale rises while there is room.
    static float startFor(double screenPixels);

    explicit RenderScaleGovernor(double budgetSeconds, float startScale = Highest);

    // One frame's work (game logic, drawing and swap, without the cap's sleep).
    void frameDone(double workSeconds);
    float scale() const { return current; }

private:
    double budget;
    float current;
    int goodWindows = 0;
    int windowsToRise = GoodWindowsToRise;
    std::vector<double> window;
};

}  // namespace mg
