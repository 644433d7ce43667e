/*
 * Moves the process-wide pointers of one game out of the way and restores them later. Constructing
 * Saved captures them all, the constructor body clears those it only read, and the destructor
 * writes the captured values back. Only pointers move: the objects themselves are neither copied
 * nor destroyed.
 */
#include "app/replay/singletons_set_aside.hpp"

#include <utility>

#include "adverts/banner_ads_manager.hpp"
#include "adverts/rewarded_ads.hpp"
#include "adverts/video_ads_manager.hpp"
#include "economy/constant_update.hpp"
#include "gameplay/mission_hooks.hpp"
#include "mission/game_manager.hpp"
#include "mission/rewarded_video.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/save_manager.hpp"
#include "presentation/save_failure_notice.hpp"

namespace mg {

// Each exchange reads a pointer and empties it in one step; the last three members only read
// theirs. A new singleton needs a member here and a line in the destructor.
struct SingletonsSetAside::Saved {
    SaveFailureNotice* saveFailureNotice = std::exchange(SaveFailureNotice::Instance, nullptr);
    ConstantUpdate* constantUpdate = std::exchange(ConstantUpdate::Instance, nullptr);
    SaveManager* saveManager = std::exchange(SaveManager::Instance, nullptr);
    GameManager* gameManager = std::exchange(GameManager::Instance, nullptr);
    VideoAdsManager* videoAdsManager = std::exchange(VideoAdsManager::Instance, nullptr);
    BannerAdsManager* bannerAdsManager = std::exchange(BannerAdsManager::Instance, nullptr);
    RewardedAds* rewardedAds = std::exchange(RewardedAds::Instance, nullptr);
    MissionHooks* missionHooks = MissionHooks::live();
    RewardedVideo* rewardedVideo = RewardedVideo::live();
    PreferenceStore* store = Prefs::store();
};

SingletonsSetAside::SingletonsSetAside() : saved(std::make_unique<Saved>()) {
    // These three have setters rather than an Instance to exchange, so they are cleared only once
    // Saved has read them.
    MissionHooks::setLive(nullptr);
    RewardedVideo::setLive(nullptr);
    Prefs::bind(nullptr);
}

// Overwrites whatever the second game left in place, so that game must be gone by now.
SingletonsSetAside::~SingletonsSetAside() {
    SaveFailureNotice::Instance = saved->saveFailureNotice;
    ConstantUpdate::Instance = saved->constantUpdate;
    SaveManager::Instance = saved->saveManager;
    GameManager::Instance = saved->gameManager;
    VideoAdsManager::Instance = saved->videoAdsManager;
    BannerAdsManager::Instance = saved->bannerAdsManager;
    RewardedAds::Instance = saved->rewardedAds;
    MissionHooks::setLive(saved->missionHooks);
    RewardedVideo::setLive(saved->rewardedVideo);
    Prefs::bind(saved->store);
}

}  // namespace mg
