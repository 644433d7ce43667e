/*
 * Keeps the colliders and rigid bodies of the scene's collision world, steps the bodies and works
 * out where each shape is now. Still colliders and bodies become Bullet objects that point back to
 * their entry by kind and slot, while moving colliders stay out of Bullet and are placed on
 * demand. A generation counter ties this together: a new frame, a step or a newly joined moving
 * collider makes refresh() raise it, and pose() and placed() redo their work only when a stamp
 * differs from it. A query therefore has to call syncIfStale() before it reads a moving shape.
 */
#include "gameplay/physics/physics_world.hpp"

#include <algorithm>

#include "gameplay/physics/collider.hpp"
#include "gameplay/physics/physics_world_impl.hpp"
#include "gameplay/physics/rigid_body.hpp"
#include "platform/engine/engine.hpp"

namespace mg {

namespace {

using Impl = PhysicsWorld::Impl;

// The caller owns the result and has to keep it as long as the Bullet object that uses it, because
// that object holds only a raw pointer to its shape.
std::unique_ptr<btCollisionShape> bulletShape(const PlacedShape& shape) {
    switch (shape.kind) {
        case CollisionShape::Kind::Box:
            return std::make_unique<btBoxShape>(toBullet(shape.halfExtents));
        case CollisionShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius);
        case CollisionShape::Kind::Capsule:
            // Bullet's capsule height is the distance between the centres of the two caps, not the
            // total. A radius of 0.3 and a half segment of 0.6 pass 1.2, and the capsule stands
            // 1.8 tall along y.
            return std::make_unique<btCapsuleShape>(shape.radius, 2.0f * shape.halfSegment);
    }
    // A new kind needs its own case above before a collider or body uses it, since both add
    // methods count on getting a shape.
    return nullptr;
}

// Reuses the most recently freed slot before growing the vector. Growth can move the entries, so
// references taken before this call may be invalid after it, and links between structures are kept
// as indices. A reused entry comes back as it was left, which is why the remove methods reset an
// entry when they free its slot.
template <class Entry>
int takeSlot(std::vector<Entry>& entries, std::vector<int>& freeSlots) {
    if (!freeSlots.empty()) {
        const int slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    entries.emplace_back();
    return static_cast<int>(entries.size()) - 1;
}

}  // namespace

Impl::Impl() {
    world.setGravity(btVector3(0.0f, -PhysicsWorld::Gravity, 0.0f));
    // Only bodies that move need their boxes renewed each step; the level never moves.
    world.setForceUpdateAllAabbs(false);
}

// The entries are declared after the world and so are destroyed before it. Bullet holds raw
// pointers to their objects, so these are taken out while both sides still exist; freed slots hold
// null and are skipped.
Impl::~Impl() {
    for (auto& entry : bodies)
        if (entry.body) world.removeRigidBody(entry.body.get());
    for (auto& entry : statics)
        if (entry.object) world.removeCollisionObject(entry.object.get());
}

// Raising the generation makes every stamp old at once without touching an entry. Further queries
// in the same frame return at the first line, but a step between them starts another generation
// even though the frame number is the same.
void Impl::refresh(std::uint64_t frame) {
    if (frame == lastFrame && !steppedSinceSync) return;
    lastFrame = frame;
    steppedSinceSync = false;
    ++generation;
}

const WorldPose& Impl::pose(Group& group) {
    if (group.placedAt == generation) return group.pose;
    // Soldiers of one squad share a parent and join one after another: its pose is worked
    // out once for all of them.
    const SceneObject* parent = group.anchor->parent();
    if (!parent) {
        group.pose = WorldPose::of(*group.anchor);
    } else {
        // The cached pose counts only for the same parent in the same generation; comparing the
        // pointer alone would keep an old pose after the parent moved.
        if (parent != lastParent || lastParentAt != generation) {
            lastParent = parent;
            lastParentAt = generation;
            lastParentPose = WorldPose::of(*parent);
        }
        const Transform& local = group.anchor->transform;
        group.pose = lastParentPose.then(local.position, local.rotation, local.localScale);
    }
    group.placedAt = generation;
    // Members may move about their anchor (an animated limb), so the reach is measured
    // again from their own transforms, which costs no rotation.
    const float scale =
        std::max({group.pose.scale.x, group.pose.scale.y, group.pose.scale.z, 1.0f});
    // A member's local distance is stretched by the largest scale axis, while its bound was
    // already scaled when it joined. An offset of 2 with a scale of 1.5 and a bound of 0.5 gives a
    // reach of 3.5. The scale counts as at least 1, so a shrunken anchor merely gets a larger
    // sphere than it needs.
    group.reach = 0.0f;
    for (int index : group.members) {
        MovingEntry& entry = moving[static_cast<std::size_t>(index)];
        if (!group.anchorIsMember) {
            const glm::vec3& local = entry.collider->object().transform.position;
            // The square root is taken again only when the local position changed, so measuredAt
            // and offset have to be updated together.
            if (local != entry.measuredAt) {
                entry.measuredAt = local;
                entry.offset = glm::length(local);
            }
        }
        group.reach = std::max(group.reach, entry.offset * scale + entry.bound);
    }
    return group.pose;
}

// Places a member at most once per generation. Only position and rotation are renewed: the size
// and the scaled offset stay as add() set them, so a change of scale while joined does not resize
// the shape.
const PlacedShape& Impl::placed(MovingEntry& entry) {
    if (entry.placedAt == generation) return entry.placed;
    Group& group = groups[static_cast<std::size_t>(entry.group)];
    const WorldPose& anchor = pose(group);
    if (group.anchorIsMember) {
        // The anchor is the member's own object here, so its pose is already the member's;
        // applying the local transform as below would count it twice.
        entry.placed.place(anchor.position, anchor.rotation, entry.center);
    } else {
        const Transform& local = entry.collider->object().transform;
        const WorldPose member = anchor.then(local.position, local.rotation, local.localScale);
        entry.placed.place(member.position, member.rotation, entry.center);
    }
    entry.placedAt = generation;
    return entry.placed;
}

// Finds the point of the ray segment nearest the centre and compares squared distances, which
// spares a square root. For a ray from the origin along x with maxDistance 10, a centre at (12, 1,
// 0) is clamped to x = 10; the squared distance is 4 + 1 = 5, so a reach of 2 misses and a reach
// of 3 meets.
bool Impl::sphereMeetsRay(glm::vec3 center, float reach, glm::vec3 origin, glm::vec3 direction,
                          float maxDistance) {
    const glm::vec3 toCenter = center - origin;
    const float along = std::clamp(glm::dot(toCenter, direction), 0.0f, maxDistance);
    const glm::vec3 off = toCenter - direction * along;
    return glm::dot(off, off) <= reach * reach;
}

bool Impl::groupMeetsRay(Group& group, glm::vec3 origin, glm::vec3 direction, float maxDistance) {
    // The pose is asked for before the reach is read, because pose() renews both.
    const glm::vec3 center = pose(group).position;
    return sphereMeetsRay(center, group.reach, origin, direction, maxDistance);
}

bool Impl::groupMeetsSphere(Group& group, glm::vec3 center, float radius) {
    const float reach = group.reach + radius;
    const glm::vec3 off = pose(group).position - center;
    return glm::dot(off, off) <= reach * reach;
}

// Selects by box alone, so callers still have to test the layer and the exact shape. Bodies share
// the same broadphase, but their slots index another vector, so they are left out by kind.
void Impl::staticCandidates(glm::vec3 min, glm::vec3 max, std::vector<int>& out) const {
    struct Collect : btBroadphaseAabbCallback {
        std::vector<int>* found = nullptr;
        bool process(const btBroadphaseProxy* proxy) override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object->getUserIndex() == static_cast<int>(Kind::Static))
                found->push_back(object->getUserIndex2());
            return true;
        }
    } collect;
    collect.found = &out;
    out.clear();
    const_cast<btDbvtBroadphase&>(broadphase).aabbTest(toBullet(min), toBullet(max), collect);
}

