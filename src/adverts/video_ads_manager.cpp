#include "adverts/video_ads_manager.hpp"

#include "adverts/rewarded_ads.hpp"
#include "economy/constant_update.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/text.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/stored_count.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

constexpr int RewardedGadgets = 2;
constexpr const char* GrenadeMessage = "您已获得<size=70><color=orange>2 手雷</color></size>";
constexpr const char* AdrenalineMessage =
    "您已获得<size=70><color=orange>2 肾上腺素</color></size>";

}  // namespace

VideoAdsManager::~VideoAdsManager() {
    // An engine torn down with its scene destroys objects without their onDestroy.
    retire();
}

void VideoAdsManager::onCreate() {
    if (Instance && Instance != this) {
        engine().destroy(object());
        return;
    }
    Instance = this;
    RewardedVideo::setLive(this);
    engine().keepAcrossScenes(object());
}

void VideoAdsManager::onStart() {
    // A duplicate is on its way out and must not initialise the service a second time.
    if (Instance != this) return;
    VideoAds* ads = services().videoAds;
    if (ads && ads->isSupported()) ads->initialize(gameID, enableTestMode);
}

void VideoAdsManager::onDestroy() {
    retire();
}

void VideoAdsManager::retire() {
    if (Instance != this) return;
    Instance = nullptr;
    if (RewardedVideo::live() == this) RewardedVideo::setLive(nullptr);
}

bool VideoAdsManager::IsRewardedVideoReady() const {
    const VideoAds* ads = services().videoAds;
    return ads && ads->isReady(placement);
}

void VideoAdsManager::ShowRewardedVideoAd() {
    startSequence(ShowRewardedVideoAdWhenReady());
}

Sequence VideoAdsManager::ShowRewardedVideoAdWhenReady() {
    while (!IsRewardedVideoReady()) co_await nextFrame();
    VideoAds& ads = *services().videoAds;
    const auto content = ads.content(placement);
    if (!content || !content->isShowableAd) co_return;
    // The result comes at a later frame's delivery; the live manager takes it then.
    ads.show(*content, [](ShowResult result) {
        if (Instance) Instance->HandleShowResult(result);
    });
}

void VideoAdsManager::HandleShowResult(ShowResult result) {
    if (result != ShowResult::Finished) return;
    // One finished video honours every request that is waiting, in this order.
    const bool inMission = engine().activeScene() != scenes::mainMenu;
    grantGrenades(inMission);
    grantAdrenaline(inMission);
    if (!inMission) return;
    grantRetry();
    grantBonus();
}

void VideoAdsManager::grantGrenades(bool inMission) {
    RewardedAds* offers = RewardedAds::Instance;
    if (!offers || !offers->freeExplosive_G65) return;
    offers->freeExplosive_G65 = false;
    offers->rewardText->text = GrenadeMessage;
    offers->ShowRewardPanel();
    addGadgets(keys::grenade);
    if (inMission) {
        // The new grenades can be thrown at once, and the HUD counts them.
        if (FirstPersonPlayer* player = FirstPersonPlayer::find(engine());
            player && player->inventory)
            player->inventory->InitWeapons();
        if (GameManager::Instance) GameManager::Instance->UpdateText();
    }
    playYoureWelcome();
}

void VideoAdsManager::grantAdrenaline(bool inMission) {
    RewardedAds* offers = RewardedAds::Instance;
    if (!offers || !offers->freeAdrenaline_25) return;
    offers->freeAdrenaline_25 = false;
    offers->rewardText->text = AdrenalineMessage;
    offers->ShowRewardPanel();
    addGadgets(keys::injection);
    if (inMission && GameManager::Instance) {
        // Pressed on the player's behalf: one injection is used at once unless health is
        // full. At full health the button leaves the HUD as it was, so it counts them here.
        GameManager::Instance->_MedicKitButton();
        GameManager::Instance->UpdateText();
    }
    playYoureWelcome();
}

void VideoAdsManager::grantRetry() {
    GameManager* game = GameManager::Instance;
    if (!game || !game->freeRetryButtonPressed) return;
    game->freeRetryButtonPressed = false;
    game->RevivePlayer();
    playYoureWelcome();
}

void VideoAdsManager::grantBonus() {
    GameManager* game = GameManager::Instance;
    if (!game || !game->freeSecretButtonPressed) return;
    game->freeSecretButtonPressed = false;
    game->SecretReward();
    playYoureWelcome();
}

void VideoAdsManager::addGadgets(std::string_view key) {
    addToStoredCount(key, RewardedGadgets);
    // The main menu's counters; a mission has none.
    if (ConstantUpdate::Instance) ConstantUpdate::Instance->UpdateCurrency();
}

void VideoAdsManager::playYoureWelcome() const {
    if (AudioManager* audio = AudioManager::find(engine())) audio->YoureWelcomeClick();
}

}  // namespace mg
