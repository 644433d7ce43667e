#pragma once
#include "platform/services/video_ads.hpp"

namespace mg {

// The desktop build's video service: there is no ad network here. With stand-in adverts
// on (a setting), every placement is ready once the service is initialised and each
// video ends at the next delivery as watched to the end, so the reward offers can be
// played through. Off, no placement is ever ready.
class LocalVideoAds : public VideoAds {
public:
    explicit LocalVideoAds(bool standInAds) : standIn(standInAds) {}

    bool isSupported() const override { return true; }
    void initialize(std::string gameId, bool testMode) override;
    bool isReady(std::string_view placement) const override;
    std::optional<PlacementContent> content(std::string_view placement) const override;
    void show(const PlacementContent& content, FinishCallback onFinish) override;

private:
    bool standIn;
    bool initialized = false;
};

}  // namespace mg
