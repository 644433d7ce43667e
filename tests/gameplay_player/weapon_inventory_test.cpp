/*
 * Checks how the inventory draws, switches and throws, and how a weapon record becomes the
 * handler's working numbers. Each test sets ownership, selection and grenade counts in preferences
 * before the scene starts, then waits SwitchTime for the first draw where it matters. Weapon index
 * n sits in slot n + 1, and UnarmedSlot stands for bare hands. A button press changes the slot and
 * the preferences at once, while lowering, raising and throwing need frames to play out.
 */
#include <gtest/gtest.h>

#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "player_scene_fixture.hpp"

namespace mg::test {
namespace {

// One full switch plus 0.05 seconds, three frames, so that a test does not look on the last frame
// of the animation.
constexpr double SwitchTime = WeaponInventory::LowerTime + WeaponInventory::RaiseTime + 0.05;

void own(std::initializer_list<int> weaponIndices) {
    // Writes to whichever store is bound, so it must come after a PlayerScene is constructed and
    // before start reads the ownership.
    for (int index : weaponIndices) Prefs::setInt(keys::weaponUnlockedKey(index), 1);
}

TEST(WeaponInventory, StartDrawsTheSelectedOwnedWeaponOrNothing) {
    struct Case {
        int selected;
        bool owned;
        int slotInHand;
    };
    // The same weapon is selected in both cases. Without ownership the selection is ignored and
    // the player starts with bare hands.
    const Case cases[] = {{2, true, 3}, {2, false, WeaponInventory::UnarmedSlot}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        PlayerScene scene;
        if (c.owned) own({c.selected});
        Prefs::setInt(keys::selectedWeaponIndex, c.selected);
        scene.start();
        scene.run(SwitchTime);
        WeaponInventory& inventory = *scene.player->inventory;
        EXPECT_EQ(inventory.currentSlot, c.slotInHand);
        EXPECT_FALSE(inventory.switching());
        EXPECT_TRUE(scene.slot(c.slotInHand).object().activeInScene());
        EXPECT_EQ(scene.slot(3).owned, c.owned);
        // An owned weapon starts with a full reserve, while one that is not owned holds no rounds.
        EXPECT_EQ(scene.slot(3).ammunition, c.owned ? scene.slot(3).maxAmmunition : 0);
    }
}

TEST(WeaponInventory, NextWeaponSkipsToTheNextOwnedAndWrapsPastTheLastSlot) {
    PlayerScene scene;
    own({0, 2, 7});
    Prefs::setInt(keys::selectedWeaponIndex, 2);
    scene.start();
    scene.run(SwitchTime);
    WeaponInventory& inventory = *scene.player->inventory;
    ASSERT_EQ(inventory.currentSlot, 3);

    // From slot 3 the search passes slots 4 to 7, whose weapons are not owned, and stops at 8. The
    // next press runs past the end and comes back to slot 1.
    inventory._NextWeaponButton();
    EXPECT_EQ(inventory.currentSlot, 8);
    // The selection is stored during the press, without waiting for the animation. The recorder
    // reads it when the fire buttons refresh, so the list at the end depends on it being stored
    // before that hook is called.
    EXPECT_EQ(Prefs::getInt(keys::selectedWeaponIndex), 7);
    scene.run(SwitchTime);
    EXPECT_TRUE(scene.engine.find("sniper_2")) << "weapon 7's model is in hand";
    EXPECT_EQ(scene.slot(8).damage, static_cast<int>(scene.weapons[7]._baseDamage));

    inventory._NextWeaponButton();
    EXPECT_EQ(inventory.currentSlot, 1);
    EXPECT_EQ(Prefs::getInt(keys::selectedWeaponIndex), 0);
    scene.run(SwitchTime);
    EXPECT_FALSE(scene.engine.find("sniper_2"));
    EXPECT_TRUE(scene.slot(1).object().activeInScene());

    // Auto-shoot is on: the buttons show for the sniper rifle and hide for the rifle.
    EXPECT_EQ(scene.hooks.fireButtonsShown, (std::vector<bool>{true, false}));
}

TEST(WeaponInventory, NextWeaponWithNothingElseOwnedKeepsTheWeaponAndStillRefreshes) {
    PlayerScene scene;
    own({4});
    Prefs::setInt(keys::selectedWeaponIndex, 4);
    scene.start();
    scene.run(SwitchTime);
    scene.player->inventory->_NextWeaponButton();
    EXPECT_EQ(scene.player->inventory->currentSlot, 5);
    EXPECT_EQ(Prefs::getInt(keys::selectedWeaponIndex), 4);
    // The search comes round to the same weapon, yet the refresh hook is still called once.
    EXPECT_EQ(scene.hooks.count("ToggleFireButtons"), 1);
}

TEST(WeaponInventory, DrawnWeaponTakesTheSelectedRecordTruncated) {
    PlayerScene scene;
    Weapon& record = scene.weapons[4];
    // The fractions show where truncation happens, and the record is edited before start because
    // the player is built from this list.
    record._baseDamage = 27.9f;
    record._baseMagzineSize = 30.7f;
    record._baseNumberOfMagzine = 4.9f;
    record._baseFireRate = 0.125f;
    record._baseMaxZoom = 33.0f;
    record._baseViewClimbOff = false;
    own({4});
    Prefs::setInt(keys::selectedWeaponIndex, 4);
    scene.start();
    scene.run(SwitchTime);
    const WeaponHandler& handler = scene.slot(5);
    EXPECT_EQ(handler.damage, 27);
    EXPECT_EQ(handler.magazineSize, 30);
    EXPECT_EQ(handler.roundsPerReload, 30);
    // Magazine size and count are each truncated before they are multiplied: 30 times 4 is 120,
    // whereas 30.7 times 4.9 would give 150.
    EXPECT_EQ(handler.maxAmmunition, 120);
    EXPECT_FLOAT_EQ(handler.fireRate, 0.125f);
    EXPECT_FLOAT_EQ(handler.zoomedFieldOfView, 33.0f);
    EXPECT_FALSE(handler.viewClimb);
}

TEST(WeaponInventory, BareHandsTakeNoStatistics) {
    PlayerScene scene;
    scene.start();
    WeaponHandler& hands = scene.slot(WeaponInventory::UnarmedSlot);
    const int before = hands.damage;
    // The record at index 9 exists, so unchanged damage shows that the unarmed handler ignores it
    // and not that the lookup failed.
    hands.InitializeWeapon(scene.weapons, 9);
    EXPECT_EQ(hands.damage, before);
}

TEST(WeaponInventory, GrenadeButtonThrowsTheLastGrenadeThenAlerts) {
    PlayerScene scene;
    own({0});
    Prefs::setInt(keys::grenade, 1);
    scene.start();
    scene.run(SwitchTime);
    WeaponInventory& inventory = *scene.player->inventory;

    inventory._ThrowGrenadeButton();
    // The grenade is spent when the button is pressed, before it leaves the hand; the throw itself
    // comes after the lowering and pulling below.
    EXPECT_EQ(Prefs::getInt(keys::grenade), 0);
    EXPECT_EQ(scene.hooks.count("UpdateText"), 1);
    EXPECT_TRUE(inventory.offHandThrowActive);
    // The slot held before the throw is remembered here, and the inventory goes back to it when
    // the throw is over.
    EXPECT_EQ(inventory.returnSlot, 1);
    scene.run(WeaponInventory::LowerTime + WeaponInventory::PullTime + 0.05);
    EXPECT_EQ(inventory.grenadesThrown(), 1);
    EXPECT_TRUE(scene.engine.find("thrownGrenade"));

    // The count is 0 by now, so the press is refused with an alert. The recorded false is the
    // isMedicKitButton argument, telling it apart from the medic kit's alert.
    inventory._ThrowGrenadeButton();
    EXPECT_EQ(scene.hooks.alerts, std::vector<bool>{false});
    EXPECT_EQ(Prefs::getInt(keys::grenade), 0);
    EXPECT_EQ(scene.hooks.count("UpdateText"), 1) << "a refused press refreshes nothing";

    scene.run(2 * SwitchTime);
    EXPECT_EQ(inventory.currentSlot, 1) << "the rifle comes back after the throw";
    EXPECT_FALSE(inventory.switching());
}

TEST(WeaponInventory, GrenadeButtonDuringAThrowSpendsNothing) {
    PlayerScene scene;
    Prefs::setInt(keys::grenade, 3);
    scene.start();
    WeaponInventory& inventory = *scene.player->inventory;
    inventory._ThrowGrenadeButton();
    // The first throw is still under way, so this press is ignored: the count goes from 3 to 2,
    // not 1, and one grenade appears even after three seconds.
    inventory._ThrowGrenadeButton();
    EXPECT_EQ(Prefs::getInt(keys::grenade), 2);
    scene.run(3.0);
    EXPECT_EQ(inventory.grenadesThrown(), 1);
}

}  // namespace
}  // namespace mg::test
