#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mg {

// How a shown video ended. The numbers are the service's result codes.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// What a placement holds. Only an advert can be shown.
struct PlacementContent {
    std::string placement;
    bool isShowableAd = false;
};

// The rewarded-video service. All calls come from the main thread, and every finish
// callback runs inside deliverPending(), which the main loop calls once a frame, so a
// result never arrives in the middle of another handler and never on another thread.
class VideoAds {
public:
    using FinishCallback = std::function<void(ShowResult)>;

    virtual ~VideoAds() = default;

    // The service can run here at all; when false it is never initialised.
    virtual bool isSupported() const = 0;
    // Readiness of placements follows some time after.
    virtual void initialize(std::string gameId, bool testMode) = 0;
    virtual bool isReady(std::string_view placement) const = 0;
    virtual std::optional<PlacementContent> content(std::string_view placement) const = 0;
    // onFinish is called exactly once, from a later deliverPending(); content that is not
    // a showable advert, or a placement that is not ready, finishes as Failed.
    virtual void show(const PlacementContent& content, FinishCallback onFinish) = 0;
    // A video is on the screen, or has ended and its result waits for delivery: until then
    // the scene behind leaves the back key alone, as a phone's advert takes it.
    virtual bool isShowing() const = 0;

    // Calls the callbacks of the shows that ended since the last call, in the order they
    // ended. A show started from inside a callback reports at a later call.
    void deliverPending();

protected:
    void finish(FinishCallback onFinish, ShowResult result);

private:
    std::vector<std::pair<FinishCallback, ShowResult>> ended;
};

}  // namespace mg
