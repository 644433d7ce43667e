#pragma once
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mg {

// The first set axis in the order x, y, z, as a unit vector of the object's own frame.
inline std::optional<glm::vec3> firstAxis(bool x, bool y, bool z) {
    if (x) return glm::vec3(1, 0, 0);
    if (y) return glm::vec3(0, 1, 0);
    if (z) return glm::vec3(0, 0, 1);
    return std::nullopt;
}

// rotation turned by degrees about an axis of its own frame.
inline glm::quat turnedAboutOwnAxis(const glm::quat& rotation, glm::vec3 axis, float degrees) {
    return rotation * glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace mg
