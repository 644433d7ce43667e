#include <string>

#include "content/banner_pop.hpp"
#include "content/game_scene_parts.hpp"
#include "content/weapon_catalogue.hpp"
#include "content/widget_factory.hpp"
#include "mission/game_manager.hpp"

namespace mg {

namespace {

const Color Dim = Color::bytes(10, 14, 18, 215);
const Color PanelButton = Color::bytes(60, 90, 60);
const Color Gold = Color::bytes(255, 190, 60);

// A full-screen panel with a dimmed background and a title, inactive until shown.
SceneObject& panel(SceneObject& canvas, std::string name, std::string title) {
    SceneObject& p = widgets::image(canvas, std::move(name), Place::fill(), Dim).object();
    widgets::text(p, "Title", Place::at({0.5f, 1.0f}, {0, -110}, {1400, 120}), std::move(title),
                  80.0f);
    p.setActive(false);
    return p;
}

// One line of the results table: a caption on the left, its amount on the right.
Text& resultLine(SceneObject& parent, std::string name, float y, std::string caption) {
    widgets::text(parent, name + "Caption", Place::at({0.5f, 0.5f}, {-220, y}, {560, 70}),
                  std::move(caption), 44.0f, Text::Alignment::MiddleLeft);
    return widgets::text(parent, std::move(name), Place::at({0.5f, 0.5f}, {300, y}, {360, 70}), "0",
                         44.0f, Text::Alignment::MiddleRight, Gold);
}

Button& panelButton(SceneObject& parent, std::string name, glm::vec2 position, std::string label) {
    return widgets::button(parent, std::move(name), Place::at({0.5f, 0.0f}, position, {320, 120}),
                           std::move(label), nullptr, PanelButton);
}

void buildSettingPanel(SceneObject& canvas, GameManager& game) {
    SceneObject& p = panel(canvas, "settingPanel", "设置");
    game.settingPanel = &p;
    const auto row = [&p](std::string name, float y, std::string caption, float min, float max) {
        widgets::text(p, name + "Label", Place::at({0.5f, 0.5f}, {-420, y}, {440, 70}),
                      std::move(caption), 44.0f, Text::Alignment::MiddleLeft);
        return &widgets::slider(p, std::move(name), Place::at({0.5f, 0.5f}, {200, y}, {640, 40}),
                                min, max, min);
    };
    game.autoShoot = &widgets::toggle(p, "autoShoot", Place::at({0.5f, 0.5f}, {0, 260}, {640, 80}),
                                      "自动射击", true);
    game.soundFxSlider = row("soundFxSlider", 130, "音效", 0.0f, 1.0f);
    game.backgroundMusicSlider = row("backgroundMusicSlider", 20, "音乐", 0.0f, 1.0f);
    game.controlSenstivitySlider = row("controlSenstivitySlider", -90, "灵敏度", 0.5f, 5.0f);
    game.sprintSpeedSlider = row("sprintSpeedSlider", -200, "冲刺速度", 5.0f, 12.0f);
}

void buildFailPanel(SceneObject& canvas, GameManager& game) {
    SceneObject& p = panel(canvas, "levelFailPanel", "任务失败");
    game.levelFailPanel = &p;
    game.levelFailReasonText = &widgets::text(
        p, "levelFailReasonText", Place::at({0.5f, 0.5f}, {0, 120}, {1400, 200}), "", 48.0f);
    game.freeRetryVideoButton = &panelButton(p, "freeRetryVideoButton", {0, 300}, "免费复活");
    panelButton(p, "HomeButton", {-380, 140}, "主菜单");
    panelButton(p, "RestartButton", {380, 140}, "重新开始");

    SceneObject& popup = widgets::image(p, "popup", Place::at({0.5f, 0.5f}, {0, 0}, {900, 600}),
                                        Color::bytes(30, 30, 30, 245))
                             .object();
    game.popupImage =
        &widgets::image(popup, "popupImage", Place::at({0.5f, 0.5f}, {0, 40}, {800, 420}), Color{});
    popup.setActive(false);
    game.popup = &popup;
    for (int i = 0; i < WeaponCount; ++i)
        game.popupSprites.push_back("weapon_offer_" + std::to_string(i));
}

void buildCompletePanel(SceneObject& canvas, GameManager& game) {
    SceneObject& p = panel(canvas, "levelCompletePanel", "任务完成");
    game.levelCompletePanel = &p;
    game.enemyKillAmountText = &resultLine(p, "enemyKillAmountText", 260, "击杀");
    game.headShotAmountText = &resultLine(p, "headShotAmountText", 180, "爆头");
    game.levelBonusAmountText = &resultLine(p, "levelBonusAmountText", 100, "关卡奖励");
    game.totalRewardText = &resultLine(p, "totalRewardText", 20, "总奖励");
    game.goldText = &resultLine(p, "goldText", -60, "金币");
    game.spText = &resultLine(p, "spText", -140, "秘密点数");

    SceneObject& bonus = panelButton(p, "freeSecretBonusButton", {0, 300}, "免费奖励").object();
    game.freeSecretBonusButton = &bonus;
    game.freeSecretVideoButton = &widgets::button(bonus, "freeSecretVideoButton", Place::fill(),
                                                  "观看视频", nullptr, PanelButton);
    game.homeButton = &panelButton(p, "homeButton", {-420, 140}, "主菜单").object();
    game.restartButton = &panelButton(p, "restartButton", {0, 140}, "重新开始").object();
    game.nextButton = &panelButton(p, "nextButton", {420, 140}, "下一关").object();

    SceneObject& video =
        widgets::image(p, "videoRewardPanel", Place::at({0.5f, 0.5f}, {0, 0}, {1000, 500}),
                       Color::bytes(30, 30, 30, 245))
            .object();
    game.rewardText = &widgets::text(video, "rewardText", Place::fill(40.0f), "", 56.0f);
    video.setActive(false);
    game.videoRewardPanel = &video;
}

// The special levels' prizes, one display each, in the order of the reward table.
void buildRewardPanel(SceneObject& canvas, GameManager& game) {
    SceneObject& p = panel(canvas, "rewardPanel", "奖励");
    game.rewardPanel = &p;
    const std::string prizes[GameManager::RewardDisplayCount] = {
        "2 手雷", "2 肾上腺素", "1 手雷 1 肾上腺素", weaponCatalogue()[FirstSniperWeapon]._name,
        "2 手雷", "3 手雷",     "2 手雷 2 肾上腺素", "3 手雷 3 肾上腺素",
    };
    for (int i = 0; i < GameManager::RewardDisplayCount; ++i) {
        const std::string name = "rewards[" + std::to_string(i) + "]";
        SceneObject& display =
            widgets::image(p, name, Place::at({0.5f, 0.5f}, {0, 40}, {800, 400}),
                           Color::bytes(40, 40, 40, 240), "reward_" + std::to_string(i))
                .object();
        widgets::text(display, "Text", Place::at({0.5f, 0.0f}, {0, 60}, {760, 80}), prizes[i],
                      48.0f);
        display.setActive(false);
        game.rewards[static_cast<std::size_t>(i)] = &display;
    }
    panelButton(p, "CollectButton", {0, 140}, "领取");
}

}  // namespace

void buildMissionPanels(SceneObject& canvas, GameManager& game) {
    SceneObject& banner =
        widgets::text(canvas, "animatedHeadShotText", Place::at({0.5f, 0.5f}, {0, 180}, {800, 140}),
                      "爆头!", 96.0f, Text::Alignment::MiddleCenter, Gold)
            .object();
    banner.add<BannerPop>();
    banner.setActive(false);
    game.animatedHeadShotText = &banner;

    buildSettingPanel(canvas, game);
    game.levelPausePanel = &panel(canvas, "levelPausePanel", "暂停");
    panelButton(*game.levelPausePanel, "ResumeButton", {0, 300}, "继续")
        .onClick.addListener([&game] { game._ResumeButton(); });
    buildFailPanel(canvas, game);
    SceneObject& label =
        widgets::text(canvas, "levelCompleteLabel", Place::at({0.5f, 0.5f}, {0, 0}, {1400, 200}),
                      "任务完成", 110.0f, Text::Alignment::MiddleCenter, Gold)
            .object();
    label.setActive(false);
    game.levelCompleteLabel = &label;
    buildCompletePanel(canvas, game);
    game.levelUpPanel = &panel(canvas, "levelUpPanel", "升级");
    game.rateUsPanel = &panel(canvas, "rateUsPanel", "给我们评分");
    buildRewardPanel(canvas, game);
    game.loadingPanel = &panel(canvas, "loadingPanel", "加载中...");
}

}  // namespace mg
