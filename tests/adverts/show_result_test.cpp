#include <gtest/gtest.h>

#include <string>

#include "advert_run.hpp"
#include "adverts/rewarded_ads.hpp"
#include "adverts/video_ads_manager.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/text.hpp"

namespace mg {
namespace {

const std::string GrenadeMessage = "您已获得<size=70><color=orange>2 手雷</color></size>";
const std::string AdrenalineMessage = "您已获得<size=70><color=orange>2 肾上腺素</color></size>";
constexpr const char* GrenadeOffer = "FreeExplosive_G65Button";
constexpr const char* AdrenalineOffer = "FreeAdrenaline_25Button";

// Level 7 with a video ready and the free-gadget offers open.
void startMission(AdvertRun& run) {
    run.store.setInt("currentLevel", 7);
    run.ads.setReady(true);
    run.load("Game");
    run.press("FreeGadgetsButton");
}

// Only a video watched to its end grants the gadgets and clears the request.
TEST(ShowResult, OnlyAFinishedVideoGrants) {
    struct Case {
        ShowResult result;
        bool granted;
    };
    const Case cases[] = {
        {ShowResult::Finished, true},
        {ShowResult::Skipped, false},
        {ShowResult::Failed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        AdvertRun run;
        startMission(run);
        run.press(GrenadeOffer);
        EXPECT_TRUE(run.offers().freeExplosive_G65);
        run.watch(c.result);
        EXPECT_EQ(run.offers().freeExplosive_G65, !c.granted);
        EXPECT_EQ(run.store.getInt("Grenade"), c.granted ? 2 : 0);
        EXPECT_EQ(run.offers().rewardPanel->activeSelf(), c.granted);
        EXPECT_EQ(run.playsOf("youre_welcome"), c.granted ? 1 : 0);
    }
}

TEST(ShowResult, AnOfferWithNoVideoReadyDoesNothing) {
    AdvertRun run;
    startMission(run);
    run.ads.setReady(false);
    run.audio.clearPlays();
    run.press(GrenadeOffer);
    run.press(AdrenalineOffer);
    run.frames(10);
    EXPECT_FALSE(run.offers().freeExplosive_G65);
    EXPECT_FALSE(run.offers().freeAdrenaline_25);
    EXPECT_TRUE(run.ads.shownPlacements().empty());
    EXPECT_TRUE(run.audio.plays().empty());
}

// In a mission the grenades can be thrown at once: the grenade's ammunition and its
// maximum are the stored count, and the HUD shows it.
TEST(ShowResult, GrenadesInAMissionAreReadyToThrow) {
    AdvertRun run;
    run.store.setInt("Grenade", 1);
    startMission(run);
    run.press(GrenadeOffer);
    run.watch(ShowResult::Finished);
    EXPECT_EQ(run.store.getInt("Grenade"), 3);
    const WeaponHandler& grenade = *run.game().fpsPlayer->inventory->grenadeHandler;
    EXPECT_EQ(grenade.ammunition, 3);
    EXPECT_EQ(grenade.maxAmmunition, 3);
    EXPECT_EQ(run.game().remainingGrenadeText->text, "3");
    EXPECT_EQ(run.offers().rewardText->text, GrenadeMessage);
}

// The adrenaline is used at once on the player's behalf, unless health is full.
TEST(ShowResult, AdrenalineInAMissionHealsBelowFullHealth) {
    struct Case {
        float health;
        int injections;
        float healthAfter;
    };
    const Case cases[] = {{100.0f, 2, 100.0f}, {60.0f, 1, 85.0f}, {90.0f, 1, 100.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        AdvertRun run;
        startMission(run);
        run.game().fpsPlayer->hitPoints = c.health;
        run.press(AdrenalineOffer);
        run.watch(ShowResult::Finished);
        EXPECT_EQ(run.store.getInt("Injection"), c.injections);
        EXPECT_EQ(run.game().fpsPlayer->hitPoints, c.healthAfter);
        EXPECT_EQ(run.game().remainingMedicKitText->text, std::to_string(c.injections));
        EXPECT_EQ(run.offers().rewardText->text, AdrenalineMessage);
        EXPECT_EQ(run.playsOf("youre_welcome"), 1);
    }
}

// One finished video honours every request waiting at that moment, in a fixed order:
// grenades, adrenaline (whose message stays on the panel), retry, bonus.
TEST(ShowResult, OneVideoHonoursEveryWaitingRequest) {
    AdvertRun run;
    startMission(run);
    GameManager& game = run.game();
    run.offers().freeExplosive_G65 = true;
    run.offers().freeAdrenaline_25 = true;
    game.freeRetryButtonPressed = true;
    game.freeSecretButtonPressed = true;
    run.engine.random().queueNext(3);  // the bonus: two grenades
    VideoAdsManager::Instance->HandleShowResult(ShowResult::Finished);
    EXPECT_FALSE(run.offers().freeExplosive_G65);
    EXPECT_FALSE(run.offers().freeAdrenaline_25);
    EXPECT_FALSE(game.freeRetryButtonPressed);
    EXPECT_FALSE(game.freeSecretButtonPressed);
    EXPECT_EQ(run.store.getInt("Grenade"), 4);  // 2 offered, 2 from the bonus
    EXPECT_EQ(run.store.getInt("Injection"), 2);
    EXPECT_EQ(run.offers().rewardText->text, AdrenalineMessage);
    EXPECT_TRUE(game.videoRewardPanel->activeSelf());
    EXPECT_EQ(run.playsOf("youre_welcome"), 4);
}

// A skipped grenade video leaves its request waiting: the next finished video, asked for the
// adrenaline in the same scene, grants both, the adrenaline's message last.
TEST(ShowResult, SkippedRequestWaitsForTheNextFinishedVideo) {
    AdvertRun run;
    startMission(run);
    run.press(GrenadeOffer);
    run.watch(ShowResult::Skipped);
    EXPECT_FALSE(run.store.hasKey("Grenade"));
    run.press(AdrenalineOffer);
    run.watch(ShowResult::Finished);
    EXPECT_EQ(run.store.getInt("Grenade"), 2);
    EXPECT_EQ(run.store.getInt("Injection"), 2);
    EXPECT_EQ(run.offers().rewardText->text, AdrenalineMessage);
    EXPECT_EQ(run.playsOf("youre_welcome"), 2);
}

// Away from a mission only the gadgets are granted: in the menu, and in a scene that holds
// no mission controller and no player, where the mission's steps are left out.
TEST(ShowResult, AwayFromAMissionOnlyTheGadgetsAreGranted) {
    for (const char* scene : {"MainMenu", "Lobby"}) {
        SCOPED_TRACE(scene);
        AdvertRun run;
        run.ads.setReady(true);
        run.load(scene);
        ASSERT_EQ(GameManager::Instance, nullptr);
        run.offers()._FreeExplosive_G65Button();
        run.offers()._FreeAdrenaline_25Button();
        run.watch(ShowResult::Finished);
        EXPECT_EQ(run.store.getInt("Grenade"), 2);
        EXPECT_EQ(run.store.getInt("Injection"), 2);
        EXPECT_TRUE(run.offers().rewardPanel->activeSelf());
        EXPECT_EQ(run.offers().rewardText->text, AdrenalineMessage);
        EXPECT_EQ(run.playsOf("youre_welcome"), 2);
        run.watch(ShowResult::Finished);  // the second request's video grants nothing more
        EXPECT_EQ(run.store.getInt("Grenade"), 2);
        EXPECT_EQ(run.playsOf("youre_welcome"), 2);
    }
}

// A video that ends after the scene has changed grants nothing for the old scene's offers:
// their requests went with it.
TEST(ShowResult, ARequestDoesNotOutliveItsScene) {
    AdvertRun run;
    startMission(run);
    run.press(GrenadeOffer);
    run.load("Lobby");
    run.watch(ShowResult::Finished);
    EXPECT_FALSE(run.offers().freeExplosive_G65);
    EXPECT_FALSE(run.store.hasKey("Grenade"));
    EXPECT_FALSE(run.offers().rewardPanel->activeSelf());
}

}  // namespace
}  // namespace mg
