#pragma once
#include <glm/glm.hpp>

namespace mg {

class Collider;
class SceneObject;

// The nearest solid along a ray.
struct RayHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;  // the collider's object
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// A collider that a sphere touches, and how far its nearest point is from the centre
// (0 when the centre is inside it).
struct OverlapHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    float distance = 0.0f;
};

// Where a swept character capsule ends up after sliding along what it met.
struct CharacterMove {
    glm::vec3 position{0.0f};  // the capsule's centre
    bool grounded = false;     // standing on something that faces up
    bool blocked = false;      // met something on the way and slid or stopped
};

}  // namespace mg
