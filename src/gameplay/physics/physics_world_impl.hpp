#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "gameplay/physics/physics_world.hpp"
#include "gameplay/physics/placed_shape.hpp"
#include "gameplay/physics/world_pose.hpp"

namespace mg {

class Collider;
class RigidBody;
class SceneObject;

// The inside of PhysicsWorld. Static colliders and rigid bodies live in a Bullet world;
// moving colliders are kept in groups by the object they hang from (an enemy's zones hang
// from the enemy) and placed only when a query of a new frame first needs them.
struct PhysicsWorld::Impl {
    // Every query runs with this group, which every object's mask lets through.
    static constexpr int QueryGroup = 1 << 30;

    enum class Kind { Static = 0, Body = 1 };

    struct StaticEntry {
        Collider* collider = nullptr;
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionObject> object;
        PlacedShape placed;
    };
    struct MovingEntry {
        Collider* collider = nullptr;
        int group = -1;
        glm::vec3 center{0.0f};  // the shape's offset, scaled
        float bound = 0.0f;      // how far the shape reaches from the object's origin
        PlacedShape placed;
        glm::vec3 measuredAt{0.0f};  // the object's local position when last measured
        float offset = 0.0f;         // and its distance from the anchor then
        std::uint64_t placedAt = 0;  // the generation it was placed in
    };
    struct Group {
        SceneObject* anchor = nullptr;  // the parent of the members, or the lone member
        bool anchorIsMember = false;
        std::vector<int> members;  // indices into moving
        std::uint32_t layers = 0;
        float reach = 0.0f;  // a sphere about the anchor that holds every member
        WorldPose pose;
        std::uint64_t placedAt = 0;
    };
    struct BodyEntry {
        RigidBody* owner = nullptr;
        glm::vec3 center{0.0f};  // the shape's centre (and the mass's) in the object, scaled
        glm::vec3 scale{1.0f};
        PlacedShape placed;  // the shape's size; placed where the body is when asked
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btRigidBody> body;
    };

    Impl();
    ~Impl();

    // --- moving colliders
    // Starts a new generation when the frame changed or the bodies moved since the last
    // one; each group is placed again when a query first needs it.
    void refresh(std::uint64_t frame);
    // The group's anchor pose and reach for the current generation.
    const WorldPose& pose(Group& group);
    // Calls visit(entry) for every moving collider on the mask's layers whose group passes
    // the test meets(group).
    template <class Meets, class Visit>
    void forMoving(std::uint32_t mask, Meets meets, Visit visit) {
        for (Group& group : groups) {
            if (!(group.layers & mask) || group.members.empty() || !meets(group)) continue;
            for (int index : group.members) {
                MovingEntry& entry = moving[static_cast<std::size_t>(index)];
                if (entry.collider->layer & mask) visit(entry);
            }
        }
    }
    // The member placed for the current generation.
    const PlacedShape& placed(MovingEntry& entry);
    // Whether a sphere comes within reach of a ray (unit direction) before maxDistance.
    static bool sphereMeetsRay(glm::vec3 center, float reach, glm::vec3 origin, glm::vec3 direction,
                               float maxDistance);
    // Whether the group's sphere meets a ray (unit direction) within maxDistance.
    bool groupMeetsRay(Group& group, glm::vec3 origin, glm::vec3 direction, float maxDistance);
    bool groupMeetsSphere(Group& group, glm::vec3 center, float radius);

    // --- static colliders and bodies
    // Indices of static entries whose boxes overlap the box min..max.
    void staticCandidates(glm::vec3 min, glm::vec3 max, std::vector<int>& out) const;
    // The shape of a Bullet object of ours, where it is now.
    PlacedShape shapeOf(const btCollisionObject& object) const;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<StaticEntry> statics;
    std::vector<int> freeStatics;
    std::vector<MovingEntry> moving;
    std::vector<Group> groups;
    std::vector<int> freeGroups;
    std::vector<BodyEntry> bodies;
    std::vector<int> freeBodies;
    int bodyCount = 0;

    std::uint64_t generation = 1;
    std::uint64_t lastFrame = ~std::uint64_t{0};
    bool steppedSinceSync = false;
    std::vector<int> scratch;  // candidate lists of the queries, kept to spare allocations
    // The last anchor's parent placed, shared by the groups that hang from it.
    const SceneObject* lastParent = nullptr;
    WorldPose lastParentPose;
    std::uint64_t lastParentAt = 0;
};

inline glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btVector3 toBullet(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::quat toGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btQuaternion toBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

}  // namespace mg
