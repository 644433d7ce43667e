/*
 * Raises a flag for the gadget the player asked for and starts a video; VideoAdsManager reads and
 * clears that flag when a video finishes, then calls ShowRewardPanel.
 */
#include "adverts/rewarded_ads.hpp"

#include "adverts/video_ads_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

RewardedAds::~RewardedAds() {
    retire();
}

void RewardedAds::onCreate() {
    if (Instance && Instance != this) {
        engine().destroy(object());
        return;
    }
    Instance = this;
}

void RewardedAds::onDestroy() {
    retire();
}

void RewardedAds::retire() {
    if (Instance == this) Instance = nullptr;
}

void RewardedAds::_FreeExplosive_G65Button() {
    // Without a ready video no flag is raised. One left standing would be honoured by the next
    // finished video, even one watched for another reward.
    if (!RewardedVideo::ready()) return;
    freeExplosive_G65 = true;
    VideoAdsManager::Instance->ShowRewardedVideoAd();
}

void RewardedAds::_FreeAdrenaline_25Button() {
    if (!RewardedVideo::ready()) return;
    freeAdrenaline_25 = true;
    VideoAdsManager::Instance->ShowRewardedVideoAd();
}

void RewardedAds::ShowRewardPanel() {
    rewardPanel->setActive(true);
}

void RewardedAds::_CloseButton() {
    if (AudioManager* audio = AudioManager::find(engine())) audio->BackButtonClick();
    rewardPanel->setActive(false);
}

}  // namespace mg
