#pragma once
#include <glm/glm.hpp>

namespace mg {

class RenderShape;
struct InstanceLists;
struct VisualEffect;

// Turns transient effects into glowing and translucent instances: a tracer is a thin
// glowing rod, an impact a dark flattened disc on the wall, an explosion a white flash, a
// fireball that swells and cools and smoke that rises and thins, a hit puff a red burst.
class EffectInstancer {
public:
    static void append(const VisualEffect& effect, double now, InstanceLists& out);
    // The flash at a shape's muzzle while its last shot is fresh; frame is the shape's
    // posed matrix.
    static void appendMuzzleFlash(const RenderShape& shape, const glm::mat4& frame, double now,
                                  InstanceLists& out);
};

}  // namespace mg
