/*
 * Turns the object each frame about the first axis flagged, tried in the order x, y, z.
 */
#include "presentation/rotate.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.hpp"

namespace mg {

void Rotate::onFrame() {
    glm::vec3 axis;
    if (x_Axis)
        axis = {1.0f, 0.0f, 0.0f};
    else if (y_Axis)
        axis = {0.0f, 1.0f, 0.0f};
    else if (z_Axis)
        axis = {0.0f, 0.0f, 1.0f};
    else
        return;
    const auto degrees = static_cast<float>(speed * engine().clock().frameDelta());
    Transform& transform = object().transform;
    // Multiplying on the right turns about the object's own axis; normalizing keeps rounding
    // errors from building up over many frames.
    transform.rotation =
        glm::normalize(transform.rotation * glm::angleAxis(glm::radians(degrees), axis));
}

}  // namespace mg
