/*
 * Composes an object's world pose from the local transforms of its parent chain, and converts
 * world poses back to local ones.
 */
#include "gameplay/physics/world_pose.hpp"

#include <array>

#include "platform/engine/scene_object.hpp"

namespace mg {

WorldPose WorldPose::of(const SceneObject& object) {
    constexpr std::size_t MaxDepth = 32;
    std::array<const SceneObject*, MaxDepth> chain{};
    std::size_t depth = 0;
    for (const SceneObject* o = &object; o && depth < MaxDepth; o = o->parent()) chain[depth++] = o;
    // The chain holds at least the object itself, so this index is valid; the last entry is the
    // topmost ancestor.
    const Transform& top = chain[--depth]->transform;
    WorldPose pose{top.position, top.rotation, top.localScale};
    while (depth > 0) {
        const Transform& t = chain[--depth]->transform;
        pose = pose.then(t.position, t.rotation, t.localScale);
    }
    return pose;
}

WorldPose WorldPose::then(glm::vec3 localPosition, glm::quat localRotation,
                          glm::vec3 localScale) const {
    // With no rotation, a parent at x 10 with scale 2 puts a child at local x 1 at 12.
    return {position + rotation * (scale * localPosition), rotation * localRotation,
            scale * localScale};
}

void WorldPose::toLocal(glm::vec3 worldPosition, glm::quat worldRotation, glm::vec3& localPosition,
                        glm::quat& localRotation) const {
    const glm::quat inverse = glm::conjugate(rotation);
    // Reverses the steps of then: (12 - 10) / 2 gives 1 again. No component of scale may be zero.
    localPosition = (inverse * (worldPosition - position)) / scale;
    localRotation = inverse * worldRotation;
}

}  // namespace mg
