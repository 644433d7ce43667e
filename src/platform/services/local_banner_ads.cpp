/*
 * Keeps adverts in memory and imitates an ad network by queueing outcomes rather than calling
 * handlers directly. Creating an advert gives a handle that the other calls turn back into an
 * index; load and showInterstitial append events to pending, and deliverPending applies them and
 * runs the handlers. Nothing is removed from made or handlers, so a handle stays valid for the
 * life of the service.
 */
#include "platform/services/local_banner_ads.hpp"

#include "platform/services/house_banner.hpp"

namespace mg {

void LocalBannerAds::initialize(std::string appId) {
    ++initializeCalls;
    initializedAppId = std::move(appId);
}

// The handle is the size before the push plus one: the first advert gets 1, the third 3. Both
// vectors must grow together, because one index serves both.
AdHandle LocalBannerAds::create(Advert advert) {
    advert.handle = static_cast<AdHandle>(made.size() + 1);
    made.push_back(std::move(advert));
    handlers.emplace_back();
    return made.back().handle;
}

AdHandle LocalBannerAds::createBanner(std::string unitId, AdSize size, AdPosition position) {
    Advert banner;
    banner.unitId = std::move(unitId);
    banner.size = size;
    banner.position = position;
    return create(std::move(banner));
}

AdHandle LocalBannerAds::createInterstitial(std::string unitId) {
    Advert interstitial;
    interstitial.unitId = std::move(unitId);
    interstitial.interstitial = true;
    return create(std::move(interstitial));
}

// With two adverts, handle 2 gives index 1, while 0 and 3 give nullopt.
std::optional<std::size_t> LocalBannerAds::indexOf(AdHandle ad) const {
    const int number = static_cast<int>(ad);
    if (number < 1 || static_cast<std::size_t>(number) > made.size()) return std::nullopt;
    return static_cast<std::size_t>(number - 1);
}

const LocalBannerAds::Advert* LocalBannerAds::find(AdHandle ad) const {
    const auto index = indexOf(ad);
    return index ? &made[*index] : nullptr;
}

LocalBannerAds::Advert* LocalBannerAds::entry(AdHandle ad) {
    const auto index = indexOf(ad);
    return index ? &made[*index] : nullptr;
}

void LocalBannerAds::subscribe(AdHandle ad, EventHandler handler) {
    if (const auto index = indexOf(ad)) handlers[*index] = std::move(handler);
}

void LocalBannerAds::load(AdHandle ad, const AdRequest&) {
    Advert* advert = entry(ad);
    if (!advert) return;
    ++advert->loadRequests;
    // The outcome is fixed here, so a later setFill does not change a load already queued.
    pending.emplace_back(ad, fill ? AdEvent::Loaded : AdEvent::FailedToLoad);
}

void LocalBannerAds::hideBanner(AdHandle banner) {
    if (Advert* advert = entry(banner); advert && !advert->interstitial) advert->hidden = true;
}

void LocalBannerAds::showBanner(AdHandle banner) {
    if (Advert* advert = entry(banner); advert && !advert->interstitial) advert->hidden = false;
}

bool LocalBannerAds::isInterstitialLoaded(AdHandle interstitial) const {
    const Advert* advert = find(interstitial);
    return advert && advert->interstitial && advert->loaded;
}

// Showing uses up the load: another show does nothing until a further load has been delivered.
// Opened and Closed are queued together and so arrive in the same delivery, in that order.
void LocalBannerAds::showInterstitial(AdHandle interstitial) {
    Advert* advert = entry(interstitial);
    if (!advert || !advert->interstitial || !advert->loaded) return;
    ++advert->shows;
    advert->loaded = false;
    pending.emplace_back(interstitial, AdEvent::Opened);
    pending.emplace_back(interstitial, AdEvent::Closed);
}

void LocalBannerAds::deliverPending() {
    // Swapped out first: a handler may load again, and that load ends at a later call.
    const auto due = std::exchange(pending, {});
    for (const auto& [ad, event] : due) {
        // Dereferenced without a check because only handles that entry accepted are ever queued.
        const std::size_t index = *indexOf(ad);
        // Set before the handler runs, so a handler told of Loaded can show the interstitial
        // straight away.
        if (event == AdEvent::Loaded) made[index].loaded = true;
        if (event == AdEvent::Loaded && presenter && !houseBannerBuilt) {
            HouseBanner::build(*presenter, *this);
            houseBannerBuilt = true;
        }
        // A copy: the handler may create adverts, which moves the stored handlers.
        const EventHandler handler = handlers[index];
        if (handler) handler(event);
    }
}

}  // namespace mg
