#pragma once
#include <glm/glm.hpp>

namespace mg {

// The solid a collider or a rigid body is made of, in its object's frame. A capsule stands
// along the object's y axis; its height is the total, end caps included.
struct CollisionShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    glm::vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;          // sphere, capsule
    float height = 2.0f;          // capsule
    glm::vec3 center{0.0f};       // offset from the object's origin

    static CollisionShape box(glm::vec3 halfExtents, glm::vec3 center = glm::vec3(0.0f)) {
        return {Kind::Box, halfExtents, 0.5f, 2.0f, center};
    }
    static CollisionShape sphere(float radius, glm::vec3 center = glm::vec3(0.0f)) {
        return {Kind::Sphere, glm::vec3(radius), radius, 2.0f * radius, center};
    }
    static CollisionShape capsule(float radius, float height, glm::vec3 center = glm::vec3(0.0f)) {
        return {Kind::Capsule, glm::vec3(radius, 0.5f * height, radius), radius, height, center};
    }
};

}  // namespace mg
