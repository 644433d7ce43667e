#pragma once
#include <functional>

#include "platform/services/video_ads.hpp"

namespace mg {

// Stands in front of the real video service and tells a listener what the game learned
// from it: each answer to whether a placement is ready, and each video's result as it is
// delivered. The real service's deliverPending() delivers through it.
class ObservedVideoAds : public VideoAds {
public:
    struct Listener {
        std::function<void(bool)> readiness;
        std::function<void(ShowResult)> result;
    };

    ObservedVideoAds(VideoAds& observed, Listener listener)
        : inner(observed), tell(std::move(listener)) {}

    bool isSupported() const override { return inner.isSupported(); }
    void initialize(std::string gameId, bool testMode) override {
        inner.initialize(std::move(gameId), testMode);
    }
    bool isReady(std::string_view placement) const override;
    std::optional<PlacementContent> content(std::string_view placement) const override {
        return inner.content(placement);
    }
    void show(const PlacementContent& content, FinishCallback onFinish) override;
    bool isShowing() const override { return inner.isShowing(); }

private:
    VideoAds& inner;
    Listener tell;
};

}  // namespace mg