// A static shape was placed for good when it was added. A body's shape is a copy moved to Bullet's
// current transform, whose origin is already the shape's centre, so the entry's centre is not
// added again.
PlacedShape Impl::shapeOf(const btCollisionObject& object) const {
    const auto slot = static_cast<std::size_t>(object.getUserIndex2());
    if (object.getUserIndex() == static_cast<int>(Kind::Static)) return statics[slot].placed;
    PlacedShape shape = bodies[slot].placed;
    const btTransform& t = object.getWorldTransform();
    shape.position = toGlm(t.getOrigin());
    shape.rotation = toGlm(t.getRotation());
    return shape;
}

// --- the component

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Whatever is still in the world outlives it (the engine tears a scene down without
    // hooks): let go of it so that nothing reaches back into a freed world.
    for (auto& entry : impl->statics)
        if (entry.collider) entry.collider->world = nullptr;
    // The moving list has no gaps, because remove() fills a freed place with the last entry; the
    // two slot lists do have gaps and need the null checks.
    for (auto& entry : impl->moving) entry.collider->world = nullptr;
    for (auto& entry : impl->bodies)
        if (entry.owner) entry.owner->world = nullptr;
}

PhysicsWorld* PhysicsWorld::of(const Engine& engine) {
    // A world waiting to be destroyed is passed over, so that one created under the same name in
    // the meantime can be found.
    for (const auto& root : engine.roots())
        if (root->name == ObjectName && !root->destroyPending())
            if (auto* world = root->get<PhysicsWorld>()) return world;
    return nullptr;
}

