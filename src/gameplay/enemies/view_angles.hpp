#pragma once
#include <glm/glm.hpp>

// Angles as the player's look and the enemies' facing use them, in degrees: the
// horizontal angle (yaw) is 0 looking along -z and grows turning left; the vertical angle
// is positive looking up.
namespace mg::angles {

float yawOf(glm::vec3 direction);      // the vertical part of direction is ignored
glm::vec3 facingOf(float yawDegrees);  // a level unit vector
float wrapDegrees(float angle);        // into [-180, 180)
// (yaw, pitch) pointing from `from` at `to`.
glm::vec2 anglesToward(glm::vec3 from, glm::vec3 to);

}  // namespace mg::angles
