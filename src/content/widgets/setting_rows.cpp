/*
 * Builds the rows of the settings panels and the whole device settings page. A row is a sunk box
 * with an icon, then a slider or toggles at the same height y. Exclusive choices go through
 * choiceRow, which makes the toggles and their group; its caller adds or supplies the component
 * that handles them and connects each toggle by index, so the labels must keep the order of that
 * component's values. The device page and the settings panel take turns: a button on each
 * deactivates its own panel and activates the other.
 */
#include "content/widgets/setting_rows.hpp"

#include <array>
#include <cstddef>

#include "content/widgets/device_choices.hpp"
#include "content/widgets/frame_cap_choice.hpp"
#include "content/widgets/key_binding_page.hpp"
#include "content/widgets/language_toggles.hpp"
#include "content/widgets/panel_widgets.hpp"
#include "platform/settings/desktop_settings.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/toggle_group.hpp"
#include "presentation/game_texts.hpp"

namespace mg::settingRows {

using namespace panels;

Slider& slider(SceneObject& panel, const std::string& name, float y, std::string picture,
               std::string caption, SettingRange range, SliderReadout::Format format) {
    // The parts sit side by side within the box's -530 to 530: icon -500 to -440, caption -420 to
    // -180, slider -140 to 380 and value 385 to 515. Widening one means moving its neighbours.
    well(panel, name + "Row", Place::at({0.5f, 0.5f}, {0, y}, {1060, 104}));
    icon(panel, name + "Icon", Place::at({0.5f, 0.5f}, {-470, y}, {60, 60}), std::move(picture),
         theme::Amber);
    widgets::text(panel, name + "Label", Place::at({0.5f, 0.5f}, {-300, y}, {240, 70}),
                  std::move(caption), theme::BodySize, Text::Alignment::MiddleLeft, theme::Text);
    Slider& control = widgets::slider(panel, name, Place::at({0.5f, 0.5f}, {120, y}, {520, 30}),
                                      range.min, range.max, range.min);
    roundOff(control);
    // The value's text starts empty; the readout added to its object is given the slider and the
    // format to show it in.
    auto& readout =
        widgets::text(panel, name + "Value", Place::at({0.5f, 0.5f}, {450, y}, {130, 70}), "",
                      theme::BodySize, Text::Alignment::MiddleRight, theme::Gold)
            .object()
            .add<SliderReadout>();
    readout.slider = &control;
    readout.format = format;
    return control;
}

Toggle& autoShoot(SceneObject& panel, float y) {
    well(panel, "autoShootRow", Place::at({0.5f, 0.5f}, {0, y}, {1060, 104}));
    icon(panel, "autoShootIcon", Place::at({0.5f, 0.5f}, {-470, y}, {60, 60}), "icon_autoshoot",
         theme::Amber);
    Toggle& toggle =
        widgets::toggle(panel, "autoShoot", Place::at({0.5f, 0.5f}, {20, y}, {820, 76}),
                        "自动射击:瞄准敌人时自动开火", true);
    roundOff(toggle);
    // No listener is attached here, so connecting the toggle is left to the caller.
    return toggle;
}

namespace {

// The object name of one toggle and the text of its label. Both only point at their characters, so
// they must be literals or otherwise outlive the row's making.
struct Choice {
    const char* name;
    const char* label;
};

// A row of exclusive toggles after its caption, sharing the row's right-hand part; each
// toggle is made in the order of choices, in a child of the panel named name.
template <std::size_t N>
std::array<Toggle*, N> choiceRow(SceneObject& panel, const std::string& name, float y,
                                 std::string picture, std::string caption,
                                 const std::array<Choice, N>& choices) {
    // Four choices take a little of the caption's room (the quality's "画质" is short).
    constexpr float Left = N > 3 ? -250.0f : -200.0f, Width = 520.0f - Left;
    well(panel, name + "Row", Place::at({0.5f, 0.5f}, {0, y}, {1060, 104}));
    icon(panel, name + "Icon", Place::at({0.5f, 0.5f}, {-470, y}, {60, 60}), std::move(picture),
         theme::Amber);
    widgets::text(panel, name + "Label", Place::at({0.5f, 0.5f}, {-340, y}, {180, 70}),
                  std::move(caption), theme::BodySize, Text::Alignment::MiddleLeft, theme::Text);
    // The toggles hang from a child that fills the panel, so positions around the centre mean the
    // same in it as in the panel. The group sits on this child, and callers can reach it as the
    // toggles' parent.
    SceneObject& row = widgets::rect(panel, name, Place::fill());
    auto& group = row.add<ToggleGroup>();
    std::array<Toggle*, N> toggles{};
    // Three choices share -200 to 520, 240 each, centred at -80, 160 and 400; two get 360 each,
    // centred at -20 and 340; four share -250 to 520, 192.5 each.
    const float each = Width / static_cast<float>(N);
    for (std::size_t i = 0; i < N; ++i) {
        const float x = Left + each * (static_cast<float>(i) + 0.5f);
        // Made switched off and with no listener yet; which one shows as chosen is settled after
        // the row is built.
        Toggle& toggle =
            widgets::toggle(row, choices[i].name, Place::at({0.5f, 0.5f}, {x, y}, {each, 76}),
                            choices[i].label, false);
        roundOff(toggle);
        toggle.setGroup(&group);
        // A choice's word may mean another thing on a button ("关闭": Off here, Close there).
        Text& label = *toggle.object().child("Label")->get<Text>();
        label.context = std::string(ChoiceContext);
        // A choice's word stays whole on its line, smaller if it must ("Medium").
        label.shrinkToFit = true;
        toggles[i] = &toggle;
    }
    return toggles;
}

}  // namespace

void frameCap(SceneObject& panel, float y) {
    constexpr std::array<Choice, 3> Choices{
        {{"frameCap30", "30 帧"}, {"frameCap60", "60 帧"}, {"frameCapDisplay", "刷新率"}}};
    const auto toggles = choiceRow(panel, "frameCap", y, "icon_settings", "帧率上限", Choices);
    // The toggles' parent is the row object from choiceRow, so this component sits beside the
    // toggle group.
    auto& row = toggles[0]->object().parent()->add<FrameCapChoice>();
    for (std::size_t i = 0; i < row.choices.size(); ++i) {
        // Copied into the listener by value, because the loop's variables are gone when the toggle
        // changes. The row is captured by reference and must live as long as the toggles.
        const int cap = DesktopSettings::FrameCaps[i];
        toggles[i]->onValueChanged.addListener(
            [&row, cap](bool on) { row._FrameCapToggle(cap, on); });
        row.choices[i] = toggles[i];
    }
}

SceneObject& deviceSettingPanel(SceneObject& canvas, SceneObject& settingPanel, glm::vec2 openAt) {
    constexpr glm::vec2 size{1200, 760}, at{0, -20};
    // The four rows come at 210, 90, -30 and -150. Being 104 high, they leave 16 between them, and
    // the buttons follow at -300; another row would need a taller card.
    constexpr float RowStep = 120, Top = 210;
    SceneObject& p = screen(canvas, "deviceSettingPanel");
    card(p, "Card", at, size);
    titleRibbon(p, at, size, "画面与操控", theme::Blue);
    // On the page itself and not on one row's object, because this one component serves all four
    // rows.
    auto& choices = p.add<DeviceChoices>();

    constexpr std::array<Choice, 4> Qualities{{{"qualityAuto", "自动"},
                                               {"qualityLow", "低"},
                                               {"qualityMedium", "中"},
                                               {"qualityHigh", "高"}}};
    choices.quality = choiceRow(p, "quality", Top, "icon_settings", "画质", Qualities);
    for (std::size_t i = 0; i < choices.quality.size(); ++i) {
        // Toggle and name are matched by index alone, so Qualities must keep the order of
        // QualityNames.
        const char* name = DeviceChoices::QualityNames[i];
        choices.quality[i]->onValueChanged.addListener(
            [&choices, name](bool on) { choices._QualityToggle(name, on); });
    }
    constexpr std::array<Choice, 3> GyroAims{
        {{"gyroAimOff", "关闭"}, {"gyroAimWhileAiming", "开镜时"}, {"gyroAimAlways", "始终"}}};
    choices.gyroAim =
        choiceRow(p, "gyroAim", Top - RowStep, "icon_sensitivity", "体感瞄准", GyroAims);
    for (std::size_t i = 0; i < choices.gyroAim.size(); ++i) {
        const DesktopSettings::GyroAim aim = DeviceChoices::GyroAims[i];
        choices.gyroAim[i]->onValueChanged.addListener(
            [&choices, aim](bool on) { choices._GyroAimToggle(aim, on); });
    }
    choices.gyroSensitivity =
        &slider(p, "gyroSensitivitySlider", Top - 2 * RowStep, "icon_sensitivity", "体感灵敏度",
                {DesktopSettings::LeastGyroSensitivity, DesktopSettings::GreatestGyroSensitivity},
                SliderReadout::Format::OneDecimal);
    // Connected once the slider is finished, so nothing done while making it is reported as a
    // player's change.
    choices.gyroSensitivity->onValueChanged.addListener(
        [&choices](float v) { choices._GyroSensitivitySlider(v); });

    constexpr float VibrationY = Top - 3 * RowStep;
    well(p, "vibrationRow", Place::at({0.5f, 0.5f}, {0, VibrationY}, {1060, 104}));
    icon(p, "vibrationIcon", Place::at({0.5f, 0.5f}, {-470, VibrationY}, {60, 60}), "icon_sound",
         theme::Amber);
    choices.vibration =
        &widgets::toggle(p, "vibration", Place::at({0.5f, 0.5f}, {20, VibrationY}, {820, 76}),
                         "震动反馈:中弹、击杀和爆炸时震动", true);
    roundOff(*choices.vibration);
    choices.vibration->onValueChanged.addListener(
        [&choices](bool on) { choices._VibrationToggle(on); });

    // Hides one panel before showing the other, so the two are not active together during the
    // change.
    const auto swap = [](SceneObject& from, SceneObject& to) {
        from.setActive(false);
        to.setActive(true);
    };
    // The listener holds both panels by reference, so they must live as long as the button; swap
    // has no captures and is copied in.
    button(p, "CloseDeviceSettingButton",
           Place::at({0.5f, 0.5f}, {-240, -300}, {440, ButtonHeight}), "返回", "icon_back",
           theme::Green, [&p, &settingPanel, swap] { swap(p, settingPanel); });
    // Given p as the panel to come back to, so the controls page returns here and not to the
    // settings panel. Its opening button mirrors the back button, at x 240 against -240.
    keyBindingPanel(canvas, p, {240, -300});
    // Placed on the settings panel, as p came inactive from screen() and can't be opened from
    // within.
    button(settingPanel, "DeviceSettingButton",
           Place::at({0.5f, 0.5f}, openAt, {440, ButtonHeight}), "画面与操控", "icon_settings",
           theme::Blue, [&p, &settingPanel, swap] { swap(settingPanel, p); });
    return p;
}

void language(SceneObject& panel, float y) {
    // Each language by its own name, the same whatever the language shown.
    constexpr std::array<Choice, 2> Choices{
        {{"languageChinese", "中文"}, {"languageEnglish", "English"}}};
    const auto toggles = choiceRow(panel, "language", y, "icon_website", "语言", Choices);
    auto& row = toggles[0]->object().parent()->add<LanguageToggles>();
    for (std::size_t i = 0; i < row.choices.size(); ++i) {
        // No null checks are needed: choiceRow has already used this same child and its text.
        toggles[i]->object().child("Label")->get<Text>()->richText = false;
        // Index 0 is Chinese and 1 English in both arrays; reordering only one would make each
        // label select the other language.
        const Language language = LanguageToggles::Languages[i];
        toggles[i]->onValueChanged.addListener(
            [&row, language](bool on) { row._LanguageToggle(language, on); });
        // LanguageToggles::onEnable reads these slots to mark the current language, and skips
        // those still null.
        row.choices[i] = toggles[i];
    }
}

}  // namespace mg::settingRows
