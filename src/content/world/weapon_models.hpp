#pragma once
#include <string>

namespace mg {

class SceneObject;

// The first-person models of the player's hands and weapons, held level below and right of
// the line of sight: each of the ten weapons has its own silhouette (stock, barrel length,
// magazine, sights or optic, muzzle device, bipod), a muzzle point at the barrel's end and
// a sight point that aiming brings before the eye.

// The name of weapon index's model object: the sniper rifles are "sniper_1" (6) and its
// upgrade "sniper_1_Updated" (8), "sniper_2" (7) and "sniper_2_Updated" (9).
std::string weaponModelName(int weaponIndex);
// The file of weapon index's model in hand, the arms holding it: "held_" and its name.
std::string heldModelName(int weaponIndex);
// Adds the model of weapon index in hand under slot (the weapon handler's object), with its
// clips chosen by a HeldWeaponAnimation, and returns it.
SceneObject& addWeaponModel(SceneObject& slot, int weaponIndex);
// The same weapon without the hand, as the store's and the offers' pictures show it.
SceneObject& addBareWeaponModel(SceneObject& slot, int weaponIndex);
SceneObject& addHandsModel(SceneObject& slot);
SceneObject& addGrenadeModel(SceneObject& slot);

}  // namespace mg
