#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/services/video_ads.hpp"

namespace mg {

class Engine;
class HouseAdvertCard;

// A video service driven by tests and the QA harness ("ads ready on|off",
// "ads finish|skip|fail"). Placements are ready when the service is initialised and
// setReady(true) was called; a shown video stays open until complete() ends it, and its
// callback then runs at the next deliverPending(). In a window it can put up the house
// advert card while a video is open, so that a scripted run looks as play does.
class ScriptedVideoAds : public VideoAds {
public:
    bool isSupported() const override { return supported; }
    void initialize(std::string gameId, bool testMode) override;
    bool isReady(std::string_view placement) const override;
    std::optional<PlacementContent> content(std::string_view placement) const override;
    void show(const PlacementContent& content, FinishCallback onFinish) override;
    // Open until complete(); the harness delivers a result within the same command.
    bool isShowing() const override { return !open.empty(); }

    // From now on an open video shows the house advert card on engine; the card's own end
    // (watched, or its skip button) ends the video as complete() would.
    void presentOn(Engine& engine) { presenter = &engine; }
    void setSupported(bool value) { supported = value; }
    void setReady(bool value) { ready = value; }
    // Whether a ready placement holds an advert (true) or content that cannot be shown.
    void setShowable(bool value) { showable = value; }
    // Ends the oldest open video with result; false when none is open.
    bool complete(ShowResult result);

    bool initialized() const { return initializeCalls > 0; }
    int initializeCount() const { return initializeCalls; }
    const std::string& gameId() const { return initializedGameId; }
    bool testMode() const { return initializedTestMode; }
    std::size_t openShows() const { return open.size(); }
    // The placement of every video shown, in order, open or ended.
    const std::vector<std::string>& shownPlacements() const { return shown; }

private:
    bool supported = true;
    bool ready = false;
    bool showable = true;
    int initializeCalls = 0;
    std::string initializedGameId;
    bool initializedTestMode = false;
    std::deque<FinishCallback> open;
    std::vector<std::string> shown;
    Engine* presenter = nullptr;
    HouseAdvertCard* card = nullptr;
};

}  // namespace mg
