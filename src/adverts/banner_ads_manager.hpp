#pragma once
#include <optional>
#include <string>

#include "platform/engine/component.hpp"
#include "platform/services/banner_ads.hpp"

namespace mg {

// The one banner-and-interstitial manager of a run, kept across scenes: when it starts it
// initialises the ad service and asks for a banner at the top of the screen, a medium
// rectangle at the bottom left (hidden as soon as it is asked for) and an interstitial,
// which is loaded and never shown. It only records when the two banners have loaded. The
// top banner is held back while the title screen shows, and comes up with the next scene.
class BannerAdsManager : public Component {
public:
    static inline BannerAdsManager* Instance = nullptr;

    std::string appID;
    std::string bannerID;  // both banners
    std::string interstitialID;
    bool isBannerLoaded = false;
    bool isMedBannerLoaded = false;
    std::optional<AdHandle> bannerView;
    std::optional<AdHandle> medBannerView;
    std::optional<AdHandle> interstitial;

    ~BannerAdsManager() override;

    void RequestingBanners();
    void RequestBanner();
    void RequestMedBanner();
    void RequestInterstitial();
    void HandleAdLoaded();
    void HandleMedAdLoaded();

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void retire();

    bool heldForBoot = false;
};

}  // namespace mg
