#include "presentation/rotate.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "presentation/spin_axis.hpp"

namespace mg {

void Rotate::onFrame() {
    const auto axis = firstAxis(x_Axis, y_Axis, z_Axis);
    if (!axis) return;
    auto& transform = object().transform;
    transform.rotation = turnedAboutOwnAxis(
        transform.rotation, *axis, speed * static_cast<float>(engine().clock().frameDelta()));
}

}  // namespace mg
