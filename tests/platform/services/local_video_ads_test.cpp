#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/services/house_advert_card.hpp"
#include "platform/services/local_video_ads.hpp"
#include "platform/services/scripted_video_ads.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace mg {
namespace {

// The same id that the settings tests expect as the built-in rewarded placement.
constexpr const char* Zone = "rewardedVideoZone";
constexpr double Frame = 1.0 / 60.0;
// Sums of frame lengths are not exact: a moment is checked this much before and after.
constexpr double Slack = 0.1;

// The desktop's video service in an engine that runs frames as the game host does: the
// touch and key routing, the engine frame, then the delivery of results.
class HouseAdverts : public ::testing::Test {
protected:
    // The body runs after every member is built, so the engine is given a live input although that
    // is declared later. The scene load and one frame put each test in a running menu.
    HouseAdverts() {
        engine.services().input = &input;
        engine.registerScene("Menu", [](Engine& e) { e.createObject("MenuThing"); });
        engine.registerScene("Mission", [](Engine& e) { e.createObject("MissionThing"); });
        engine.loadScene("Menu");
        frames(1);
    }

    // The order matters: input is routed first so that a press acts in this frame, and results go
    // out after the engine frame, so an advert that ends in a frame reports within the same step.
    // Input is closed last, once everything has read it.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            events.update(input);
            engine.frame(Frame);
            ads.deliverPending();
            input.endFrame();
        }
    }
    // Rounds to the nearest frame, since the quotient may fall just below a whole number and a
    // plain cast would then lose a frame. For example 0.1 s is 6 frames and 4.5 s is 270.
    void runFor(double seconds) { frames(static_cast<int>(std::lround(seconds / Frame))); }

    // Initialises the service and waits until the placement is ready.
    void initialiseAndWait() {
        // Goes one Slack past the delay, so the placement is surely ready. A failed ASSERT here
        // leaves only this helper, and the calling test carries on.
        ads.initialize("1234", false);
        runFor(LocalVideoAds::ReadyDelay + Slack);
        ASSERT_TRUE(ads.isReady(Zone));
    }
    // Shows whatever content the placement offers, so it must be ready. The result lands in
    // results during a later delivery, not in this call.
    void showZone() {
        const auto content = ads.content(Zone);
        ASSERT_TRUE(content.has_value());
        ads.show(*content, [this](ShowResult result) { results.push_back(result); });
    }
    // Finds inactive objects too, which lets tests look at a hidden skip button. A missing path
    // throws, as a reference cannot stand for nothing.
    SceneObject& part(const std::string& path) const {
        SceneObject* found = engine.findPath(path, true);
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
    Button& skipButton() const {
        return *part(std::string(HouseAdvertCard::ObjectName) + "/SkipButton").get<Button>();
    }
    // A card that does not exist and one that is switched off both count as down.
    bool cardUp() const {
        SceneObject* card = engine.find(HouseAdvertCard::ObjectName);
        return card && card->activeInScene();
    }

    // Members are destroyed in reverse order, so the engine outlives the event system and the
    // advert service that were built on it.
    Engine engine;
    Input input;
    UiEventSystem events{engine};
    LocalVideoAds ads{engine, true};
    std::vector<ShowResult> results;
};

TEST_F(HouseAdverts, ReadyAFewSecondsOfRealTimeAfterInitialising) {
    EXPECT_TRUE(ads.isSupported());
    EXPECT_FALSE(ads.isReady(Zone));
    ads.initialize("1234", false);
    // The failure screen stops game time; readiness keeps to the real clock.
    engine.clock().setTimeScale(0.0);
    // Stops 0.1 s short of the delay; the next run of 0.2 s ends 0.1 s beyond it.
    runFor(LocalVideoAds::ReadyDelay - Slack);
    EXPECT_FALSE(ads.isReady(Zone));
    EXPECT_FALSE(ads.content(Zone).has_value());
    runFor(2 * Slack);
    EXPECT_TRUE(ads.isReady(Zone));
    const auto content = ads.content(Zone);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->placement, Zone);
    EXPECT_TRUE(content->isShowableAd);
}

