#pragma once
#include <array>

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

// What the world renderer draws from: a perspective view with a far clip distance and
// per-layer cull distances (0 = use the far clip), optionally measured spherically.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 1000.0f;
    std::array<float, SceneObject::LayerCount> layerCullDistances{};
    bool layerCullSpherical = false;
    int depth = 0;  // higher draws on top

    // Whether an object of this layer at this distance (or depth along the view) is drawn.
    bool withinCullDistance(int layer, float distance) const;
};

}  // namespace mg
