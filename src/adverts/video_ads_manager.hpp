#pragma once
#include <string>
#include <string_view>

#include "mission/rewarded_video.hpp"
#include "platform/engine/component.hpp"
#include "platform/services/video_ads.hpp"

namespace mg {

// The one rewarded-video manager of a run, kept across scenes: initialises the video
// service, answers whether a video is ready, shows one, and grants what the player asked
// for when a video was watched to its end.
class VideoAdsManager : public Component, public RewardedVideo {
public:
    static inline VideoAdsManager* Instance = nullptr;

    std::string gameID;
    bool enableTestMode = false;
    std::string placement = "rewardedVideoZone";

    ~VideoAdsManager() override;

    bool IsRewardedVideoReady() const override;
    // Starts the waiting sequence on the manager itself and returns at once.
    void ShowRewardedVideoAd() override;
    void HandleShowResult(ShowResult result);

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    Sequence ShowRewardedVideoAdWhenReady();
    void retire();
    // The grants of a finished video, one request flag each, in the order they are honoured.
    void grantGrenades(bool inMission);
    void grantAdrenaline(bool inMission);
    void grantRetry();
    void grantBonus();
    // Adds the rewarded gadgets to the stored count of key and redraws the counters.
    static void addGadgets(std::string_view key);
    void playYoureWelcome() const;
};

}  // namespace mg
