#include "platform/services/house_banner.hpp"

#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/services/advert_widgets.hpp"
#include "platform/services/local_banner_ads.hpp"
#include "platform/text/utf8.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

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
            for (const auto& [spot, alpha] : pictures)
                widgets::rect(canvas, "Picture", spot).add<Image>().color = Color{1, 1, 1, alpha};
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
    std::vector<std::pair<Place, float>> pictures;  // where, and how opaque
    HouseBanner* banner = nullptr;
};

TEST_F(HouseBannerScreen, StandsAtTheTopCentreWhenNothingIsThere) {
    buttons = {Place::at({0, 1}, {100, -60}, {120, 120})};
    start();
    ASSERT_NE(banner, nullptr);
    const auto box = banner->standing();
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->center().x, 960);
    EXPECT_EQ(box->max.y, 1080);
    EXPECT_EQ(box->size().y, 50);
    EXPECT_TRUE(engine.findPath("HouseBanner/Banner")->activeInScene());
}

// The plate is as wide as the line it shows, each of its Chinese characters a full 20 pixels,
// after the tag and before its margin; every line fits inside.
TEST_F(HouseBannerScreen, ItsPlateHoldsItsLine) {
    start();
    ASSERT_NE(banner, nullptr);
    const Text& line = *engine.findPath("HouseBanner/Banner/Line")->get<Text>();
    std::size_t characters = 0;
    for (std::size_t at = 0; at < line.text.size(); ++characters) utf8::next(line.text, at);
    const float width =
        HouseBanner::LineFrom + HouseBanner::FontSize * float(characters) + HouseBanner::LineMargin;
    ASSERT_TRUE(banner->standing());
    EXPECT_FLOAT_EQ(banner->standing()->size().x, width);
    EXPECT_TRUE(line.shrinkToFit) << "a face drawing it wider shrinks it, never past the plate";
    EXPECT_FLOAT_EQ(HouseBanner::plateWidth({{"Sniper", 20.0f, {}, false}}),
                    HouseBanner::LineFrom + 6 * 0.6f * 20.0f + HouseBanner::LineMargin);
}

// A picture at the top (the heart, a health bar, a ribbon's tail) is in the way as a button
// is; a backdrop over most of the screen, or a picture faded out, is not.
TEST_F(HouseBannerScreen, MovesAsideFromAPictureButNotFromABackdrop) {
    pictures = {{Place::at({0.5f, 1}, {0, -40}, {300, 80}), 1.0f},
                {Place::fill(), 1.0f},
                {Place::at({0.3f, 1}, {0, -40}, {300, 80}), 0.0f}};
    start();
    ASSERT_NE(banner, nullptr);
    const auto box = banner->standing();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->min.x >= 960 + 150 || box->max.x <= 960 - 150) << box->min.x;
    EXPECT_LE(box->max.x, 1920);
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
