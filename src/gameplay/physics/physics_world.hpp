#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "gameplay/physics/physics_queries.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class Collider;
class Engine;
class RigidBody;

// The scene's collision world: the colliders of the level, the enemies and the player, the
// rigid bodies of grenades and dead enemies, and the queries that gameplay asks of them
// (rays, sphere overlaps, character sweeps). One per scene, on a root object named
// ObjectName; it steps with the engine's fixed physics step, after every component's own
// physics step. Moving colliders are placed by the first query after a new frame or
// physics step began: an object moved later in the same frame is seen where it was until
// the next one (or until syncColliders).
class PhysicsWorld : public Component {
public:
    static constexpr const char* ObjectName = "PhysicsWorld";
    static constexpr float Gravity = 9.81f;
    static constexpr int MaxSweepSteps = 64;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The scene's world (a lookup: callers keep the pointer), or nullptr.
    static PhysicsWorld* of(const Engine& engine);
    // Creates the world's object and component in the engine's current scene.
    static PhysicsWorld& create(Engine& engine);

    // The nearest collider on one of the mask's layers along the ray (direction need not be
    // normalised), within maxDistance. A solid the ray starts inside is not met.
    std::optional<RayHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  std::uint32_t mask) const;
    // Every collider on the mask's layers that the sphere touches; out is cleared first.
    void overlapSphere(glm::vec3 center, float radius, std::uint32_t mask,
                       std::vector<OverlapHit>& out) const;
    // Moves a standing capsule (centre, radius, total height) by motion, sliding along what
    // it meets on the mask's layers instead of passing through it. It checks in at most
    // MaxSweepSteps steps of half the radius: a longer motion is cut short at their reach
    // (more than a frame's move at any speed the game allows), and one that is not finite
    // leaves the capsule where it is.
    CharacterMove moveCharacter(glm::vec3 center, glm::vec3 motion, float radius, float height,
                                std::uint32_t mask) const;

    // Brings moving colliders up to where their objects are now (a teleport, a test).
    void syncColliders() const;
    // Advances the rigid bodies by seconds of game time.
    void step(double seconds);

    int bodyCount() const;

    struct Impl;  // the Bullet side, kept out of this header

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    friend class Collider;
    friend class RigidBody;

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(RigidBody& body);
    void remove(RigidBody& body);
    glm::vec3 velocityOf(const RigidBody& body) const;
    void setVelocityOf(const RigidBody& body, glm::vec3 velocity);
    void impulseOn(const RigidBody& body, glm::vec3 impulse, glm::vec3 atOffset);
    void syncIfStale() const;
    // One pass of pushing a capsule (centre at, segment +-core, radius) out of the solids of
    // mask it overlaps, noting in result whether one holds it up or blocks it; false when
    // nothing had to push it.
    bool pushOutOnce(glm::vec3& at, glm::vec3 core, float radius, std::uint32_t mask,
                     CharacterMove& result) const;

    std::unique_ptr<Impl> impl;
};

}  // namespace mg
