/*
 * Solves the throw's parabola for its launch angle, without air drag.
 */
#include "gameplay/autoplay/throw_arc.hpp"

#include <cmath>

#include <glm/glm.hpp>

namespace mg {

std::optional<float> throwPitch(float distance, float rise, float speed, float gravity) {
    if (distance <= 0.0f) return std::nullopt;
    const float v2 = speed * speed;
    // At speed 10, gravity 10 and rise 0, distance 10 gives root 0 and 45 degrees; anything
    // farther makes root negative.
    const float root = v2 * v2 - gravity * (gravity * distance * distance + 2.0f * rise * v2);
    if (root < 0.0f) return std::nullopt;
    return glm::degrees(std::atan((v2 - std::sqrt(root)) / (gravity * distance)));
}

}  // namespace mg
