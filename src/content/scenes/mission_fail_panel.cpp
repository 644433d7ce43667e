/*
 * Builds the screen shown when a mission fails and, over it, a popup that offers a weapon. The
 * screen gives the reason for the failure, a retry in return for a video, and the ways to the menu
 * or a restart. The game manager receives pointers to the parts that change during play, and the
 * buttons call back into it. The popup is a child of the screen, so it can be seen only while the
 * screen itself is up.
 */
#include "balance/weapon_catalogue.hpp"
#include "content/scenes/mission_panels.hpp"
#include "content/widgets/panel_widgets.hpp"
#include "content/widgets/watch_again_button.hpp"
#include "mission/game_manager.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

// Kept outside the function because the emblem's place is worked out from the card's size and
// position, so both move together.
constexpr glm::vec2 CardSize{1100, 760};
constexpr glm::vec2 CardAt{0, -20};

// The weapon offer over the failure screen: a weapon the player does not own yet, with a
// way to the store and a way to close it.
void buildPopup(SceneObject& failPanel, GameManager& game) {
    using namespace panels;
    SceneObject& popup =
        widgets::image(failPanel, "popup", Place::fill(), theme::Backdrop).object();
    constexpr glm::vec2 size{1000, 700};
    constexpr glm::vec2 at{0, -10};
    card(popup, "Card", at, size);
    titleRibbon(popup, at, size, "新武器", theme::Amber);
    widgets::text(popup, "Pitch", Place::at({0.5f, 0.5f}, {0, 230}, {860, 70}),
                  "换一把更强的武器再战!", theme::LabelSize, Text::Alignment::MiddleCenter,
                  theme::Muted);
    well(popup, "Stage", Place::at({0.5f, 0.5f}, {0, 10}, {860, 340})).color = theme::Glass;
    icon(popup, "Glow", Place::at({0.5f, 0.5f}, {0, 10}, {560, 560}), "rays",
         theme::Amber.withAlpha(0.35f));
    // Created without a picture; the manager holds the pointer along with the list of portrait
    // names filled below.
    game.popupImage = &icon(popup, "popupImage", Place::at({0.5f, 0.5f}, {0, 10}, {800, 300}), {});
    button(popup, "PurchaseWeaponButton", Place::at({0.5f, 0.5f}, {0, -250}, {520, ButtonHeight}),
           "前往商店", "icon_store", theme::Amber, [&game] { game._PurchaseWeaponButton(); });
    // The place follows the card's upper right corner, drawn in by 40 each way: (0, -10) + (500,
    // 350) - (40, 40) = (460, 300).
    roundButton(popup, "ClosePopupButton",
                Place::at({0.5f, 0.5f}, at + 0.5f * size - glm::vec2(40, 40), {110, 110}),
                "icon_close", theme::Red, [&game] { game._ClosePopup(); });
    popup.setActive(false);
    game.popup = &popup;
    // Names are appended in index order, so a name's position is its weapon's index as long as the
    // list was empty before. Building twice for one manager would append a second set.
    for (int i = 0; i < WeaponCount; ++i) game.popupSprites.push_back(weaponPortrait(i));
}

}  // namespace

// The same "weapon_" naming is spelled out in the main menu's featured cards, so a change to the
// picture names has to reach both.
std::string weaponPortrait(int weaponIndex) {
    return "weapon_" + std::to_string(weaponIndex);
}

void buildFailPanel(SceneObject& canvas, GameManager& game) {
    using namespace panels;
    SceneObject& p = screen(canvas, "levelFailPanel");
    game.levelFailPanel = &p;
    card(p, "Card", CardAt, CardSize);
    // The centre is at y = -20 + 380 + 40 = 400, while the card's top edge is at 360. The emblem,
    // 190 tall, therefore straddles that edge.
    icon(p, "Emblem",
         Place::at({0.5f, 0.5f}, CardAt + glm::vec2(0, 0.5f * CardSize.y + 40), {190, 190}),
         "emblem_fail");
    Text& title = widgets::text(p, "Title", Place::at({0.5f, 0.5f}, {0, 250}, {900, 100}),
                                "任务失败", 80.0f, Text::Alignment::MiddleCenter, theme::Red);
    title.bold = true;

    well(p, "ReasonBox", Place::at({0.5f, 0.5f}, {0, 95}, {940, 170}));
    game.levelFailReasonText =
        &widgets::text(p, "levelFailReasonText", Place::at({0.5f, 0.5f}, {0, 95}, {900, 150}), "",
                       theme::ButtonLabelSize, Text::Alignment::MiddleCenter, theme::Text);

    // The hint attached below is placed from this button's middle, so its -90 means y = -75 - 90 =
    // -165 on the panel, just under the button's lower edge at -140.
    game.freeRetryVideoButton =
        &button(p, "freeRetryVideoButton", Place::at({0.5f, 0.5f}, {0, -75}, {700, 130}),
                "免费复活", "icon_video", theme::Blue, [&game] { game._FreeRetryButton(); });
    // Under its button, so that the promise goes with the offer when no retry is offered.
    widgets::text(game.freeRetryVideoButton->object(), "RetryHint",
                  Place::at({0.5f, 0.5f}, {0, -90}, {900, 50}), "观看视频,满血复活并继续任务",
                  theme::SmallSize, Text::Alignment::MiddleCenter, theme::Muted);
    button(p, "HomeButton", Place::at({0.5f, 0.5f}, {-200, -280}, {360, ButtonHeight}), "主菜单",
           "icon_home", theme::Steel, [&game] { game._HomeButton(); });
    button(p, "RestartButton", Place::at({0.5f, 0.5f}, {200, -280}, {360, ButtonHeight}),
           "重新开始", "icon_restart", theme::Green, [&game] { game._RestartButton(); });

    // Under the card, apart from the ways on.
    watchAgainButton(p);

    // Last, so that it covers the screen's buttons while it is up.
    buildPopup(p, game);
}

}  // namespace mg