PhysicsWorld& PhysicsWorld::create(Engine& engine) {
    return engine.createObject(ObjectName).add<PhysicsWorld>();
}

void PhysicsWorld::onCreate() {
    // The engine's callback captures this world's pointer, so onDestroy() has to clear it before
    // the world goes away.
    engine().setPhysicsWorldStep([this](double seconds) { step(seconds); });
}

void PhysicsWorld::onDestroy() {
    engine().setPhysicsWorldStep(nullptr);
}

int PhysicsWorld::bodyCount() const {
    return impl->bodyCount;
}

void PhysicsWorld::syncIfStale() const {
    impl->refresh(object().engine().clock().frameCount());
}

void PhysicsWorld::syncColliders() const {
    // The flag forces a new generation even though the frame number has not changed; the shapes
    // themselves are placed when next queried.
    impl->steppedSinceSync = true;
    syncIfStale();
}

void PhysicsWorld::add(Collider& collider) {
    if (collider.world) return;
    const WorldPose pose = WorldPose::of(collider.object());
    PlacedShape placed = PlacedShape::of(collider.shape, pose.scale);
    const glm::vec3 center = collider.shape.center * pose.scale;
    collider.world = this;
    // Remembered because the collider's moving flag could change while it is joined, and remove()
    // must look in the list it was really put in.
    collider.joinedMoving = collider.moving;
    if (!collider.moving) {
        const int slot = takeSlot(impl->statics, impl->freeStatics);
        Impl::StaticEntry& entry = impl->statics[static_cast<std::size_t>(slot)];
        placed.place(pose.position, pose.rotation, center);
        entry.collider = &collider;
        entry.placed = placed;
        entry.shape = bulletShape(placed);
        entry.object = std::make_unique<btCollisionObject>();
        entry.object->setCollisionShape(entry.shape.get());
        entry.object->setWorldTransform(
            btTransform(toBullet(placed.rotation), toBullet(placed.position)));
        entry.object->setUserIndex(static_cast<int>(Impl::Kind::Static));
        entry.object->setUserIndex2(slot);
        entry.object->setUserPointer(&collider);
        // The level stops every body but never meets itself: walls standing on the floor
        // would otherwise be paired and tested against each other at every step. Other
        // static solids only answer queries.
        const std::uint32_t stops =
            collider.layer & collision::Level ? collision::Everything & ~collision::Level : 0u;
        const int mask = Impl::QueryGroup | static_cast<int>(stops);
        // Bullet pairs two objects only when each one's mask holds the other's group, so a body
        // must also name this layer in collidesWith to be stopped by it.
        impl->world.addCollisionObject(entry.object.get(), static_cast<int>(collider.layer), mask);
        collider.slot = slot;
        return;
    }
    SceneObject* parent = collider.object().parent();
    SceneObject* anchor = parent ? parent : &collider.object();
    auto found = std::find_if(impl->groups.begin(), impl->groups.end(), [&](const Impl::Group& g) {
        return !g.members.empty() && g.anchor == anchor;
    });
    int group = 0;
    if (found != impl->groups.end()) {
        group = static_cast<int>(found - impl->groups.begin());
    } else {
        group = takeSlot(impl->groups, impl->freeGroups);
        impl->groups[static_cast<std::size_t>(group)] = Impl::Group{};
        impl->groups[static_cast<std::size_t>(group)].anchor = anchor;
        impl->groups[static_cast<std::size_t>(group)].anchorIsMember = parent == nullptr;
    }
    Impl::Group& g = impl->groups[static_cast<std::size_t>(group)];
    // Layers are only added while the group has members. One left behind by a removed member costs
    // at most a needless group test, since the queries check each collider's own layer too.
    g.layers |= collider.layer;
    // Generations start at 1, so a stamp of 0 is out of date and has the group worked out again.
    g.placedAt = 0;
    Impl::MovingEntry entry;
    entry.collider = &collider;
    entry.group = group;
    entry.center = center;
    // Measured from the object's origin so that it holds however the object turns: a sphere of
    // radius 0.5 centred 1 above the origin gets a bound of 1.5.
    entry.bound = glm::length(center) + placed.boundingRadius();
    entry.placed = placed;
    if (parent) {
        entry.measuredAt = collider.object().transform.position;
        entry.offset = glm::length(entry.measuredAt);
    }
    impl->moving.push_back(entry);
    collider.slot = static_cast<int>(impl->moving.size()) - 1;
    g.members.push_back(collider.slot);
    // The newcomer must be measured before the next query.
    impl->steppedSinceSync = true;
}

