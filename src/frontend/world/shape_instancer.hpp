#pragma once
#include <glm/glm.hpp>

namespace mg {

class RenderShape;
struct ModelPart;
struct InstanceLists;

// The world-space box around a shape, for culling and for its shadow on the ground.
struct ShapeBounds {
    glm::vec3 min{0.0f}, max{0.0f};

    glm::vec3 center() const { return 0.5f * (min + max); }
    float radius() const { return 0.5f * glm::length(max - min); }
    bool empty() const { return max.x < min.x; }
};

// Turns a render shape into world instances: each part scaled, turned and placed by the
// object's matrix, the pose offset applied, limbs swung by the walk cycle, colours tinted
// and pulsed toward the flash colour, surfaces marked with their texture. A capsule becomes
// a cylinder and two spheres.
class ShapeInstancer {
public:
    static void append(const RenderShape& shape, const glm::mat4& objectWorld, double now,
                       InstanceLists& out);
    // The matrix the parts of a shape hang from: the object's, then the shape's pose.
    static glm::mat4 posed(const RenderShape& shape, const glm::mat4& objectWorld);
    // Around the parts and the still models both.
    static ShapeBounds bounds(const RenderShape& shape, const glm::mat4& objectWorld);
    // The matrix that takes the unit box about the origin onto a still model's box.
    static glm::mat4 modelBox(const RenderShape& shape, const glm::mat4& objectWorld,
                              const ModelPart& part);
};

}  // namespace mg