TEST_F(HouseAdverts, WatchedToTheEndFinishesAndIsReadyAgainAfterTheDelay) {
    initialiseAndWait();
    // Game time stands still for the whole showing, so the card's length must also be counted in
    // real time.
    engine.clock().setTimeScale(0.0);
    showZone();
    EXPECT_TRUE(ads.isShowing());
    EXPECT_FALSE(ads.isReady(Zone));  // one video at a time
    runFor(HouseAdvertCard::Length - Slack);
    EXPECT_TRUE(cardUp());
    EXPECT_TRUE(results.empty());
    runFor(2 * Slack);
    EXPECT_FALSE(cardUp());
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_FALSE(ads.isShowing());

    EXPECT_FALSE(ads.isReady(Zone));
    // The advert ended about 0.1 s before this point, so this run stops 0.1 s short of the new
    // delay and the next one ends 0.1 s past it.
    runFor(LocalVideoAds::ReadyDelay - 2 * Slack);
    EXPECT_FALSE(ads.isReady(Zone));
    runFor(2 * Slack);
    EXPECT_TRUE(ads.isReady(Zone));
}

TEST_F(HouseAdverts, SkipAppearsAfterAFewSecondsAndGivesSkipped) {
    initialiseAndWait();
    showZone();
    frames(1);
    EXPECT_FALSE(skipButton().object().activeInScene());
    // A press on the hidden button must be refused, not merely have no visible effect.
    EXPECT_FALSE(skipButton().press());
    runFor(HouseAdvertCard::SkipAfter - Slack);
    EXPECT_FALSE(skipButton().object().activeInScene());
    runFor(2 * Slack);
    ASSERT_TRUE(skipButton().object().activeInScene());
    // Pressed between frames, so nothing delivers the result until the explicit call below.
    EXPECT_TRUE(skipButton().press());
    EXPECT_FALSE(cardUp());
    // Ended, and waiting for the delivery after this frame: the scene still leaves it be.
    EXPECT_TRUE(ads.isShowing());
    EXPECT_TRUE(results.empty());
    ads.deliverPending();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
    EXPECT_FALSE(ads.isShowing());
    runFor(LocalVideoAds::ReadyDelay + Slack);
    EXPECT_TRUE(ads.isReady(Zone));
}

TEST_F(HouseAdverts, BackKeySkipsOnlyOnceTheSkipButtonShows) {
    initialiseAndWait();
    showZone();
    runFor(1.0);
    // About one second in, before skipping is allowed, so the key must leave the card up.
    input.pressBack();
    frames(1);
    EXPECT_TRUE(cardUp());
    runFor(HouseAdvertCard::SkipAfter);
    input.pressBack();
    frames(1);
    EXPECT_FALSE(cardUp());
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
}

TEST_F(HouseAdverts, CountdownsShowWholeSecondsLeft) {
    initialiseAndWait();
    showZone();
    const std::string card = HouseAdvertCard::ObjectName;
    const auto text = [&](const char* path) { return part(card + path).get<Text>()->text; };
    // Read before any frame has run, so the show itself has to fill in both texts.
    EXPECT_EQ(text("/Reward/Countdown"), "15 秒后获得奖励");
    EXPECT_EQ(text("/SkipCountdown"), "5 秒后可跳过");
    runFor(4.5);
    // Seconds are rounded up: after 4.5 s, 10.5 s of the 15 remain and show as 11, and 0.5 s of
    // the 5 shows as 1.
    EXPECT_EQ(text("/Reward/Countdown"), "11 秒后获得奖励");
    EXPECT_EQ(text("/SkipCountdown"), "1 秒后可跳过");
}

