#include "platform/engine/render_shape.hpp"

namespace mg {

RenderShape& RenderShape::box(glm::vec3 center, glm::vec3 size, Color color, glm::quat rotation) {
    parts.push_back({RenderPart::Kind::Box, center, size, rotation, color});
    return *this;
}

RenderShape& RenderShape::capsule(glm::vec3 center, float radius, float height, Color color) {
    parts.push_back({RenderPart::Kind::Capsule, center,
                     glm::vec3(2.0f * radius, height, 2.0f * radius),
                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f), color});
    return *this;
}

RenderShape& RenderShape::sphere(glm::vec3 center, float radius, Color color) {
    parts.push_back({RenderPart::Kind::Sphere, center, glm::vec3(2.0f * radius),
                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f), color});
    return *this;
}

}  // namespace mg
