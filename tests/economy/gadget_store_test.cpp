#include "economy/gadget_store.hpp"

#include <gtest/gtest.h>

#include <string>

#include "balance/gadget_offers.hpp"
#include "economy/new_store_manager.hpp"
#include "store_run.hpp"

namespace mg {

namespace {

const char* const GadgetPermission = "storePanel/permissionPanel";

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
    for (int i = 0; i < GadgetStore::OfferCount; ++i) {
        EXPECT_EQ(run.text(indexed("rewardText", i)), texts[i]);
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
            run.store.setInt("secretPoints", enough ? o.price : o.price - 1);
            run.store.setInt("gold", 77);
            run.store.setInt(credited, 1);
            run.open();
            run.press("GadgetsButton");
            run.press(offer < 2 ? "Adrenaline_25Button" : "Explosive_65Button");
            run.press("BuyButton" + std::to_string(offer));
            EXPECT_EQ(run.shown(GadgetPermission), enough);
            EXPECT_EQ(run.shown("notEnoughCurrencyPanel"), !enough);
            if (enough) {
                EXPECT_EQ(run.text("permissionOfferText"), run.text(indexed("rewardText", offer)));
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
    run.gadgets()._Explosive_65Button();
    EXPECT_FALSE(run.shown("adrenaline_25Panel"));
    EXPECT_TRUE(run.shown("explosive_65Panel"));
    run.press("explosive_65Panel/TopBar/CloseButton");
    EXPECT_FALSE(run.shown("explosive_65Panel"));
    EXPECT_TRUE(run.shown("weaponsPanel"));
    EXPECT_TRUE(run.find("gadgetsPanel/panel").activeSelf());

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
