#pragma once
#include <cstdint>

#include "gameplay/physics/collision_layers.hpp"
#include "gameplay/physics/collision_shape.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class PhysicsWorld;

// A solid that ray tests, overlaps and character sweeps meet, placed where its object is.
// It joins the scene's PhysicsWorld while enabled and active (an inactive layout's walls
// are not in the world) and leaves it when disabled or destroyed. The object's scale at
// that moment scales the shape.
//
// A static collider (level geometry) is placed once when it joins. A moving one follows its
// object's position and rotation (hit zones on walking or falling enemies, the player): the
// world reads where it is at the first query after a new frame or physics step.
class Collider : public Component {
public:
    CollisionShape shape;
    std::uint32_t layer = collision::Level;
    bool moving = false;

    Collider() = default;
    Collider(CollisionShape bounds, std::uint32_t collisionLayer, bool movesWithObject)
        : shape(bounds), layer(collisionLayer), moving(movesWithObject) {}
    ~Collider() override;

    bool inWorld() const { return world != nullptr; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world = nullptr;
    int slot = -1;              // the world's entry for this collider
    bool joinedMoving = false;  // which of the world's lists holds the entry
};

}  // namespace mg
