#pragma once
#include <glm/glm.hpp>

#include "content/world/layout_paints.hpp"

namespace mg {

class RenderShape;

// The looks of the layouts' props, each drawn to fill a solid's box of full size `size`
// centred on the object's origin, its length along z: what stops the player and the bullets
// is where the prop is seen.
namespace props {

// Each prop is made of the game's still models (sandbag, crate, barrel, fence_post, wreck)
// where a model serves, and of textured boxes where a flat face does (a fence's panels).
//
// Courses of bags laid like bricks, each bag a little turned and shaded.
void sandbags(RenderShape& shape, glm::vec3 size);
// A planked crate: the boards, a frame along every edge and a brace across each side.
void crate(RenderShape& shape, glm::vec3 size);
// Oil drums in rows, each with its rolling hoops and lid, in a few paints.
void barrels(RenderShape& shape, glm::vec3 size);
// Panels of the paint on posts with a rail along the top; a thick fence has a panel on
// each face, so that it shows where the player stops on either side.
void fence(RenderShape& shape, glm::vec3 size, Paint panel);
// A burnt-out car on its scorched wheels.
void wreck(RenderShape& shape, glm::vec3 size);

}  // namespace props
}  // namespace mg
