/*
 * Builds four dialogs of the main menu: settings, about, player name and quit. Each builder makes
 * a dialog on the canvas, stores its panel in MainMenuManager and fills the panel's Box child with
 * widgets whose events call back into that manager. What a tap or a change does is decided there,
 * not here. Widgets with a value get their starting value first and their listener afterwards, so
 * that putting a dialog together does not report a change.
 */
#include "content/main_menu_parts.hpp"
#include "content/menu_palette.hpp"
#include "content/menu_widgets.hpp"
#include "menus/main_menu_manager.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/rect_transform.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/save_state.hpp"
#include "player_data/setting_ranges.hpp"

namespace mg {

namespace {

namespace mw = menuWidgets;
namespace pal = menuPalette;

// The longest name the name field takes, in characters.
constexpr int NameLength = 24;

// One settings row: an icon, a caption and the control to its right.
void settingRow(SceneObject& box, const std::string& name, float y, const char* icon,
                const char* caption) {
    // y is the row's centre, measured from the middle of the box. The icon and caption end at -320
    // + 120 = -200, and the control has to start to the right of that: the sliders and the toggle
    // run from 190 - 310 = -120 to 500.
    mw::decoration(box, name + "Icon", Place::at({0.5f, 0.5f}, {-500, y}, {80, 80}), Color{}, icon);
    widgets::text(box, name + "Label", Place::at({0.5f, 0.5f}, {-320, y}, {240, 80}), caption,
                  44.0f, Text::Alignment::MiddleLeft, pal::Text);
}

Slider& settingSlider(SceneObject& box, const std::string& name, float y, const char* icon,
                      const char* caption, SettingRange range) {
    settingRow(box, name, y, icon, caption);
    // The last argument is the starting value, so a new slider stands at its minimum; no stored
    // setting is read here.
    Slider& slider = widgets::slider(box, name, Place::at({0.5f, 0.5f}, {190, y}, {620, 36}),
                                     range.min, range.max, range.min);
    slider.object().child("Background")->get<Image>()->color = pal::Track;
    slider.object().findPath("Fill Area/Fill")->get<Image>()->color = pal::Amber;
    // The fill and the handle sit inside area objects, hence the lookup by path. These paths have
    // to match the names widgets::slider gives its parts.
    for (const char* shape : {"Background", "Fill Area/Fill", "Handle Slide Area/Handle"})
        slider.object().findPath(shape)->get<Image>()->picture = "pill.9";
    return slider;
}

}  // namespace

void buildSettingPanel(SceneObject& canvas, MainMenuManager& menu) {
    SceneObject& panel = mw::dialog(canvas, "settingPanel", "设置", {1240, 760});
    menu.settingPanel = &panel;
    SceneObject& box = *panel.child("Box");
    mw::closeButton(box, "CloseSettingButton", [&menu] { menu._CloseSettingButton(); });

    // Rows are 130 apart: 170, 40 and -90 for the sliders, then -220 for the toggle. The box is
    // 760 high, so its lower edge is at -380 and another row at that step would nearly touch it.
    menu.soundFxSlider = &settingSlider(box, "soundFxSlider", 170, "icon_sound", "音效",
                                        settingRanges::soundFxVolume);
    menu.soundFxSlider->onValueChanged.addListener([&menu](float v) { menu._SoundFxSlider(v); });
    menu.backgroundMusicSlider = &settingSlider(box, "backgroundMusicSlider", 40, "icon_music",
                                                "音乐", settingRanges::backgroundVolume);
    menu.backgroundMusicSlider->onValueChanged.addListener(
        [&menu](float v) { menu._BackgroundMusicSlider(v); });
    menu.controlSenstivitySlider =
        &settingSlider(box, "controlSenstivitySlider", -90, "icon_sensitivity", "灵敏度",
                       settingRanges::controlSensitivity);
    menu.controlSenstivitySlider->onValueChanged.addListener(
        [&menu](float v) { menu._ControlSensitivitySlider(v); });

    settingRow(box, "autoShoot", -220, "icon_autoshoot", "自动射击");
    // Starts from the default in a freshly made SaveState, where 1 means on, so that the default
    // is not written down a second time here. The player's own setting is not read at this point.
    menu.autoShoot =
        &widgets::toggle(box, "autoShoot", Place::at({0.5f, 0.5f}, {190, -220}, {620, 90}),
                         "瞄准敌人时自动开火", SaveState{}.autoShoot == 1);
    menu.autoShoot->object().findPath("Background")->get<Image>()->picture = "rounded.9";
    menu.autoShoot->object().findPath("Background/Checkmark")->get<Image>()->picture = "rounded.9";
    menu.autoShoot->onValueChanged.addListener([&menu](bool on) { menu._AutoShoot(on); });
}

void buildAboutUsPanel(SceneObject& canvas, MainMenuManager& menu) {
    SceneObject& panel = mw::dialog(canvas, "aboutUsPanel", "关于我们", {1240, 760});
    menu.aboutUsPanel = &panel;
    SceneObject& box = *panel.child("Box");
    mw::closeButton(box, "CloseAboutUsPanel", [&menu] { menu._CloseAboutUsPanel(); });
    widgets::text(box, "About", Place::at({0.5f, 0.5f}, {0, -60}, {1080, 520}),
                  "《MARROWGATE》是一款第一人称军事射击游戏。\n\n"
                  "你将带领突击小队穿越三十个战场，从训练场一路打到敌军指挥总部。"
                  "消灭敌人、爆头、快速完成任务都能赢得金币和秘密点数，"
                  "用它们在武器库中购买新的步枪、狙击枪、肾上腺素和手雷。\n\n"
                  "感谢你的游玩！如果喜欢这款游戏，请给我们评分。",
                  40.0f, Text::Alignment::UpperLeft, pal::Text);
}

void buildLoginPanel(SceneObject& canvas, MainMenuManager& menu) {
    SceneObject& panel = mw::dialog(canvas, "loginPanel", "你叫什么名字？", {1100, 620});
    menu.loginPanel = &panel;
    SceneObject& box = *panel.child("Box");
    // Kept in the upper half of the screen, above a phone's on-screen keyboard.
    box.get<RectTransform>()->anchoredPosition.y = 150.0f;
    widgets::text(box, "Hint", Place::at({0.5f, 0.5f}, {0, 110}, {960, 70}),
                  "指挥官，请输入你的代号", 40.0f, Text::Alignment::MiddleCenter, pal::Muted);
    InputField& field = widgets::inputField(
        box, "nameField", Place::at({0.5f, 0.5f}, {0, 0}, {860, 110}), "输入名字", NameLength);
    field.object().get<Image>()->picture = "rounded.9";
    // Both sizes are set together so that the placeholder and the typed name look alike when one
    // replaces the other.
    field.textComponent->fontSize = field.placeholder->fontSize = 48.0f;
    // A name typed on an earlier visit, the panel left open, is there to finish.
    field.setTextWithoutNotify(Prefs::getText(keys::name));
    // Attached after the stored name has been put in, which was itself done without notifying, so
    // restoring the name does not reach _PlayerName as if it had been typed.
    field.onValueChanged.addListener([&menu](const std::string& text) { menu._PlayerName(text); });
    // The one button added here: unlike the settings and about dialogs, this one gets no
    // closeButton, so confirming goes through _CloseLoginButton.
    mw::button(
        box, "CloseLoginButton", Place::at({0.5f, 0.0f}, {0, 110}, {420, 130}), "确定",
        [&menu] { menu._CloseLoginButton(); }, pal::Olive, {}, 52.0f);
}

void buildQuitPanel(SceneObject& canvas, MainMenuManager& menu) {
    SceneObject& panel = mw::dialog(canvas, "quitPanel", "退出游戏", {1000, 560});
    menu.quitPanel = &panel;
    SceneObject& box = *panel.child("Box");
    widgets::text(box, "Question", Place::at({0.5f, 0.5f}, {0, 30}, {880, 140}),
                  "确定要退出游戏吗？\n你的进度已经自动保存。", 44.0f,
                  Text::Alignment::MiddleCenter, pal::Text);
    // The two buttons are 380 wide and stand 220 either side of the middle, which leaves 60 units
    // between quitting and staying.
    mw::button(
        box, "YesButton", Place::at({0.5f, 0.0f}, {-220, 110}, {380, 130}), "退出",
        [&menu] { menu._YesButton(); }, pal::Danger, {}, 52.0f);
    mw::button(
        box, "CloseQuitButton", Place::at({0.5f, 0.0f}, {220, 110}, {380, 130}), "继续游戏",
        [&menu] { menu._CloseQuitButton(); }, pal::Olive, {}, 52.0f);
}

}  // namespace mg
