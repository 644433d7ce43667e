#pragma once
#include <cstdint>

// What each collider is, as bits: a query or a body names the layers it meets in a mask.
namespace mg::collision {

inline constexpr std::uint32_t Level = 1u << 0;      // walls, floors, crates of the layout
inline constexpr std::uint32_t Player = 1u << 1;     // the player's capsule
inline constexpr std::uint32_t HitZone = 1u << 2;    // an enemy's head, body and limbs
inline constexpr std::uint32_t EnemyBody = 1u << 3;  // an enemy's movement capsule
inline constexpr std::uint32_t Grenade = 1u << 4;    // a thrown grenade
inline constexpr std::uint32_t Corpse = 1u << 5;     // the falling body of a dead enemy

inline constexpr std::uint32_t Everything = 0x00ffffffu;
// What a bullet stops at: the level and the enemies' hit zones.
inline constexpr std::uint32_t BulletMask = Level | HitZone;
// What a walking character is stopped by.
inline constexpr std::uint32_t MovementMask = Level;
// What blocks an enemy's view of the player or a blast.
inline constexpr std::uint32_t SightMask = Level;

}  // namespace mg::collision
