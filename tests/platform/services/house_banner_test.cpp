#include "platform/services/house_banner.hpp"

#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/services/advert_widgets.hpp"
#include "platform/services/local_banner_ads.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace mg {
namespace {

// A screen of buttons along the top edge under a loaded top banner, on a 1920 x 1080
// screen (reference pixels and screen pixels are the same).
class HouseBannerScreen : public testing::Test {
protected:
    void SetUp() override {
        engine.services().input = &input;
        engine.services().bannerAds = &ads;
        engine.registerScene("Hud", [this](Engine& e) {
            SceneObject& canvas = e.createObject("Canvas");
            canvas.add<RectTransform>().stretchToParent();
            canvas.add<Canvas>();
            for (const Place& spot : buttons) {
                SceneObject& b = widgets::rect(canvas, "Button", spot);
                b.add<Button>();
            }
        });
        ads.presentOn(engine);
    }

    // Loads the scene with the buttons set so far and shows the banner.
    void start() {
        engine.loadScene("Hud");
        engine.frame(1.0 / 60.0);
        const AdHandle top = ads.createBanner("unit", StandardBanner, AdPosition::Top);
        ads.load(top, {});
        ads.deliverPending();
        engine.frame(1.0 / 60.0);
        banner = engine.findFirst<HouseBanner>();
    }

    Input input;
    LocalBannerAds ads{true};
    Engine engine;
    std::vector<Place> buttons;
    HouseBanner* banner = nullptr;
};

TEST_F(HouseBannerScreen, StandsAtTheTopCentreWhenNothingIsThere) {
    buttons = {Place::at({0, 1}, {100, -60}, {120, 120})};
    start();
    ASSERT_NE(banner, nullptr);
    const auto box = banner->standing();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->min, glm::vec2(960 - 160, 1080 - 50));
    EXPECT_EQ(box->max, glm::vec2(960 + 160, 1080));
    EXPECT_TRUE(engine.findPath("HouseBanner/Banner")->activeInScene());
}

TEST_F(HouseBannerScreen, MovesAsideFromAButtonAtTheTopAndHidesWhereThereIsNoRoom) {
    // A button at the top centre, 400 wide.
    buttons = {Place::at({0.5f, 1}, {0, -60}, {400, 120})};
    start();
    ASSERT_NE(banner, nullptr);
    const auto box = banner->standing();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->min.x >= 1160 || box->max.x <= 760) << box->min.x;
    EXPECT_LE(std::abs(box->center().x - 960), 160 + 200 + HouseBanner::SearchStep);

    // The whole top edge taken by buttons.
    buttons = {Place::spanning({0, 0.9f}, {1, 1})};
    start();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->standing());
    EXPECT_FALSE(engine.findPath("HouseBanner/Banner", true)->activeInScene());
}

TEST_F(HouseBannerScreen, ShowsNothingWithoutALoadedTopBanner) {
    ads.setFill(false);
    start();
    EXPECT_EQ(engine.findFirst<HouseBanner>(), nullptr);
}

}  // namespace
}  // namespace mg
