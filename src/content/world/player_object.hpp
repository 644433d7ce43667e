#pragma once
#include <vector>

#include "player_data/weapon.hpp"

namespace mg {

class Engine;
class FirstPersonPlayer;

// Builds the player in the current scene: the capsule object "Player" with its movement,
// look and fade components, the camera child "mainCamera", the inventory with its twelve
// weapon slots (each slot an object "weaponSlots[i]" under the camera holding that weapon's
// first-person model), the grenade, the desktop and touch controls, and the full-screen fade
// overlay "fadeOverlay" on its own canvas. weapons is the catalogue the inventory draws from. The
// scene's PhysicsWorld must already exist.
FirstPersonPlayer& buildPlayerObject(Engine& engine, std::vector<Weapon> weapons);

}  // namespace mg
