#pragma once
#include <string>

#include "content/widgets/slider_readout.hpp"
#include "platform/ui/slider.hpp"
#include "player_data/setting_ranges.hpp"

namespace mg {

class SceneObject;
class Toggle;

// The rows of a settings card, the same in the mission and in the main menu: a sunk row
// with the setting's icon and caption on the left and its control to the right.
namespace settingRows {

// The slider, with its value shown beside it in the format given.
Slider& slider(SceneObject& panel, const std::string& name, float y, std::string picture,
               std::string caption, SettingRange range, SliderReadout::Format format);
// The automatic-fire check box.
Toggle& autoShoot(SceneObject& panel, float y);
// The frame cap: 30, 60 or the display's rate, one of three, kept in the desktop settings.
void frameCap(SceneObject& panel, float y);
// The graphics-and-controls panel "deviceSettingPanel" over the canvas (DeviceChoices), and
// the button at openAt on the settings panel that swaps to it; its back button swaps back.
SceneObject& deviceSettingPanel(SceneObject& canvas, SceneObject& settingPanel, glm::vec2 openAt);
// The language the texts are drawn in, Chinese or English, kept in the store.
void language(SceneObject& panel, float y);

// The rows both settings cards begin with, the first at y and each next one a row lower:
// sound effects, music and control sensitivity, each bound to the manager's handler of
// that name (the main menu's manager and the mission's have the same three).
template <class Manager>
void soundAndSensitivity(SceneObject& panel, Manager& manager, float y) {
    constexpr float RowStep = 120;
    using Format = SliderReadout::Format;
    manager.soundFxSlider = &slider(panel, "soundFxSlider", y, "icon_sound", "音效",
                                    settingRanges::soundFxVolume, Format::Percent);
    manager.backgroundMusicSlider =
        &slider(panel, "backgroundMusicSlider", y - RowStep, "icon_music", "音乐",
                settingRanges::backgroundVolume, Format::Percent);
    manager.controlSenstivitySlider =
        &slider(panel, "controlSenstivitySlider", y - 2 * RowStep, "icon_sensitivity", "灵敏度",
                settingRanges::controlSensitivity, Format::OneDecimal);
    manager.soundFxSlider->onValueChanged.addListener(
        [&manager](float v) { manager._SoundFxSlider(v); });
    manager.backgroundMusicSlider->onValueChanged.addListener(
        [&manager](float v) { manager._BackgroundMusicSlider(v); });
    manager.controlSenstivitySlider->onValueChanged.addListener(
        [&manager](float v) { manager._ControlSensitivitySlider(v); });
}

}  // namespace settingRows
}  // namespace mg
