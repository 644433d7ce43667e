#pragma once
#include <array>

#include "platform/engine/component.hpp"

namespace mg {

class RectTransform;
class SceneObject;

// The drawn picture of the house advert: a soldier on a rooftop firing over a ruined city
// at sunset, built of plain rectangles so that it needs no picture file. pose() sets the
// moving parts for a moment of the advert: the skyline drifts, the sun sinks and the
// rifle fires in bursts, each shot with a muzzle flash and a tracer.
class HouseAdvertArt : public Component {
public:
    static constexpr int ShotsPerBurst = 3;
    static constexpr double BurstPeriod = 1.6;  // seconds from one burst to the next
    static constexpr double ShotGap = 0.12;
    static constexpr double FlashTime = 0.06;
    static constexpr double TracerLife = 0.22;  // gone before they reach the title block

    // Builds the picture under parent, stretched over it.
    static HouseAdvertArt& build(SceneObject& parent);

    void pose(double seconds);

private:
    RectTransform* skyline = nullptr;
    RectTransform* sun = nullptr;
    SceneObject* muzzleFlash = nullptr;
    std::array<RectTransform*, ShotsPerBurst> tracers{};
};

}  // namespace mg
