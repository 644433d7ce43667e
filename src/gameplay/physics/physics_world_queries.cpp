/*
 * Answers rays, sphere overlaps and character moves against the colliders, and for rays also
 * against the rigid bodies. Each query first brings the generation up to date, then narrows the
 * Bullet side through the broadphase and the moving side through bounding spheres, and runs the
 * exact shape test on what is left. Although the methods are const, they fill shared caches and
 * one scratch list behind the impl pointer, so two queries must not run at the same time on one
 * world.
 */
#include <algorithm>
#include <cmath>

#include "gameplay/physics/collider.hpp"
#include "gameplay/physics/physics_world.hpp"
#include "gameplay/physics/physics_world_impl.hpp"
#include "gameplay/physics/rigid_body.hpp"

namespace mg {

namespace {

using Impl = PhysicsWorld::Impl;

// Compared with the y part of the unit push direction; 0.7 corresponds to a slope of about 45
// degrees.
constexpr float UpFacing = 0.7f;  // a surface steeper than this is a wall, not a floor
constexpr int ResolvePasses = 3;
constexpr float MinSweepStep = 0.01f;  // a capsule without a radius still steps

}  // namespace

std::optional<RayHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction,
                                            float maxDistance, std::uint32_t mask) const {
    const float length = glm::length(direction);
    // Also keeps the division below from dividing by zero.
    if (length <= 0.0f || maxDistance <= 0.0f) return std::nullopt;
    const glm::vec3 dir = direction / length;
    syncIfStale();

    std::optional<RayHit> best;
    // Both halves of the query shorten this one limit, so a near wall lets later candidates be
    // dropped early. A hit must be strictly nearer than it, so of two equal hits the first found
    // stays.
    float bestDistance = maxDistance;
    // Bullet's tree finds the level boxes and bodies along the ray; the exact test on
    // each is ours, far cheaper than a general convex cast for boxes and spheres.
    struct AlongRay : btBroadphaseRayCallback {
        const Impl* impl = nullptr;
        glm::vec3 origin{0.0f}, dir{0.0f};
        std::uint32_t mask = 0;
        float* bestDistance = nullptr;
        std::optional<RayHit>* best = nullptr;
        bool process(const btBroadphaseProxy* proxy) override {
            if (!(static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask)) return true;
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            glm::vec3 normal;
            // Returning true after a hit keeps the walk going, because the tree does not hand out
            // its objects in order of distance.
            const auto t = impl->shapeOf(*object).raycast(origin, dir, *bestDistance, normal);
            if (!t || *t >= *bestDistance) return true;
            *bestDistance = *t;
            RayHit hit{nullptr, nullptr, origin + dir * *t, normal, *t};
            if (object->getUserIndex() == static_cast<int>(Impl::Kind::Static)) {
                hit.collider = static_cast<Collider*>(object->getUserPointer());
                hit.object = &hit.collider->object();
            } else {
                // The user pointer's type depends on the kind, so the kind is checked before the
                // cast. A hit on a body has an object but no collider.
                hit.object = &static_cast<RigidBody*>(object->getUserPointer())->object();
            }
            *best = hit;
            return true;
        }
    } along;
    along.impl = impl.get();
    along.origin = origin;
    along.dir = dir;
    along.mask = mask;
    along.bestDistance = &bestDistance;
    along.best = &best;
    for (int i = 0; i < 3; ++i) {
        // Bullet's box test reads these fields from the callback, so they have to be filled before
        // rayTest(). A zero component gets a huge inverse in place of a division by zero.
        along.m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
        along.m_signs[i] = along.m_rayDirectionInverse[i] < 0.0f;
    }
    // The inverse belongs to a unit direction, so this limit is a plain distance.
    along.m_lambda_max = maxDistance;
    impl->broadphase.rayTest(toBullet(origin), toBullet(origin + dir * maxDistance), along);

    impl->forMoving(
        mask,
        [&](Impl::Group& group) { return impl->groupMeetsRay(group, origin, dir, bestDistance); },
        [&](Impl::MovingEntry& entry) {
            const PlacedShape& shape = impl->placed(entry);
            // A cheap test before the exact one, with the limit as it stands after earlier hits.
            if (!Impl::sphereMeetsRay(shape.position, entry.bound, origin, dir, bestDistance))
                return;
            glm::vec3 normal;
            const auto t = shape.raycast(origin, dir, bestDistance, normal);
            if (!t || *t >= bestDistance) return;
            bestDistance = *t;
            best = RayHit{entry.collider, &entry.collider->object(), origin + dir * *t, normal, *t};
        });
    return best;
}

