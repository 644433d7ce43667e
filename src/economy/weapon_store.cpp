/*
 * Runs the weapons tab from button presses to stored ownership. A press settles currentIndex, and
 * the specification, the confirmation and the payment all work on that one index, so it must not
 * move while a confirmation is open. Buying goes from offerPurchase through the confirmation to
 * ProcessPayment, which tests ownership and balances again before it writes. The buttons hold no
 * state of their own: after a change in the preference store, UpdateButtonsState has to run to
 * bring them into line.
 */
#include "economy/weapon_store.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "economy/new_store_manager.hpp"
#include "economy/store_common.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "player_data/preference_keys.hpp"

namespace mg {

namespace {

// Only a stored 1 counts as set; 0, 2 or any other number reads as not set.
bool isSet(const std::string& key) {
    return Prefs::getInt(key) == 1;
}

// The shortest decimal form that reads back as the same float: 2.5 shows as 2.5, 30 as 30.
std::string decimal(float value) {
    // The shortest form of a float fits well within 32 characters. to_chars writes no terminator,
    // so the string is built from the range up to the returned end.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

void showStat(Slider* slider, Text* text, float value) {
    if (slider) slider->setValueWithoutNotify(value);
    if (text) text->text = decimal(value);
}

}  // namespace

void WeaponStore::checkRecords(const std::vector<Weapon>& records) {
    // Both nine and eleven records are refused, because the loops run to WeaponCount while other
    // code uses weapons.size(), and the two must agree.
    if (records.size() != WeaponCount)
        throw std::runtime_error("weapon store: " + std::to_string(records.size()) +
                                 " weapon records, needs one for each of the " +
                                 std::to_string(WeaponCount) + " weapon indices");
}

int WeaponStore::validIndex(int index) const {
    // With ten records, -3 becomes 0 and 12 becomes 9. The list must not be empty: the upper bound
    // would then be -1, below the lower one, which std::clamp does not allow.
    return std::clamp(index, 0, static_cast<int>(weapons.size()) - 1);
}

void WeaponStore::onEnable() {
    // Looked up at each showing and possibly null, so the users of the pointer test it first.
    _newStoreManager = object().get<NewStoreManager>();
    UpdateButtonsState();
}

void WeaponStore::onDisable() {
    // The test matters because closePermission also switches the current weapon's model on, which
    // should happen only when a confirmation was really open.
    if (permissionPanel && permissionPanel->activeSelf()) closePermission();
}

void WeaponStore::UpdateButtonsState() {
    if (isSet(keys::weaponUnlockedKey(currentIndex))) {
        setShown(buyButton, false);
        setShown(ownedButton, true);
    } else {
        setShown(buyButton, true);
        setShown(ownedButton, false);
        const Weapon& weapon = weapons[static_cast<std::size_t>(currentIndex)];
        const bool forGold = isSoldForGold(currentIndex);
        // The icon and price are written only for a weapon still on sale; for an owned one they
        // keep their last contents.
        if (priceIcon) priceIcon->picture = forGold ? goldSprite : secretPointSprite;
        if (priceText)
            priceText->text = std::to_string(forGold ? weapon._goldPrice : weapon._spPrice);
    }

    // Each row ends with one of three states: buy while locked, equip when owned, equipped when
    // owned and chosen. The equipped flag is not consulted for a locked weapon.
    for (int i = 0; i < WeaponCount; ++i) {
        const auto row = static_cast<std::size_t>(i);
        if (isSet(keys::weaponUnlockedKey(i))) {
            const bool equipped = isSet(keys::weaponEquippedKey(i));
            setShown(buyButtons[row], false);
            setShown(equipButtons[row], !equipped);
            setShown(equippedButtons[row], equipped);
        } else {
            setShown(buyButtons[row], true);
            setShown(equipButtons[row], false);
            setShown(equippedButtons[row], false);
            const Weapon& weapon = weapons[row];
            // The sum equals the one price that applies while the other is 0: 0 gold and 300 SP
            // shows 300.
            if (priceTexts[row])
                priceTexts[row]->text = std::to_string(weapon._goldPrice + weapon._spPrice);
        }
    }
}

void WeaponStore::EnableWeaponTypeButton(SceneObject* marker) {
    for (SceneObject* each : {allPressedButton, assaultPressedButton, sniperPressedButton})
        setShown(each, false);
    setShown(marker, true);
}

void WeaponStore::HideAllWeaponPanels() {
    for (SceneObject* row : weaponPanels) setShown(row, false);
}

void WeaponStore::EnableWeaponPanel(int startIndex, int endIndex) {
    HideAllWeaponPanels();
    // Both ends must lie within 0 to WeaponCount - 1, as the array access is unchecked. An end
    // below the start leaves the whole grid hidden.
    for (int i = startIndex; i <= endIndex; ++i)
        setShown(weaponPanels[static_cast<std::size_t>(i)], true);
}

void WeaponStore::_AllButton() {
    playStoreSound(engine(), &AudioManager::StoreButtonClick);
    EnableWeaponTypeButton(allPressedButton);
    EnableWeaponPanel(0, WeaponCount - 1);
}

void WeaponStore::_AssaultButton() {
    playStoreSound(engine(), &AudioManager::StoreButtonClick);
    EnableWeaponTypeButton(assaultPressedButton);
    // Ends just before the sniper range begins, so the two categories share no row and together
    // cover the grid.
    EnableWeaponPanel(0, FirstSniperWeapon - 1);
}

void WeaponStore::_SniperButton() {
    playStoreSound(engine(), &AudioManager::StoreButtonClick);
    EnableWeaponTypeButton(sniperPressedButton);
    EnableWeaponPanel(FirstSniperWeapon, WeaponCount - 1);
}

void WeaponStore::HideAllWeapons() {
    for (SceneObject* model : weaponModels) setShown(model, false);
}

void WeaponStore::ShowSelectedWeapon() {
    // Only switches a model on; a caller changing weapons must call HideAllWeapons first, or the
    // previous model stays visible.
    setShown(weaponModels[static_cast<std::size_t>(currentIndex)], true);
}

void WeaponStore::_SelectWeaponButton(int index) {
    playStoreSound(engine(), &AudioManager::StoreButtonClick);
    currentIndex = validIndex(index);
    HideAllWeapons();
    ShowSelectedWeapon();
    const Weapon& weapon = weapons[static_cast<std::size_t>(currentIndex)];
    if (weaponNameText) weaponNameText->text = weapon._name;
    showStat(damageSlider, damageText, weapon._baseDamage);
    showStat(fireRateSlider, fireRateText, weapon._baseDummyFireRate);
    showStat(accuracySlider, accuracyText, weapon._baseAccuracy);
    showStat(reloadTimeSlider, reloadTimeText, weapon._baseReloadTime);
    showStat(zoomSlider, zoomText, weapon._baseDummyMaxZoom);
    showStat(rangeSlider, rangeText, weapon._baseRange);
    showStat(magSizeSlider, magSizeText, weapon._baseMagzineSize);
    // Runs after currentIndex has changed and before the panel is shown, so the panel opens with
    // this weapon's price and buttons.
    UpdateButtonsState();
    setShown(fullSpecificationPanel, true);
}

void WeaponStore::_LeftButton() {
    playStoreSound(engine(), &AudioManager::BackButtonClick);
    // Wraps round: from 0 the step left lands on 9 with ten records, and _RightButton goes from 9
    // back to 0.
    currentIndex = currentIndex > 0 ? currentIndex - 1 : static_cast<int>(weapons.size()) - 1;
    _SelectWeaponButton(currentIndex);
}

void WeaponStore::_RightButton() {
    playStoreSound(engine(), &AudioManager::BackButtonClick);
    currentIndex = currentIndex + 1 < static_cast<int>(weapons.size()) ? currentIndex + 1 : 0;
    _SelectWeaponButton(currentIndex);
}

void WeaponStore::_BuyButton(int index) {
    playStoreSound(engine(), &AudioManager::StoreButtonClick);
    // Kept in the member because the confirmation passes no index back; ProcessPayment reads it
    // from here.
    currentIndex = validIndex(index);
    offerPurchase(false);
}

void WeaponStore::_BuyButton() {
    playStoreSound(engine(), &AudioManager::StoreButtonClick);
    offerPurchase(true);
}

void WeaponStore::offerPurchase(bool hideModels) {
    const Weapon& weapon = weapons[static_cast<std::size_t>(currentIndex)];
    const bool forGold = isSoldForGold(currentIndex);
    if (hideModels) HideAllWeapons();
    if (!affordable()) {
        // The argument picks the currency by how the weapon is sold, not by comparing the two
        // balances.
        if (_newStoreManager) _newStoreManager->EnableNotEnoughCurrencyPanel(forGold);
        return;
    }
    if (permissionNameText) permissionNameText->text = weapon._name;
    if (permissionPriceText)
        permissionPriceText->text = std::to_string(weapon._goldPrice + weapon._spPrice);
    if (permissionPriceIcon)
        permissionPriceIcon->picture = forGold ? goldSprite : secretPointSprite;
    setShown(permissionPanel, true);
}

// A weapon with two prices needs both balances.
bool WeaponStore::affordable() const {
    const Weapon& weapon = weapons[static_cast<std::size_t>(currentIndex)];
    return balanceCovers(keys::gold, weapon._goldPrice) &&
           balanceCovers(keys::secretPoints, weapon._spPrice);
}

void WeaponStore::_GrantPermission() {
    playStoreSound(engine(), &AudioManager::StoreButtonClick);
    ProcessPayment();
}

// Paid only while the balances still cover the price and the weapon is not owned yet; a
// sale refused here charges nothing and says which balance fell short.
void WeaponStore::ProcessPayment() {
    const Weapon& weapon = weapons[static_cast<std::size_t>(currentIndex)];
    // A second confirmation of the same sale ends here, since the first has already set the flag,
    // and nothing is charged twice.
    if (isSet(keys::weaponUnlockedKey(currentIndex))) {
        closePermission();
        return;
    }
    if (!affordable()) {
        closePermission();
        if (_newStoreManager)
            _newStoreManager->EnableNotEnoughCurrencyPanel(isSoldForGold(currentIndex));
        return;
    }
    {
        // The charge and the ownership flag belong to one group, so a weapon is not paid for
        // without being unlocked. With 1500 gold, a price of 1200 gold and 0 SP leaves 300 gold
        // and the SP as they were. The block ends the group before the displays are refreshed.
        const Prefs::WriteGroup trade;
        Prefs::setInt(keys::gold, Prefs::getInt(keys::gold) - weapon._goldPrice);
        Prefs::setInt(keys::secretPoints, Prefs::getInt(keys::secretPoints) - weapon._spPrice);
        Prefs::setInt(keys::weaponUnlockedKey(currentIndex), 1);
    }
    refreshCurrencyDisplay();
    UpdateButtonsState();
    _ClosePermissionPanelButton();
    playStoreSound(engine(), &AudioManager::ThankYouClick);
}

void WeaponStore::_ClosePermissionPanelButton() {
    playStoreSound(engine(), &AudioManager::BackButtonClick);
    closePermission();
}

void WeaponStore::closePermission() {
    // Undoes the hiding done by offerPurchase(true).
    ShowSelectedWeapon();
    setShown(permissionPanel, false);
}

void WeaponStore::_EquipButton(int index) {
    playStoreSound(engine(), &AudioManager::StoreButtonClick);
    // Works on its own index and leaves currentIndex alone, so equipping from the grid does not
    // change the weapon in the specification. Ownership is not tested here; the grid offers this
    // button only on unlocked rows.
    index = validIndex(index);
    // One weapon equipped, and its name beside it, whatever fails.
    const Prefs::WriteGroup equip;
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i)
        Prefs::setInt(keys::weaponEquippedKey(i), i == index ? 1 : 0);
    Prefs::setText(keys::weaponName, weapons[static_cast<std::size_t>(index)]._name);
    Prefs::setInt(keys::selectedWeaponIndex, index);
    // Still inside the group, which lasts to the end of the method, so this refresh relies on
    // reads seeing the values just written.
    UpdateButtonsState();
}

void WeaponStore::_CloseFullSpecificationPanelButton() {
    playStoreSound(engine(), &AudioManager::BackButtonClick);
    setShown(fullSpecificationPanel, false);
}

void WeaponStore::ShowGrid() {
    setShown(fullSpecificationPanel, false);
    setShown(popup, false);
}

void WeaponStore::ShowPopup(int index) {
    // Set to 1 rather than counted up, so repeated offers leave the same value.
    Prefs::setInt(keys::mmPopupCount, 1);
    // Held apart from currentIndex, so an offer that is closed again leaves the selected weapon
    // unchanged.
    currentPopupIndex = validIndex(index);
    const auto shown = static_cast<std::size_t>(currentPopupIndex);
    if (popupImage) popupImage->picture = popupSprites[shown];
    if (popupNameText) popupNameText->text = weapons[shown]._name;
    setShown(popup, true);
}

void WeaponStore::_SelectWeaponPopupButton() {
    setShown(popup, false);
    // Plays the click and sets currentIndex itself, so neither is done here.
    _SelectWeaponButton(currentPopupIndex);
}

void WeaponStore::_ClosePopup() {
    playStoreSound(engine(), &AudioManager::BackButtonClick);
    setShown(popup, false);
}

}  // namespace mg
