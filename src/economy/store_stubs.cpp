/*
 * Gives some methods of the three store components empty bodies; a program links these or the full
 * definitions, since both together would clash.
 */
#include "economy/gadget_store.hpp"
#include "economy/new_store_manager.hpp"
#include "economy/weapon_store.hpp"

namespace mg {

void NewStoreManager::_WeaponsButton() {}
void NewStoreManager::_GadgetsButton() {}
void NewStoreManager::EnableNotEnoughCurrencyPanel(bool) {}
void NewStoreManager::_CloseNotEnoughCurrencyButton() {}
void WeaponStore::_SelectWeaponButton(int) {}
void WeaponStore::ShowPopup(int) {}
void GadgetStore::_Adrenaline_25Button() {}
void GadgetStore::_Explosive_65Button() {}

}  // namespace mg
