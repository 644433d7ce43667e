/*
 * Switches the store between its two tabs and shows one shared notice panel for refused sales. A
 * tab button sets the highlight and the content in separate calls, so both have to name the same
 * tab. Refusals over gold, SP and full gadget counts all go through showNotice, which sets the
 * message, hint and picture before the panel appears.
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
    // Shown last because the tab buttons pass one of the two just hidden; the other order would
    // leave neither highlighted.
    setShown(go, true);
}

void NewStoreManager::EnablePanel(SceneObject* go) {
    setShown(weaponsPanel, false);
    setShown(gadgetsPanel, false);
    setShown(go, true);
}

void NewStoreManager::EnableNotEnoughCurrencyPanel(bool isGold) {
    showNotice(isGold ? NotEnoughGoldMessage : NotEnoughSpMessage, isGold ? gold : sp,
               EarnMoreHint);
}

void NewStoreManager::EnableCountFullPanel(bool grenades) {
    showNotice(grenades ? GrenadesFullMessage : AdrenalineFullMessage,
               grenades ? grenade : adrenaline, UseSomeHint);
}

void NewStoreManager::showNotice(const char* message, const std::string& picture,
                                 const char* hint) {
    if (notEnoughCurrencyText) notEnoughCurrencyText->text = message;
    if (notEnoughCurrencyHint) notEnoughCurrencyHint->text = hint;
    if (_image) _image->picture = picture;
    setShown(notEnoughCurrencyPanel, true);
}

void NewStoreManager::_CloseNotEnoughCurrencyButton() {
    playStoreSound(engine(), &AudioManager::BackButtonClick);
    WeaponStore* weapons = object().get<WeaponStore>();
    // The notice also serves the gadgets, so the weapon is shown again only when the full
    // specification is on screen.
    if (weapons && weapons->fullSpecificationPanel &&
        weapons->fullSpecificationPanel->activeInScene())
        weapons->ShowSelectedWeapon();
    setShown(notEnoughCurrencyPanel, false);
}

}  // namespace mg
