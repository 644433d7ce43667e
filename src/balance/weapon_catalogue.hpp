#pragma once
#include <array>

#include "player_data/weapon.hpp"

namespace mg {

// The game's ten weapons in index order: six assault rifles for gold, from the free
// starting rifle up, then four sniper rifles for SP.
const std::array<Weapon, WeaponCount>& weaponCatalogue();

}  // namespace mg
