#pragma once
#include <glm/glm.hpp>

namespace mg {

struct InstanceLists;

// Shadows laid on the ground as see-through dark instances, without a shadow map: a soft
// round blob under something small or moving (a soldier, a grenade), and under a standing
// solid (a wall, a crate, a rock) its footprint swept away from the sun as far as its height
// throws it, with soft edges.
namespace ground_shadows {

inline constexpr float BlobAlpha = 0.45f;
inline constexpr float CastAlpha = 0.42f;
inline constexpr float MaxLift = 1.5f;      // a thing this high above the ground casts none
inline constexpr float MinHeight = 0.05f;   // flat marks on the ground cast none
inline constexpr float BlobMaxHalf = 4.0f;  // metres, half the widest side of a blob

// A blob under the world box min..max; nothing when it is too high, too flat or too wide.
void blob(const glm::vec3& min, const glm::vec3& max, InstanceLists& out);
// The shadow of a box localMin..localMax in the frame `world` (turned about the vertical
// only), thrown along the ground away from `towardSun`; nothing for a box lifted off the
// ground or lying flat on it, or with the sun too low to throw a shadow of bounded length.
void cast(const glm::vec3& localMin, const glm::vec3& localMax, const glm::mat4& world,
          glm::vec3 towardSun, InstanceLists& out);

}  // namespace ground_shadows
}  // namespace mg