void PhysicsWorld::remove(Collider& collider) {
    if (collider.world != this) return;
    collider.world = nullptr;
    const auto slot = static_cast<std::size_t>(collider.slot);
    collider.slot = -1;
    if (!collider.joinedMoving) {
        Impl::StaticEntry& entry = impl->statics[slot];
        // Bullet has to let go of the object before resetting the entry deletes it.
        impl->world.removeCollisionObject(entry.object.get());
        entry = Impl::StaticEntry{};
        impl->freeStatics.push_back(static_cast<int>(slot));
        return;
    }
    auto groupOf = [&](std::size_t index) -> Impl::Group& {
        return impl->groups[static_cast<std::size_t>(impl->moving[index].group)];
    };
    Impl::Group& g = groupOf(slot);
    // This index has to leave the group before the last entry is renumbered to it below;
    // otherwise, in a shared group, the wrong member could be erased.
    std::erase(g.members, static_cast<int>(slot));
    g.placedAt = 0;
    if (g.members.empty()) {
        impl->freeGroups.push_back(impl->moving[slot].group);
        g = Impl::Group{};
    }
    const std::size_t last = impl->moving.size() - 1;
    if (slot != last) {
        // The last entry takes the freed place; its group follows it there.
        std::replace(groupOf(last).members.begin(), groupOf(last).members.end(),
                     static_cast<int>(last), static_cast<int>(slot));
        // With five entries and slot 1 removed, entry 4 is copied to 1, its group now lists 1
        // instead of 4, and its collider is told its new slot. All three have to agree, or later
        // lookups reach the wrong entry.
        impl->moving[slot] = impl->moving[last];
        impl->moving[slot].collider->slot = static_cast<int>(slot);
    }
    impl->moving.pop_back();
}

void PhysicsWorld::add(RigidBody& body) {
    if (body.world) return;
    const WorldPose pose = WorldPose::of(body.object());
    const PlacedShape placed = PlacedShape::of(body.shape, pose.scale);
    const int slot = takeSlot(impl->bodies, impl->freeBodies);
    Impl::BodyEntry& entry = impl->bodies[static_cast<std::size_t>(slot)];
    entry.owner = &body;
    entry.center = body.shape.center * pose.scale;
    entry.scale = pose.scale;
    entry.placed = placed;
    entry.shape = bulletShape(placed);
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    entry.shape->calculateLocalInertia(body.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, entry.shape.get(), inertia);
    // Bullet takes a body's origin as its centre of mass, so the body starts at the shape's centre
    // rather than at the object's origin; step() undoes this shift.
    info.m_startWorldTransform = btTransform(
        toBullet(pose.rotation), toBullet(pose.position + pose.rotation * entry.center));
    info.m_restitution = body.restitution;
    info.m_friction = body.friction;
    info.m_linearDamping = body.linearDamping;
    info.m_angularDamping = body.angularDamping;
    entry.body = std::make_unique<btRigidBody>(info);
    entry.body->setUserIndex(static_cast<int>(Impl::Kind::Body));
    entry.body->setUserIndex2(slot);
    entry.body->setUserPointer(&body);
    entry.body->setLinearVelocity(toBullet(body.initialVelocity));
    // Small fast bodies (grenades) would pass through thin walls between two steps.
    const float size = placed.boundingRadius();
    // With a bounding radius of 0.1, a body that moves more than 0.1 in one step is swept along
    // its path as a sphere of radius 0.08.
    entry.body->setCcdMotionThreshold(size);
    entry.body->setCcdSweptSphereRadius(0.8f * size);
    impl->world.addRigidBody(entry.body.get(), static_cast<int>(body.layer),
                             static_cast<int>(body.collidesWith) | Impl::QueryGroup);
    body.world = this;
    body.slot = slot;
    ++impl->bodyCount;
    // An impulse given before joining can be applied only now, since impulseOn() finds the body
    // through its slot. It is cleared afterwards so that joining again does not repeat it.
    if (glm::dot(body.pendingImpulse, body.pendingImpulse) > 0.0f)
        impulseOn(body, body.pendingImpulse, body.pendingOffset);
    body.pendingImpulse = glm::vec3(0.0f);
}

