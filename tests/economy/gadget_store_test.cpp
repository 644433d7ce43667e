#include "economy/gadget_store.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "balance/gadget_offers.hpp"
#include "economy/new_store_manager.hpp"
#include "store_run.hpp"

namespace mg {

namespace {

const char* const GadgetPermission = "storePanel/permissionPanel";

// Builds the scene name of an array element: indexed("rewardText", 2) gives "rewardText[2]".
std::string indexed(const char* field, int index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

}  // namespace

// The offers as the player reads them, byte for byte, with their prices.
TEST(GadgetStore, OfferTexts) {
    StoreRun run;
    run.open();
    const char* const texts[] = {
        "买 <size=40><color=orange>2</color></size> 肾上腺素",
        "买 <size=40><color=orange>5</color></size> 肾上腺素",
        "买 <size=40><color=orange>2</color></size> 手雷",
        "买 <size=40><color=orange>5</color></size> 手雷",
    };
    // The loop indexes texts without a check, so the array needs an entry for each offer up to
    // OfferCount.
    for (int i = 0; i < GadgetStore::OfferCount; ++i) {
        EXPECT_EQ(run.text(indexed("rewardText", i)), texts[i]);
        // Prices come from the offer records, so a price change needs no edit here, while the
        // amounts in the texts above are fixed by hand.
        EXPECT_EQ(run.text(indexed("priceText", i)), std::to_string(gadgetOffers()[i].price));
    }
}

// SP exactly at an offer's price buys it: SP drops to 0, the offer's gadget count rises by its
// reward and gold never moves. One SP short opens the SP message and charges nothing.
TEST(GadgetStore, BuysAtThePriceAndNotOneShort) {
    for (int offer = 0; offer < GadgetStore::OfferCount; ++offer) {
        for (const bool enough : {true, false}) {
            SCOPED_TRACE(testing::Message() << "offer " << offer << (enough ? "" : " one short"));
            const GadgetOffer& o = gadgetOffers()[offer];
            const char* const credited = offer < 2 ? "Injection" : "Grenade";
            const char* const other = offer < 2 ? "Grenade" : "Injection";
            StoreRun run;
            // With a price of 10, a balance of 10 must end at 0, and a balance of 9 must stay 9.
            run.store.setInt("secretPoints", enough ? o.price : o.price - 1);
            run.store.setInt("gold", 77);
            // Starting from 1 tells adding from overwriting: a reward of 2 must leave 3, not 2.
            run.store.setInt(credited, 1);
            run.open();
            run.press("GadgetsButton");
            run.press(offer < 2 ? "Adrenaline_25Button" : "Explosive_65Button");
            run.press("BuyButton" + std::to_string(offer));
            EXPECT_EQ(run.shown(GadgetPermission), enough);
            EXPECT_EQ(run.shown("notEnoughCurrencyPanel"), !enough);
            if (enough) {
                EXPECT_EQ(run.text("permissionOfferText"), run.text(indexed("rewardText", offer)));
                // Throws away the sounds of the presses so far, so the list below holds only those
                // of granting the purchase.
                run.takeSounds();
                run.press("storePanel/permissionPanel/GrantPermission");
                EXPECT_FALSE(run.shown(GadgetPermission));
                const std::vector<std::string> sale = {"store_button_click", "thank_you",
                                                       "back_button_click"};
                EXPECT_EQ(run.takeSounds(), sale);
            } else {
                EXPECT_EQ(run.text("notEnoughCurrencyText"), "你的硬币不够");
                EXPECT_EQ(run.picture("_image"), "icon_sp");
            }
            EXPECT_EQ(run.store.getInt("secretPoints"), enough ? 0 : o.price - 1);
            EXPECT_EQ(run.store.getInt(credited), enough ? 1 + o.reward : 1);
            // Asks for the key and not its value, because a stored 0 would also mean that the sale
            // had touched the other gadget.
            EXPECT_FALSE(run.store.hasKey(other));
            EXPECT_EQ(run.store.getInt("gold"), 77);
        }
    }
}

TEST(GadgetStore, CancelledPurchaseGivesNothing) {
    StoreRun run;
    run.store.setInt("secretPoints", 100);
    run.open();
    run.gadgets()._Explosive_65Button();
    // The 100 SP must cover offer 3. If it did not, the permission panel would stay shut and the
    // cancel press below would fail.
    run.press("BuyButton3");
    run.press("storePanel/permissionPanel/ClosePermissionPanelButton");
    EXPECT_FALSE(run.shown(GadgetPermission));
    EXPECT_EQ(run.store.getInt("secretPoints"), 100);
    EXPECT_FALSE(run.store.hasKey("Grenade"));
}

// Level selection opens an offer screen straight away, whichever tab is open; closing it
// comes back to the overview without touching the tabs.
TEST(GadgetStore, OfferScreensOpenOverEitherTab) {
    StoreRun run;
    run.open();
    run.gadgets()._Adrenaline_25Button();
    EXPECT_TRUE(run.shown("adrenaline_25Panel"));
    EXPECT_TRUE(run.shown("weaponsPanel"));
    EXPECT_TRUE(run.shown("weaponsPressedButton"));
    // Opening the second offer screen must close the first; nothing is pressed in between.
    run.gadgets()._Explosive_65Button();
    EXPECT_FALSE(run.shown("adrenaline_25Panel"));
    EXPECT_TRUE(run.shown("explosive_65Panel"));
    run.press("explosive_65Panel/TopBar/CloseButton");
    EXPECT_FALSE(run.shown("explosive_65Panel"));
    EXPECT_TRUE(run.shown("weaponsPanel"));
    // Reads the object's own flag, which does not depend on its parents, so it tells that the
    // overview is switched back on whatever the tab's state.
    EXPECT_TRUE(run.find("gadgetsPanel/panel").activeSelf());

    // Switching tabs must move both the panel and the pressed marker, so each is checked on both
    // sides.
    run.press("GadgetsButton");
    EXPECT_TRUE(run.shown("gadgetsPanel/panel"));
    EXPECT_FALSE(run.shown("weaponsPanel"));
    EXPECT_TRUE(run.shown("gadgetsPressedButton"));
    EXPECT_FALSE(run.shown("weaponsPressedButton"));
    run.press("WeaponsButton");
    EXPECT_TRUE(run.shown("weaponsPanel"));
    EXPECT_FALSE(run.shown("gadgetsPanel"));
}

}  // namespace mg

namespace mg {

// A gadget sale is refused before it is paid when the SP no longer covers it or the count
// it adds to has no room for the whole reward, both when the buy button is pressed and,
// with the confirmation already open, when it is confirmed. A count that the reward fills
// exactly still takes it.
TEST(GadgetStore, RefusedWhatCannotBePaidOrDelivered) {
    struct Case {
        const char* what;
        int offer;
        int sp;
        int count;  // of the offer's gadget
        bool sold;
        const char* message;
    };
    const int grenadePrice = gadgetOffers()[2].price, grenades = gadgetOffers()[2].reward;
    const Case cases[] = {
        {"grenades fill the count exactly", 2, grenadePrice, INT_MAX - grenades, true, nullptr},
        {"grenades past the top", 2, grenadePrice, INT_MAX - grenades + 1, false,
         "你的手雷已经带不下了"},
        {"adrenaline at the top", 0, 100, INT_MAX, false, "你的肾上腺素已经带不下了"},
        {"one SP short", 2, grenadePrice - 1, 0, false, "你的硬币不够"},
    };
    for (const bool confirmationOpen : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (confirmationOpen ? ", at paying" : ""));
            const char* const key = c.offer < 2 ? "Injection" : "Grenade";
            StoreRun run;
            // Affordable and with room when the confirmation opens, changed before it is
            // confirmed; or as the case says from the start.
            run.store.setInt("secretPoints", confirmationOpen ? 1000 : c.sp);
            run.store.setInt(key, confirmationOpen ? 0 : c.count);
            run.open();
            run.press("GadgetsButton");
            run.press(c.offer < 2 ? "Adrenaline_25Button" : "Explosive_65Button");
            run.press("BuyButton" + std::to_string(c.offer));
            if (confirmationOpen) {
                ASSERT_TRUE(run.shown(GadgetPermission));
                run.store.setInt("secretPoints", c.sp);
                run.store.setInt(key, c.count);
            }
            if (run.shown(GadgetPermission))
                run.press("storePanel/permissionPanel/GrantPermission");
            EXPECT_FALSE(run.shown(GadgetPermission));
            EXPECT_EQ(run.shown("notEnoughCurrencyPanel"), !c.sold);
            if (!c.sold) {
                EXPECT_EQ(run.text("notEnoughCurrencyText"), c.message);
            }
            const int reward = gadgetOffers()[static_cast<std::size_t>(c.offer)].reward;
            const int price = gadgetOffers()[static_cast<std::size_t>(c.offer)].price;
            EXPECT_EQ(run.store.getInt("secretPoints"), c.sold ? c.sp - price : c.sp);
            EXPECT_EQ(run.store.getInt(key), c.sold ? c.count + reward : c.count);
        }
    }
}

}  // namespace mg
