#include "adverts/banner_ads_manager.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/service_set.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

BannerAdsManager::~BannerAdsManager() {
    // An engine torn down with its scene destroys objects without their onDestroy.
    retire();
}

void BannerAdsManager::onCreate() {
    if (Instance && Instance != this) {
        engine().destroy(object());
        return;
    }
    Instance = this;
    engine().keepAcrossScenes(object());
}

void BannerAdsManager::onStart() {
    // A duplicate is on its way out and asks for nothing.
    if (Instance != this) return;
    BannerAds* ads = services().bannerAds;
    if (!ads) return;
    ads->initialize(appID);
    RequestingBanners();
    RequestInterstitial();
}

void BannerAdsManager::onDestroy() {
    retire();
}

// The test keeps a duplicate's teardown from clearing the pointer to the surviving manager. After
// onDestroy has cleared it, the destructor's second call does nothing.
void BannerAdsManager::retire() {
    if (Instance == this) Instance = nullptr;
}

void BannerAdsManager::RequestingBanners() {
    if (!isBannerLoaded) RequestBanner();
    if (!isMedBannerLoaded) RequestMedBanner();
}

void BannerAdsManager::RequestBanner() {
    BannerAds* ads = services().bannerAds;
    if (!ads || bannerView) return;
    bannerView = ads->createBanner(bannerID, StandardBanner, AdPosition::Top);
    // Through Instance: the service may outlive this object.
    ads->subscribe(*bannerView, [](AdEvent event) {
        if (event == AdEvent::Loaded && Instance) Instance->HandleAdLoaded();
    });
    ads->load(*bannerView, AdRequest{});
    // The title screen shows the game alone: the banner waits for the first scene after it.
    if (engine().activeScene() == scenes::boot) {
        ads->hideBanner(*bannerView);
        heldForBoot = true;
    }
}

void BannerAdsManager::onFrame() {
    if (!heldForBoot || engine().activeScene() == scenes::boot) return;
    heldForBoot = false;
    if (BannerAds* ads = services().bannerAds; ads && bannerView) ads->showBanner(*bannerView);
}

void BannerAdsManager::RequestMedBanner() {
    BannerAds* ads = services().bannerAds;
    if (!ads || medBannerView) return;
    medBannerView = ads->createBanner(bannerID, MediumRectangle, AdPosition::BottomLeft);
    ads->subscribe(*medBannerView, [](AdEvent event) {
        if (event == AdEvent::Loaded && Instance) Instance->HandleMedAdLoaded();
    });
    ads->load(*medBannerView, AdRequest{});
    ads->hideBanner(*medBannerView);
}

void BannerAdsManager::RequestInterstitial() {
    BannerAds* ads = services().bannerAds;
    if (!ads) return;
    // A repeat call keeps the first handle and loads again through it.
    if (!interstitial) interstitial = ads->createInterstitial(interstitialID);
    // Its events, whatever they are, change nothing.
    ads->subscribe(*interstitial, [](AdEvent) {});
    ads->load(*interstitial, AdRequest{});
}

void BannerAdsManager::HandleAdLoaded() {
    isBannerLoaded = true;
}

void BannerAdsManager::HandleMedAdLoaded() {
    isMedBannerLoaded = true;
}

}  // namespace mg
