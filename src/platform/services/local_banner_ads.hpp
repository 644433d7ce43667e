#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/banner_ads.hpp"

namespace mg {

class Engine;

// The desktop build's banner service, also the one tests and the QA harness drive: it
// keeps every advert in memory. A load ends at the next delivery, Loaded while fill is
// on (the setting for stand-in adverts; setFill for "network on|off") and FailedToLoad
// otherwise. Presented on an engine (a window, with the house banner setting on), a
// visible top banner shows as the game's own house banner (HouseBanner); a shown
// interstitial opens and closes at once.
class LocalBannerAds : public BannerAds {
public:
    struct Advert {
        AdHandle handle;
        std::string unitId;
        bool interstitial = false;
        AdSize size;  // zero for an interstitial
        AdPosition position = AdPosition::Center;
        bool loaded = false;
        bool hidden = false;
        int loadRequests = 0;
        int shows = 0;  // interstitials only

        bool visible() const { return !interstitial && loaded && !hidden; }
    };

    explicit LocalBannerAds(bool fills) : fill(fills) {}

    void initialize(std::string appId) override;
    AdHandle createBanner(std::string unitId, AdSize size, AdPosition position) override;
    AdHandle createInterstitial(std::string unitId) override;
    void subscribe(AdHandle ad, EventHandler handler) override;
    void load(AdHandle ad, const AdRequest& request) override;
    void hideBanner(AdHandle banner) override;
    void showBanner(AdHandle banner) override;
    bool isInterstitialLoaded(AdHandle interstitial) const override;
    void showInterstitial(AdHandle interstitial) override;
    void deliverPending() override;

    void setFill(bool value) { fill = value; }
    // The house banner goes on this engine's screen once a banner has loaded.
    void presentOn(Engine& engine) { presenter = &engine; }

    bool initialized() const { return initializeCalls > 0; }
    int initializeCount() const { return initializeCalls; }
    const std::string& appId() const { return initializedAppId; }
    // In the order they were created.
    const std::vector<Advert>& adverts() const { return made; }
    const Advert* find(AdHandle ad) const;

private:
    // The position of ad in made. Handles count from 1, so that a default AdHandle
    // names no advert.
    std::optional<std::size_t> indexOf(AdHandle ad) const;
    Advert* entry(AdHandle ad);
    AdHandle create(Advert advert);

    bool fill;
    Engine* presenter = nullptr;
    bool houseBannerBuilt = false;
    int initializeCalls = 0;
    std::string initializedAppId;
    std::vector<Advert> made;
    std::vector<EventHandler> handlers;  // beside made, one per advert
    std::vector<std::pair<AdHandle, AdEvent>> pending;
};

}  // namespace mg
