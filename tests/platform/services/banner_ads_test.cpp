/*
 * Drives the local advert service through its delayed results: load() changes nothing visible at
 * once, and deliverPending() later updates the advert and calls its handler. The tests cover both
 * outcomes of a load, hiding, interstitials, handles that do not fit, and a handler that calls
 * back into the service.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/local_banner_ads.hpp"

namespace mg {
namespace {

struct Recorded {
    std::vector<AdEvent> events;
    // The handler holds a pointer to this object, so the object must stay in place for as long as
    // events can be delivered to it.
    BannerAds::EventHandler handler() {
        return [this](AdEvent event) { events.push_back(event); };
    }
};

TEST(LocalBannerAds, LoadsEndAtTheNextDeliveryAsFillAllows) {
    struct Case {
        bool fill;
        AdEvent event;
        bool visible;
    };
    const Case cases[] = {{true, AdEvent::Loaded, true}, {false, AdEvent::FailedToLoad, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        LocalBannerAds ads(c.fill);
        ads.initialize("app");
        const AdHandle top = ads.createBanner("unit", StandardBanner, AdPosition::Top);
        Recorded recorded;
        ads.subscribe(top, recorded.handler());
        ads.load(top, AdRequest{});
        EXPECT_TRUE(recorded.events.empty());
        EXPECT_FALSE(ads.find(top)->visible());
        ads.deliverPending();
        EXPECT_EQ(recorded.events, std::vector<AdEvent>{c.event});
        // A banner that loads shows by itself, without a call to showBanner().
        EXPECT_EQ(ads.find(top)->visible(), c.visible);
        EXPECT_EQ(ads.find(top)->size.width, 320);
        EXPECT_EQ(ads.find(top)->position, AdPosition::Top);
    }
}

TEST(LocalBannerAds, ABannerHiddenBeforeItLoadsStaysHidden) {
    LocalBannerAds ads(true);
    const AdHandle medium = ads.createBanner("unit", MediumRectangle, AdPosition::BottomLeft);
    ads.load(medium, AdRequest{});
    // The wish to hide arrives while the load is still open. Delivery must then mark the banner
    // loaded without showing it, and showBanner() brings it up later.
    ads.hideBanner(medium);
    ads.deliverPending();
    EXPECT_TRUE(ads.find(medium)->loaded);
    EXPECT_FALSE(ads.find(medium)->visible());
    ads.showBanner(medium);
    EXPECT_TRUE(ads.find(medium)->visible());
}

TEST(LocalBannerAds, InterstitialShowsOnlyWhenLoadedAndOncePerLoad) {
    LocalBannerAds ads(true);
    const AdHandle full = ads.createInterstitial("unit");
    Recorded recorded;
    ads.subscribe(full, recorded.handler());
    ads.showInterstitial(full);  // not loaded: nothing
    ads.load(full, AdRequest{});
    ads.deliverPending();
    ASSERT_TRUE(ads.isInterstitialLoaded(full));
    ads.showInterstitial(full);
    ads.showInterstitial(full);  // used up by the first show
    // Lets events that are still waiting come out before the list is compared.
    ads.deliverPending();
    // Three shows were asked for, yet Opened and Closed come once each: the first call had nothing
    // loaded and the third found the load used up.
    EXPECT_EQ(recorded.events,
              (std::vector<AdEvent>{AdEvent::Loaded, AdEvent::Opened, AdEvent::Closed}));
    EXPECT_EQ(ads.find(full)->shows, 1);
    EXPECT_FALSE(ads.isInterstitialLoaded(full));
}

TEST(LocalBannerAds, ForeignHandlesAreIgnored) {
    LocalBannerAds ads(true);
    const AdHandle banner = ads.createBanner("unit", StandardBanner, AdPosition::Top);
    const AdHandle unknown = static_cast<AdHandle>(99);
    // A value-initialised handle names no advert, so this load must be ignored like the one for an
    // unknown number.
    ads.load(AdHandle{}, AdRequest{});
    ads.load(unknown, AdRequest{});
    ads.hideBanner(unknown);
    // A real handle of the wrong kind: a banner cannot be shown as an interstitial, nor does it
    // ever read as a loaded one.
    ads.showInterstitial(banner);
    EXPECT_FALSE(ads.isInterstitialLoaded(banner));
    EXPECT_EQ(ads.find(unknown), nullptr);
    EXPECT_EQ(ads.find(AdHandle{}), nullptr);
    EXPECT_NO_THROW(ads.deliverPending());
    // The stray loads must not be counted against the one advert that exists.
    EXPECT_EQ(ads.find(banner)->loadRequests, 0);
}

TEST(LocalBannerAds, AHandlerMayCreateAndLoadAnotherAdvert) {
    LocalBannerAds ads(true);
    const AdHandle first = ads.createBanner("unit", StandardBanner, AdPosition::Top);
    AdHandle second{};
    // Runs inside deliverPending(). A reference into the service's storage held across this call
    // would dangle once the new adverts make that storage grow.
    ads.subscribe(first, [&](AdEvent) {
        for (int i = 0; i < 8; ++i) ads.createInterstitial("grow");  // moves the storage
        second = ads.createBanner("unit", MediumRectangle, AdPosition::BottomLeft);
        ads.load(second, AdRequest{});
    });
    ads.load(first, AdRequest{});
    // Handles only the load that was pending when it began. If it also took up loads made by
    // handlers, a handler that always loads again could keep it running without end.
    ads.deliverPending();
    ASSERT_NE(ads.find(second), nullptr);
    EXPECT_FALSE(ads.find(second)->loaded);  // its load ends at the next delivery
    ads.deliverPending();
    EXPECT_TRUE(ads.find(second)->loaded);
}

}  // namespace
}  // namespace mg
