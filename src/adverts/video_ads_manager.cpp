#include "adverts/video_ads_manager.hpp"

namespace mg {

VideoAdsManager::~VideoAdsManager() {
    retire();
}
void VideoAdsManager::onCreate() {}
void VideoAdsManager::onStart() {}
void VideoAdsManager::onDestroy() {
    retire();
}
void VideoAdsManager::retire() {
    if (Instance == this) Instance = nullptr;
}
bool VideoAdsManager::IsRewardedVideoReady() const {
    return false;
}
bool VideoAdsManager::videoReady() {
    return Instance && Instance->IsRewardedVideoReady();
}
void VideoAdsManager::ShowRewardedVideoAd() {}
void VideoAdsManager::HandleShowResult(ShowResult) {}
Sequence VideoAdsManager::ShowRewardedVideoAdWhenReady() {
    co_return;
}

}  // namespace mg
