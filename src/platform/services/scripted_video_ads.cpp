/*
 * Lets a script decide when videos are ready and how they end. A show queues its callback in open,
 * and complete takes the oldest one and hands it to finish with the result, whether the call came
 * from the script or from the card.
 */
#include "platform/services/scripted_video_ads.hpp"

#include "platform/services/house_advert_card.hpp"

namespace mg {

void ScriptedVideoAds::initialize(std::string gameId, bool testMode) {
    ++initializeCalls;
    initializedGameId = std::move(gameId);
    initializedTestMode = testMode;
}

bool ScriptedVideoAds::isReady(std::string_view) const {
    return initialized() && ready;
}

std::optional<PlacementContent> ScriptedVideoAds::content(std::string_view placement) const {
    if (!isReady(placement)) return std::nullopt;
    return PlacementContent{std::string(placement), showable};
}

void ScriptedVideoAds::show(const PlacementContent& content, FinishCallback onFinish) {
    if (!content.isShowableAd || !isReady(content.placement)) {
        finish(std::move(onFinish), ShowResult::Failed);
        return;
    }
    // The placement is logged only past the readiness check, so failed shows do not appear in
    // shownPlacements.
    shown.push_back(content.placement);
    open.push_back(std::move(onFinish));
    if (!presenter) return;
    if (!card) card = &HouseAdvertCard::build(*presenter);
    card->play([this](ShowResult result) { complete(result); });
}

bool ScriptedVideoAds::complete(ShowResult result) {
    if (open.empty()) return false;
    // A result that comes from the script while the card is still playing must also take the card
    // down.
    if (card && card->playing()) card->dismiss();
    finish(std::move(open.front()), result);
    open.pop_front();
    return true;
}

}  // namespace mg
