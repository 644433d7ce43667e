#pragma once
#include <functional>
#include <string>

namespace mg {

// A banner's size in density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;
};
inline constexpr AdSize StandardBanner{320, 50};
inline constexpr AdSize MediumRectangle{300, 250};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// What an advert reports about itself.
enum class AdEvent { Loaded, FailedToLoad, Opened, Closed, LeftApplication };

// One banner or interstitial made by the service.
enum class AdHandle : int {};

// A request for an advert. The game asks without targeting or extras.
struct AdRequest {};

// The banner-and-interstitial ad service. All calls come from the main thread, and event
// handlers run only inside deliverPending(), which the main loop calls once a frame.
// A handle the service did not make, or of the other kind, is ignored.
class BannerAds {
public:
    using EventHandler = std::function<void(AdEvent)>;

    virtual ~BannerAds() = default;

    virtual void initialize(std::string appId) = 0;
    virtual AdHandle createBanner(std::string unitId, AdSize size, AdPosition position) = 0;
    virtual AdHandle createInterstitial(std::string unitId) = 0;
    // One handler per advert takes all five of its events; a later call replaces it.
    virtual void subscribe(AdHandle ad, EventHandler handler) = 0;
    // Loading ends with Loaded or FailedToLoad. A banner shows once loaded unless hidden.
    virtual void load(AdHandle ad, const AdRequest& request) = 0;
    virtual void hideBanner(AdHandle banner) = 0;
    virtual void showBanner(AdHandle banner) = 0;
    virtual bool isInterstitialLoaded(AdHandle interstitial) const = 0;
    // Shows a loaded interstitial over the game; it then needs loading again.
    virtual void showInterstitial(AdHandle interstitial) = 0;
    virtual void deliverPending() = 0;
};

}  // namespace mg
