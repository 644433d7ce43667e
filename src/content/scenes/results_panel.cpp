/*
 * Builds the screen shown for a completed mission and hands its widgets to three users: the
 * controller gets the score, reward and button references, while a PiggyBank and a PlayerLevel
 * component get their own texts and bars. Figures written here, such as "0/1000", are only
 * starting texts that those users replace. The row helpers place their parts relative to a column,
 * so a whole column moves with one constant. The level badge and the free-bonus button share one
 * parent and so appear together.
 */
#include <string>

#include "content/scenes/mission_panels.hpp"
#include "content/widgets/panel_sounds.hpp"
#include "content/widgets/panel_widgets.hpp"
#include "content/widgets/watch_again_button.hpp"
#include "economy/piggy_bank.hpp"
#include "mission/game_manager.hpp"
#include "mission/player_level.hpp"
#include "platform/ui/theme.hpp"
#include "presentation/sound_names.hpp"

namespace mg {

namespace {

using namespace panels;

constexpr glm::vec2 CardSize{1300, 840};
constexpr glm::vec2 CardAt{0, 30};
// The two columns of the card: the mission's score on the left, the bank on the right.
constexpr float LeftColumn = -320.0f;
// Each column is 580 wide about its centre, so the left spans -610 to -30 and the right 30 to 610,
// inside a card that reaches 650 either way.
constexpr float RightColumn = 320.0f;
constexpr float ColumnWidth = 580.0f;

// One row of the score: an icon, a caption, the amount on the right.
Text& scoreRow(SceneObject& panel, std::string name, float y, std::string picture,
               std::string caption, Color amountColour) {
    // The helper pieces take their object names from the row's name plus a suffix. The name itself
    // is moved only into the last widget, so anything added that needs it must come before the
    // return.
    well(panel, name + "Row", Place::at({0.5f, 0.5f}, {LeftColumn, y}, {ColumnWidth, 76}));
    icon(panel, name + "Icon", Place::at({0.5f, 0.5f}, {LeftColumn - 240, y}, {54, 54}),
         std::move(picture), theme::Muted);
    widgets::text(panel, name + "Caption", Place::at({0.5f, 0.5f}, {LeftColumn - 40, y}, {300, 70}),
                  std::move(caption), theme::BodySize, Text::Alignment::MiddleLeft, theme::Text)
        .object();
    // Right-aligned in a box ending at x = -45, 15 inside the row's edge at -30, so the digits of
    // all the rows line up whatever their length.
    return widgets::text(panel, std::move(name),
                         Place::at({0.5f, 0.5f}, {LeftColumn + 185, y}, {180, 70}), "0",
                         theme::LabelSize, Text::Alignment::MiddleRight, amountColour);
}

// What the mission earned: a coin or gem and its amount in large digits.
Text& earning(SceneObject& panel, std::string name, float x, std::string picture, Color colour) {
    // Offsets are from the box's centre: the picture covers x - 125 to x - 45, and the digits
    // start where it ends, growing to the right. As in the score row, the name is moved last.
    well(panel, name + "Box", Place::at({0.5f, 0.5f}, {x, -55}, {280, 110}));
    icon(panel, name + "Icon", Place::at({0.5f, 0.5f}, {x - 85, -55}, {80, 80}),
         std::move(picture));
    Text& amount =
        widgets::text(panel, std::move(name), Place::at({0.5f, 0.5f}, {x + 40, -55}, {170, 90}),
                      "0", 60.0f, Text::Alignment::MiddleLeft, colour);
    amount.bold = true;
    return amount;
}

// The bank's corner of the card: the pig, the fill bar with its percentage, and each
// currency's contents over its capacity.
void buildPiggyBank(SceneObject& panel) {
    // The component sits on the results panel itself, not on an object of its own, so it becomes
    // active together with the panel. The pointers below are filled in after it is added, and it
    // must not use them before this function ends.
    auto& bank = panel.add<PiggyBank>();
    well(panel, "PiggyBox", Place::at({0.5f, 0.5f}, {RightColumn, 165}, {ColumnWidth, 390}));
    widgets::text(panel, "PiggyTitle",
                  Place::at({0.5f, 0.5f}, {RightColumn, 320}, {ColumnWidth, 60}), "存钱罐", 42.0f,
                  Text::Alignment::MiddleCenter, theme::Amber)
        .bold = true;
    icon(panel, "Piggy", Place::at({0.5f, 0.5f}, {RightColumn - 150, 200}, {220, 172}), "piggy");
    // The text starts at x = 360, just right of the coin icon, which ends at 354; the pig takes
    // the space up to 280.
    bank.PigGoldText = &widgets::text(panel, "PigGoldText",
                                      Place::at({0.5f, 0.5f}, {RightColumn + 150, 235}, {220, 60}),
                                      "0/1000", 38.0f, Text::Alignment::MiddleLeft, theme::Gold);
    icon(panel, "PigGoldIcon", Place::at({0.5f, 0.5f}, {RightColumn + 10, 235}, {48, 48}),
         "icon_coin");
    bank.PigSPText = &widgets::text(panel, "PigSPText",
                                    Place::at({0.5f, 0.5f}, {RightColumn + 150, 165}, {220, 60}),
                                    "0/500", 38.0f, Text::Alignment::MiddleLeft, theme::Sp);
    icon(panel, "PigSPIcon", Place::at({0.5f, 0.5f}, {RightColumn + 10, 165}, {48, 48}), "icon_sp");
    bank.PiggyGoldBar = &bar(panel, "PiggyBar", "PiggyGoldBar",
                             Place::at({0.5f, 0.5f}, {RightColumn, 80}, {500, 44}), theme::Gold);
    // Starts empty, in step with the "0%" below, so no full bar shows before the component first
    // writes to it.
    bank.PiggyGoldBar->setFillAmount(0.0f);
    bank.filledText =
        &widgets::text(panel, "filledText", Place::at({0.5f, 0.5f}, {RightColumn, 25}, {500, 50}),
                       "0% 充满", theme::CaptionSize, Text::Alignment::MiddleCenter, theme::Text);
    // The clip and the source that plays it are both taken from the same panel the component is
    // on.
    bank.feedChuching = panelClip(panel, sounds::feedChuching);
    bank.CommonSource = &panelSource(panel, "CommonSource");
}

// The player's level under the score: a medal with the level, the experience bar and the
// experience inside the level.
void buildLevelBadge(SceneObject& panel) {
    // The level component is added to the badge, not to the results panel, so it stays inactive as
    // long as the badge's parent does.
    SceneObject& badge = widgets::rect(
        panel, "PlayerLevel", Place::at({0.5f, 0.5f}, {LeftColumn, -180}, {ColumnWidth, 100}));
    auto& level = badge.add<PlayerLevel>();
    icon(badge, "Medal", Place::at({0.0f, 0.5f}, {50, 0}, {96, 96}), "medal");
    // Placed on the medal's centre and lowered by 8, with the same left anchor, so both keep
    // together if the badge changes width.
    level.level = &widgets::text(badge, "level", Place::at({0.0f, 0.5f}, {50, -8}, {80, 50}), "0",
                                 36.0f, Text::Alignment::MiddleCenter, theme::InkOnMedal);
    level.level->bold = true;
    widgets::text(badge, "Caption", Place::at({0.0f, 0.5f}, {230, 24}, {240, 44}), "玩家等级",
                  theme::CaptionSize, Text::Alignment::MiddleLeft, theme::Muted);
    level.experience =
        &widgets::text(badge, "experience", Place::at({1.0f, 0.5f}, {-110, 24}, {220, 44}),
                       "0 / 640", theme::CaptionSize, Text::Alignment::MiddleRight, theme::Text);
    // Anchored to both sides, the bar is as wide as the badge less 130: 580 gives 450. Moved 55
    // right of the middle, it starts 120 from the left edge, clear of the medal that ends at 98,
    // and stops 10 short of the right edge.
    level.fillImage =
        &bar(badge, "ExperienceBar", "fillImage",
             {{0, 0.5f}, {1, 0.5f}, {55, -22}, {-130, 28}, {0.5f, 0.5f}}, theme::Amber);
    level.fillImage->setFillAmount(0.0f);
}

// The message of a won free bonus over the results.
void buildVideoRewardPanel(SceneObject& panel, GameManager& game) {
    SceneObject& video =
        widgets::image(panel, "videoRewardPanel", Place::fill(), theme::Backdrop).object();
    constexpr glm::vec2 size{900, 520};
    card(video, "Card", {0, 0}, size);
    titleRibbon(video, {0, 0}, size, "免费奖励", theme::Blue);
    icon(video, "Glow", Place::at({0.5f, 0.5f}, {0, 70}, {360, 360}), "rays",
         theme::Amber.withAlpha(0.4f));
    icon(video, "Gift", Place::at({0.5f, 0.5f}, {0, 70}, {150, 150}), "icon_gift", theme::Amber);
    // Left empty because the prize is not known at build time; the controller writes it through
    // this pointer.
    game.rewardText =
        &widgets::text(video, "rewardText", Place::at({0.5f, 0.5f}, {0, -60}, {820, 110}), "",
                       50.0f, Text::Alignment::MiddleCenter, theme::Text);
    button(video, "CloseVideoRewardPanelButton",
           Place::at({0.5f, 0.5f}, {0, -185}, {360, ButtonHeight}), "好的", "icon_play",
           theme::Green, [&game] { game._CloseVideoRewardPanel(); });
    // Hidden on its own, since it is a child of the results and would otherwise come up with them.
    video.setActive(false);
    game.videoRewardPanel = &video;
}

}  // namespace

// Fills the card from the score down to the buttons. The controller's pointers are valid only
// after this call, and the order of the calls is also the order in which the children are added to
// the panel.
void buildCompletePanel(SceneObject& canvas, GameManager& game) {
    SceneObject& p = screen(canvas, "levelCompletePanel");
    game.levelCompletePanel = &p;
    card(p, "Card", CardAt, CardSize);
    titleRibbon(p, CardAt, CardSize, "任务完成", theme::Green);

    // The four rows step down by 85, from 310 to 55, which leaves 9 units between wells 76 high.
    game.enemyKillAmountText =
        &scoreRow(p, "enemyKillAmountText", 310, "icon_kill", "击杀", theme::Text);
    game.headShotAmountText =
        &scoreRow(p, "headShotAmountText", 225, "icon_headshot", "爆头", theme::Text);
    game.levelBonusAmountText =
        &scoreRow(p, "levelBonusAmountText", 140, "icon_bonus", "关卡奖励", theme::Text);
    game.totalRewardText =
        &scoreRow(p, "totalRewardText", 55, "icon_total", "总奖励", theme::Amber);
    // Two boxes 280 wide, 145 to either side of the column's centre, leave a gap of 10 and
    // together take 570 of the column's 580.
    game.goldText = &earning(p, "goldText", LeftColumn - 145, "icon_coin", theme::Gold);
    game.spText = &earning(p, "spText", LeftColumn + 145, "icon_sp", theme::Sp);
    buildPiggyBank(p);

    // What appears once the bank is full: the free bonus, and the level badge, which starts
    // then and so reads the level as the advance at that moment left it.
    SceneObject& bonus = widgets::rect(p, "freeSecretBonusButton", Place::fill());
    // This is the parent object of the bonus, while freeSecretVideoButton is the button in it.
    // Switching the parent hides the button, its hint and the level badge at once.
    game.freeSecretBonusButton = &bonus;
    game.freeSecretVideoButton = &button(
        bonus, "freeSecretVideoButton", Place::at({0.5f, 0.5f}, {RightColumn, -90}, {520, 120}),
        "免费奖励", "icon_video", theme::Blue, [&game] { game._FreeSecretButton(); });
    widgets::text(bonus, "Hint", Place::at({0.5f, 0.5f}, {RightColumn, -172}, {ColumnWidth, 40}),
                  "观看视频,随机获得双倍奖励", 30.0f, Text::Alignment::MiddleCenter, theme::Muted);
    buildLevelBadge(bonus);

    constexpr float ButtonsY = -300.0f;
    // The controller stores these three as scene objects, not buttons, so it can show or hide them
    // whole. Their widths differ, but the edges meet evenly: -590 to -250, -230 to 150 and 170 to
    // 590, with gaps of 20.
    game.homeButton =
        &button(p, "homeButton", Place::at({0.5f, 0.5f}, {-420, ButtonsY}, {340, ButtonHeight}),
                "主菜单", "icon_home", theme::Steel, [&game] { game._HomeButton(); })
             .object();
    game.restartButton =
        &button(p, "restartButton", Place::at({0.5f, 0.5f}, {-40, ButtonsY}, {380, ButtonHeight}),
                "重新开始", "icon_restart", theme::Steel, [&game] { game._RestartButton(); })
             .object();
    game.nextButton =
        &button(p, "nextButton", Place::at({0.5f, 0.5f}, {380, ButtonsY}, {420, ButtonHeight}),
                "下一关", "icon_next", theme::Green, [&game] { game._NextButton(); })
             .object();
    // Under the card, apart from the way on: watching is a look back, not a step.
    watchAgainButton(p);

    buildVideoRewardPanel(p, game);
}

}  // namespace mg
