#include "economy/gadget_store.hpp"
#include "economy/new_store_manager.hpp"
#include "economy/weapon_store.hpp"
#include "menus/main_menu_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

// Null when the panel is unassigned or does not carry the component; callers test for both at
// once.
NewStoreManager* MainMenuManager::storeNavigation() const {
    return storePanel ? storePanel->get<NewStoreManager>() : nullptr;
}

WeaponStore* MainMenuManager::weaponStore() const {
    return storePanel ? storePanel->get<WeaponStore>() : nullptr;
}

void MainMenuManager::openStoreOnWeapons() {
    if (storePanel) storePanel->setActive(true);
    // What an earlier visit left open (an offer screen opened from level selection, a
    // weapon's page, the pop-up) would cover the weapon grid that this way in names.
    if (GadgetStore* gadgets = storePanel ? storePanel->get<GadgetStore>() : nullptr)
        gadgets->EnablePanel(gadgets->panel);
    if (WeaponStore* store = weaponStore()) store->ShowGrid();
    if (NewStoreManager* navigation = storeNavigation()) navigation->_WeaponsButton();
}

void MainMenuManager::_LoadoutButton() {
    if (AudioManager* audio = audioManager()) audio->LoadoutButtonClick();
    openStoreOnWeapons();
    // One offer per return from a mission: the mission's home and next buttons clear it.
    if (Prefs::getInt(keys::mmPopupCount) == 1) return;

    // The list is a member and keeps its contents between presses, so without this a weapon bought
    // since would still be offered.
    lockedWeaponIndexes.clear();
    for (int i = 0; i < WeaponCount; ++i)
        if (Prefs::getInt(keys::weaponUnlockedKey(i)) != 1) lockedWeaponIndexes.push_back(i);
    if (lockedWeaponIndexes.empty()) return;
    // The upper bound is exclusive. With weapons 2, 5 and 7 locked the draw is 0 to 2, and a 1
    // offers weapon 5. An empty list has returned above, so the range holds at least one position.
    const int drawn = engine().random().range(0, static_cast<int>(lockedWeaponIndexes.size()));
    if (WeaponStore* store = weaponStore())
        store->ShowPopup(lockedWeaponIndexes[static_cast<std::size_t>(drawn)]);
}

void MainMenuManager::_FeaturedWeaponsButton(int index) {
    openStoreOnWeapons();
    // Selection follows the switch to the weapons page made by openStoreOnWeapons.
    if (WeaponStore* store = weaponStore()) store->_SelectWeaponButton(index);
}

void MainMenuManager::_CloseStoreButton() {
    if (AudioManager* audio = audioManager()) audio->BackButtonClick();
    if (storePanel) storePanel->setActive(false);
}

}  // namespace mg
