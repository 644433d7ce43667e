/*
 * Puts the marker's anchor straight up the world's y axis, whatever the object's rotation.
 */
#include "platform/engine/world_marker.hpp"

#include "platform/engine/scene_object.hpp"

namespace mg {

glm::vec3 WorldMarker::anchor() const {
    return object().worldPosition() + glm::vec3(0.0f, height, 0.0f);
}

}  // namespace mg
