/*
 * Combines scale, then rotation, then translation into the matrix from object to parent space.
 */
#include "platform/engine/transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace mg {

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m *= glm::mat4_cast(rotation);
    return glm::scale(m, localScale);
}

}  // namespace mg
