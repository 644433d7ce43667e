#include "adverts/rewarded_ads.hpp"

namespace mg {

RewardedAds::~RewardedAds() {
    retire();
}
void RewardedAds::onCreate() {}
void RewardedAds::onDestroy() {
    retire();
}
void RewardedAds::retire() {
    if (Instance == this) Instance = nullptr;
}
void RewardedAds::_FreeExplosive_G65Button() {}
void RewardedAds::_FreeAdrenaline_25Button() {}
void RewardedAds::ShowRewardPanel() {}
void RewardedAds::_CloseButton() {}

}  // namespace mg
