/*
 * Creates whichever of the four lasting objects is missing and leaves the others alone. Each check
 * looks first at the static Instance and searches the scene only when that is empty. The two
 * advert managers also get their identifiers from the settings service as they are created.
 */
#include "content/scenes/long_lived_objects.hpp"

#include "adverts/banner_ads_manager.hpp"
#include "adverts/video_ads_manager.hpp"
#include "content/scenes/save_failure_notice_panel.hpp"
#include "platform/engine/engine.hpp"
#include "platform/settings/settings.hpp"
#include "player_data/save_manager.hpp"
#include "presentation/save_failure_notice.hpp"

namespace mg {

namespace {

void addVideoAdsManager(Engine& engine) {
    auto& manager = engine.createObject("VideoAdsManager").add<VideoAdsManager>();
    // The fields are filled straight after add(), ahead of the manager's onCreate, which runs
    // after the builders. Without a settings service the manager is still created and keeps its
    // default values.
    if (const Settings* settings = engine.services().settings) {
        manager.gameID = settings->videoGameId;
        manager.enableTestMode = settings->videoTestMode;
        manager.placement = settings->rewardedPlacement;
    }
}

void addBannerAdsManager(Engine& engine) {
    auto& manager = engine.createObject("BannerAdsManager").add<BannerAdsManager>();
    // As for the video manager, missing settings leave the defaults in place rather than stopping
    // the creation.
    if (const Settings* settings = engine.services().settings) {
        manager.appID = settings->bannerAppId;
        manager.bannerID = settings->bannerUnitId;
        manager.interstitialID = settings->interstitialUnitId;
    }
}

}  // namespace

void ensureLongLivedObjects(Engine& engine) {
    // A manager created earlier in this scene load is not live until its onCreate runs,
    // after the builders: the search finds it all the same.
    if (!SaveManager::Instance && !engine.findFirst<SaveManager>())
        engine.createObject("SaveManager").add<SaveManager>();
    if (!VideoAdsManager::Instance && !engine.findFirst<VideoAdsManager>())
        addVideoAdsManager(engine);
    if (!BannerAdsManager::Instance && !engine.findFirst<BannerAdsManager>())
        addBannerAdsManager(engine);
    if (!SaveFailureNotice::Instance && !engine.findFirst<SaveFailureNotice>())
        addSaveFailureNotice(engine);
}

}  // namespace mg