void PhysicsWorld::remove(RigidBody& body) {
    if (body.world != this) return;
    Impl::BodyEntry& entry = impl->bodies[static_cast<std::size_t>(body.slot)];
    impl->world.removeRigidBody(entry.body.get());
    entry = Impl::BodyEntry{};
    impl->freeBodies.push_back(body.slot);
    body.world = nullptr;
    body.slot = -1;
    --impl->bodyCount;
}

glm::vec3 PhysicsWorld::velocityOf(const RigidBody& body) const {
    return toGlm(impl->bodies[static_cast<std::size_t>(body.slot)].body->getLinearVelocity());
}

void PhysicsWorld::setVelocityOf(const RigidBody& body, glm::vec3 velocity) {
    btRigidBody& b = *impl->bodies[static_cast<std::size_t>(body.slot)].body;
    // A sleeping body is not moved by the simulation, so it is woken before it gets its velocity.
    b.activate(true);
    b.setLinearVelocity(toBullet(velocity));
}

void PhysicsWorld::impulseOn(const RigidBody& body, glm::vec3 impulse, glm::vec3 atOffset) {
    const Impl::BodyEntry& entry = impl->bodies[static_cast<std::size_t>(body.slot)];
    btRigidBody& b = *entry.body;
    b.activate(true);
    // Bullet takes the point from the centre of mass, turned as the body is.
    const glm::quat turned = toGlm(b.getWorldTransform().getRotation());
    // The offset comes in the object's unscaled space. With a scale of 2 and a scaled centre of
    // (0, 0.5, 0), an offset of (0, 1, 0) becomes (0, 1.5, 0) before turning. An impulse at the
    // centre itself has no lever and adds no spin.
    b.applyImpulse(toBullet(impulse), toBullet(turned * (atOffset * entry.scale - entry.center)));
}

void PhysicsWorld::step(double seconds) {
    if (impl->bodyCount == 0) return;
    // Zero substeps make Bullet advance once by exactly the given time, instead of cutting it into
    // steps of its own and carrying a remainder over.
    impl->world.stepSimulation(static_cast<btScalar>(seconds), 0);
    for (auto& entry : impl->bodies) {
        // Freed slots have no body, and a sleeping body has not moved, so its object's transform
        // is left alone.
        if (!entry.body || !entry.body->isActive()) continue;
        const btTransform& t = entry.body->getWorldTransform();
        SceneObject& moved = entry.owner->object();
        const glm::quat rotation = toGlm(t.getRotation());
        // Bullet reports the shape's centre; taking off the turned centre offset gives back the
        // object's origin.
        const glm::vec3 position = toGlm(t.getOrigin()) - rotation * entry.center;
        if (SceneObject* parent = moved.parent()) {
            WorldPose::of(*parent).toLocal(position, rotation, moved.transform.position,
                                           moved.transform.rotation);
        } else {
            moved.transform.position = position;
            moved.transform.rotation = rotation;
        }
    }
    // Moving colliders may hang from the objects just moved, so those already placed this frame
    // have to be placed again.
    impl->steppedSinceSync = true;
}

}  // namespace mg
