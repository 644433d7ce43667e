#pragma once
#include <glm/glm.hpp>

namespace mg::world_light {

// The light of a clear afternoon: a warm sun high to one side, a blue sky, a dusty ground.
// Everything lit in the world takes it, so that boxes and models sit in one light.
// Toward the sun, high to one side.
inline const glm::vec3 SunDirection = glm::normalize(glm::vec3(0.45f, 0.8f, 0.35f));
inline constexpr glm::vec3 SunColor{0.78f, 0.72f, 0.6f};
inline constexpr glm::vec3 SkyLight{0.5f, 0.56f, 0.66f};
inline constexpr glm::vec3 GroundLight{0.36f, 0.33f, 0.28f};
inline constexpr glm::vec3 Zenith{0.26f, 0.45f, 0.75f};
inline constexpr glm::vec3 Horizon{0.72f, 0.78f, 0.82f};
inline constexpr glm::vec3 BelowHorizon{0.58f, 0.56f, 0.5f};
// A shot's flash lights what is about its muzzle, warm, fading out at this reach.
inline constexpr glm::vec3 MuzzleLight{0.9f, 0.62f, 0.32f};
inline constexpr float MuzzleReach = 6.0f;

}  // namespace mg::world_light