void PhysicsWorld::overlapSphere(glm::vec3 center, float radius, std::uint32_t mask,
                                 std::vector<OverlapHit>& out) const {
    out.clear();
    syncIfStale();
    impl->staticCandidates(center - glm::vec3(radius), center + glm::vec3(radius), impl->scratch);
    for (int slot : impl->scratch) {
        const Impl::StaticEntry& entry = impl->statics[static_cast<std::size_t>(slot)];
        if (!(entry.collider->layer & mask)) continue;
        const float distance = entry.placed.distanceTo(center);
        // Touching exactly at the radius counts as an overlap, and results keep the order they
        // were found in, not that of distance.
        if (distance <= radius)
            out.push_back({entry.collider, &entry.collider->object(), distance});
    }
    for (auto& entry : impl->moving) {
        if (!(entry.collider->layer & mask)) continue;
        if (!impl->groupMeetsSphere(impl->groups[static_cast<std::size_t>(entry.group)], center,
                                    radius))
            continue;
        const float distance = impl->placed(entry).distanceTo(center);
        if (distance <= radius)
            out.push_back({entry.collider, &entry.collider->object(), distance});
    }
}

bool PhysicsWorld::pushOutOnce(glm::vec3& at, glm::vec3 core, float radius, std::uint32_t mask,
                               CharacterMove& result) const {
    bool pushed = false;
    auto take = [&](const PlacedShape& solid) {
        const auto push = solid.pushOut(at - core, at + core, radius);
        if (!push) return;
        const float depth = glm::length(*push);
        if (depth <= 0.0f) return;
        // The position is corrected at once, so the next solid is tested against the capsule where
        // this push left it.
        at += *push;
        pushed = true;
        // The y part of the push's direction tells floor from wall: a push of (0, 0.03, 0) gives 1
        // and grounds the capsule, one of (0.02, 0, 0) gives 0 and blocks it. A steep downward
        // push, as from a ceiling, sets neither flag.
        const float up = push->y / depth;
        if (up > UpFacing)
            result.grounded = true;
        else if (up > -UpFacing)
            result.blocked = true;
    };
    // The candidates are those moveCharacter() gathered for the whole move, so nothing may refill
    // the scratch list between its steps.
    for (int slot : impl->scratch) {
        const Impl::StaticEntry& entry = impl->statics[static_cast<std::size_t>(slot)];
        if (entry.collider->layer & mask) take(entry.placed);
    }
    for (auto& entry : impl->moving) {
        if (!(entry.collider->layer & mask)) continue;
        if (!impl->groupMeetsSphere(impl->groups[static_cast<std::size_t>(entry.group)], at,
                                    radius + core.y))
            continue;
        take(impl->placed(entry));
    }
    return pushed;
}

CharacterMove PhysicsWorld::moveCharacter(glm::vec3 center, glm::vec3 motion, float radius,
                                          float height, std::uint32_t mask) const {
    syncIfStale();
    // Steps no longer than half the radius, so that nothing thinner than the capsule is
    // jumped over between two checks, and never more than MaxSweepSteps of them: a longer
    // move (a speed from a damaged setting, a frame after a stall) stops where they reach,
    // and one that is not finite stays put, so no move's length can stall the frame.
    const float stepLength = std::max(0.5f * radius, MinSweepStep);
    const float farthest = stepLength * static_cast<float>(MaxSweepSteps);
    float length = glm::length(motion);
    // The length is tested rather than the components, so finite motion so large that its square
    // overflows also stays put.
    if (!std::isfinite(length)) {
        motion = glm::vec3(0.0f);
        length = 0.0f;
    } else if (length > farthest) {
        motion *= farthest / length;
        length = farthest;
    }
    // A radius of 0.4 gives steps of at most 0.2, so a motion of 0.5 takes three. No motion still
    // takes one, which pushes out a capsule that already overlaps something.
    const int steps =
        std::clamp(static_cast<int>(std::ceil(length / stepLength)), 1, MaxSweepSteps);

    // Half the segment between the cap centres: a height of 1.8 and a radius of 0.4 give 0.5. A
    // capsule lower than twice its radius becomes a sphere.
    const glm::vec3 core(0.0f, std::max(0.0f, 0.5f * height - radius), 0.0f);
    const glm::vec3 reach = core + glm::vec3(radius) + glm::vec3(0.05f);
    impl->staticCandidates(glm::min(center, center + motion) - reach,
                           glm::max(center, center + motion) + reach, impl->scratch);

    CharacterMove result;
    glm::vec3 at = center;
    for (int i = 0; i < steps; ++i) {
        at += motion / static_cast<float>(steps);
        // A push can move the capsule into a neighbouring solid, as in a corner, so it is checked
        // again up to the limit. Only the part of the step that goes into a wall is undone, and
        // the rest becomes the slide.
        for (int pass = 0; pass < ResolvePasses; ++pass)
            if (!pushOutOnce(at, core, radius, mask, result)) break;
    }
    result.position = at;
    return result;
}

}  // namespace mg
