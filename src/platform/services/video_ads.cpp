#include "platform/services/video_ads.hpp"

namespace mg {

void VideoAds::deliverPending() {
    // Swapped out first: a callback may start the next show, whose result must wait.
    const auto due = std::exchange(ended, {});
    for (const auto& [onFinish, result] : due) {
        if (onFinish) onFinish(result);
    }
}

void VideoAds::finish(FinishCallback onFinish, ShowResult result) {
    ended.emplace_back(std::move(onFinish), result);
}

}  // namespace mg