TEST_F(HouseAdverts, CardCoversEveryCanvasAndTakesEveryTap) {
    // The scene's own full-screen button, under the card.
    SceneObject& scene = engine.createObject("SceneCanvas");
    scene.add<RectTransform>().stretchToParent();
    scene.add<Canvas>().sortOrder = 100;
    auto& face = scene.add<Image>();
    scene.add<Button>().targetGraphic = &face;
    initialiseAndWait();
    showZone();
    frames(1);
    UiEventSystem ui(engine);
    // The centre of the screen lies on both the scene's button and the card, so the name of the
    // hit tells which one is on top.
    SceneObject* hit = ui.raycast({960, 540}, {1920, 1080});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, "Backdrop");
    EXPECT_GT(part(HouseAdvertCard::ObjectName).get<Canvas>()->sortOrder, 100);
}

TEST_F(HouseAdverts, PlaysOnAcrossASceneLoad) {
    initialiseAndWait();
    showZone();
    runFor(2.0);
    engine.loadScene("Mission");
    // Together with the 2 s before the load this makes the full length plus Slack, so the load
    // must neither restart nor stop the advert.
    runFor(HouseAdvertCard::Length - 2.0 + Slack);
    EXPECT_EQ(engine.activeScene(), "Mission");
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
}

TEST_F(HouseAdverts, ShowsThatCannotPlayFailAtTheNextDelivery) {
    std::vector<ShowResult> failed;
    const auto record = [&failed](ShowResult result) { failed.push_back(result); };
    ads.show(PlacementContent{Zone, true}, record);  // not initialised
    EXPECT_TRUE(failed.empty());
    frames(1);
    EXPECT_EQ(failed, std::vector<ShowResult>{ShowResult::Failed});

    initialiseAndWait();
    ads.show(PlacementContent{Zone, false}, record);  // not an advert
    // The refused show before this must leave the placement ready, or showZone would find no
    // content.
    showZone();
    ads.show(PlacementContent{Zone, true}, record);  // another one is playing
    frames(1);
    // One failure from before initialising and two from this frame. The advert that is playing
    // keeps its card and has no result yet.
    EXPECT_EQ(failed, std::vector<ShowResult>(3, ShowResult::Failed));
    EXPECT_TRUE(cardUp());
    EXPECT_TRUE(results.empty());
}

TEST(HouseAdvertsOff, NothingIsEverReady) {
    Engine engine;
    LocalVideoAds ads(engine, false);
    ads.initialize("1234", false);
    // Ten seconds of frames.
    for (int i = 0; i < 600; ++i) engine.frame(Frame);
    EXPECT_FALSE(ads.isReady(Zone));
    EXPECT_FALSE(ads.content(Zone).has_value());
}

// A scripted service that presents on an engine shows the same card while its video is
// open; the harness's result takes the card down, and the card's own skip ends the video.
TEST_F(HouseAdverts, ScriptedVideosShowTheCardUntilTheirResult) {
    ScriptedVideoAds scripted;
    scripted.presentOn(engine);
    scripted.initialize("1234", true);
    scripted.setReady(true);
    std::vector<ShowResult> ended;
    const auto record = [&ended](ShowResult result) { ended.push_back(result); };
    // Hides the fixture's cardUp. This one goes through part, which throws if the card object is
    // gone, so a card taken down must still exist.
    const auto cardUp = [&] { return part(HouseAdvertCard::ObjectName).activeSelf(); };

    scripted.show(PlacementContent{Zone, true}, record);
    EXPECT_TRUE(cardUp());
    ASSERT_TRUE(scripted.complete(ShowResult::Finished));
    EXPECT_FALSE(cardUp());

    scripted.show(PlacementContent{Zone, true}, record);
    runFor(HouseAdvertCard::SkipAfter + Slack);
    // Called on the card directly, after the time at which skipping is allowed.
    part(HouseAdvertCard::ObjectName).get<HouseAdvertCard>()->skip();
    EXPECT_FALSE(cardUp());
    EXPECT_EQ(scripted.openShows(), 0u);
    // The fixture's frames deliver only for its own ads, so the scripted service needs this call.
    scripted.deliverPending();
    EXPECT_EQ(ended, (std::vector<ShowResult>{ShowResult::Finished, ShowResult::Skipped}));
}

}  // namespace
}  // namespace mg
