/*
 * Converts between directions and angles in degrees, with yawOf and facingOf sharing one zero and
 * turning sense.
 */
#include "gameplay/enemies/view_angles.hpp"

#include <cmath>

namespace mg::angles {

float yawOf(glm::vec3 direction) {
    return glm::degrees(std::atan2(-direction.x, -direction.z));
}

glm::vec3 facingOf(float yawDegrees) {
    const float r = glm::radians(yawDegrees);
    return {-std::sin(r), 0.0f, -std::cos(r)};
}

float wrapDegrees(float angle) {
    // fmod keeps the sign, so a negative remainder needs a full turn added: -190 gives -10, then
    // 350, and finally 170.
    angle = std::fmod(angle + 180.0f, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    return angle - 180.0f;
}

glm::vec2 anglesToward(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = to - from;
    const float across = std::sqrt(d.x * d.x + d.z * d.z);
    return {yawOf(d), glm::degrees(std::atan2(d.y, across))};
}

}  // namespace mg::angles
