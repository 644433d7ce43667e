#pragma once
#include <glm/glm.hpp>

namespace mg {

class RenderShape;
struct InstanceLists;
struct VisualEffect;
struct WorldView;

// Turns transient effects into glowing, translucent and sprite instances: a tracer is a
// thin short streak flying along the shot's line, an impact a puff of dust and chips off
// the wall and a bullet hole that stays on it, an explosion a white flash, fireball sprites that
// swell and cool, sparks on ballistic arcs, debris that tumbles and lands, smoke sprites that rise
// and thin and a scorch on the ground, a hit puff a red burst. Sprites face the view; lines are
// never drawn thinner than about a pixel, so that a far tracer still shows.
class EffectInstancer {
public:
    // rich: an explosion with its debris, smoke and sparks (else its flash, fireball and
    // scorch alone), a bullet's impact with its puff and chips (else its hole alone).
    static void append(const VisualEffect& effect, double now, const WorldView& view,
                       InstanceLists& out, bool rich = true);
    // The flash at a shape's muzzle while its last shot is fresh; frame is the shape's
    // posed matrix.
    static void appendMuzzleFlash(const RenderShape& shape, const glm::mat4& frame, double now,
                                  InstanceLists& out);
};

}  // namespace mg
