#pragma once
#include "platform/engine/component.hpp"

namespace mg {

// Gives the camera on its object its per-layer view distances, measured straight from the
// camera: the default layer (0) to defaultCam, layer 23 (small things seen only near) to
// NearCam and layer 24 (large things seen from afar) to FarCam; every other layer to the
// far plane.
class CameraCulling : public Component {
public:
    static constexpr int DefaultLayer = 0;
    static constexpr int NearLayer = 23;
    static constexpr int FarLayer = 24;

    int defaultCam = 0;
    int NearCam = 0;
    int FarCam = 0;

protected:
    void onStart() override;
};

}  // namespace mg
