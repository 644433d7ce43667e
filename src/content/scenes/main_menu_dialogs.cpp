/*
 * Builds the four dialogs of the main menu: settings, about, name entry and quit confirmation.
 * Each function makes a titled dialog, stores its address in the menu manager and binds the
 * controls to the manager's handlers, so the decisions stay in the manager and the layout stays
 * here. The contents are placed from the middle of the panel and not from the middle of the card,
 * so moving a card by its "at" offset means moving its contents as well.
 */
#include "content/scenes/main_menu_parts.hpp"
#include "content/widgets/field_focus_cue.hpp"
#include "content/widgets/menu_widgets.hpp"
#include "content/widgets/setting_rows.hpp"
#include "menus/main_menu_manager.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/theme.hpp"
#include "player_data/player_name.hpp"
#include "player_data/preference_keys.hpp"

namespace mg {

namespace {

namespace mw = menuWidgets;
using namespace panels;

}  // namespace

void buildSettingPanel(SceneObject& canvas, MainMenuManager& menu) {
    constexpr glm::vec2 size{1200, 980};
    // The card is 980 tall around y = -40, so it spans -530 to 450, and the rows below step down
    // inside that range.
    constexpr glm::vec2 at{0, -40};
    SceneObject& p = mw::dialog(canvas, "settingPanel", "设置", theme::Blue, size, at);
    menu.settingPanel = &p;
    settingRows::soundAndSensitivity(p, menu, 270);
    menu.autoShoot = &settingRows::autoShoot(p, -90);
    menu.autoShoot->onValueChanged.addListener([&menu](bool on) { menu._AutoShoot(on); });
    // The frame cap and language rows get no menu reference, so unlike the two rows above they do
    // not go through the manager.
    settingRows::frameCap(p, -210);
    settingRows::language(p, -330);
    button(p, "CloseSettingButton", Place::at({0.5f, 0.5f}, {-240, -450}, {440, ButtonHeight}),
           "返回", "icon_back", theme::Green, [&menu] { menu._CloseSettingButton(); });
    // Placed at x = 240 to mirror the close button at -240. It needs the canvas as well as the
    // dialog.
    settingRows::deviceSettingPanel(canvas, p, {240, -450});
}

void buildAboutUsPanel(SceneObject& canvas, MainMenuManager& menu) {
    constexpr glm::vec2 size{1200, 760};
    constexpr glm::vec2 at{0, -20};
    SceneObject& p = mw::dialog(canvas, "aboutUsPanel", "关于我们", theme::Steel, size, at);
    menu.aboutUsPanel = &p;
    // The well is 1080 by 480 and the text area 1000 by 420, which leaves 40 free at each side for
    // the longest lines.
    well(p, "AboutWell", Place::at({0.5f, 0.5f}, {0, 30}, {1080, 480}));
    widgets::text(p, "About", Place::at({0.5f, 0.5f}, {0, 20}, {1000, 420}),
                  "《MARROWGATE》是一款第一人称军事射击游戏。\n\n"
                  "带领突击小队穿越三十个战场，从训练场一路打到敌军指挥总部。"
                  "消灭敌人、爆头、快速完成任务都能赢得金币和秘密点数，"
                  "在武器库里换来新的步枪、狙击枪、肾上腺素和手雷。\n\n"
                  "感谢你的游玩！喜欢这款游戏的话，请给我们评分。",
                  36.0f, Text::Alignment::UpperLeft, theme::Text);
    button(p, "CloseAboutUsPanel", Place::at({0.5f, 0.5f}, {0, -290}, {440, ButtonHeight}), "返回",
           "icon_back", theme::Green, [&menu] { menu._CloseAboutUsPanel(); });
}

void buildLoginPanel(SceneObject& canvas, MainMenuManager& menu) {
    // In the upper half of the screen, clear of a phone's on-screen keyboard.
    constexpr glm::vec2 size{1100, 560};
    // The card spans y = -110 to 450, so the hint at 280, the field at 165 and the button at 20
    // all lie on it.
    constexpr glm::vec2 at{0, 170};
    SceneObject& p = mw::dialog(canvas, "loginPanel", "你叫什么名字？", theme::Amber, size, at);
    menu.loginPanel = &p;
    widgets::text(p, "Hint", Place::at({0.5f, 0.5f}, {0, 280}, {960, 70}), "指挥官，请输入你的代号",
                  theme::BodySize, Text::Alignment::MiddleCenter, theme::Muted);
    // A frame 12 units wider than the field on every side (884 by 134 around 860 by 110). It is
    // created before the field so that it lies behind it and shows as a border.
    Image& lit = widgets::image(p, "nameFieldFocus", Place::at({0.5f, 0.5f}, {0, 165}, {884, 134}),
                                theme::Amber, theme::RoundedShape);
    // The frame is decoration and must not catch touches near the field. It starts hidden, and the
    // focus cue below is given it to show.
    lit.raycastTarget = false;
    lit.object().setActive(false);
    InputField& field = widgets::inputField(
        p, "nameField", Place::at({0.5f, 0.5f}, {0, 165}, {860, 110}), "输入名字", NameLength);
    auto& cue = field.object().add<FieldFocusCue>();
    cue.field = &field;
    cue.frame = &lit.object();
    field.object().get<Image>()->picture = theme::RoundedShape;
    // Typed text and placeholder share one size, so the line does not jump when the first letter
    // replaces the hint.
    field.textComponent->fontSize = field.placeholder->fontSize = 48.0f;
    // A name typed on an earlier visit, the panel left open, is there to finish.
    field.setTextWithoutNotify(Prefs::getText(keys::name));
    // Filling in the stored name above raises no notification, so the manager hears of changes
    // made in the field and not of the prefill.
    field.onValueChanged.addListener([&menu](const std::string& text) { menu._PlayerName(text); });
    button(p, "CloseLoginButton", Place::at({0.5f, 0.5f}, {0, 20}, {420, ButtonHeight}), "确定",
           "icon_next", theme::Green, [&menu] { menu._CloseLoginButton(); });
}

void buildQuitPanel(SceneObject& canvas, MainMenuManager& menu) {
    constexpr glm::vec2 size{1000, 560};
    SceneObject& p = mw::dialog(canvas, "quitPanel", "退出游戏", theme::Red, size);
    menu.quitPanel = &p;
    widgets::text(p, "Question", Place::at({0.5f, 0.5f}, {0, 50}, {880, 160}),
                  "确定要退出游戏吗？\n你的进度已经自动保存。", theme::LabelSize,
                  Text::Alignment::MiddleCenter, theme::Text);
    // The two buttons are 380 wide at x = -220 and 220, which leaves a gap of 60 between them.
    button(p, "YesButton", Place::at({0.5f, 0.5f}, {-220, -150}, {380, ButtonHeight}), "退出",
           "icon_quit", theme::Red, [&menu] { menu._YesButton(); });
    button(p, "CloseQuitButton", Place::at({0.5f, 0.5f}, {220, -150}, {380, ButtonHeight}),
           "继续游戏", "icon_play", theme::Green, [&menu] { menu._CloseQuitButton(); });
}

}  // namespace mg
