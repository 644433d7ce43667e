/*
 * Checks which adverts the banner manager requests, what it does with them once loaded, and that
 * one manager serves several scenes. Each test loads a scene, steps it with frame and then reads
 * the service's own record of adverts beside the manager's flags. The manager is reached through
 * its static Instance, which TearDown clears between tests.
 */
#include <gtest/gtest.h>

#include "adverts/banner_ads_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/services/local_banner_ads.hpp"

namespace mg {
namespace {

// Two scenes that each hold a banner manager, on the local banner service.
class BannerRun : public testing::Test {
protected:
    void SetUp() override {
        engine.services().bannerAds = &ads;
        for (const char* scene : {"First", "Second"}) {
            engine.registerScene(scene, [](Engine& e) {
                auto& manager = e.createObject("BannerAdsManager").add<BannerAdsManager>();
                manager.appID = "app-1";
                manager.bannerID = "banner-1";
                manager.interstitialID = "interstitial-1";
            });
        }
    }
    // Instance is static and outlasts the fixture, so it is cleared here to let the next test
    // begin without a manager.
    void TearDown() override { BannerAdsManager::Instance = nullptr; }

    // One frame, then the service's delivery, as the application runs them.
    void frame() {
        // Loads requested during the engine frame can be answered by the delivery that follows it.
        engine.frame(1.0 / 60.0);
        ads.deliverPending();
    }

    // Declared before engine, which holds a pointer to it and is therefore destroyed first.
    LocalBannerAds ads{true};
    Engine engine;
};

TEST_F(BannerRun, StartsTheServiceAndAsksForTheThreeAdvertsInOrder) {
    engine.loadScene("First");
    frame();
    EXPECT_EQ(ads.initializeCount(), 1);
    EXPECT_EQ(ads.appId(), "app-1");
    struct Expected {
        bool interstitial;
        AdSize size;
        AdPosition position;
        const char* unit;
    };
    // Both banners use the same unit, so only size and position tell them apart.
    const Expected expected[] = {
        {false, StandardBanner, AdPosition::Top, "banner-1"},
        {false, MediumRectangle, AdPosition::BottomLeft, "banner-1"},
        {true, {}, AdPosition::Center, "interstitial-1"},
    };
    // ASSERT stops the test here if the count differs, so the loop never indexes past the end.
    ASSERT_EQ(ads.adverts().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& advert = ads.adverts()[i];
        EXPECT_EQ(advert.interstitial, expected[i].interstitial);
        EXPECT_EQ(advert.size.width, expected[i].size.width);
        EXPECT_EQ(advert.size.height, expected[i].size.height);
        EXPECT_EQ(advert.position, expected[i].position);
        EXPECT_EQ(advert.unitId, expected[i].unit);
        EXPECT_EQ(advert.loadRequests, 1);
    }
}

TEST_F(BannerRun, TheMediumRectangleStaysHiddenOnceLoadedAndTheInterstitialIsNeverShown) {
    engine.loadScene("First");
    frame();
    // The second frame gives the manager a turn after the first delivery.
    frame();
    const BannerAdsManager& manager = *BannerAdsManager::Instance;
    EXPECT_TRUE(manager.isBannerLoaded);
    EXPECT_TRUE(manager.isMedBannerLoaded);
    const auto& top = *ads.find(*manager.bannerView);
    const auto& medium = *ads.find(*manager.medBannerView);
    EXPECT_TRUE(top.visible());
    // Loaded and hidden are checked apart, since an advert that never loaded would also fail to be
    // visible.
    EXPECT_TRUE(medium.loaded);
    EXPECT_TRUE(medium.hidden);
    EXPECT_FALSE(medium.visible());
    EXPECT_TRUE(ads.isInterstitialLoaded(*manager.interstitial));
    EXPECT_EQ(ads.find(*manager.interstitial)->shows, 0);
}

TEST_F(BannerRun, ASecondManagerInALaterSceneRemovesItselfAndAsksForNothing) {
    engine.loadScene("First");
    frame();
    BannerAdsManager* first = BannerAdsManager::Instance;
    engine.loadScene("Second");
    // Two frames give the copy's removal, and any request it might make, time to show.
    frame();
    frame();
    EXPECT_EQ(BannerAdsManager::Instance, first);
    EXPECT_EQ(engine.findAll<BannerAdsManager>().size(), 1u);
    // One initialisation and three adverts are what the first scene alone produces, so the copy
    // added none.
    EXPECT_EQ(ads.initializeCount(), 1);
    EXPECT_EQ(ads.adverts().size(), 3u);
}

TEST_F(BannerRun, AFailedLoadLeavesTheFlagsClearAndRetriesNothing) {
    ads.setFill(false);
    engine.loadScene("First");
    // Ten frames give a retry time to appear; each advert must still count only its first request.
    for (int i = 0; i < 10; ++i) frame();
    const BannerAdsManager& manager = *BannerAdsManager::Instance;
    EXPECT_FALSE(manager.isBannerLoaded);
    EXPECT_FALSE(manager.isMedBannerLoaded);
    for (const auto& advert : ads.adverts()) EXPECT_EQ(advert.loadRequests, 1);
}

}  // namespace
}  // namespace mg
