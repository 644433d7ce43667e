/*
 * Builds and drives the game for the advert tests. The constructor points the engine's services
 * and the game's global hooks at this object's own fakes, then registers the scenes; after that,
 * every helper that advances time goes through the same frame loop. Preferences and the enemy
 * switch are global, so the destructor resets them and the lives of two runs must not overlap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "advert_run.hpp"
#include "adverts/rewarded_ads.hpp"
#include "content/scenes/audio_manager_object.hpp"
#include "content/scenes/scenes.hpp"
#include "gameplay/enemies/enemy_ai.hpp"
#include "mission/game_manager.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "player_data/helper.hpp"

namespace mg {

namespace {

// The offers with their message panel, and the audio manager that clicks for them.
void buildOffersScene(Engine& engine) {
    addAudioManager(engine, {});
    SceneObject& root = engine.createObject("RewardedAds");
    auto& offers = root.add<RewardedAds>();
    SceneObject& panel = root.createChild("rewardPanel");
    offers.rewardText = &panel.createChild("rewardText").add<Text>();
    // Hidden at first, so a test that finds the panel active knows a reward opened it.
    panel.setActive(false);
    offers.rewardPanel = &panel;
}

}  // namespace

AdvertRun::AdvertRun() {
    Helper::hash = "advert tests";
    Prefs::bind(&store);
    EnemyAi::setGlobalEnabled(false);
    settings.videoGameId = "4242";
    settings.videoTestMode = true;
    // The services hold plain pointers into this object. The engine is declared after the members
    // they point to, so it is destroyed before them.
    Services& services = engine.services();
    services.audio = &audio;
    services.analytics = &analytics;
    services.videoAds = &ads;
    services.settings = &settings;
    registerScenes(engine);
    engine.registerScene("MainMenu", buildOffersScene);
    engine.registerScene("Lobby", buildOffersScene);
}

AdvertRun::~AdvertRun() {
    EnemyAi::setGlobalEnabled(true);
    Prefs::bind(nullptr);
}

void AdvertRun::load(std::string scene) {
    engine.loadScene(std::move(scene));
    frames(1);
}

void AdvertRun::frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine.frame(Frame);
        // Results come after the engine's step, so a video completed between frames is answered by
        // the end of the next one.
        ads.deliverPending();
    }
}

void AdvertRun::runFor(double seconds) {
    // Rounds to the nearest whole frame: 0.5 s is 30 frames, and 0.02 s (1.2 frames) is 1.
    frames(static_cast<int>(std::lround(seconds / Frame)));
}

void AdvertRun::watch(ShowResult result) {
    // A failed ASSERT leaves only this helper: the frame is skipped, but the calling test carries
    // on.
    ASSERT_TRUE(ads.complete(result)) << "no video on show";
    frames(1);
}

void AdvertRun::press(std::string_view buttonPath) {
    Button* button = find(buttonPath).get<Button>();
    ASSERT_NE(button, nullptr) << buttonPath;
    EXPECT_TRUE(button->press()) << buttonPath;
}

SceneObject& AdvertRun::find(std::string_view path) const {
    SceneObject* found = engine.findPath(path, true);
    if (!found) throw std::runtime_error("no object " + std::string(path));
    return *found;
}

RewardedAds& AdvertRun::offers() const {
    if (!RewardedAds::Instance) throw std::runtime_error("no offers in the scene");
    return *RewardedAds::Instance;
}

GameManager& AdvertRun::game() const {
    if (!GameManager::Instance) throw std::runtime_error("no live mission");
    return *GameManager::Instance;
}

long AdvertRun::playsOf(std::string_view clip) const {
    return std::count_if(audio.plays().begin(), audio.plays().end(),
                         [&](const NullAudioBackend::Play& p) { return p.clip == clip; });
}

}  // namespace mg
