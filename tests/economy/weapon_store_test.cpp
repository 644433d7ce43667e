#include "economy/weapon_store.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "balance/weapon_catalogue.hpp"
#include "economy/new_store_manager.hpp"
#include "platform/ui/slider.hpp"
#include "store_run.hpp"

namespace mg {

namespace {

std::string row(const char* field, int index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

// Which of a grid row's three buttons shows: buy, equip or equipped.
enum class RowState { Buy, Equip, Equipped };
RowState rowState(const StoreRun& run, int index) {
    const bool buy = run.shown(row("buyButtons", index));
    const bool equip = run.shown(row("equipButtons", index));
    const bool equipped = run.shown(row("equippedButtons", index));
    EXPECT_EQ(buy + equip + equipped, 1) << "row " << index;
    return buy ? RowState::Buy : equip ? RowState::Equip : RowState::Equipped;
}

const char* const NotEnoughPanel = "notEnoughCurrencyPanel";
const char* const WeaponPermission = "weaponsPanel/permissionPanel";

}  // namespace

// Buying from the grid: a balance equal to the price is enough and drops to 0; one short
// opens the not-enough panel with the message and icon of the weapon's currency, charges
// nothing and grants nothing.
TEST(WeaponStore, BuysAtThePriceAndNotOneShort) {
    struct Case {
        int weapon;
        int gold, sp;
        bool bought;
        const char* message;  // of the not-enough panel
        const char* icon;
    };
    const auto& catalogue = weaponCatalogue();
    const int goldPrice = catalogue[3]._goldPrice, spPrice = catalogue[7]._spPrice;
    const Case cases[] = {
        {3, goldPrice, 40, true, nullptr, nullptr},
        {3, goldPrice - 1, 40, false, "你的金币不够", "icon_coin"},
        {7, 9, spPrice, true, nullptr, nullptr},
        {7, 9, spPrice - 1, false, "你的硬币不够", "icon_sp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "weapon " << c.weapon << " gold " << c.gold << " sp " << c.sp);
        StoreRun run;
        run.store.setInt("gold", c.gold);
        run.store.setInt("secretPoints", c.sp);
        run.store.setInt("weaponEquipped-0", 1);
        run.open();
        run.press(row("buyButtons", c.weapon));
        EXPECT_EQ(run.shown(WeaponPermission), c.bought);
        EXPECT_EQ(run.shown(NotEnoughPanel), !c.bought);
        if (c.bought) {
            EXPECT_EQ(run.text("permissionNameText"), catalogue[c.weapon]._name);
            run.press("weaponsPanel/permissionPanel/GrantPermission");
            EXPECT_FALSE(run.shown(WeaponPermission));
            EXPECT_EQ(run.store.getInt("gold"), c.gold - catalogue[c.weapon]._goldPrice);
            EXPECT_EQ(run.store.getInt("secretPoints"), c.sp - catalogue[c.weapon]._spPrice);
            EXPECT_EQ(rowState(run, c.weapon), RowState::Equip);
            const std::vector<std::string> sale = {"store_button_click", "store_button_click",
                                                   "back_button_click", "thank_you"};
            EXPECT_EQ(run.takeSounds(), sale);
        } else {
            EXPECT_EQ(run.text("notEnoughCurrencyText"), c.message);
            EXPECT_EQ(run.picture("_image"), c.icon);
            EXPECT_EQ(run.store.getInt("gold"), c.gold);
            EXPECT_EQ(run.store.getInt("secretPoints"), c.sp);
            EXPECT_EQ(rowState(run, c.weapon), RowState::Buy);
        }
        EXPECT_EQ(run.store.getInt("weaponUnlocked-" + std::to_string(c.weapon)), c.bought);
        // Buying equips nothing.
        EXPECT_EQ(run.store.getInt("weaponEquipped-0"), 1);
        EXPECT_FALSE(run.store.hasKey("weaponEquipped-" + std::to_string(c.weapon)));
    }
}

TEST(WeaponStore, CancelledPurchaseChargesNothing) {
    StoreRun run;
    run.store.setInt("gold", 1000);
    run.open();
    run.press(row("buyButtons", 2));
    run.press("weaponsPanel/permissionPanel/ClosePermissionPanelButton");
    EXPECT_FALSE(run.shown(WeaponPermission));
    EXPECT_EQ(run.store.getInt("gold"), 1000);
    EXPECT_EQ(run.store.getInt("weaponUnlocked-2"), 0);
    EXPECT_EQ(rowState(run, 2), RowState::Buy);
}

// A record priced in both currencies shows the sum, needs both balances and is charged both.
TEST(WeaponStore, TwoPricesAreBothNeededAndCharged) {
    StoreRun run;
    run.store.setInt("gold", 300);
    run.store.setInt("secretPoints", 4);
    run.open();
    run.weapons().weapons[2]._spPrice = 5;
    run.reopen();
    EXPECT_EQ(run.text(row("priceTexts", 2)), std::to_string(weaponCatalogue()[2]._goldPrice + 5));

    run.press(row("buyButtons", 2));
    EXPECT_EQ(run.text("notEnoughCurrencyText"),
              "你的金币不够");  // by index, not by what fell short
    run.press("CloseNotEnoughCurrencyButton");
    run.store.setInt("secretPoints", 5);
    run.press(row("buyButtons", 2));
    run.press("weaponsPanel/permissionPanel/GrantPermission");
    EXPECT_EQ(run.store.getInt("gold"), 0);
    EXPECT_EQ(run.store.getInt("secretPoints"), 0);
}

// Equipping weapon 7 after buying weapon 3: one equipped flag, even where two were set, and
// the mission's index and level selection's name follow.
TEST(WeaponStore, EquippingLeavesExactlyOneEquipped) {
    StoreRun run;
    run.store.setInt("gold", weaponCatalogue()[3]._goldPrice);
    run.owns(0);
    run.owns(7);
    run.store.setInt("weaponEquipped-0", 1);
    run.store.setInt("weaponEquipped-6", 1);  // the level reward marks without clearing
    run.open();
    run.press(row("buyButtons", 3));
    run.press("weaponsPanel/permissionPanel/GrantPermission");
    run.press(row("equipButtons", 7));

    for (int i = 0; i < WeaponCount; ++i)
        EXPECT_EQ(run.store.getInt("weaponEquipped-" + std::to_string(i)), i == 7 ? 1 : 0) << i;
    EXPECT_EQ(run.store.getInt("selectedWeaponIndex"), 7);
    EXPECT_EQ(run.store.getText("WeaponName"), weaponCatalogue()[7]._name);
    EXPECT_EQ(rowState(run, 7), RowState::Equipped);
    EXPECT_EQ(rowState(run, 0), RowState::Equip);
    EXPECT_EQ(rowState(run, 3), RowState::Equip);
    EXPECT_EQ(rowState(run, 6), RowState::Buy);  // equipped once, never owned
    EXPECT_EQ(run.weapons().currentIndex, 3);    // equipping does not move the specification
}

// Browsing past either end comes round to the other, with the back sound then the store's.
TEST(WeaponStore, BrowsingWrapsBothWays) {
    StoreRun run;
    run.open();
    run.press(row("weaponPanels", 0));
    run.takeSounds();
    run.press("LeftButton");
    EXPECT_EQ(run.weapons().currentIndex, WeaponCount - 1);
    EXPECT_EQ(run.text("weaponNameText"), weaponCatalogue()[WeaponCount - 1]._name);
    EXPECT_TRUE(run.shown(row("weaponModels", WeaponCount - 1)));
    EXPECT_FALSE(run.shown(row("weaponModels", 0)));
    const std::vector<std::string> step = {"back_button_click", "store_button_click"};
    EXPECT_EQ(run.takeSounds(), step);
    run.press("RightButton");
    EXPECT_EQ(run.weapons().currentIndex, 0);
    EXPECT_EQ(run.text("weaponNameText"), weaponCatalogue()[0]._name);
    run.press("RightButton");
    EXPECT_EQ(run.weapons().currentIndex, 1);
}

TEST(WeaponStore, CategoriesShowTheirRows) {
    struct Case {
        const char* button;
        const char* marker;
        int first, last;
    };
    const Case cases[] = {
        {"AssaultButton", "assaultPressedButton", 0, 5},
        {"SniperButton", "sniperPressedButton", 6, 9},
        {"AllButton", "allPressedButton", 0, 9},
    };
    StoreRun run;
    run.open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        run.press(c.button);
        for (int i = 0; i < WeaponCount; ++i)
            EXPECT_EQ(run.shown(row("weaponPanels", i)), i >= c.first && i <= c.last) << i;
        for (const char* marker :
             {"allPressedButton", "assaultPressedButton", "sniperPressedButton"})
            EXPECT_EQ(run.shown(marker), std::string(marker) == c.marker) << marker;
    }
}

// The full specification shows the record's figures in their shortest form, the price in the
// weapon's currency, or the owned badge, which leaves the price as it was.
TEST(WeaponStore, SpecificationShowsTheRecord) {
    StoreRun run;
    run.owns(2);
    run.open();
    run.press(row("weaponPanels", 6));
    const Weapon& sniper = weaponCatalogue()[6];
    EXPECT_EQ(run.text("weaponNameText"), sniper._name);
    EXPECT_EQ(run.text("priceText"), std::to_string(sniper._spPrice));
    EXPECT_EQ(run.picture("priceIcon"), "icon_sp");
    EXPECT_EQ(run.text("damageText"), "90");
    EXPECT_EQ(run.text("reloadTimeText"), "3.2");
    EXPECT_EQ(run.text("zoomText"), "70");  // the shown zoom, not the aiming field of view
    EXPECT_FLOAT_EQ(run.weapons().reloadTimeSlider->value(), 3.2f);
    EXPECT_TRUE(run.shown("buyButton"));
    EXPECT_FALSE(run.shown("ownedButton"));

    run.press("LeftButton");
    run.press("LeftButton");
    run.press("LeftButton");
    run.press("LeftButton");
    EXPECT_EQ(run.text("magSizeText"), "30");
    EXPECT_FALSE(run.shown("buyButton"));
    EXPECT_TRUE(run.shown("ownedButton"));
    // Still weapon 3's, the last one browsed past that is not owned.
    EXPECT_EQ(run.text("priceText"), std::to_string(weaponCatalogue()[3]._goldPrice));
    EXPECT_EQ(run.picture("priceIcon"), "icon_coin");
}

// A failed buy from the full specification hides the preview so that nothing covers the
// panel; closing the panel brings it back, while a grid buy leaves the previews alone.
TEST(WeaponStore, NotEnoughFromTheSpecificationRestoresThePreview) {
    StoreRun run;
    run.open();
    run.press(row("weaponPanels", 4));
    run.press("buyButton");
    EXPECT_TRUE(run.shown(NotEnoughPanel));
    EXPECT_FALSE(run.shown(row("weaponModels", 4)));
    run.press("CloseNotEnoughCurrencyButton");
    EXPECT_FALSE(run.shown(NotEnoughPanel));
    EXPECT_TRUE(run.shown(row("weaponModels", 4)));

    run.press("CloseFullSpecificationPanelButton");
    run.press(row("buyButtons", 8));
    run.press("CloseNotEnoughCurrencyButton");
    EXPECT_TRUE(run.find(row("weaponModels", 4)).activeSelf());
    EXPECT_FALSE(run.find(row("weaponModels", 8)).activeSelf());
}

TEST(WeaponStore, PopupOffersALockedWeapon) {
    StoreRun run;
    run.open();
    run.weapons().ShowPopup(5);
    EXPECT_EQ(run.store.getInt("MMPopupCount"), 1);
    EXPECT_TRUE(run.shown("popup"));
    EXPECT_EQ(run.picture("popupImage"), "weapon_5");
    EXPECT_EQ(run.text("popupNameText"), weaponCatalogue()[5]._name);
    run.press("ClosePopup");
    EXPECT_FALSE(run.shown("popup"));

    run.store.setInt("MMPopupCount", 0);
    run.weapons().ShowPopup(8);
    EXPECT_EQ(run.store.getInt("MMPopupCount"), 1);
    run.press("SelectWeaponPopupButton");
    EXPECT_FALSE(run.shown("popup"));
    EXPECT_TRUE(run.shown("fullSpecificationPanel"));
    EXPECT_EQ(run.text("weaponNameText"), weaponCatalogue()[8]._name);
}

// A stored weapon index that is out of range opens a weapon that exists.
TEST(WeaponStore, OutOfRangeIndexIsHeldToTheCatalogue) {
    struct Case {
        int stored, shown;
    };
    for (const Case& c : {Case{42, 9}, Case{-3, 0}}) {
        StoreRun run;
        run.store.setInt("selectedWeaponIndex", c.stored);
        run.open();
        run.weapons()._SelectWeaponButton(run.store.getInt("selectedWeaponIndex"));
        EXPECT_EQ(run.weapons().currentIndex, c.shown);
        EXPECT_EQ(run.text("weaponNameText"), weaponCatalogue()[c.shown]._name);
        run.weapons().ShowPopup(c.stored);
        EXPECT_EQ(run.picture("popupImage"), "weapon_" + std::to_string(c.shown));
    }
}

// Every showing of the store reads ownership again.
TEST(WeaponStore, RefreshesWhenShown) {
    StoreRun run;
    run.open();
    EXPECT_EQ(rowState(run, 1), RowState::Buy);
    EXPECT_EQ(run.text(row("priceTexts", 1)), std::to_string(weaponCatalogue()[1]._goldPrice));
    run.owns(1);
    run.store.setInt("weaponEquipped-1", 1);
    run.reopen();
    EXPECT_EQ(rowState(run, 1), RowState::Equipped);
}

TEST(WeaponStore, NeedsTenRecords) {
    const auto& catalogue = weaponCatalogue();
    std::vector<Weapon> records(catalogue.begin(), catalogue.end());
    EXPECT_NO_THROW(WeaponStore::checkRecords(records));
    records.pop_back();
    try {
        WeaponStore::checkRecords(records);
        FAIL() << "nine records accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("9 weapon records"), std::string::npos);
    }
}

}  // namespace mg

namespace mg {

// The confirmation pays only for what the store still allows at the moment of paying: a
// balance spent meanwhile refuses with its message, a weapon owned meanwhile is not charged
// again, and no balance ever drops below zero.
TEST(WeaponStore, PayingChecksAgain) {
    struct Case {
        const char* what;
        int weapon;
        int goldThen, spThen;  // when the confirmation is pressed
        bool ownedThen;
        bool notEnoughShown;
    };
    const auto& catalogue = weaponCatalogue();
    const Case cases[] = {
        {"SP spent", 6, 0, catalogue[6]._spPrice - 8, false, true},
        {"gold spent", 2, catalogue[2]._goldPrice - 1, 0, false, true},
        {"owned meanwhile", 6, 0, catalogue[6]._spPrice, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreRun run;
        run.store.setInt("gold", catalogue[c.weapon]._goldPrice);
        run.store.setInt("secretPoints", catalogue[c.weapon]._spPrice);
        run.open();
        run.press(row("buyButtons", c.weapon));
        ASSERT_TRUE(run.shown(WeaponPermission));
        run.store.setInt("gold", c.goldThen);
        run.store.setInt("secretPoints", c.spThen);
        if (c.ownedThen) run.owns(c.weapon);
        run.press("weaponsPanel/permissionPanel/GrantPermission");
        EXPECT_FALSE(run.shown(WeaponPermission));
        EXPECT_EQ(run.shown(NotEnoughPanel), c.notEnoughShown);
        EXPECT_EQ(run.store.getInt("gold"), c.goldThen);
        EXPECT_EQ(run.store.getInt("secretPoints"), c.spThen);
        EXPECT_EQ(run.store.hasKey("weaponUnlocked-" + std::to_string(c.weapon)), c.ownedThen);
    }
}

// Hidden behind another screen, the store takes its confirmation down with it.
TEST(WeaponStore, ConfirmationClosesWithTheStore) {
    StoreRun run;
    run.store.setInt("secretPoints", 500);
    run.open();
    run.press(row("weaponPanels", 7));
    run.press("buyButton");
    ASSERT_TRUE(run.shown(WeaponPermission));
    run.reopen();
    EXPECT_FALSE(run.shown(WeaponPermission));
    EXPECT_TRUE(run.shown(row("weaponModels", 7))) << "the preview comes back with the page";
}

}  // namespace mg
