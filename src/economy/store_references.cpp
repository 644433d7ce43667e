/*
 * Gives five components a way to spell out their references: a call walks the members in a fixed
 * order and hands the list one name and that member's present value. The components stay
 * unchanged, since the methods are const, and a null member is handed over like a set one. Nothing
 * ties a string to its member, so a renamed or added member needs its line changed by hand.
 */
#include "economy/constant_update.hpp"
#include "economy/gadget_store.hpp"
#include "economy/new_store_manager.hpp"
#include "economy/piggy_bank.hpp"
#include "economy/weapon_store.hpp"
#include "platform/engine/references.hpp"

namespace mg {

// The adrenaline_25 and explosive_G65 names come in three forms, bare and with the endings SP and
// Gadget. Each is a member of its own, so the string and the member must carry the same ending.
void ConstantUpdate::listReferences(ReferenceList& list) const {
    list("mainMenuGold", mainMenuGold);
    list("mainMenuSP", mainMenuSP);
    list("levelSelectionGold", levelSelectionGold);
    list("levelSelectionSP", levelSelectionSP);
    list("storeGold", storeGold);
    list("storeSP", storeSP);
    list("fullSpecificationGold", fullSpecificationGold);
    list("fullSpecificationSP", fullSpecificationSP);
    list("adrenaline_25SP", adrenaline_25SP);
    list("explosive_G65SP", explosive_G65SP);
    list("adrenaline_25", adrenaline_25);
    list("explosive_G65", explosive_G65);
    list("adrenaline_25Gadget", adrenaline_25Gadget);
    list("explosive_G65Gadget", explosive_G65Gadget);
}

void GadgetStore::listReferences(ReferenceList& list) const {
    list("panel", panel);
    list("adrenaline_25Panel", adrenaline_25Panel);
    list("explosive_65Panel", explosive_65Panel);
    list("permissionPanel", permissionPanel);
    list("priceText", priceText);
    list("rewardText", rewardText);
    list("permissionOfferText", permissionOfferText);
    list("permissionPriceText", permissionPriceText);
}

void NewStoreManager::listReferences(ReferenceList& list) const {
    list("weaponsPanel", weaponsPanel);
    list("gadgetsPanel", gadgetsPanel);
    list("weaponsPressedButton", weaponsPressedButton);
    list("gadgetsPressedButton", gadgetsPressedButton);
    list("notEnoughCurrencyPanel", notEnoughCurrencyPanel);
    list("notEnoughCurrencyText", notEnoughCurrencyText);
    list("_image", _image);
}

// The amounts, factors and step count are plain values of the component and stay out of the list;
// only its pointers go in.
void PiggyBank::listReferences(ReferenceList& list) const {
    list("PigSPText", PigSPText);
    list("PigGoldText", PigGoldText);
    list("filledText", filledText);
    list("PiggyGoldBar", PiggyGoldBar);
    list("feedChuching", feedChuching);
    list("CommonSource", CommonSource);
}

// _newStoreManager is not listed: WeaponStore::onEnable looks it up afresh. Nor are the sprite
// names and weapon records, which the component holds by value.
void WeaponStore::listReferences(ReferenceList& list) const {
    list("allPressedButton", allPressedButton);
    list("assaultPressedButton", assaultPressedButton);
    list("sniperPressedButton", sniperPressedButton);
    list("fullSpecificationPanel", fullSpecificationPanel);
    list("permissionPanel", permissionPanel);
    list("popup", popup);
    list("popupImage", popupImage);
    list("popupNameText", popupNameText);
    list("weaponNameText", weaponNameText);
    list("priceIcon", priceIcon);
    list("priceText", priceText);
    list("buyButton", buyButton);
    list("ownedButton", ownedButton);
    list("damageSlider", damageSlider);
    list("fireRateSlider", fireRateSlider);
    list("accuracySlider", accuracySlider);
    list("reloadTimeSlider", reloadTimeSlider);
    list("zoomSlider", zoomSlider);
    list("rangeSlider", rangeSlider);
    list("magSizeSlider", magSizeSlider);
    list("damageText", damageText);
    list("fireRateText", fireRateText);
    list("accuracyText", accuracyText);
    list("reloadTimeText", reloadTimeText);
    list("zoomText", zoomText);
    list("rangeText", rangeText);
    list("magSizeText", magSizeText);
    list("permissionNameText", permissionNameText);
    list("permissionPriceText", permissionPriceText);
    list("permissionPriceIcon", permissionPriceIcon);
    // From here on a name stands for a whole array of ten pointers, slotted by weapon index, null
    // slots included.
    list("weaponPanels", weaponPanels);
    list("priceTexts", priceTexts);
    list("buyButtons", buyButtons);
    list("equipButtons", equipButtons);
    list("equippedButtons", equippedButtons);
    list("weaponModels", weaponModels);
}

}  // namespace mg
