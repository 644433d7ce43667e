/*
 * Moves the offers between closed, open, and open with a reward message, with the panels' active
 * flags as the state. Repeated open or close calls return early, so the scene hooks run once for
 * each real change.
 */
#include "content/scenes/rewarded_offers_panel.hpp"

#include "adverts/rewarded_ads.hpp"
#include "adverts/video_ads_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/services/video_ads.hpp"
#include "platform/ui/text.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

void RewardedOffersPanel::open() {
    if (offersPanel->activeSelf() || !mayOpen()) return;
    if (AudioManager* audio = AudioManager::find(engine())) audio->ButtonClick();
    coverScene();
    offersPanel->setActive(true);
}

void RewardedOffersPanel::close() {
    if (!offersPanel->activeSelf()) return;
    if (AudioManager* audio = AudioManager::find(engine())) audio->BackButtonClick();
    offers->rewardPanel->setActive(false);
    offersPanel->setActive(false);
    uncoverScene();
}

// Hides both panels directly instead of through close(), so there is no back sound and no
// uncoverScene.
void RewardedOffersPanel::onDisable() {
    offers->rewardPanel->setActive(false);
    offersPanel->setActive(false);
}

void RewardedOffersPanel::back() {
    const VideoAds* ads = services().videoAds;
    if (ads && ads->isShowing()) return;  // the advert has the back key
    if (offers->rewardPanel->activeSelf())
        offers->_CloseButton();
    else
        close();
}

// Asked again each frame, because a video may finish loading while the offers are open.
void RewardedOffersPanel::onLateFrame() {
    if (!offersPanel->activeSelf()) return;
    statusText->text =
        RewardedVideo::ready() ? "观看一段视频，即可免费领取" : "视频加载中，请稍候…";
}

}  // namespace mg
