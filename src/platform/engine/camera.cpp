/*
 * Tests a distance against the far clip first, then against the layer's own limit when one is set.
 */
#include "platform/engine/camera.hpp"

namespace mg {

bool Camera::withinCullDistance(int layer, float distance) const {
    if (distance > farClip) return false;
    if (layer < 0 || layer >= SceneObject::LayerCount) return true;
    const float limit = layerCullDistances[static_cast<std::size_t>(layer)];
    return limit <= 0.0f || distance <= limit;
}

}  // namespace mg
