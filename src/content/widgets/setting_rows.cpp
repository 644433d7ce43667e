#include "content/widgets/setting_rows.hpp"

#include "content/widgets/frame_cap_choice.hpp"
#include "content/widgets/panel_widgets.hpp"
#include "platform/settings/desktop_settings.hpp"
#include "platform/ui/toggle_group.hpp"

namespace mg::settingRows {

using namespace panels;

Slider& slider(SceneObject& panel, const std::string& name, float y, std::string picture,
               std::string caption, SettingRange range, SliderReadout::Format format) {
    well(panel, name + "Row", Place::at({0.5f, 0.5f}, {0, y}, {1060, 104}));
    icon(panel, name + "Icon", Place::at({0.5f, 0.5f}, {-470, y}, {60, 60}), std::move(picture),
         palette::Amber);
    widgets::text(panel, name + "Label", Place::at({0.5f, 0.5f}, {-300, y}, {240, 70}),
                  std::move(caption), 40.0f, Text::Alignment::MiddleLeft, palette::Text);
    Slider& control = widgets::slider(panel, name, Place::at({0.5f, 0.5f}, {120, y}, {520, 30}),
                                      range.min, range.max, range.min);
    roundOff(control);
    auto& readout =
        widgets::text(panel, name + "Value", Place::at({0.5f, 0.5f}, {450, y}, {130, 70}), "",
                      40.0f, Text::Alignment::MiddleRight, palette::Gold)
            .object()
            .add<SliderReadout>();
    readout.slider = &control;
    readout.format = format;
    return control;
}

Toggle& autoShoot(SceneObject& panel, float y) {
    well(panel, "autoShootRow", Place::at({0.5f, 0.5f}, {0, y}, {1060, 104}));
    icon(panel, "autoShootIcon", Place::at({0.5f, 0.5f}, {-470, y}, {60, 60}), "icon_autoshoot",
         palette::Amber);
    Toggle& toggle =
        widgets::toggle(panel, "autoShoot", Place::at({0.5f, 0.5f}, {20, y}, {820, 76}),
                        "自动射击:瞄准敌人时自动开火", true);
    roundOff(toggle);
    return toggle;
}

void frameCap(SceneObject& panel, float y) {
    struct Choice {
        const char* name;
        const char* label;
    };
    constexpr Choice Choices[] = {
        {"frameCap30", "30 帧"}, {"frameCap60", "60 帧"}, {"frameCapDisplay", "刷新率"}};
    well(panel, "frameCapRow", Place::at({0.5f, 0.5f}, {0, y}, {1060, 104}));
    icon(panel, "frameCapIcon", Place::at({0.5f, 0.5f}, {-470, y}, {60, 60}), "icon_settings",
         palette::Amber);
    widgets::text(panel, "frameCapLabel", Place::at({0.5f, 0.5f}, {-340, y}, {180, 70}), "帧率上限",
                  40.0f, Text::Alignment::MiddleLeft, palette::Text);
    SceneObject& choices = widgets::rect(panel, "frameCap", Place::fill());
    auto& group = choices.add<ToggleGroup>();
    auto& row = choices.add<FrameCapChoice>();
    for (std::size_t i = 0; i < row.choices.size(); ++i) {
        const float x = -80.0f + 240.0f * static_cast<float>(i);
        Toggle& toggle =
            widgets::toggle(choices, Choices[i].name, Place::at({0.5f, 0.5f}, {x, y}, {240, 76}),
                            Choices[i].label, false);
        roundOff(toggle);
        toggle.setGroup(&group);
        const int cap = DesktopSettings::FrameCaps[i];
        toggle.onValueChanged.addListener([&row, cap](bool on) { row._FrameCapToggle(cap, on); });
        row.choices[i] = &toggle;
    }
}

}  // namespace mg::settingRows
