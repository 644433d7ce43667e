/*
 * Checks the scripted video service, in which the test decides when a placement is ready and how a
 * video ends. A show stays open until complete() gives it a result, and that result then waits for
 * deliverPending, which runs the callback. Content that cannot be shown skips the open state and
 * goes straight to waiting with a failure.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/scripted_video_ads.hpp"

namespace mg {
namespace {

constexpr const char* Zone = "rewardedVideoZone";

// Shows the placement's content the way the rewarded-video wrapper does, recording each
// result the callback receives.
void showZone(VideoAds& ads, std::vector<ShowResult>& results) {
    const auto content = ads.content(Zone);
    ASSERT_TRUE(content.has_value());
    ads.show(*content, [&results](ShowResult result) { results.push_back(result); });
}

TEST(ScriptedVideoAds, ReadyOnlyWhenInitialisedAndToldSo) {
    ScriptedVideoAds ads;
    // Readiness set before initialising is remembered but has no effect yet, so the order of the
    // two calls does not matter.
    ads.setReady(true);
    EXPECT_FALSE(ads.isReady(Zone));
    EXPECT_FALSE(ads.content(Zone).has_value());
    ads.initialize("1234", true);
    EXPECT_TRUE(ads.isReady(Zone));
    EXPECT_EQ(ads.gameId(), "1234");
    EXPECT_TRUE(ads.testMode());
    ads.setReady(false);
    EXPECT_FALSE(ads.isReady(Zone));
}

TEST(ScriptedVideoAds, ResultsArriveOnlyThroughDeliveryInOrder) {
    ScriptedVideoAds ads;
    ads.initialize("1234", false);
    ads.setReady(true);
    std::vector<ShowResult> results;
    showZone(ads, results);
    showZone(ads, results);
    EXPECT_EQ(ads.openShows(), 2u);
    ads.deliverPending();
    EXPECT_TRUE(results.empty());  // still playing

    // Each call ends one open show. With two open, the third call finds none and returns false.
    EXPECT_TRUE(ads.complete(ShowResult::Skipped));
    EXPECT_TRUE(results.empty());  // ended, not yet delivered
    EXPECT_TRUE(ads.complete(ShowResult::Finished));
    EXPECT_FALSE(ads.complete(ShowResult::Failed));  // nothing left open
    ads.deliverPending();
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Skipped, ShowResult::Finished}));
    ads.deliverPending();
    EXPECT_EQ(results.size(), 2u);  // each callback once
    EXPECT_EQ(ads.shownPlacements(), (std::vector<std::string>{Zone, Zone}));
}

TEST(ScriptedVideoAds, UnshowableContentFailsWithoutPlaying) {
    ScriptedVideoAds ads;
    ads.initialize("1234", false);
    ads.setReady(true);
    ads.setShowable(false);
    // The content is still handed out, only marked as not showable, so a caller must check the
    // flag as well as the optional.
    const auto content = ads.content(Zone);
    ASSERT_TRUE(content.has_value());
    EXPECT_FALSE(content->isShowableAd);
    std::vector<ShowResult> results;
    showZone(ads, results);
    EXPECT_EQ(ads.openShows(), 0u);
    ads.deliverPending();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
}

TEST(ScriptedVideoAds, AShowStartedInACallbackReportsAtTheNextDelivery) {
    ScriptedVideoAds ads;
    ads.initialize("1234", false);
    ads.setReady(true);
    std::vector<ShowResult> results;
    ads.show(*ads.content(Zone), [&](ShowResult result) {
        results.push_back(result);
        ads.setShowable(false);
        // Adds a result while deliverPending is running callbacks. The delivery must leave it for
        // the next call, or a callback that keeps starting failing shows would never let it
        // return.
        showZone(ads, results);  // fails at once, but must not report inside this delivery
    });
    ads.complete(ShowResult::Finished);
    ads.deliverPending();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    ads.deliverPending();
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Finished, ShowResult::Failed}));
}

}  // namespace
}  // namespace mg
