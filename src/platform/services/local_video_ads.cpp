/*
 * Plays the house card as a rewarded video and gates it with a real-time delay. A show passes from
 * the card's end, through finish, to the caller's callback, and isShowing stays true over that
 * whole path so that no second video can start in between.
 */
#include "platform/services/local_video_ads.hpp"

#include "platform/engine/engine.hpp"
#include "platform/services/house_advert_card.hpp"

namespace mg {

double LocalVideoAds::now() const {
    return engine.clock().realTime();
}

void LocalVideoAds::initialize(std::string, bool) {
    initialized = true;
    readyAt = now() + ReadyDelay;
}

bool LocalVideoAds::isReady(std::string_view) const {
    return houseAdverts && initialized && !isShowing() && now() >= readyAt;
}

std::optional<PlacementContent> LocalVideoAds::content(std::string_view placement) const {
    if (!isReady(placement)) return std::nullopt;
    return PlacementContent{std::string(placement), true};
}

void LocalVideoAds::show(const PlacementContent& content, FinishCallback onFinish) {
    if (!content.isShowableAd || !isReady(content.placement)) {
        finish(std::move(onFinish), ShowResult::Failed);
        return;
    }
    if (!card) card = &HouseAdvertCard::build(engine);
    card->play([this, onFinish = std::move(onFinish)](ShowResult result) mutable {
        // The wait counts from the card's end, not from delivery: a card ending at 100 seconds
        // allows the next video from 103.
        readyAt = now() + ReadyDelay;
        resultWaiting = true;
        finish(
            [this, onFinish = std::move(onFinish)](ShowResult delivered) {
                // Cleared before the callback runs, so the caller no longer sees a video showing
                // from inside it.
                resultWaiting = false;
                onFinish(delivered);
            },
            result);
    });
}

bool LocalVideoAds::isShowing() const {
    return (card && card->playing()) || resultWaiting;
}

}  // namespace mg
