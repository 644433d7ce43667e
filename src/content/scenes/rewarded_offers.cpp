/*
 * Builds two dialogs under one root, the free-gadget offers and the message about a finished
 * reward, and wires their buttons. Watching a video and dismissing the message go to a RewardedAds
 * component added here, while the close button and the back key go to the control that the caller
 * passes in. Both objects receive pointers to the panels and texts they work on, so they can be
 * used once building is done. The mission's version makes its own root and control, and links the
 * HUD button to them.
 */
#include "content/scenes/rewarded_offers.hpp"

#include <functional>
#include <string>

#include "adverts/rewarded_ads.hpp"
#include "content/scenes/mission_offers_panel.hpp"
#include "content/widgets/panel_widgets.hpp"
#include "mission/game_manager.hpp"
#include "platform/ui/closes_on_back.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

using namespace panels;

constexpr glm::vec2 CardAt{0, -20};
constexpr glm::vec2 CardSize{1220, 720};

// One offer on the card: its picture, what it gives, and the button that plays the video.
void offer(SceneObject& panel, std::string name, float x, std::string picture, std::string prize,
           std::string buttonName, std::function<void()> onWatch) {
    // The callers pass x as -280 and 280. With a width of 500 the wells then cover -530 to -30 and
    // 30 to 530, which leaves a gap of 60 between them and stays inside the card's half width of
    // 610.
    well(panel, std::move(name), Place::at({0.5f, 0.5f}, {x, 10}, {500, 440}));
    icon(panel, "Glow", Place::at({0.5f, 0.5f}, {x, 120}, {300, 300}), "rays",
         theme::Amber.withAlpha(0.35f));
    icon(panel, "Icon", Place::at({0.5f, 0.5f}, {x, 120}, {150, 150}), std::move(picture));
    Text& amount = widgets::text(panel, "Prize", Place::at({0.5f, 0.5f}, {x, -20}, {460, 80}),
                                 std::move(prize), theme::HeadingSize,
                                 Text::Alignment::MiddleCenter, theme::Gold);
    amount.bold = true;
    button(panel, std::move(buttonName), Place::at({0.5f, 0.5f}, {x, -140}, {420, ButtonHeight}),
           "观看视频", "icon_video", theme::Blue, std::move(onWatch));
}

// The message that tells what a finished video gave, over the offers.
void rewardMessage(SceneObject& root, RewardedAds& ads) {
    SceneObject& panel = screen(root, "rewardPanel");
    constexpr glm::vec2 size{900, 520};
    card(panel, "Card", {0, 0}, size);
    titleRibbon(panel, {0, 0}, size, "领取成功", theme::Green);
    icon(panel, "Glow", Place::at({0.5f, 0.5f}, {0, 70}, {360, 360}), "rays",
         theme::Amber.withAlpha(0.4f));
    icon(panel, "Gift", Place::at({0.5f, 0.5f}, {0, 70}, {150, 150}), "icon_gift", theme::Amber);
    // Starts empty: the controller keeps the pointer, since the words depend on what was given.
    ads.rewardText =
        &widgets::text(panel, "rewardText", Place::at({0.5f, 0.5f}, {0, -60}, {820, 110}), "",
                       50.0f, Text::Alignment::MiddleCenter, theme::Text);
    button(panel, "CloseButton", Place::at({0.5f, 0.5f}, {0, -185}, {360, ButtonHeight}), "好的",
           "icon_play", theme::Green, [&ads] { ads._CloseButton(); });
    ads.rewardPanel = &panel;
}

}  // namespace

void buildRewardedOffers(SceneObject& root, RewardedOffersPanel& control) {
    // The callbacks below capture this component by reference. It sits on root, above the buttons
    // that use it, so it outlasts this call.
    auto& ads = root.add<RewardedAds>();
    // The control uses offers, offersPanel and statusText without a null check, so all three must
    // be set before its open, back, frame or disable methods run.
    control.offers = &ads;

    SceneObject& panel = screen(root, "gadgetOfferPanel");
    card(panel, "Card", CardAt, CardSize);
    titleRibbon(panel, CardAt, CardSize, "免费道具", theme::Amber);
    offer(panel, "GrenadeOffer", -280, "icon_grenade", "2 手雷", "FreeExplosive_G65Button",
          [&ads] { ads._FreeExplosive_G65Button(); });
    offer(panel, "AdrenalineOffer", 280, "icon_adrenaline", "2 肾上腺素", "FreeAdrenaline_25Button",
          [&ads] { ads._FreeAdrenaline_25Button(); });
    control.statusText =
        &widgets::text(panel, "statusText", Place::at({0.5f, 0.5f}, {0, -280}, {1100, 60}), "",
                       38.0f, Text::Alignment::MiddleCenter, theme::Muted);
    // The card's top right corner moved in by 20: x = 0 + 610 - 20 = 590 and y = -20 + 360 - 20 =
    // 320.
    roundButton(panel, "CloseOffersButton",
                Place::at({0.5f, 0.5f}, CardAt + 0.5f * CardSize - glm::vec2(20, 20), {110, 110}),
                "icon_close", theme::Red, [&control] { control.close(); });
    control.offersPanel = &panel;

    // Must come before the loop, which reads ads.rewardPanel as it builds its list.
    rewardMessage(root, ads);
    for (SceneObject* dialog : {&panel, ads.rewardPanel})
        dialog->add<ClosesOnBack>().onBack = [&control] { control.back(); };
}

void buildMissionRewardedOffers(SceneObject& canvas, GameManager& game) {
    SceneObject& root = widgets::rect(canvas, "RewardedAds", Place::fill());
    // Passed on as its base class, so open() and close() reach the mission's hooks through virtual
    // calls.
    auto& control = root.add<MissionOffersPanel>();
    control.game = &game;
    buildRewardedOffers(root, control);

    // The HUD, built before, holds the button that opens the offers.
    game.fpsUICanvasPanel->child("FreeGadgetsButton")
        ->get<Button>()
        ->onClick.addListener([&control] { control.open(); });
}

}  // namespace mg
