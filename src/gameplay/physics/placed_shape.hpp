#pragma once
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "gameplay/physics/collision_shape.hpp"

namespace mg {

// A collision shape put somewhere in the world, with the geometric tests that the physics
// world runs on it directly: enemies' hit zones and other moving colliders are tested this
// way, which costs nothing while nobody asks, unlike keeping them in a broadphase.
struct PlacedShape {
    CollisionShape::Kind kind = CollisionShape::Kind::Box;
    glm::vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;          // sphere, capsule
    float halfSegment = 0.0f;     // capsule: half the distance between its end-cap centres
    glm::vec3 position{0.0f};     // the shape's centre
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // shape scaled by scale, its centre offset included, placed by an object's pose.
    static PlacedShape of(const CollisionShape& shape, glm::vec3 scale);
    void place(glm::vec3 objectPosition, glm::quat objectRotation, glm::vec3 centerOffset);

    // The radius of a sphere about position that holds the whole shape.
    float boundingRadius() const;

    // Distance along a unit direction to the first point of the shape, within maxDistance;
    // nullopt from inside the shape. normal is the surface's outward normal there.
    std::optional<float> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                 glm::vec3& normal) const;
    // How far point is from the shape (0 inside).
    float distanceTo(glm::vec3 point) const;
    // A capsule from a to b with radius r pushed out of this shape: the smallest move that
    // separates them, or nullopt when they do not touch.
    std::optional<glm::vec3> pushOut(glm::vec3 a, glm::vec3 b, float r) const;
};

}  // namespace mg
