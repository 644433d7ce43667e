#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mg {

class SceneObject;

// Where an object is in the world as position, rotation and scale, composed down its
// parent chain: cheaper than world matrices and what colliders and bodies need.
struct WorldPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    static WorldPose of(const SceneObject& object);
    // This pose followed by a child's local transform.
    WorldPose then(glm::vec3 localPosition, glm::quat localRotation, glm::vec3 localScale) const;
    // The local position and rotation that put a child of this pose at world.
    void toLocal(glm::vec3 worldPosition, glm::quat worldRotation, glm::vec3& localPosition,
                 glm::quat& localRotation) const;
    glm::vec3 forward() const { return rotation * glm::vec3(0.0f, 0.0f, -1.0f); }
};

}  // namespace mg
