#include "platform/services/local_video_ads.hpp"

namespace mg {

void LocalVideoAds::initialize(std::string, bool) {
    initialized = true;
}

bool LocalVideoAds::isReady(std::string_view) const {
    return initialized && standIn;
}

std::optional<PlacementContent> LocalVideoAds::content(std::string_view placement) const {
    if (!isReady(placement)) return std::nullopt;
    return PlacementContent{std::string(placement), true};
}

void LocalVideoAds::show(const PlacementContent& content, FinishCallback onFinish) {
    const bool plays = content.isShowableAd && isReady(content.placement);
    finish(std::move(onFinish), plays ? ShowResult::Finished : ShowResult::Failed);
}

}  // namespace mg
