/*
 * Fills a per-layer distance table once at start and hands it to the camera on the same object, if
 * there is one.
 */
#include "presentation/camera_culling.hpp"

#include "platform/engine/camera.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

void CameraCulling::onStart() {
    Camera* camera = object().get<Camera>();
    if (!camera) return;
    std::array<float, SceneObject::LayerCount> distances{};  // 0: the far plane
    distances[DefaultLayer] = static_cast<float>(defaultCam);
    distances[NearLayer] = static_cast<float>(NearCam);
    distances[FarLayer] = static_cast<float>(FarCam);
    camera->layerCullDistances = distances;
    // Distance counts rather than depth, so turning the camera in place does not change which
    // objects are within reach.
    camera->layerCullSpherical = true;
}

}  // namespace mg
