#pragma once

namespace mg {

// What the mission asks of the rewarded videos: whether one is ready, and to show one. The
// run's video manager implements it and registers itself while it is the live one; with
// none registered no video is ready.
class RewardedVideo {
public:
    static RewardedVideo* live() { return current; }
    static void setLive(RewardedVideo* video) { current = video; }
    // IsRewardedVideoReady() of the live one; false when there is none.
    static bool ready() { return current && current->IsRewardedVideoReady(); }

    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideoAd() = 0;

protected:
    ~RewardedVideo() = default;

private:
    static inline RewardedVideo* current = nullptr;
};

}  // namespace mg
