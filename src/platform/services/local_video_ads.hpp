#pragma once
#include "platform/services/video_ads.hpp"

namespace mg {

class Engine;
class HouseAdvertCard;

// The desktop build's video service. There is no ad network here: with house adverts on
// (a setting), every rewarded video is the game's own advert card (HouseAdvertCard), which
// the engine draws over every scene. A placement is ready ReadyDelay seconds of real time
// after the service is initialised and again that long after each video ends, as a
// network's next advert takes a moment to arrive. Off, no placement is ever ready.
// The card calls back into the service, so the service outlives the engine's frames.
class LocalVideoAds : public VideoAds {
public:
    static constexpr double ReadyDelay = 3.0;

    LocalVideoAds(Engine& host, bool showsHouseAdverts)
        : engine(host), houseAdverts(showsHouseAdverts) {}

    bool isSupported() const override { return true; }
    void initialize(std::string gameId, bool testMode) override;
    bool isReady(std::string_view placement) const override;
    std::optional<PlacementContent> content(std::string_view placement) const override;
    void show(const PlacementContent& content, FinishCallback onFinish) override;
    bool isShowing() const override;

private:
    double now() const;

    Engine& engine;
    bool houseAdverts;
    bool initialized = false;
    double readyAt = 0.0;             // real time
    bool resultWaiting = false;       // the card has ended; its result is not yet delivered
    HouseAdvertCard* card = nullptr;  // built at the first show, kept across scenes
};

}  // namespace mg
