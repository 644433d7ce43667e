/*
 * Passes the game's video calls on to the wrapped service and tells the listener each answer, a
 * result before the game's own callback gets it.
 */
#include "app/replay/observed_video_ads.hpp"

namespace mg {

bool ObservedVideoAds::isReady(std::string_view placement) const {
    const bool ready = inner.isReady(placement);
    if (tell.readiness) tell.readiness(ready);
    return ready;
}

void ObservedVideoAds::show(const PlacementContent& content, FinishCallback onFinish) {
    inner.show(content, [this, onFinish = std::move(onFinish)](ShowResult result) {
        if (tell.result) tell.result(result);
        if (onFinish) onFinish(result);
    });
}

}  // namespace mg
