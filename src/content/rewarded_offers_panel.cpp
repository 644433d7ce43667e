/*
 * Pauses the mission while the gadget offers are shown and resumes it afterwards. open() and
 * close() undo each other's steps, and each first checks the state, so a repeated call does
 * nothing. onLateFrame() drives them from the keys and refreshes the status line.
 */
#include "content/rewarded_offers_panel.hpp"

#include "adverts/rewarded_ads.hpp"
#include "adverts/video_ads_manager.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/services/services.hpp"
#include "platform/services/video_ads.hpp"
#include "platform/ui/text.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

// A stopped clock means that play is already paused, and opening on top of that would let close()
// restart the clock too early.
bool RewardedOffersPanel::inPlay() const {
    return game->fpsUICanvasPanel->activeInScene() && engine().clock().timeScale() > 0.0 &&
           !game->fpsPlayer->dead();
}

void RewardedOffersPanel::open() {
    if (!inPlay()) return;
    if (AudioManager* audio = AudioManager::find(engine())) audio->ButtonClick();
    game->DisableHudIcons();
    game->fpsUICanvasPanel->setActive(false);
    engine().clock().setTimeScale(0.0);
    offersPanel->setActive(true);
}

void RewardedOffersPanel::close() {
    // Without this guard a stray call would start the clock and show the HUD during another pause.
    if (!offersPanel->activeSelf()) return;
    if (AudioManager* audio = AudioManager::find(engine())) audio->BackButtonClick();
    offers->rewardPanel->setActive(false);
    offersPanel->setActive(false);
    engine().clock().setTimeScale(1.0);
    game->fpsUICanvasPanel->setActive(true);
    game->EnableHudIcons();
}

void RewardedOffersPanel::onLateFrame() {
    // After every onFrame: the mission's own back key (pause) has seen the HUD hidden.
    const Input* input = services().input;
    if (offersPanel->activeSelf())
        statusText->text =
            VideoAdsManager::videoReady() ? "观看一段视频，即可免费领取" : "视频加载中，请稍候…";
    // Checked only here, so the status line above is refreshed even without an input service.
    if (!input) return;
    if (input->keyPressed(Key::B)) open();
    if (!input->backPressed() || !offersPanel->activeSelf()) return;
    const VideoAds* ads = services().videoAds;
    if (ads && ads->isShowing()) return;  // the advert has the back key
    if (offers->rewardPanel->activeSelf())
        offers->_CloseButton();
    else
        close();
}

}  // namespace mg
