/*
 * Builds the mission's pause menu and settings screen from shared widgets and leaves pointers to
 * them in the controller. Taps and value changes go back through small lambdas that hold the
 * controller by reference, so it must outlive the widgets. Building the settings also builds the
 * device settings and the HUD editor, both given the same canvas.
 */
#include <string>

#include "content/scenes/mission_panels.hpp"
#include "content/widgets/panel_widgets.hpp"
#include "content/widgets/setting_rows.hpp"
#include "content/widgets/still_screen.hpp"
#include "mission/game_manager.hpp"
#include "platform/ui/theme.hpp"
#include "player_data/setting_ranges.hpp"

namespace mg {

using namespace panels;

void buildPausePanel(SceneObject& canvas, GameManager& game) {
    SceneObject& p = screen(canvas, "levelPausePanel");
    game.levelPausePanel = &p;
    p.add<StillScreen>();
    constexpr glm::vec2 size{760, 720};
    constexpr glm::vec2 cardAt{0, -30};
    card(p, "Card", cardAt, size);
    titleRibbon(p, cardAt, size, "暂停", theme::Amber);
    const Place row = Place::at({0.5f, 0.5f}, {0, 0}, {560, 124});
    // Gives the shared row with only its y changed. The four buttons step down by 145, as from 175
    // to 30, which leaves 21 units between faces 124 high.
    const auto at = [row](float y) {
        Place place = row;
        place.position.y = y;
        return place;
    };
    button(p, "ResumeButton", at(175), "继续", "icon_play", theme::Green,
           [&game] { game._ResumeButton(); });
    button(p, "SettingButton", at(30), "设置", "icon_settings", theme::Blue,
           [&game] { game._SettingButton(); });
    button(p, "RestartButton", at(-115), "重新开始", "icon_restart", theme::Steel,
           [&game] { game._RestartButton(); });
    button(p, "HomeButton", at(-260), "主菜单", "icon_home", theme::Steel,
           [&game] { game._HomeButton(); });
}

void buildSettingPanel(SceneObject& canvas, GameManager& game) {
    SceneObject& p = screen(canvas, "settingPanel");
    game.settingPanel = &p;
    p.add<StillScreen>();
    constexpr glm::vec2 size{1200, 860};
    card(p, "Card", {0, -10}, size);
    titleRibbon(p, {0, -10}, size, "设置", theme::Blue);
    settingRows::soundAndSensitivity(p, game, 270);
    game.sprintSpeedSlider =
        &settingRows::slider(p, "sprintSpeedSlider", -90, "icon_sprint", "冲刺速度",
                             settingRanges::sprintSpeed, SliderReadout::Format::OneDecimal);
    // Attached once the slider's pointer is stored, so the handler can read game.sprintSpeedSlider
    // when it runs.
    game.sprintSpeedSlider->onValueChanged.addListener(
        [&game](float v) { game._SprintSpeedSlider(v); });

    game.autoShoot = &settingRows::autoShoot(p, -210);
    game.autoShoot->onValueChanged.addListener([&game](bool on) { game._AutoShoot(on); });

    button(p, "CloseSettingButton", Place::at({0.5f, 0.5f}, {-240, -350}, {440, ButtonHeight}),
           "返回", "icon_play", theme::Green, [&game] { game._CloseSettingButton(); });
    // Comes before the HUD editor, which takes this panel as its settings argument. The position
    // mirrors the close button's x of -240 on the same row.
    SceneObject& device = settingRows::deviceSettingPanel(canvas, p, {240, -350});
    device.add<StillScreen>();
    buildHudEditorPanel(canvas, game, device);
}

}  // namespace mg
