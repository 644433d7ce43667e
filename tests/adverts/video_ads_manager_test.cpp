#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advert_run.hpp"
#include "adverts/rewarded_ads.hpp"
#include "adverts/video_ads_manager.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {
namespace {

constexpr const char* Zone = "rewardedVideoZone";

// One manager for the whole run: made with the first scene, kept across loads, a copy in a
// later scene removes itself, and the service is initialised once with the settings.
TEST(VideoAdsManager, OneForTheWholeRun) {
    AdvertRun run;
    run.engine.registerScene("WithCopy", [](Engine& engine) {
        engine.createObject("VideoAdsManager").add<VideoAdsManager>();
    });
    run.load("Lobby");
    VideoAdsManager* first = VideoAdsManager::Instance;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(run.ads.initializeCount(), 1);
    EXPECT_EQ(run.ads.gameId(), "4242");
    EXPECT_TRUE(run.ads.testMode());

    for (const char* scene : {"Game", "WithCopy"}) {
        SCOPED_TRACE(scene);
        run.load(scene);
        run.frames(1);
        EXPECT_EQ(VideoAdsManager::Instance, first);
        EXPECT_EQ(run.engine.findAll<VideoAdsManager>().size(), 1u);
        EXPECT_EQ(run.ads.initializeCount(), 1);
    }
}

TEST(VideoAdsManager, UnsupportedServiceIsNeverInitialisedNorReady) {
    AdvertRun run;
    run.ads.setSupported(false);
    run.ads.setReady(true);
    run.load("Lobby");
    EXPECT_FALSE(run.ads.initialized());
    EXPECT_FALSE(RewardedVideo::ready());
}

// A ready video starts in the frame of the request; otherwise the manager asks every frame,
// across scene loads, until one is ready.
TEST(VideoAdsManager, ShowsOnceTheVideoIsReady) {
    AdvertRun run;
    run.load("Lobby");
    run.ads.setReady(true);
    VideoAdsManager::Instance->ShowRewardedVideoAd();
    EXPECT_EQ(run.ads.shownPlacements(), std::vector<std::string>{Zone});

    run.ads.setReady(false);
    VideoAdsManager::Instance->ShowRewardedVideoAd();
    run.frames(30);
    run.load("Game");
    run.frames(30);
    EXPECT_EQ(run.ads.shownPlacements().size(), 1u);
    run.ads.setReady(true);
    run.frames(1);
    EXPECT_EQ(run.ads.shownPlacements(), (std::vector<std::string>{Zone, Zone}));
    run.frames(30);
    EXPECT_EQ(run.ads.shownPlacements().size(), 2u);  // the wait ends with its show
}

// A placement that holds nothing, or something that is not an advert, ends the request
// without a show: no result comes, so nothing is granted and the request stays.
TEST(VideoAdsManager, NothingToShowEndsTheRequestSilently) {
    class EmptyPlacement : public ScriptedVideoAds {
    public:
        std::optional<PlacementContent> content(std::string_view) const override {
            return std::nullopt;
        }
    };
    EmptyPlacement empty;
    AdvertRun run;
    run.load("Lobby");
    empty.initialize("4242", true);
    empty.setReady(true);
    run.ads.setReady(true);
    run.ads.setShowable(false);
    for (ScriptedVideoAds* service : {static_cast<ScriptedVideoAds*>(&empty), &run.ads}) {
        run.engine.services().videoAds = service;
        RewardedAds& offers = run.offers();
        offers.freeExplosive_G65 = false;
        offers._FreeExplosive_G65Button();
        run.frames(10);
        EXPECT_TRUE(service->shownPlacements().empty());
        EXPECT_EQ(service->openShows(), 0u);
        EXPECT_TRUE(offers.freeExplosive_G65);
        EXPECT_FALSE(offers.rewardPanel->activeSelf());
        EXPECT_FALSE(run.store.hasKey("Grenade"));
    }
}

}  // namespace
}  // namespace mg
