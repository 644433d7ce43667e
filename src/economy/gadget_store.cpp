/*
 * Sells gadget offers for SP in two steps. _BuyButton picks an offer and, if saleAllowed passes,
 * fills and shows the confirmation; _GrantPermission then runs ProcessPayment, which takes the
 * price and adds the reward. currentIndex carries the choice from one step to the other, so
 * confirming relies on _BuyButton having run first. Refusals are shown by the NewStoreManager on
 * the same object.
 */
#include "economy/gadget_store.hpp"

#include <climits>
#include <string_view>

#include "economy/new_store_manager.hpp"
#include "economy/store_common.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/text.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/stored_count.hpp"

namespace mg {

namespace {

bool isGrenadeOffer(int index) {
    return index >= GadgetStore::FirstGrenadeOffer;
}

std::string_view countKey(int index) {
    return isGrenadeOffer(index) ? keys::grenade : keys::injection;
}

// A count that would pass the top of its range cannot take the whole reward.
bool countHasRoomFor(int index, int reward) {
    // The sum is made in long long because in int it would overflow before the comparison: a count
    // of INT_MAX - 2 has room for a reward of 2 but not of 3.
    return static_cast<long long>(Prefs::getInt(countKey(index))) + reward <= INT_MAX;
}

}  // namespace

std::string GadgetStore::offerText(int index, int count) {
    return "买 <size=40><color=orange>" + std::to_string(count) + "</color></size> " +
           (isGrenadeOffer(index) ? "手雷" : "肾上腺素");
}

void GadgetStore::onDisable() {
    closePermission();
}

void GadgetStore::onEnable() {
    // May come back null; saleAllowed then still refuses a sale, but without a notice.
    _newStoreManager = object().get<NewStoreManager>();
    for (int i = 0; i < OfferCount; ++i) {
        const auto offer = static_cast<std::size_t>(i);
        if (priceText[offer]) priceText[offer]->text = std::to_string(price[offer]);
        if (rewardText[offer]) rewardText[offer]->text = offerText(i, reward[offer]);
    }
}

void GadgetStore::_Adrenaline_25Button() {
    playStoreSound(engine(), &AudioManager::StoreButtonClick);
    EnablePanel(adrenaline_25Panel);
}

void GadgetStore::_Explosive_65Button() {
    playStoreSound(engine(), &AudioManager::StoreButtonClick);
    EnablePanel(explosive_65Panel);
}

void GadgetStore::_CloseButton() {
    playStoreSound(engine(), &AudioManager::BackButtonClick);
    EnablePanel(panel);
}

void GadgetStore::EnablePanel(SceneObject* go) {
    setShown(adrenaline_25Panel, false);
    setShown(explosive_65Panel, false);
    // Shown last, since go may be one of the two just hidden. The overview panel is not hidden
    // here, so opening a detail panel leaves it as it was.
    setShown(go, true);
}

void GadgetStore::_BuyButton(int index) {
    playStoreSound(engine(), &AudioManager::StoreButtonClick);
    // Rejected before currentIndex is set, because the later steps use that index on price and
    // reward without checking it.
    if (index < 0 || index >= OfferCount) return;
    currentIndex = index;
    if (!saleAllowed(index)) return;
    const auto offer = static_cast<std::size_t>(index);
    if (permissionOfferText) permissionOfferText->text = offerText(index, reward[offer]);
    if (permissionPriceText) permissionPriceText->text = std::to_string(price[offer]);
    setShown(permissionPanel, true);
}

void GadgetStore::_GrantPermission() {
    playStoreSound(engine(), &AudioManager::StoreButtonClick);
    ProcessPayment();
}

bool GadgetStore::saleAllowed(int index) {
    const auto offer = static_cast<std::size_t>(index);
    // The price is tested first, so when both the SP and the room fall short the player sees the
    // currency notice. The false passed on selects the SP message.
    if (!balanceCovers(keys::secretPoints, price[offer])) {
        if (_newStoreManager) _newStoreManager->EnableNotEnoughCurrencyPanel(false);
        return false;
    }
    if (!countHasRoomFor(index, reward[offer])) {
        if (_newStoreManager) _newStoreManager->EnableCountFullPanel(isGrenadeOffer(index));
        return false;
    }
    return true;
}

// Tested again at paying: the balance or the count may have changed since the confirmation
// opened.
void GadgetStore::ProcessPayment() {
    const auto offer = static_cast<std::size_t>(currentIndex);
    if (!saleAllowed(currentIndex)) {
        closePermission();
        return;
    }
    {
        // The block keeps the payment and the reward inside one WriteGroup, which ends before the
        // display is refreshed.
        const Prefs::WriteGroup trade;
        Prefs::setInt(keys::secretPoints, Prefs::getInt(keys::secretPoints) - price[offer]);
        GiveReward();
    }
    refreshCurrencyDisplay();
    // Closes through the button's handler, so its sound plays as well; the refusal above closes
    // without one.
    _ClosePermissionPanelButton();
}

void GadgetStore::GiveReward() {
    // Tests nothing and charges nothing itself: ProcessPayment has done both by this point, so a
    // call from elsewhere would give the reward free.
    addToStoredCount(countKey(currentIndex), reward[static_cast<std::size_t>(currentIndex)]);
    playStoreSound(engine(), &AudioManager::ThankYouClick);
}

void GadgetStore::_ClosePermissionPanelButton() {
    playStoreSound(engine(), &AudioManager::BackButtonClick);
    closePermission();
}

void GadgetStore::closePermission() {
    setShown(permissionPanel, false);
}

}  // namespace mg
