/*
 * Switches the store between its two tabs and runs the shared panel that reports a balance too
 * low. A tab click clears both highlights and both contents before showing its own, so the two
 * tabs do not overlap. The gadget and weapon stores open the shortage panel after a failed price
 * check and tell it which currency to name.
 */
#include "economy/new_store_manager.hpp"

#include "economy/store_common.hpp"
#include "economy/weapon_store.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace mg {

void NewStoreManager::_WeaponsButton() {
    playStoreSound(engine(), &AudioManager::StoreButtonClick);
    EnableButton(weaponsPressedButton);
    EnablePanel(weaponsPanel);
}

void NewStoreManager::_GadgetsButton() {
    playStoreSound(engine(), &AudioManager::StoreButtonClick);
    EnableButton(gadgetsPressedButton);
    EnablePanel(gadgetsPanel);
}

void NewStoreManager::EnableButton(SceneObject* go) {
    setShown(weaponsPressedButton, false);
    setShown(gadgetsPressedButton, false);
    setShown(go, true);
}

void NewStoreManager::EnablePanel(SceneObject* go) {
    setShown(weaponsPanel, false);
    setShown(gadgetsPanel, false);
    setShown(go, true);
}

void NewStoreManager::EnableNotEnoughCurrencyPanel(bool isGold) {
    if (notEnoughCurrencyText)
        notEnoughCurrencyText->text = isGold ? NotEnoughGoldMessage : NotEnoughSpMessage;
    if (_image) _image->picture = isGold ? gold : sp;
    setShown(notEnoughCurrencyPanel, true);
}

void NewStoreManager::_CloseNotEnoughCurrencyButton() {
    playStoreSound(engine(), &AudioManager::BackButtonClick);
    // The preview returns only while the full specification is showing; after a failed buy from
    // the grid with that panel closed, no model is brought up.
    WeaponStore* weapons = object().get<WeaponStore>();
    if (weapons && weapons->fullSpecificationPanel &&
        weapons->fullSpecificationPanel->activeInScene())
        weapons->ShowSelectedWeapon();
    setShown(notEnoughCurrencyPanel, false);
}

}  // namespace mg
